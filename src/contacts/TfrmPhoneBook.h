#pragma once

#include "PhoneBook.h"

#include <QWidget>

#include <functional>

class ContactBase;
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

    TfrmPhoneBook(ContactBase &own, ContactBase &central, QWidget *parent = nullptr);

    // The installation's users' telephones (loaded by the users panel).
    std::function<std::vector<PhoneBook::UserPhone>()> userPhones;
    // Reads a base that has not been loaded yet.
    std::function<void(ContactBase &)> loadBase;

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
    ContactBase &m_own;
    ContactBase &m_central;
    QTabBar *m_tabs;
    QLineEdit *m_filter;
    QTableWidget *m_list;
    QTimer *m_countdown;
    int m_autoHideSeconds = 0;
    int m_left = 0;
    int m_sortColumn = PhoneBook::Name;
    bool m_ascending = true;
};
