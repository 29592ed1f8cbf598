#pragma once

#include <QWidget>

class MessageWindows;
class QPushButton;
class QTableView;
class StoredMessages;
class UserMessages;
class UsersDirectory;

// The "Wiadomości CTI" sub-page of the history: the user's stored messages
// (the history's paging panel moves through them), a message opened on a double
// click or "Pokaż wiadomość", deleting for users allowed to, and writing a new
// message to chosen users or to all.
class MessagesPage : public QWidget
{
    Q_OBJECT
public:
    MessagesPage(StoredMessages &stored, MessageWindows &windows, UserMessages &messages, UsersDirectory &users,
                 QWidget *parent = nullptr);

    QTableView *list() const { return m_list; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *allButton() const { return m_all; }

    // "Pokaż wiadomość" on a row.
    void showMessage(int row);
    // "Usuń zaznaczone wiadomości".
    void deleteSelected();
    // "Nowa wiadomość": the users chosen in the recipients' window.
    void writeToChosen();

private:
    void showContextMenu(const QPoint &at);

    StoredMessages &m_stored;
    MessageWindows &m_windows;
    UserMessages &m_messages;
    UsersDirectory &m_users;
    QTableView *m_list = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_all = nullptr;
};
