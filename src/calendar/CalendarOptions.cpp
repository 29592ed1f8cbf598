/*
 * Builds a settings group with a check box that is stored as soon as it is toggled and a port
 * field that is stored only on Enter. Typing marks the port as pending, and takeOverPort() checks
 * it, stores it and clears the mark. The auto-start choice goes to the controller as well, at
 * creation and on each toggle.
 */
#include "CalendarOptions.h"

#include "CalendarController.h"

#include "foundation/CalendarKeys.h"
#include "foundation/Settings.h"
#include "widgets/PendingField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

CalendarOptions::CalendarOptions(Settings &settings, CalendarController &controller, QWidget *parent)
    : QGroupBox(tr("Kalendarz"), parent)
    , m_settings(settings)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("CalendarOptions"));
    auto *form = new QFormLayout(this);
    m_autoStart = new QCheckBox(tr("Uruchamiaj Kalendarz razem z CTI"), this);
    m_autoStart->setObjectName(QStringLiteral("CheckBoxAutoStartCalendar"));
    form->addRow(m_autoStart);
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("PortTCPcal"));
    m_port->setMaxLength(10);
    // Dots and an empty field pass the validator but not toInt(), so "10.5" becomes the default
    // port on Enter.
    m_port->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), m_port));
    form->addRow(tr("Port usługi 'Kalendarz'"), m_port);

    const bool autoStart = m_settings.get(Keys::CalendarAutoStart);
    // Filled in before the signals are connected, so loading writes nothing back to the settings.
    m_autoStart->setChecked(autoStart);
    m_controller.setAutoStart(autoStart);
    m_port->setText(m_settings.get(Keys::PortTcpCal));
    connect(m_autoStart, &QCheckBox::toggled, this, &CalendarOptions::autoStartClicked);
    connect(m_port, &QLineEdit::textEdited, this, [this] { PendingField::mark(m_port); });
    connect(m_port, &QLineEdit::returnPressed, this, &CalendarOptions::takeOverPort);
}

bool CalendarOptions::isPortPending() const
{
    return PendingField::isPending(m_port);
}

void CalendarOptions::autoStartClicked(bool on)
{
    m_settings.set(Keys::CalendarAutoStart, on);
    m_controller.setAutoStart(on);
}

void CalendarOptions::takeOverPort()
{
    bool ok = false;
    int port = m_port->text().toInt(&ok);
    // 70000 is out of range and 9999999999 overflows an int: both become 1005.
    if (!ok || port <= 0 || port > 65535) {
        port = kDefaultPort;
        m_port->setText(QString::number(port));
    }
    m_settings.set(Keys::PortTcpCal, QString::number(port));
    PendingField::clear(m_port);
}
