#pragma once

#include <QWidget>

class ConsoleController;
class QCheckBox;
class QComboBox;
class Settings;

// The operator console's controls on the configuration page: "Konsola", shown
// while the exchange allows automatic dialling, and the tiles' colour.
class OperatorConsoleOptions : public QWidget
{
    Q_OBJECT
public:
    OperatorConsoleOptions(ConsoleController &console, Settings &settings, QWidget *parent = nullptr);

    QCheckBox *consoleCheck() const { return m_check; }
    QComboBox *colours() const { return m_colours; }
    void setAutoDial(bool on);

private:
    void colourChosen(int index);

    ConsoleController &m_console;
    Settings &m_settings;
    QCheckBox *m_check = nullptr;
    QComboBox *m_colours = nullptr;
};
