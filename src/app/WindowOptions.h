#pragma once

#include <QGroupBox>

class AutoHide;
class FastDialPanel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Settings;
class UstawBinder;

// The options of the main window: the look and its colours, hiding after a
// period without use, always on top, starting in the tray, and the speed-dial
// captions' font.
class WindowOptions : public QGroupBox
{
    Q_OBJECT
public:
    WindowOptions(Settings &settings, UstawBinder &binder, AutoHide &autoHide, FastDialPanel &fastDial,
                  QWidget *parent = nullptr);

    QCheckBox *skinCheckBox() const { return m_skin; }
    QComboBox *schemeBox() const { return m_kolory; }
    QCheckBox *hideOption() const { return m_ukrywaj; }
    QLineEdit *hideTimeField() const { return m_czasWys; }

private:
    void enableTimeFields();

    Settings &m_settings;
    AutoHide &m_autoHide;
    QCheckBox *m_skin = nullptr;
    QComboBox *m_kolory = nullptr;
    QCheckBox *m_ukrywaj = nullptr;
    QLineEdit *m_czasWys = nullptr;
    QLineEdit *m_czasWysNot = nullptr;
};
