/*
 * Joins the message table and the voice box list on one page and passes the user's actions on to
 * VoiceMail, VoiceBoxes and CallControl. Nothing is changed locally: a deletion or a switched box
 * goes out as a command, and the widgets are refreshed when the model resets or VoiceBoxes emits
 * changed. Deleting works on the selected rows, while playing and calling back work on the current
 * row.
 */
#include "VoiceMailPage.h"

#include "VoiceBoxes.h"
#include "VoiceMail.h"
#include "VoiceMailModel.h"

#include "contacts/NumberNames.h"
#include "foundation/MessageBoxService.h"
#include "telephony/CallControl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

VoiceMailPage::VoiceMailPage(VoiceMail &voiceMail, VoiceBoxes &boxes, CallControl &control, const NumberNames &names,
                             QWidget *parent)
    : QWidget(parent)
    , m_voiceMail(voiceMail)
    , m_voiceBoxes(boxes)
    , m_control(control)
    , m_names(names)
{
    setObjectName(QStringLiteral("TabVoiceMail"));
    auto *layout = new QHBoxLayout(this);
    auto *messages = new QVBoxLayout;
    // The stretch factors 3 and 2 share the width, about 60 to 40, between messages and boxes.
    layout->addLayout(messages, 3);
    m_model = new VoiceMailModel(voiceMail, names, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lvVoiceMail"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->setVisible(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    messages->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    m_play = new QPushButton(tr("Odtwarzaj"), this);
    m_delete = new QPushButton(tr("Usuń"), this);
    m_callBack = new QPushButton(tr("Oddzwoń"), this);
    for (QPushButton *button : {m_play, m_delete, m_callBack})
        buttons->addWidget(button);
    buttons->addStretch(1);
    messages->addLayout(buttons);

    auto *boxColumn = new QVBoxLayout;
    layout->addLayout(boxColumn, 2);
    m_boxes = new QTreeWidget(this);
    m_boxes->setObjectName(QStringLiteral("lvVoiceBoxes"));
    m_boxes->setRootIsDecorated(false);
    m_boxes->setHeaderLabels({tr("Telefon"), tr("Opis"), tr("Stan")});
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    boxColumn->addWidget(m_boxes, 1);
    boxColumn->addWidget(m_note);

    connect(m_play, &QPushButton::clicked, this, &VoiceMailPage::play);
    connect(m_delete, &QPushButton::clicked, this, &VoiceMailPage::deleteSelected);
    connect(m_callBack, &QPushButton::clicked, this, &VoiceMailPage::callBack);
    connect(m_list, &QTableView::doubleClicked, this, &VoiceMailPage::play);
    connect(m_list, &QWidget::customContextMenuRequested, this, &VoiceMailPage::showMenu);
    // Has to follow setModel, which gives the view a new selection model; a connection to an
    // earlier one would be lost.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &VoiceMailPage::updateButtons);
    // A reset clears the selection without emitting selectionChanged, so the buttons need this
    // second trigger.
    connect(m_model, &QAbstractItemModel::modelReset, this, &VoiceMailPage::updateButtons);
    connect(&boxes, &VoiceBoxes::changed, this, &VoiceMailPage::rebuildBoxes);
    connect(m_boxes, &QTreeWidget::itemChanged, this, &VoiceMailPage::boxToggled);
    // Neither signal has fired yet, so the buttons and the box list are brought to the present
    // state by hand.
    updateButtons();
    rebuildBoxes();
}

// Returns copies, which stay valid when the list changes while a question box is open.
QList<VMmessage> VoiceMailPage::selectedMessages() const
{
    QList<VMmessage> chosen;
    for (const QModelIndex &row : m_list->selectionModel()->selectedRows())
        chosen.append(m_model->message(row.row()));
    return chosen;
}

void VoiceMailPage::updateButtons()
{
    const QList<VMmessage> chosen = selectedMessages();
    const QModelIndex current = m_list->currentIndex();
    // The current row can be unselected, for instance after a Ctrl+click on it, and then playing
    // and calling back are disabled. With several rows selected they stay available for the
    // current one.
    const bool one = current.isValid() && m_list->selectionModel()->isRowSelected(current.row(), QModelIndex());
    m_play->setEnabled(one && m_model->message(current.row()).playable != VMmessage::kNotPlayable);
    m_delete->setEnabled(!chosen.isEmpty());
    m_callBack->setEnabled(one && !m_model->message(current.row()).caller.isEmpty());
}

void VoiceMailPage::play()
{
    const QModelIndex current = m_list->currentIndex();
    // Checked again here because a double click arrives without passing the button's enabled
    // state.
    if (!current.isValid() || m_model->message(current.row()).playable == VMmessage::kNotPlayable)
        return;
    m_voiceMail.play(m_model->message(current.row()));
}

void VoiceMailPage::deleteSelected()
{
    const QList<VMmessage> chosen = selectedMessages();
    if (chosen.isEmpty())
        return;
    // A single message is deleted without a question; two or more need a Yes.
    if (chosen.size() > 1 &&
        MessageBoxService::ask(m_caption, tr("Zaznaczonych wiadomości: %1. Usunąć?").arg(chosen.size()),
                               MessageBoxService::Icon::Question,
                               MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    // The rows go when the server reports each message deleted.
    m_voiceMail.remove(chosen);
    // This also disables the buttons, through selectionChanged.
    m_list->clearSelection();
}

void VoiceMailPage::callBack()
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    const QString caller = m_model->message(current.row()).caller;
    if (!caller.isEmpty())
        m_control.dial(caller, m_names.NameOfNumber(caller));
}

// The caller is copied before the menu opens, since frames may change the list while it is up.
// Play, delete and call back look up their rows again when chosen, and do nothing if a reset has
// cleared them.
void VoiceMailPage::showMenu(const QPoint &at)
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    const QString caller = m_model->message(current.row()).caller;
    QMenu menu(this);
    menu.addAction(tr("Odtwarzaj"), this, &VoiceMailPage::play)->setEnabled(m_play->isEnabled());
    menu.addAction(tr("Usuń"), this, &VoiceMailPage::deleteSelected);
    menu.addAction(tr("Oddzwoń"), this, &VoiceMailPage::callBack)->setEnabled(!caller.isEmpty());
    menu.addAction(tr("Dodaj do bazy własnej / Edytuj wpis"), this, [this, caller] { emit addToBaseRequested(caller); })
        ->setEnabled(!caller.isEmpty());
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

void VoiceMailPage::rebuildBoxes()
{
    // Filling the tree emits itemChanged for the check marks. Without this flag boxToggled would
    // send a STATE_SET for each box at every rebuild.
    m_rebuilding = true;
    m_boxes->clear();
    for (const VoiceBoxes::Row &row : m_voiceBoxes.rows()) {
        auto *item = new QTreeWidgetItem(m_boxes, {row.number, row.description, row.stateText});
        // A row that stops the list gets no check state, so no check box is drawn for it.
        if (row.checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    const QString note = m_voiceBoxes.note();
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    // Without switching the tree is hidden and the note alone explains why.
    m_boxes->setVisible(m_voiceBoxes.switchingAvailable());
    m_rebuilding = false;
}

void VoiceMailPage::boxToggled(QTreeWidgetItem *item, int column)
{
    // The check mark sits in column 0, and a row with a blank number belongs to no box that could
    // be switched.
    if (m_rebuilding || column != 0 || item->text(0).isEmpty())
        return;
    m_voiceBoxes.setSwitchedOn(item->text(0), item->checkState(0) == Qt::Checked);
}
