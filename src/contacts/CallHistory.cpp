/*
 * Keeps a page number for every history sub-page and fills the two call lists from the database.
 * older, newer and newest change the number and end in reload, which reads calls through loadCalls
 * or passes the request on with pageWanted, then announces the page text. Reading goes through
 * reader(), which keeps one CallHistoryDB until the database changes, the link drops or a read
 * fails.
 */
#include "CallHistory.h"

#include "NumberNames.h"

#include "db/CallHistoryDB.h"
#include "db/DbErrorText.h"
#include "db/ServiceTalkInDB.h"
#include "db/ServiceTalkOutDB.h"
#include "foundation/LogInfo.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

CallHistory::CallHistory(CtiLink &link, LoginSession &session, NumberNames &names, OwnPhonesModel &ownPhones,
                         QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_session(session)
    , m_names(names)
    , m_ownPhones(ownPhones)
{
    // Without this, a reader attached before the link dropped would be used again once the link is
    // back with the same database address.
    connect(&link, &CtiLink::disconnected, this, &CallHistory::dropReader);
}

// Defined here, where CallHistoryDB is a complete type; the unique_ptr in the header sees only a
// forward declaration.
CallHistory::~CallHistory() = default;

CallHistoryDB &CallHistory::reader()
{
    if (!m_reader || !(m_readerDatabase == m_link.database())) {
        m_reader.reset();
        m_readerDatabase = m_link.database();
        m_reader = std::make_unique<CallHistoryDB>(m_readerDatabase);
    }
    return *m_reader;
}

void CallHistory::dropReader()
{
    m_reader.reset();
}

QString CallHistory::pageText(SubPage page) const
{
    // Widened to 64 bits before adding 1: older() can bring the counter to 4294967295, where a
    // 32-bit sum would wrap to 0.
    return QCoreApplication::translate("TOkno", "Strona ") + QString::number(quint64(m_pages[size_t(page)]) + 1);
}

void CallHistory::setLoading(bool loading)
{
    m_loading = loading;
    emit loadingChanged(loading);
}

void CallHistory::reload(SubPage page)
{
    if (page == Incoming || page == Outgoing)
        loadCalls(page);
    else
        emit pageWanted(page, m_pages[size_t(page)]);
    // Sent even when loadCalls returned early because the link is down, since the counter may have
    // moved all the same.
    emit pageChanged(page, pageText(page));
}

void CallHistory::older(SubPage page)
{
    // No upper bound: past the oldest call the page is empty.
    if (m_pages[size_t(page)] < std::numeric_limits<quint32>::max())
        ++m_pages[size_t(page)];
    reload(page);
}

void CallHistory::newer(SubPage page)
{
    if (m_pages[size_t(page)] > 0)
        --m_pages[size_t(page)];
    reload(page);
}

void CallHistory::newest(SubPage page)
{
    m_pages[size_t(page)] = 0;
    reload(page);
}

void CallHistory::loadCalls(SubPage page)
{
    // With the link down the list keeps the calls it already shows.
    if (!m_link.isLinkUp())
        return;
    CallListModel &list = calls(page);
    setLoading(true);
    list.clear();
    std::vector<CallRecord> rows;
    const auto direction = page == Incoming ? CallHistoryDB::Direction::Incoming : CallHistoryDB::Direction::Outgoing;
    // A failed page stays empty; the failure is in the diagnostic log. Names come
    // from the bases as they are: a base still being read does not hold the page up
    // (refreshNames follows its arrival).
    if (reader().ReadPage(direction, m_link.ownUserId(), m_pages[size_t(page)], rows) != 0)
        dropReader();
    std::vector<QString> names;
    // names[i] belongs to rows[i], so the names are gathered in row order before the rows are
    // moved into the list.
    names.reserve(rows.size());
    for (const CallRecord &call : rows)
        names.push_back(m_names.nameFromLoaded(call.number));
    list.setCalls(std::move(rows), names);
    setLoading(false);
}

void CallHistory::refreshNames()
{
    for (CallListModel *list : {&m_incoming, &m_outgoing})
        list->renameAll([this](const QString &number) { return m_names.nameFromLoaded(number); });
}

bool CallHistory::mayDelete() const
{
    return m_session.hasPrivilege(LoginSession::DeleteHistory);
}

QStringList CallHistory::deleteRows(SubPage page, std::vector<int> rows)
{
    if (!mayDelete() || (page != Incoming && page != Outgoing))
        return {};
    CallListModel &list = calls(page);
    // Highest row first: a removal shifts only the rows after it, so the ones still to come keep
    // their numbers. For {2, 5, 2} the loop sees 5, then 2 once.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList failures;
    for (int row : rows) {
        if (row < 0 || row >= list.rowCount())
            continue;
        const quint32 id = list.call(row).id;
        // A call with id 0 has no database delete sent for it; it only leaves the list.
        if (id != 0) {
            const int status = page == Incoming ? ServiceTalkInDB(m_link.database()).DeleteData(id)
                                                : ServiceTalkOutDB(m_link.database()).DeleteData(id);
            if (status != 0)
                failures.append(
                    QCoreApplication::translate("TOkno", "Operacja usunięcia wpisu zakończona niepowodzeniem") + u'\n' +
                    DbErrorMessage(status));
        }
        list.removeRow(row);
    }
    // With the link up the page is read again, so older calls fill the gap and a call whose delete
    // failed can show again.
    reload(page);
    return failures;
}

void CallHistory::loadAfterLogin()
{
    m_pages[Incoming] = 0;
    reload(Incoming);
    // Without a last-seen date there is no point to count from, so missed calls are not asked for.
    const QString date = m_session.lastSeenDate();
    if (date.isEmpty())
        return;
    QStringList phones;
    for (const OwnPhonesModel::Phone &phone : m_ownPhones.phones())
        phones.append(phone.number);
    std::vector<quint32> ids;
    if (reader().ReadMissedSince(date, m_session.lastSeenTime(), phones, ids) != 0) {
        dropReader();
        return;
    }
    logInfo("Nieodebrane połączenia od ostatniego zalogowania: %d", int(ids.size()));
    emit missedSinceLastSeen(ids);
}
