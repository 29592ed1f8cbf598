#pragma once

#include "PhoneBook.h"

#include <QWidget>

class ContactBase;
class ContactBases;
class UsersDirectory;
class QLineEdit;
class QTabBar;
class QTableWidget;
class QTimer;

// "Książka telefoniczna": the users' telephones and both contact bases as one
// list of names and numbers, filtered as the user types; a double click dials.
class TfrmPhoneBook : public QWidget
{
    Q_OBJECT
public:
    enum Page { Users = 0, OwnBase = 1, CentralBase = 2 };

    // A base not read yet is read when its page opens; the lists follow the
    // bases and the users as they are read again.
    TfrmPhoneBook(ContactBases &bases, UsersDirectory &users, QWidget *parent = nullptr);

    void setPage(int page);
    int page() const;
    QLineEdit *filter() const { return m_filter; }
    QTableWidget *list() const { return m_list; }
    // Seconds until the window hides itself (0: it stays).
    void setAutoHide(int seconds) { m_autoHideSeconds = seconds; }
    void refill();

signals:
    void dialRequested(const QString &number, const QString &description);
    void pageChanged(int page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<PhoneBook::UserPhone> userPhones();
    void refillIfShowing(int page);

    ContactBases &m_bases;
    UsersDirectory &m_users;
    QTabBar *m_tabs;
    QLineEdit *m_filter;
    QTableWidget *m_list;
    QTimer *m_countdown;
    int m_autoHideSeconds = 0;
    int m_left = 0;
    int m_sortColumn = PhoneBook::Name;
    bool m_ascending = true;
    bool m_refilling = false;
};
