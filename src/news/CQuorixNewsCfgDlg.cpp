/*
 * Builds the form for the news server's host, port and never-show flag, and switches OK off while
 * the host is blank, both on edits and in setValues(). A caller fills the form with setValues(),
 * runs it and reads the getters once it was accepted; nothing is stored here. The widgets belong
 * to their Qt parents, so the class needs no cleanup of its own.
 */
#include "CQuorixNewsCfgDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;
} // namespace

CQuorixNewsCfgDlg::CQuorixNewsCfgDlg(QWidget *parent)
    : QDialog(parent)
    , m_host(new QLineEdit(this))
    , m_port(new QSpinBox(this))
    , m_neverShow(new QCheckBox(tr("Nie pokazuj wiadomości w przyszłości"), this))
    , m_ok(new QPushButton(tr("&OK"), this))
{
    setObjectName(QStringLiteral("CQuorixNewsCfgDlg"));
    setWindowTitle(tr("Konfiguracja serwera"));
    m_host->setObjectName(QStringLiteral("host"));
    m_port->setObjectName(QStringLiteral("port"));
    // Set before any value arrives: a spin box starts with the range 0 to 99 and would clamp a
    // port of 8080 to 99.
    m_port->setRange(kLowestPort, kHighestPort);
    m_neverShow->setObjectName(QStringLiteral("neverShow"));

    auto *server = new QGroupBox(tr("Serwer wiadomości"), this);
    auto *form = new QFormLayout(server);
    form->addRow(tr("Adres IP:"), m_host);
    form->addRow(tr("Port:"), m_port);

    auto *cancel = new QPushButton(tr("&Anuluj"), this);
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(server);
    layout->addWidget(m_neverShow);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_host, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
}

void CQuorixNewsCfgDlg::setValues(const QString &host, int port, bool neverShow)
{
    m_host->setText(host);
    // setText() signals only a changed text, so an empty host on a fresh dialog would otherwise
    // leave OK enabled.
    m_ok->setEnabled(!host.trimmed().isEmpty());
    m_port->setValue(port);
    m_neverShow->setChecked(neverShow);
}

QString CQuorixNewsCfgDlg::host() const
{
    // Trimmed like the OK check, so " host " comes back as "host".
    return m_host->text().trimmed();
}

int CQuorixNewsCfgDlg::port() const
{
    return m_port->value();
}

bool CQuorixNewsCfgDlg::neverShow() const
{
    return m_neverShow->isChecked();
}
