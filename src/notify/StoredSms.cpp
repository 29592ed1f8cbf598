/*
 * Reads the user's SMS from the database into the shared SmsStore, and marks, deletes and forwards
 * them. Paging in the history and the store's reloadWanted signal both end in loadPage, which
 * replaces the store's whole content. Page and login reads share one SmsDB attachment, while each
 * change to a row uses its own ServiceSmsDB. loadNewAtLogin clears m_pageShown, so reload requests
 * are ignored until a page has been read. Methods that change data return texts for the user, and
 * an empty result means success.
 */
#include "StoredSms.h"

#include "SmsStore.h"

#include "contacts/CallHistory.h"
#include "db/DbErrorText.h"
#include "db/ServiceSmsDB.h"
#include "db/SmsDB.h"
#include "foundation/Cp1250.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"

#include <algorithm>

StoredSms::StoredSms(CtiLink &link, LoginSession &session, CallHistory &history, SmsStore &store, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_session(session)
    , m_history(history)
    , m_store(store)
{
    connect(&history, &CallHistory::pageWanted, this, [this](CallHistory::SubPage page, quint32 number) {
        if (page == CallHistory::Sms)
            loadPage(number);
    });
    connect(&store, &SmsStore::reloadWanted, this, &StoredSms::reloadShown);
}

// Needs the complete SmsDB type, which the header only declares.
StoredSms::~StoredSms() = default;

// One attachment kept for the login's database, as for the other pages; a failed read drops it.
SmsDB &StoredSms::reader()
{
    // The attachment is reused only while the link still names the same database; otherwise it is
    // closed before the new one is opened.
    if (!m_reader || !(m_readerDatabase == m_link.database())) {
        m_reader.reset();
        m_readerDatabase = m_link.database();
        m_reader = std::make_unique<SmsDB>(m_readerDatabase);
    }
    return *m_reader;
}

void StoredSms::dropReader()
{
    m_reader.reset();
}

void StoredSms::loadPage(quint32 page)
{
    if (!m_link.isLinkUp())
        return;
    m_pageShown = true;
    std::vector<SMSMSG> rows;
    const int status = reader().ReadPage(m_link.ownUserId(), page, rows);
    if (status != 0) {
        logInfo("Nieudany odczyt wiadomości SMS: %d", status);
        dropReader();
    }
    QList<SMSMSG> page_;
    for (SMSMSG &sms : rows) {
        // Trimmed before nameOf is called, since blanks around the number would become part of the
        // text looked up.
        sms.sNumber = sms.sNumber.trimmed();
        sms.sLine = sms.sLine.trimmed();
        // nameOf is set from outside and may be empty; calling an empty std::function throws.
        if (nameOf)
            sms.name = nameOf(sms.sNumber);
        page_.append(std::move(sms));
    }
    m_store.replace(std::move(page_));
}

void StoredSms::reloadShown()
{
    // Rereads the page the history stands on now, not necessarily the one read last.
    if (m_pageShown)
        loadPage(m_history.page(CallHistory::Sms));
}

void StoredSms::loadNewAtLogin()
{
    m_pageShown = false;
    std::vector<SMSMSG> unread;
    const int status = reader().ReadUnread(m_link.ownUserId(), kNewAtLoginLimit, unread);
    if (status != 0) {
        dropReader();
        MessageBoxService::ask(
            tr("Ostrel"), tr("Nieudane pobranie informacji o nowych wiadomościach SMS.\n") + DbErrorMessage(status),
            MessageBoxService::Icon::Error);
        return;
    }
    for (SMSMSG &sms : unread) {
        sms.sNumber = sms.sNumber.trimmed();
        sms.sLine = sms.sLine.trimmed();
        if (nameOf)
            sms.name = nameOf(sms.sNumber);
    }
    // The signal is emitted only with at least one SMS, so receivers need not handle an empty
    // list.
    if (!unread.empty())
        emit unreadFound(unread);
}

bool StoredSms::mayDelete() const
{
    return m_session.hasPrivilege(LoginSession::DeleteSms);
}

QString StoredSms::markRead(const SMSMSG &sms)
{
    // An SMS in any other state needs no change: this counts as success and the database is not
    // touched.
    if (sms.nState != SmsStore::kStateNew)
        return QString();
    ServiceSmsDB db(m_link.database());
    db.id = QString::number(sms.nId);
    db.state = QString::number(SmsStore::kStateDone);
    if (const int status = db.UpdateData())
        return tr("Błąd przy próbie zmiany statusu wiadomości SMS na przeczytaną.\n") + DbErrorMessage(status);
    // The store follows only after the database has accepted the change, so a failed update leaves
    // the SMS shown as new.
    m_store.markRead(sms.nId);
    return QString();
}

QStringList StoredSms::deleteRows(std::vector<int> rows)
{
    if (!mayDelete())
        return {tr("Brak uprawnień do usuwania wiadomości SMS.")};
    if (rows.empty())
        return {tr("Najpierw zaznacz wiadomość do usunięcia.")};
    QStringList failures;
    // The rows are resolved against this copy. Nothing leaves it during the loop, so the indexes
    // stay valid in ascending order, and rows outside it are skipped.
    const QList<SMSMSG> shown = m_store.messages();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row < 0 || row >= shown.size())
            continue;
        ServiceSmsDB db(m_link.database());
        db.id = QString::number(shown[row].nId);
        if (const int status = db.DeleteData())
            failures.append(tr("Błąd przy próbie usunięcia wiadomości SMS.\n") + DbErrorMessage(status));
    }
    // Reread even after failures, so the store shows what the database really holds.
    reloadShown();
    return failures;
}

// Stores first and notifies second: if the insert fails, no FWD is sent. The same trimmed fields
// go into the row and into the command, so both describe the same copy.
QString StoredSms::forward(const SMSMSG &sms, const QString &targetUserId)
{
    ServiceSmsDB db(m_link.database());
    // The copy belongs to the user it goes to; the server tells him with FWD.
    db.direction = QString::number(sms.nDir);
    db.date = sms.sDate.trimmed();
    db.time = sms.sTime.trimmed();
    db.number = sms.sNumber.trimmed();
    db.line = sms.sLine.trimmed();
    db.body = sms.sBody.trimmed();
    db.state = QString::number(SmsStore::kStateNew);
    db.userId = targetUserId;
    // The sender's id is stored as a number; an id that is not numeric becomes 0.
    db.forwarded = m_link.ownUserId().toInt();
    if (const int status = db.InsertData())
        return tr("Błąd przy próbie zapisania w bazie informacji o przekazywanej wiadomości.\n") +
               DbErrorMessage(status);
    // db.id is not assigned in this method; it is read after InsertData. The body travels as
    // Base64 of its Cp1250 bytes, so line breaks in it do not appear in the command.
    m_link.protocol().sendCmd(
        CommandParserGenerator::join({"!SMS", "FWD", Cp1250::encode(db.id), Cp1250::encode(targetUserId),
                                      Cp1250::encode(db.date), Cp1250::encode(db.time), Cp1250::encode(db.line),
                                      Cp1250::encode(db.number), Cp1250::encode(db.body).toBase64()}));
    return QString();
}
