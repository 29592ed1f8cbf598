#include "AboutPage.h"

#include "link/CtiLink.h"

#include <QLabel>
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
    layout->addStretch(1);
}
