#pragma once

#include <QWidget>

class CallControl;
class NumberNames;
class QHeaderView;
class QLabel;
class QPushButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class VoiceBoxes;
class VoiceMail;
class VoiceMailModel;
struct VMmessage;

// "Poczta głos.": the voice mail messages with "Odtwarzaj", "Usuń", "Oddzwoń"
// and adding the caller to the own base, and the user's voice boxes, each
// switched on or off with its check mark.
class VoiceMailPage : public QWidget
{
    Q_OBJECT
public:
    VoiceMailPage(VoiceMail &voiceMail, VoiceBoxes &boxes, CallControl &control, const NumberNames &names,
                  QWidget *parent = nullptr);

    QTableView *list() const { return m_list; }
    QTreeWidget *boxList() const { return m_boxes; }
    QLabel *note() const { return m_note; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *callBackButton() const { return m_callBack; }
    // The main window's caption, for the deletion's question.
    void setCaption(const QString &caption) { m_caption = caption; }

    void play();
    void deleteSelected();
    void callBack();

signals:
    void addToBaseRequested(const QString &number);

private:
    QList<VMmessage> selectedMessages() const;
    void updateButtons();
    void rebuildBoxes();
    void boxToggled(QTreeWidgetItem *item, int column);
    void showMenu(const QPoint &at);

    VoiceMail &m_voiceMail;
    VoiceBoxes &m_voiceBoxes;
    CallControl &m_control;
    const NumberNames &m_names;
    VoiceMailModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_callBack = nullptr;
    QTreeWidget *m_boxes = nullptr;
    QLabel *m_note = nullptr;
    QString m_caption;
    bool m_rebuilding = false;
};
