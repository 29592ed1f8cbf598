#pragma once

#include "CallListModel.h"

#include <QObject>
#include <QString>

#include "db/DatabaseAddress.h"

#include <array>
#include <memory>
#include <vector>

class CallHistoryDB;
class CtiLink;
class LoginSession;
class NumberNames;
class OwnPhonesModel;

// The "Historia" tab without its widgets: one page counter per sub-page (0 =
// the newest page), the incoming and outgoing call lists, paging, deleting calls,
// and the loads after a login. The stored-message and SMS sub-pages share the
// counters and the paging; their own modules load them on pageWanted.
class CallHistory : public QObject
{
    Q_OBJECT
public:
    enum SubPage { Incoming, Outgoing, Messages, Sms, SubPageCount };

    CallHistory(CtiLink &link, LoginSession &session, NumberNames &names, OwnPhonesModel &ownPhones,
                QObject *parent = nullptr);
    ~CallHistory() override;

    CallListModel &calls(SubPage page) { return page == Outgoing ? m_outgoing : m_incoming; }
    quint32 page(SubPage page) const { return m_pages[size_t(page)]; }
    bool isLoading() const { return m_loading; }
    // "Strona N" for the sub-page.
    QString pageText(SubPage page) const;

    // Reloads the sub-page's current page (the tab or sub-tab was chosen).
    void reload(SubPage page);
    // "Poprzednie": one page older; "Następne": one newer, not past the newest;
    // "Najnowsze": the newest.
    void older(SubPage page);
    void newer(SubPage page);
    void newest(SubPage page);

    bool mayDelete() const;
    // Deletes the calls at these rows of a call list, then reloads the page; a
    // row is removed from the list even when its delete failed. The texts of the
    // failures (empty when every delete went through).
    QStringList deleteRows(SubPage page, std::vector<int> rows);

    // The names of the numbers shown looked up again (a contact base or the users arrived).
    void refreshNames();

    // After a login: the newest incoming calls, and the unanswered ones since
    // the user was last seen.
    void loadAfterLogin();

signals:
    void loadingChanged(bool loading);
    void pageChanged(CallHistory::SubPage page, const QString &text);
    // A message or SMS page is to be loaded by its module.
    void pageWanted(CallHistory::SubPage page, quint32 number);
    // The ids, newest first, of the incoming calls left unanswered since the user was last seen.
    void missedSinceLastSeen(const std::vector<quint32> &ids);

private:
    void loadCalls(SubPage page);
    void setLoading(bool loading);
    // Pages are read through one attachment kept for the login's database:
    // attaching costs far more than reading a page. A failed read drops it,
    // and the next read attaches afresh.
    CallHistoryDB &reader();
    void dropReader();

    CtiLink &m_link;
    LoginSession &m_session;
    NumberNames &m_names;
    OwnPhonesModel &m_ownPhones;
    CallListModel m_incoming{true};
    CallListModel m_outgoing{false};
    std::array<quint32, SubPageCount> m_pages{};
    bool m_loading = false;
    std::unique_ptr<CallHistoryDB> m_reader;
    DatabaseAddress m_readerDatabase;
};
