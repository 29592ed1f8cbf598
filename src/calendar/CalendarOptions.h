#pragma once

#include <QGroupBox>

class CalendarController;
class QCheckBox;
class QLineEdit;
class Settings;

// The calendar application's group on the configuration page: starting it with
// the client ("CalendarAutoStart") and the port of its service ("port_tcp_cal",
// taken over on Enter and marked until then).
class CalendarOptions : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 1005;

    CalendarOptions(Settings &settings, CalendarController &controller, QWidget *parent = nullptr);

    QCheckBox *autoStartBox() const { return m_autoStart; }
    QLineEdit *portField() const { return m_port; }
    bool isPortPending() const;

    // The port as typed: 0 or unreadable gives the default, which the field shows again.
    void takeOverPort();

private:
    void autoStartClicked(bool on);

    Settings &m_settings;
    CalendarController &m_controller;
    QCheckBox *m_autoStart = nullptr;
    QLineEdit *m_port = nullptr;
};
