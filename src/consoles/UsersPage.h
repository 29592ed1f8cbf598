#pragma once

#include <QStringList>
#include <QWidget>

class CallControl;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class UserPhonesModel;
class UsersDirectory;
class UsersModel;

// The "Użytkownicy" tab: every user of the installation with group, names,
// status, logged-in state and presence (logged-in users black, the others grey),
// the filter, the telephones of the selected user and dialling them, and messages
// to the selected users or to all. The message windows belong to the main
// window, which takes the write signals.
class UsersPage : public QWidget
{
    Q_OBJECT
public:
    UsersPage(UsersModel &users, UsersDirectory &directory, CallControl &control, QWidget *parent = nullptr);

    QTableView *list() const { return m_list; }
    QTableView *phonesList() const { return m_phonesList; }
    QLineEdit *filterEdit() const { return m_filter; }
    QWidget *buttonPanel() const { return m_panel; }
    QPushButton *writeButton() const { return m_write; }
    QPushButton *writeAllButton() const { return m_writeAll; }
    QMenu *usersMenu() const { return m_usersMenu; }
    QMenu *phonesMenu() const { return m_phonesMenu; }
    UserPhonesModel &phones() const { return *m_phones; }

    // The selected users' ids, in list order.
    QStringList selectedUserIds() const;
    // The user whose telephones show: the current row when it is selected, else
    // the first selected one.
    QString selectedUserId() const;
    // "Znajdź telefon" found the user: he alone is selected and scrolled into view.
    void showUser(const QString &userId);
    // A double click on a telephone, or "Wybierz numer".
    void dialPhone(int row);

signals:
    // A double click on a user.
    void writeToUser(const QString &userId);
    // "Wiadomość do użytkownika/ów" and "Wyślij wiadomość": the selected users.
    void writeToUsers(const QStringList &userIds);
    void writeToAll();
    void findPhoneRequested();
    // "Dopisz do numerów skróconych" on a telephone of the selected user.
    void fastDialRequested(const QString &name, const QString &number, const QString &userId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTableView *makeList(const QString &name);
    void buildUsersList();
    void buildPhonesList();
    QWidget *buildPanel();
    void buildMenus();
    void rebuildUsersMenu();
    void filterChanged(const QString &text);
    void keepSelection();
    void restoreSelection();
    void selectRow(int row);
    void showSelectedPhones();
    QString userName(const QString &userId) const;

    UsersModel &m_users;
    UsersDirectory &m_directory;
    CallControl &m_control;
    UserPhonesModel *m_phones;
    QTableView *m_list = nullptr;
    QTableView *m_phonesList = nullptr;
    QWidget *m_panel = nullptr;
    QLineEdit *m_filter = nullptr;
    QPushButton *m_write = nullptr;
    QPushButton *m_writeAll = nullptr;
    QMenu *m_usersMenu = nullptr;
    QMenu *m_phonesMenu = nullptr;
    QAction *m_dialPhone = nullptr;
    QAction *m_addFastDial = nullptr;
    // The users selected when the rows were about to be made again.
    QStringList m_kept;
};
