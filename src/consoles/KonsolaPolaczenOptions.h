#pragma once

#include <QGroupBox>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class UstawBinder;

// The connection console's options on the settings page (" Dyspozytor "): the
// console on or off, always on top, the font size, and how many seconds an
// answered and a missed call stay on the console after they ended. Every
// control is bound to its value; the others are usable only while the console is on.
class KonsolaPolaczenOptions : public QGroupBox
{
    Q_OBJECT
public:
    KonsolaPolaczenOptions(UstawBinder &binder, QWidget *parent = nullptr);

    QCheckBox *enableBox() const { return m_enable; }
    QCheckBox *alwaysOnTopBox() const { return m_alwaysOnTop; }
    QRadioButton *fontButton(int step) const;
    QSpinBox *answeredWait() const { return m_answeredWait; }
    QSpinBox *missedWait() const { return m_missedWait; }

private:
    void build();
    void bind(UstawBinder &binder);
    void enableOthers(bool on);

    QCheckBox *m_enable = nullptr;
    QCheckBox *m_alwaysOnTop = nullptr;
    QRadioButton *m_small = nullptr;
    QRadioButton *m_medium = nullptr;
    QRadioButton *m_big = nullptr;
    QSpinBox *m_answeredWait = nullptr;
    QSpinBox *m_missedWait = nullptr;
};
