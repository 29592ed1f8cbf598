/*
 * Builds the group with the import button and adds it to the configuration page, if the window has
 * one. A click runs the import with the window's client, and the old table is located anew each
 * time.
 */
#include "LegacyImportWiring.h"

#include "ConfigPage.h"
#include "TOkno.h"

#include "contacts/LegacyAddressBookImport.h"
#include "core/Klient.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// The group is returned without a parent; the caller has to place it in a layout or delete it.
QGroupBox *LegacyImportWiring::build(TOkno &window)
{
    auto *group = new QGroupBox;
    group->setObjectName(QStringLiteral("LegacyImportGroup"));
    auto *row = new QHBoxLayout(group);
    auto *label = new QLabel(TOkno::tr("Import książki teleadresowej z klienta 1.12.10"), group);
    label->setWordWrap(true);
    auto *button = new QPushButton(TOkno::tr("Importuj"), group);
    button->setObjectName(QStringLiteral("LegacyImportButton"));
    row->addWidget(label, 1);
    row->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, group, [&window] {
        Klient &klient = window.klient();
        LegacyAddressBookImport::run(klient.link(), klient.contacts(), LegacyAddressBookImport::locateTable());
    });
    return group;
}

void LegacyImportWiring::attach(TOkno &window)
{
    if (ConfigPage *page = window.configPage())
        page->addSection(build(window));
}
