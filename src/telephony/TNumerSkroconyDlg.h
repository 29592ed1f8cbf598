#pragma once

#include <QDialog>
#include <QPoint>

class CallMode;
class FastDialTable;
class QLabel;
class QLineEdit;
class QPushButton;
class Settings;

// "Numery skrócone": edits the name and number of one speed-dial position. It
// lives for the whole run and is shown and hidden; OK saves through the table
// and stays open when the entry is refused.
class TNumerSkroconyDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kNameLength = 50;
    static constexpr int kNumberLength = 45;

    TNumerSkroconyDlg(FastDialTable &table, CallMode &mode, Settings &settings, QWidget *parent = nullptr);

    // Shows the dialog for a position with its caption and number.
    void edit(int position, const QString &name, const QString &number);
    int position() const { return m_position; }
    // The main window's caption, for the duplicate's box.
    void setCaption(const QString &caption) { m_caption = caption; }

    // What the prompt under "Proszę wprowadzić:" asks for.
    static QString promptFor(const QString &name, const QString &number);
    // CTI mode: whether a typed character may go into the number field.
    static bool allowedInNumber(QChar c);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *numberField() const { return m_number; }
    QLabel *prompt() const { return m_prompt; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    void accept() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refreshPrompt();
    void storePosition();

    FastDialTable &m_table;
    CallMode &m_mode;
    Settings &m_settings;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_number = nullptr;
    QLabel *m_prompt = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_caption;
    QPoint m_storedPosition;
    int m_position = 0;
};
