#pragma once

#include <QWidget>

class GsmLines;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class SmsListModel;
class SmsStore;
class SmsWindows;
class StoredSms;
class LoginSession;

// The "Wiadomości SMS" sub-page of the history: the user's SMS (the history's
// paging moves through them), an SMS opened on a double click, deleting,
// "Nowa wiad.", and the GSM line preferred for sending.
class SmsPage : public QWidget
{
    Q_OBJECT
public:
    SmsPage(SmsStore &store, StoredSms &stored, SmsWindows &windows, GsmLines &lines, LoginSession &session,
            QWidget *parent = nullptr);

    QTableView *list() const { return m_list; }
    SmsListModel *model() const { return m_model; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *deleteButton() const { return m_delete; }
    QListWidget *lineList() const { return m_lines; }
    QLabel *lineNote() const { return m_lineNote; }

    void deleteSelected();

private:
    void refreshLines();
    void updateButtons();

    SmsStore &m_store;
    StoredSms &m_stored;
    SmsWindows &m_windows;
    GsmLines &m_gsm;
    LoginSession &m_session;
    SmsListModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_delete = nullptr;
    QListWidget *m_lines = nullptr;
    QLabel *m_lineNote = nullptr;
    bool m_filling = false;
};
