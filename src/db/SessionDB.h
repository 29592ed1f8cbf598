#pragma once

#include "CallRecord.h"
#include "DatabaseAddress.h"
#include "QueryResult.h"
#include "S_CONTACT.h"
#include "S_USER.h"
#include "SMSMSG.h"
#include "StoredMessage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <ibase.h>

#include <functional>
#include <map>
#include <vector>

// One attachment to the installation's Firebird database for one operation:
// attached by the constructor, detached by the destructor. Runs statements in
// SQL dialect 3 and turns every fetched value into text. Values from outside the
// program are passed as parameters ("?") and never become part of a statement.
class SessionDB
{
public:
    // Status of an operation on a session that is not attached.
    static constexpr int kBadDbHandle = 335544324;
    static constexpr short kPageBuffers = 90;

    explicit SessionDB(const DatabaseAddress &address);
    virtual ~SessionDB();
    SessionDB(const SessionDB &) = delete;
    SessionDB &operator=(const SessionDB &) = delete;

    // "host:path", or the path alone for host "0"; a path of "0" adds nothing.
    static QString databaseName(const QString &host, const QString &path);
    // The attach parameters: 90 page buffers, the user, the password and the
    // connection character set (UTF8).
    static QByteArray parameterBlock(const QByteArray &user, const QByteArray &password);
    // A statement is a query when its first four characters are "SELE" in any case.
    static bool isQuery(const QString &sql);
    // The client library shuts its engine down on SIGINT and SIGTERM and leaves the
    // process running; declined, the program ends by itself and its last writes
    // (the last-seen stamp) still reach the database.
    static void declineShutdownOnSignals();
    // The text of one fetched value (callers trim it).
    static QString ValueToText(const XSQLVAR &var);

    bool isAttached() const { return m_db != 0; }
    // The attach status after construction; later the SQLCODE of the last reported error.
    int lastError() const { return m_lastError; }
    QString lastStatement() const { return QString::fromUtf8(m_lastStatement); }
    // The rows the last statement run with values updated, inserted or deleted
    // (a guarded UPDATE that matched nothing succeeds with 0).
    int rowsChanged() const { return m_rowsChanged; }

    void SetSql(const QString &sql, const QVariantList &parameters = {});
    int StartTransaction(bool reading);
    int Commit();
    // Runs one statement in its own transaction: a query delivers its rows to
    // the targets, anything else is executed. 0 for success, else a status code.
    int ExecSQL(const QString &sql, const QVariantList &parameters = {});
    // Runs one statement with parameters in the transaction the caller started
    // (StartTransaction(false)) and leaves it open, so that a batch commits once;
    // kBadDbHandle without an attachment or a transaction.
    int ExecInTransaction(const QString &sql, const QVariantList &parameters);
    // The statement set by SetSql, rows to the list-view and string-list targets.
    int RunQuery();
    int ExecImmediate(const QString &sql);

    void SetListView(QueryResult *target) { m_listView = target; }
    void SetStringList(QStringList *target) { m_stringList = target; }

    // Typed deliveries of the statement set by SetSql (in a reading transaction
    // the caller started).
    int FillContacts(std::vector<S_CONTACT> &contacts);
    // Each contact handed over as it is read, for a reader that keeps them its own way.
    int FillContacts(const std::function<void(S_CONTACT &&)> &take);
    int FillSms(std::vector<SMSMSG> &sms);
    // Rows of date, time, id, talk time and number.
    int FillCalls(std::vector<CallRecord> &calls);
    // Rows of date, time, id, body, sender, recipient, deleted-by and the global flag.
    int FillMessages(std::vector<StoredMessage> &messages);
    // The first column of every row as an unsigned id (rows without one are skipped).
    int FillIds(std::vector<quint32> &ids);
    int FillIdNameMap(std::map<int, QString> &map);
    // Updates the users already held (by id) and appends the others.
    int FillUsers(std::vector<S_USER> &users);

    // Logs the failure in the status vector; returns its status code.
    int ReportError();

protected:
    // Writes "<service>: <operation>" to the debugger output.
    static void traceOperation(const char *service, const char *operation);
    // A new id from the generator ("SELECT GEN_ID(<generator>, 1) ..."); -1 when no row came.
    int insertGeneratedId(const QString &generator, QString &id);

    using RowSink = std::function<void(const XSQLDA &)>;
    int runRows(const RowSink &sink);

private:
    int execWithParameters(const QString &sql, const QVariantList &parameters);
    int prepare();
    int bindInput(XSQLDA *&input, std::vector<QByteArray> &values, std::vector<short> &nulls);
    // The longest value a marker takes, by what its column holds.
    static qsizetype maxBoundLength(const XSQLVAR &described);
    // Fails the statement as the server fails a string that does not fit.
    int refuseTooLong();
    void freeStatement();
    // The counts of the statement just executed, summed.
    int countChangedRows();

    ISC_STATUS_ARRAY m_status{};
    isc_db_handle m_db = 0;
    isc_tr_handle m_tr = 0;
    isc_stmt_handle m_stmt = 0;
    QByteArray m_sql;
    QVariantList m_parameters;
    QByteArray m_lastStatement;
    QueryResult *m_listView = nullptr;
    QStringList *m_stringList = nullptr;
    int m_lastError = 0;
    int m_rowsChanged = 0;
};
