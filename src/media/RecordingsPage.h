/*
 * Declares the tab that lets the user record, play, keep and delete recordings. It works through
 * references to a recorder and a player, which must outlive it, and its private show methods turn
 * their signals into the state of the controls.
 */
#pragma once

#include <QList>
#include <QWidget>

class CallRecorder;
class QPushButton;
class QSlider;
class QTableView;
class RecordingPlayer;
class RecordingsModel;

// "Nagrania": the recordings of the storage folder, recording by hand, playing
// with the position bar, keeping and deleting.
class RecordingsPage : public QWidget
{
    Q_OBJECT
public:
    // The list is handed to the view and not kept here; the view does not take ownership of it.
    RecordingsPage(CallRecorder &recorder, RecordingPlayer &player, RecordingsModel &list, QWidget *parent = nullptr);

    QTableView *list() const { return m_list; }
    QPushButton *recordButton() const { return m_record; }
    QPushButton *stopRecordingButton() const { return m_stopRecording; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopPlayingButton() const { return m_stopPlaying; }
    QPushButton *deleteButton() const { return m_delete; }
    QSlider *positionBar() const { return m_position; }
    // In ascending order, and valid only until the list is next sorted or changed.
    QList<int> selectedRows() const;

    // "Zachowaj zaznaczone nagrania".
    void keepSelected();

private:
    void buildControls();
    void showRecording(bool recording);
    void showPlaying(bool playing);
    void showPosition(int position, int length);
    void showMenu(const QPoint &at);

    CallRecorder &m_recorder;
    RecordingPlayer &m_player;
    // The widgets are children of the page, which destroys them.
    QTableView *m_list = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_stopRecording = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_stopPlaying = nullptr;
    QPushButton *m_delete = nullptr;
    QSlider *m_position = nullptr;
};
