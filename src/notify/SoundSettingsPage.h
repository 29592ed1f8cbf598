#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QToolButton;
class SoundPlayer;
class UstawBinder;

// The "Dźwięki" page: for each of the six sound events a switch, its file, a
// button choosing the file and a test button. The controls are the settings
// Dz1..Dz6 and Sciezka1..Sciezka6; the player follows them.
class SoundSettingsPage : public QWidget
{
    Q_OBJECT
public:
    SoundSettingsPage(SoundPlayer &player, QWidget *parent = nullptr);

    // Binds the controls to their stored values (the player takes them as they load).
    void bind(UstawBinder &binder);

    QCheckBox *enabledBox(int event) const { return m_rows[event].enabled; }
    QLineEdit *pathField(int event) const { return m_rows[event].path; }
    QToolButton *chooseButton(int event) const { return m_rows[event].choose; }
    QToolButton *testButton(int event) const { return m_rows[event].test; }

    // Asks for a sound file, starting from the current one; empty when cancelled.
    // A file dialog unless replaced.
    std::function<QString(const QString &current)> chooseFile;

private:
    struct Row
    {
        QCheckBox *enabled = nullptr;
        QLineEdit *path = nullptr;
        QToolButton *choose = nullptr;
        QToolButton *test = nullptr;
    };
    void addRow(int event, const QString &caption);
    QString askForFile(const QString &current);

    SoundPlayer &m_player;
    std::array<Row, 6> m_rows;
};
