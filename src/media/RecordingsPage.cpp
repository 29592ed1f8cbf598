/*
 * Builds the recordings tab and connects it to the recorder, the player and the list model. Clicks
 * go out as requests, and the buttons change only when the recorder or player signals a new state,
 * so a refused request leaves them as they were. Row numbers are read from the selection at the
 * moment of a click, because sorting may have moved the recordings since.
 */
#include "RecordingsPage.h"

#include "CallRecorder.h"
#include "RecordingPlayer.h"
#include "RecordingsModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton *buttonNamed(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

RecordingsPage::RecordingsPage(CallRecorder &recorder, RecordingPlayer &player, RecordingsModel &list, QWidget *parent)
    : QWidget(parent)
    , m_recorder(recorder)
    , m_player(player)
{
    setObjectName(QStringLiteral("TabRecords"));
    // The widgets must exist before the model is set and the signals are connected.
    buildControls();
    // Setting the model gives the header its columns and the view its selection model; widths set
    // earlier would have no column to apply to.
    m_list->setModel(&list);
    m_list->setColumnWidth(RecordingsModel::Date, 130);
    m_list->setColumnWidth(RecordingsModel::Number, 100);
    m_list->sortByColumn(RecordingsModel::Date, Qt::AscendingOrder);

    connect(m_record, &QPushButton::clicked, &recorder, &CallRecorder::startByHand);
    connect(m_stopRecording, &QPushButton::clicked, &recorder, [&recorder] { recorder.stopRecording(false); });
    connect(m_play, &QPushButton::clicked, this, [this] {
        const QList<int> rows = selectedRows();
        // With several rows selected the topmost is played; -1 makes the player ask for a choice.
        m_player.play(rows.isEmpty() ? -1 : rows.first());
    });
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { m_player.play(index.row()); });
    connect(m_stopPlaying, &QPushButton::clicked, &player, &RecordingPlayer::stop);
    connect(m_delete, &QPushButton::clicked, this, [this] { m_recorder.deleteRows(selectedRows()); });
    // The seek waits for the release, so playback does not jump about during a drag.
    connect(m_position, &QSlider::sliderReleased, this, [this] { m_player.seekTo(m_position->value()); });
    connect(m_list, &QWidget::customContextMenuRequested, this, &RecordingsPage::showMenu);
    connect(&recorder, &CallRecorder::recordingChanged, this, &RecordingsPage::showRecording);
    connect(&player, &RecordingPlayer::playingChanged, this, &RecordingsPage::showPlaying);
    connect(&player, &RecordingPlayer::positionChanged, this, &RecordingsPage::showPosition);
    // The signals report changes only, so the present state is read once here; otherwise both
    // buttons of each pair would start enabled.
    showRecording(recorder.isRecording());
    showPlaying(player.isPlaying());
}

void RecordingsPage::buildControls()
{
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lvRecords"));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSortingEnabled(true);
    m_list->verticalHeader()->setVisible(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_record = buttonNamed(tr("Nagrywaj"), "btnRecordStart", this);
    m_stopRecording = buttonNamed(tr("Zatrzymaj"), "btnRecordStop", this);
    m_play = buttonNamed(tr("Odtwarzaj"), "btnPlayRecord", this);
    m_stopPlaying = buttonNamed(tr("Zatrzymaj"), "btnStopPlayingRecord", this);
    m_delete = buttonNamed(tr("Usuń"), "btnDeleteRecord", this);
    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setObjectName(QStringLiteral("tbarRecordRewind"));
    // An empty range holds the handle at 0 until the first position signal brings a length.
    m_position->setRange(0, 0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    auto *playing = new QHBoxLayout;
    playing->addWidget(m_play);
    playing->addWidget(m_stopPlaying);
    playing->addWidget(m_position, 1);
    playing->addWidget(m_delete);
    layout->addLayout(playing);
    auto *recording = new QHBoxLayout;
    recording->addWidget(m_record);
    recording->addWidget(m_stopRecording);
    recording->addStretch(1);
    layout->addLayout(recording);
}

QList<int> RecordingsPage::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection gives no promise about order; rows picked as 5, then 2, are returned as 2, 5.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RecordingsPage::keepSelected()
{
    m_recorder.keep(selectedRows());
}

void RecordingsPage::showRecording(bool recording)
{
    m_record->setEnabled(!recording);
    m_stopRecording->setEnabled(recording);
}

void RecordingsPage::showPlaying(bool playing)
{
    m_play->setEnabled(!playing);
    m_stopPlaying->setEnabled(playing);
}

void RecordingsPage::showPosition(int position, int length)
{
    // The maximum goes first because a slider clamps its value: 40 set while the maximum is still
    // 0 would become 0.
    m_position->setMaximum(length);
    // While the user holds the handle its value is left alone, or each tick would pull it back
    // from the place being chosen.
    if (!m_position->isSliderDown())
        m_position->setValue(position);
}

void RecordingsPage::showMenu(const QPoint &at)
{
    QMenu menu(this);
    menu.addAction(tr("Zachowaj zaznaczone nagrania"), this, &RecordingsPage::keepSelected);
    // The point is in viewport coordinates; mapping it from the table itself would be off by the
    // header's height. exec returns only when the menu has closed, so the menu can live on the
    // stack.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
