/*
 * Lays out the page from top to bottom when it is built: name, version, help key, news key. A
 * click on the help key leaves the page as helpRequested(); the news key is reached through
 * newsButton().
 */
#include "AboutPage.h"

#include "link/CtiLink.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutPage::AboutPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabWersja"));
    auto *layout = new QVBoxLayout(this);
    auto *name = new QLabel(tr("Ostrel — klient CTI"), this);
    m_wersjaProgramu = new QLabel(tr("Wersja %1").arg(CtiLink::versionText()), this);
    m_wersjaProgramu->setObjectName(QStringLiteral("WersjaProgramu"));
    layout->addWidget(name);
    layout->addWidget(m_wersjaProgramu);
    m_btnHelp = new QPushButton(tr("F1  Pomoc programu"), this);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(m_btnHelp, &QPushButton::clicked, this, &AboutPage::helpRequested);
    layout->addWidget(m_btnHelp, 0, Qt::AlignLeft);
    m_btnNews = new QPushButton(tr("Pobierz wiadomości Dizeruz"), this);
    m_btnNews->setObjectName(QStringLiteral("btnWiadomosciQuorix"));
    layout->addWidget(m_btnNews, 0, Qt::AlignLeft);
    // The stretch takes the spare height, so the rows above stay together at the top.
    layout->addStretch(1);
}
