/*
 * Builds the console's row on the configuration page and joins its two controls to the controller
 * and the settings. The check box asks for the console to be shown or hidden and is set back by
 * the controller's own signal, while a colour choice is stored and then handed to the tiles.
 */
#include "OperatorConsoleOptions.h"

#include "ConsoleController.h"

#include "foundation/ClientKeys.h"
#include "foundation/LogInfo.h"
#include "foundation/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

OperatorConsoleOptions::OperatorConsoleOptions(ConsoleController &console, Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_console(console)
    , m_settings(settings)
{
    m_check = new QCheckBox(tr("Konsola"), this);
    m_check->setObjectName(QStringLiteral("KonsolaCheck"));
    m_check->setVisible(false);
    m_colours = new QComboBox(this);
    m_colours->setObjectName(QStringLiteral("KoloryPanel"));
    m_colours->addItems({tr("Żółty"), tr("Różowy"), tr("Niebieski"), tr("Zielony"), tr("Sepia")});
    // A stored index outside the list is pulled to its nearer end: with five colours 9 selects 4
    // and -3 selects 0.
    m_colours->setCurrentIndex(qBound(0, settings.get(Keys::KoloryPanel), m_colours->count() - 1));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_check);
    layout->addStretch(1);
    layout->addWidget(new QLabel(tr("Kolor paneli konsoli"), this));
    layout->addWidget(m_colours);
    // The user's click is followed here, not a change of state, so setChecked from the
    // controller's signal does not ask again.
    connect(m_check, &QCheckBox::clicked, &console, &ConsoleController::ShowConsole);
    connect(&console, &ConsoleController::shownChanged, this, [this](bool shown) {
        const QSignalBlocker quiet(m_check);
        m_check->setChecked(shown);
    });
    connect(m_colours, &QComboBox::activated, this, &OperatorConsoleOptions::colourChosen);
}

void OperatorConsoleOptions::setAutoDial(bool on)
{
    m_check->setVisible(on);
}

void OperatorConsoleOptions::colourChosen(int index)
{
    logInfo("wybrany kolor Paneli %u", unsigned(index));
    m_settings.set(Keys::KoloryPanel, index);
    m_console.SetPanelColour(ConsoleController::tileColour(index));
}
