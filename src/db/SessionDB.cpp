/*
 * Runs SQL on a Firebird server through its C client API, with one attachment per object. The
 * constructor attaches; ExecSQL wraps one statement in its own transaction, while the Fill methods
 * need SetSql and StartTransaction before them and Commit after. Rows go from runRows to a sink,
 * which turns the cells into text and stores them in the target. The methods share one status
 * vector, one transaction and one statement handle, so an object serves one statement at a time,
 * and an error must be read before the next API call overwrites it.
 */
#include "SessionDB.h"

#include "foundation/DebugLog.h"

#include "DbReconnectGate.h"

#include "foundation/LogInfo.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// In the fields of an address the text "0" marks a value that was not given.
constexpr char kNotGiven[] = "0";
constexpr short kDialect = 3;
constexpr short kCharsetUtf8 = 4;
// Days from Firebird's day 0 (1858-11-17).
const QDate kFirebirdEpoch(1858, 11, 17);

// The blocks come from calloc, so they must go back through free, not delete.
struct SqldaDeleter
{
    void operator()(XSQLDA *sqlda) const { std::free(sqlda); }
};
using SqldaPtr = std::unique_ptr<XSQLDA, SqldaDeleter>;

// An XSQLDA ends in an array of columns, and sqln tells the client how many fit. The server writes
// the number it needs into sqld, which may be larger; the caller then has to allocate again. The
// zeroed memory leaves the data pointers null until they are set.
SqldaPtr allocSqlda(int columns)
{
    auto *sqlda = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(columns)));
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = short(columns);
    return SqldaPtr(sqlda);
}

QByteArray notGivenAsEmpty(const QString &text)
{
    return text == QLatin1String(kNotGiven) ? QByteArray() : text.toUtf8();
}

// Adds one item as its code, a length byte and the bytes: "UTF8" goes in as the code, 4 and the
// four letters.
void appendDpb(QByteArray &dpb, char item, const QByteArray &value)
{
    // An item's length is one byte: longer user names and passwords are cut.
    const QByteArray cut = value.left(255);
    dpb.append(item);
    dpb.append(char(cut.size()));
    dpb.append(cut);
}

// Room for each column's value, by type; text columns are fetched blank-padded.
struct OutputBuffers
{
    std::vector<std::unique_ptr<char[]>> values;
    std::vector<short> nulls;

    // The block is given pointers into this object, so the object must live until the last fetch.
    // The indicators are sized before the loop because growing the vector later would move those
    // already pointed to.
    explicit OutputBuffers(XSQLDA &sqlda)
        : nulls(size_t(sqlda.sqld), 0)
    {
        for (int i = 0; i < sqlda.sqld; ++i) {
            XSQLVAR &var = sqlda.sqlvar[i];
            // The lowest bit of sqltype says that the column may be NULL; the other bits are the
            // type.
            const int type = var.sqltype & ~1;
            const bool nullable = (var.sqltype & 1) != 0;
            int size = 0;
            switch (type) {
            // The value arrives as a two-byte length followed by the text, hence the two extra
            // bytes: a VARCHAR(10) in UTF8 has a sqllen of 40 and gets 42.
            case SQL_VARYING:
                // Fetched with its length: no blanks to pad and strip again.
                size = var.sqllen + 2;
                break;
            case SQL_TEXT:
                var.sqltype = short(SQL_TEXT | nullable);
                size = var.sqllen;
                break;
            case SQL_SHORT: size = 2; break;
            case SQL_LONG:
            case SQL_FLOAT:
            case SQL_TYPE_TIME:
            case SQL_TYPE_DATE: size = 4; break;
            case SQL_DOUBLE:
            case SQL_TIMESTAMP:
            case SQL_BLOB:
            case SQL_ARRAY:
            case SQL_INT64: size = 8; break;
            default:
                // Types no statement of ours reads (BOOLEAN, ...): fetched, shown empty.
                size = qMax<int>(var.sqllen, 8);
                break;
            }
            values.emplace_back(std::make_unique<char[]>(size_t(qMax(size, 1))));
            var.sqldata = values.back().get();
            // Every column gets an indicator: a NULL arrives as an empty text.
            var.sqlind = &nulls[size_t(i)];
        }
    }
};

// The server counts time in units of 1/10000 s, so an hour is 36000000 and a minute 600000.
// 255090000 gives 7 hours, 5 minutes and 9 seconds, here "  7:05:09"; cell trims the leading
// blanks.
QString timeText(ISC_TIME t)
{
    return QString::asprintf(" %2u:%02u:%02u", unsigned(t / 36000000), unsigned((t % 36000000) / 600000),
                             unsigned((t % 600000) / 10000));
}

// Matches the space and the codes from tab to carriage return. No byte of a multi-byte UTF-8
// character is among them, so trimming byte by byte cannot split a character.
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A trimmed text value, decoded once from the bytes without their blanks.
QString trimmedText(const char *data, qsizetype length)
{
    qsizetype begin = 0;
    while (begin < length && isBlank(data[begin]))
        ++begin;
    while (length > begin && isBlank(data[length - 1]))
        --length;
    // Blanks beyond ASCII (a no-break space, ...) go as QString::trimmed sees them.
    return QString::fromUtf8(data + begin, length - begin).trimmed();
}

// A NULL becomes an empty text, so the sinks cannot tell it from an empty value. The text types
// are trimmed straight from the fetch buffer, the others go through ValueToText.
QString cell(const XSQLDA &sqlda, int column)
{
    const XSQLVAR &var = sqlda.sqlvar[column];
    if (var.sqlind && *var.sqlind < 0)
        return {};
    switch (var.sqltype & ~1) {
    case SQL_TEXT: return trimmedText(var.sqldata, var.sqllen);
    case SQL_VARYING: {
        short length = 0;
        std::memcpy(&length, var.sqldata, sizeof length);
        // The length is held between 0 and the column's size, so the read stays inside the buffer.
        return trimmedText(var.sqldata + 2, qBound<short>(0, length, var.sqllen));
    }
    default: return SessionDB::ValueToText(var).trimmed();
    }
}

// An empty text is no number either, so a NULL column gives the fallback.
int toInt(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

// A failed attach does not throw: the handle is left at 0, the code is kept for lastError and the
// gate is closed for the sessions that follow.
SessionDB::SessionDB(const DatabaseAddress &address)
{
    if (!DbReconnectGate::connectAllowed())
        return;
    const QByteArray name = databaseName(address.host, address.path).toUtf8();
    const QByteArray dpb = parameterBlock(notGivenAsEmpty(address.user), notGivenAsEmpty(address.password));
    // A name length of 0 makes the client read up to the terminating null.
    isc_attach_database(m_status, 0, name.constData(), &m_db, short(dpb.size()), dpb.constData());
    // A status vector starts with 1 and then the error code; after a success that code is 0, so
    // both outcomes are read the same way.
    m_lastError = m_status[0] == 1 ? int(m_status[1]) : 0;
    if (m_lastError != 0) {
        m_db = 0;
        logInfo("Nieudane połączenie z bazą %s: %d", QString::fromUtf8(name), m_lastError);
        DbReconnectGate::instance().attachFailed();
    }
}

// Goes from the inside out, as the server refuses to detach while a transaction is open. A
// transaction that nobody committed is rolled back, so its changes are lost.
SessionDB::~SessionDB()
{
    freeStatement();
    if (m_tr)
        isc_rollback_transaction(m_status, &m_tr);
    if (m_db)
        isc_detach_database(m_status, &m_db);
}

// Joins the parts in Firebird's host:path form: "srv" and "/db/cti.fdb" give "srv:/db/cti.fdb".
// With the host "0" the path stands alone, without a colon.
QString SessionDB::databaseName(const QString &host, const QString &path)
{
    QString name;
    if (host != QLatin1String(kNotGiven))
        name = host + QLatin1Char(':');
    if (path != QLatin1String(kNotGiven))
        name += path;
    return name;
}

// The block is a version byte followed by items, each a code, a one-byte length and the value. The
// page buffers are such an item too, with length 1, so kPageBuffers has to fit in one byte.
QByteArray SessionDB::parameterBlock(const QByteArray &user, const QByteArray &password)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_num_buffers));
    dpb.append(char(1));
    dpb.append(char(kPageBuffers));
    appendDpb(dpb, char(isc_dpb_user_name), user);
    appendDpb(dpb, char(isc_dpb_password), password);
    // Makes the text of the connection UTF-8 in both directions; the toUtf8 and fromUtf8 calls of
    // this class depend on it.
    appendDpb(dpb, char(isc_dpb_lc_ctype), QByteArrayLiteral("UTF8"));
    return dpb;
}

// Looks at the first four characters only, in any case. A statement that starts with a blank or
// with WITH does not count as a query, so ExecSQL would run it without fetching rows.
bool SessionDB::isQuery(const QString &sql)
{
    return sql.left(4).toUpper() == QLatin1String("SELE");
}

// Stores the query and its values without sending anything; they stay set for the next prepare and
// bindInput.
void SessionDB::SetSql(const QString &sql, const QVariantList &parameters)
{
    m_sql = sql.toUtf8();
    m_parameters = parameters;
    m_lastStatement = m_sql;
}

int SessionDB::StartTransaction(bool reading)
{
    // Reading: version 3, write, read, concurrency, wait. A server that refuses
    // two access modes in one block (Firebird 3 does) gets the read-only block.
    static const char readingTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    static const char readOnlyTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    // There is one transaction handle, so a transaction still open is committed, not dropped,
    // before the next one starts.
    if (m_tr)
        Commit();
    if (reading) {
        isc_start_transaction(m_status, &m_tr, 1, &m_db, short(sizeof readingTpb), readingTpb);
        if (m_status[0] == 1 && m_status[1] == isc_bad_tpb_content) {
            m_tr = 0;
            isc_start_transaction(m_status, &m_tr, 1, &m_db, short(sizeof readOnlyTpb), readOnlyTpb);
        }
    } else {
        // Without a parameter block the server applies its defaults: write access, concurrency and
        // wait.
        isc_start_transaction(m_status, &m_tr, 1, &m_db, 0, nullptr);
    }
    if (m_status[0] == 1 && m_status[1]) {
        const long code = m_status[1];
        // For these three codes the gate also announces the missing database; other failures are
        // just logged and returned.
        if (code == 335544324 || code == 335544375 || code == 335544721)
            DbReconnectGate::instance().reportMissingDatabase();
        // With the handle at 0 a following Commit does nothing and the destructor has nothing to
        // roll back.
        m_tr = 0;
        return ReportError();
    }
    return 0;
}

// Returns 0 when no transaction is open, so callers may commit without checking whether the start
// worked.
int SessionDB::Commit()
{
    if (!m_tr)
        return 0;
    if (isc_commit_transaction(m_status, &m_tr)) {
        // Reported before the rollback, which overwrites the status vector. The rollback is needed
        // because a transaction whose commit failed is still open.
        const int code = ReportError();
        isc_rollback_transaction(m_status, &m_tr);
        m_tr = 0;
        return code;
    }
    return 0;
}

// Runs one statement in its own transaction, which is committed even after an error so that it
// does not stay open. The statement's error takes precedence over one from the commit.
int SessionDB::ExecSQL(const QString &sql, const QVariantList &parameters)
{
    if (!m_db)
        return kBadDbHandle;
    m_rowsChanged = 0;
    int result = 0;
    if (isQuery(sql)) {
        SetSql(sql, parameters);
        StartTransaction(true);
        result = RunQuery();
    } else {
        StartTransaction(false);
        // The changed rows are counted on the path with parameters; after ExecImmediate
        // rowsChanged stays 0 whatever the statement did.
        result = parameters.isEmpty() ? ExecImmediate(sql) : execWithParameters(sql, parameters);
    }
    const int committed = Commit();
    return result != 0 ? result : committed;
}

// Neither commits nor rolls back: after an error the transaction is still open, and the caller
// decides what becomes of the earlier statements.
int SessionDB::ExecInTransaction(const QString &sql, const QVariantList &parameters)
{
    if (!m_db || !m_tr)
        return kBadDbHandle;
    m_rowsChanged = 0;
    return execWithParameters(sql, parameters);
}

// Runs a statement without parameters or rows in one step, so there is no statement handle to free
// afterwards.
int SessionDB::ExecImmediate(const QString &sql)
{
    m_lastStatement = sql.toUtf8();
    isc_dsql_execute_immediate(m_status, &m_db, &m_tr, 0, m_lastStatement.constData(), kDialect, nullptr);
    return m_status[0] == 1 ? int(m_status[1]) : 0;
}

// The statement handle must be 0 on entry. When preparing fails the allocated handle stays set, so
// the caller has to call freeStatement, as execWithParameters and runRows do.
int SessionDB::prepare()
{
    if (isc_dsql_allocate_statement(m_status, &m_db, &m_stmt)) {
        qCDebug(ostrelDebug, "ERROR: isc_dsql_allocate_statement failed");
        return ReportError();
    }
    if (isc_dsql_prepare(m_status, &m_tr, &m_stmt, 0, m_sql.constData(), kDialect, nullptr)) {
        qCDebug(ostrelDebug, "ERROR: isc_dsql_prepare failed");
        return ReportError();
    }
    return 0;
}

// On success the caller owns the block in input and must free it. The block points into values and
// nulls, so both must stay unchanged until the statement has run. On failure input is left as it
// was and the block is freed here.
int SessionDB::bindInput(XSQLDA *&input, std::vector<QByteArray> &values, std::vector<short> &nulls)
{
    SqldaPtr sqlda = allocSqlda(qMax<int>(1, int(m_parameters.size())));
    if (isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, sqlda.get()))
        return ReportError();
    // The statement has more markers than there are parameters, so the block was too small to
    // describe them all and is made again at the size the server gave.
    if (sqlda->sqld > sqlda->sqln) {
        const int count = sqlda->sqld;
        sqlda = allocSqlda(count);
        if (isc_dsql_describe_bind(m_status, &m_stmt, SQLDA_VERSION1, sqlda.get()))
            return ReportError();
    }
    if (sqlda->sqld != m_parameters.size())
        qWarning("SessionDB: %d parameters for %d markers in %s", int(m_parameters.size()), int(sqlda->sqld),
                 m_sql.constData());

    // Every value goes as text in the connection's character set; the server
    // converts it to the column's type as it would a quoted literal.
    values.resize(size_t(sqlda->sqld));
    // Like the values, the indicators get their final size before the loop, because the block
    // keeps pointers to the elements.
    nulls.assign(size_t(sqlda->sqld), 0);
    for (int i = 0; i < sqlda->sqld; ++i) {
        XSQLVAR &var = sqlda->sqlvar[i];
        // A marker beyond the last parameter gets an invalid QVariant and so a NULL: with three
        // markers and two parameters the third is sent as NULL.
        const QVariant value = m_parameters.value(i);
        values[size_t(i)] = value.isNull() ? QByteArray() : value.toString().toUtf8();
        nulls[size_t(i)] = value.isNull() ? -1 : 0;
        // The length travels in 16 bits: a longer value would wrap inside the client
        // library. What the marker's column cannot hold is refused here, as the
        // server refuses a truncated string.
        if (values[size_t(i)].size() > maxBoundLength(var)) {
            logInfo("Za długa wartość parametru %d: %d bajtów, najwyżej %d", i + 1, int(values[size_t(i)].size()),
                    int(maxBoundLength(var)));
            return refuseTooLong();
        }
        // Replaces the described type of the column by nullable text. The length limit above must
        // be checked first, since it depends on the described type.
        var.sqltype = SQL_TEXT | 1;
        var.sqlsubtype = kCharsetUtf8;
        var.sqlscale = 0;
        // The cast keeps the value because the check lets at most 32767 bytes through; 40000 bytes
        // would turn into 40000 - 65536 = -25536.
        var.sqllen = short(values[size_t(i)].size());
        var.sqldata = values[size_t(i)].data();
        var.sqlind = &nulls[size_t(i)];
    }
    input = sqlda.release();
    return 0;
}

// The limit for text is in bytes, not characters: a VARCHAR(50) in UTF8 allows 200. A text of 60
// ASCII letters therefore passes here and is left for the server to judge.
qsizetype SessionDB::maxBoundLength(const XSQLVAR &described)
{
    switch (described.sqltype & ~1) {
    case SQL_TEXT:
    case SQL_VARYING: return described.sqllen; // bytes in the connection's character set
    default: return SHRT_MAX;                  // numbers, dates and blobs arrive as text of at most this length
    }
}

// Fills the status vector as the server would for a truncated text, so the refusal is logged and
// returned like any other error. The code returned is isc_arith_except, the first in the vector.
int SessionDB::refuseTooLong()
{
    const ISC_STATUS refusal[] = {isc_arg_gds, isc_arith_except, isc_arg_gds, isc_string_truncation, isc_arg_end};
    std::copy(std::begin(refusal), std::end(refusal), std::begin(m_status));
    return ReportError();
}

// Prepares, binds, runs and frees one statement in the transaction already open. It leaves that
// transaction alone, which lets ExecSQL and ExecInTransaction share it.
int SessionDB::execWithParameters(const QString &sql, const QVariantList &parameters)
{
    SetSql(sql, parameters);
    if (const int failed = prepare()) {
        freeStatement();
        return failed;
    }
    XSQLDA *rawInput = nullptr;
    std::vector<QByteArray> values;
    std::vector<short> nulls;
    int result = bindInput(rawInput, values, nulls);
    // Takes over the block at once, so it is freed on each way out; after a failed bind the
    // pointer is null, which free accepts.
    SqldaPtr input(rawInput);
    if (result == 0 && isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, input.get()))
        result = m_status[0] == 1 ? int(m_status[1]) : -1;
    // The server keeps the counts with the statement, so they must be asked for before it is
    // freed.
    if (result == 0)
        m_rowsChanged = countChangedRows();
    freeStatement();
    return result;
}

// Asks the server how many rows the statement inserted, updated and deleted, and adds the three
// counts. When the question itself fails the result is 0, the same as for no row changed.
int SessionDB::countChangedRows()
{
    static const char items[] = {isc_info_sql_records};
    char info[64] = {};
    if (isc_dsql_sql_info(m_status, &m_stmt, short(sizeof items), items, short(sizeof info), info) ||
        info[0] != isc_info_sql_records)
        return 0;
    // isc_info_sql_records, its length, then per kind: the item, a length of 4 and the count.
    int rows = 0;
    // Skips the outer item code and its two-byte length to reach the first count.
    const char *item = info + 3;
    const char *const end = info + sizeof info;
    while (item + 3 <= end && *item != isc_info_end) {
        // Numbers are stored low byte first. An UPDATE of two rows has the update item, then 4 0,
        // then 2 0 0 0: the length is 4, the count 2, and the next item starts 3 + 4 = 7 bytes
        // further on.
        const short length = short(isc_vax_integer(item + 1, 2));
        // A length that is negative or leads past the buffer ends the walk, and the rows added so
        // far are returned.
        if (length < 0 || item + 3 + length > end)
            break;
        const char kind = *item;
        // The count of rows selected is left out: an UPDATE also reads the rows it changes, and
        // they would be counted twice.
        if (kind == isc_info_req_update_count || kind == isc_info_req_insert_count || kind == isc_info_req_delete_count)
            rows += int(isc_vax_integer(item + 3, length));
        item += 3 + length;
    }
    return rows;
}

// Runs the stored query from prepare to the last fetch and calls the sink once per row. The sink
// sees the same block each time and the next fetch overwrites it, so it must copy what it wants to
// keep. A result without rows gives 0 and no call.
int SessionDB::runRows(const RowSink &sink)
{
    if (const int failed = prepare()) {
        freeStatement();
        return failed;
    }
    // Described first for one column, then again for all of them.
    SqldaPtr output = allocSqlda(1);
    if (isc_dsql_describe(m_status, &m_stmt, SQLDA_VERSION1, output.get())) {
        qCDebug(ostrelDebug, "ERROR: isc_dsql_describe failed");
        const int code = ReportError();
        freeStatement();
        return code;
    }
    // For eight columns the first describe reports sqld 8 against a sqln of 1, so a block for
    // eight is allocated and described again.
    if (output->sqld > output->sqln) {
        const int columns = output->sqld;
        output = allocSqlda(columns);
        if (isc_dsql_describe(m_status, &m_stmt, SQLDA_VERSION1, output.get())) {
            qCDebug(ostrelDebug, "ERROR: isc_dsql_describe failed");
            const int code = ReportError();
            freeStatement();
            return code;
        }
    }
    // Made after the last describe, because the sizes come from it and the block is given pointers
    // to these buffers.
    OutputBuffers buffers(*output);

    XSQLDA *rawInput = nullptr;
    std::vector<QByteArray> values;
    std::vector<short> nulls;
    if (!m_parameters.isEmpty()) {
        if (const int failed = bindInput(rawInput, values, nulls)) {
            freeStatement();
            return failed;
        }
    }
    // Stays null for a query without parameters, which the client takes as no input.
    SqldaPtr input(rawInput);
    if (isc_dsql_execute(m_status, &m_tr, &m_stmt, SQLDA_VERSION1, input.get())) {
        const int code = ReportError();
        freeStatement();
        return code;
    }
    ISC_STATUS fetched = 0;
    // 0 stands for a fetched row, and another value ends the loop. Rows delivered before an error
    // stay in the caller's container, so a failed call can leave part of the result there.
    while ((fetched = isc_dsql_fetch(m_status, &m_stmt, SQLDA_VERSION1, output.get())) == 0)
        sink(*output);
    int result = 0;
    if (fetched != 100) // 100: no more rows
        result = ReportError();
    freeStatement();
    return result;
}

// Closes the cursor and then drops the handle. It writes to a status vector of its own, so an
// error still held in m_status survives the clean-up; a second call finds the handle at 0 and does
// nothing.
void SessionDB::freeStatement()
{
    if (!m_stmt)
        return;
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &m_stmt, DSQL_close);
    isc_dsql_free_statement(status, &m_stmt, DSQL_drop);
    m_stmt = 0;
}

// Sends the rows to the list view if one is set, else to the string list; with neither they are
// fetched and dropped. A list view that keeps its columns keeps its rows as well, and the new ones
// are added after them.
int SessionDB::RunQuery()
{
    bool columnsDone = !m_listView || m_listView->keepColumns;
    if (m_listView && !m_listView->keepColumns) {
        m_listView->columns.clear();
        m_listView->rows.clear();
    }
    return runRows([&](const XSQLDA &row) {
        if (m_listView) {
            // The columns are described along with the first row, so a query without rows leaves
            // the list view without columns.
            if (!columnsDone) {
                for (int c = 0; c < row.sqld; ++c) {
                    const XSQLVAR &var = row.sqlvar[c];
                    QString name = QString::fromUtf8(var.sqlname, var.sqlname_length);
                    // A column without a name of its own is headed by its alias.
                    if (name.isEmpty())
                        name = QString::fromUtf8(var.aliasname, var.aliasname_length);
                    const bool text = (var.sqltype & ~1) == SQL_TEXT || (var.sqltype & ~1) == SQL_VARYING;
                    // In UTF8 the length of a text column counts four bytes per character, so it
                    // is divided first: a VARCHAR(20) gives 80 / 4 * 3 + 20 = 80, a four-byte
                    // integer 4 * 3 + 20 = 32.
                    m_listView->columns.append({name, (text ? var.sqllen / 4 : var.sqllen) * 3 + 20});
                }
                columnsDone = true;
            }
            QStringList values;
            values.reserve(row.sqld);
            for (int c = 0; c < row.sqld; ++c)
                values.append(cell(row, c));
            m_listView->rows.append(values);
        } else if (m_stringList) {
            // The cells of all rows go into one flat list, row after row, with nothing to mark
            // where a row ends.
            for (int c = 0; c < row.sqld; ++c)
                m_stringList->append(cell(row, c));
        }
    });
}

int SessionDB::FillContacts(std::vector<S_CONTACT> &contacts)
{
    return FillContacts([&contacts](S_CONTACT &&contact) { contacts.push_back(std::move(contact)); });
}

// Cells are taken by position, so the query must list its columns as
// ServiceContactsDB::kBaseColumns does. Rows with fewer than 14 columns are skipped without an
// error, and a NULL group becomes 0.
int SessionDB::FillContacts(const std::function<void(S_CONTACT &&)> &take)
{
    return runRows([&](const XSQLDA &row) {
        if (row.sqld < 14)
            return;
        S_CONTACT c;
        c.id = cell(row, 0);
        c.company = cell(row, 1);
        c.jobPosition = cell(row, 2);
        c.name = cell(row, 3);
        c.firstName = cell(row, 4);
        c.phone = cell(row, 5);
        c.home = cell(row, 6);
        c.mobile = cell(row, 7);
        c.mail = cell(row, 8);
        c.www = cell(row, 9);
        c.address = cell(row, 10);
        c.city = cell(row, 11);
        c.postcode = cell(row, 12);
        c.groupId = toInt(cell(row, 13), 0);
        take(std::move(c));
    });
}

// Adds to what the vector already holds. The query must give id, direction, date, time, number,
// line, body, state and forwarding user in this order; name is not read and stays empty.
int SessionDB::FillSms(std::vector<SMSMSG> &sms)
{
    return runRows([&](const XSQLDA &row) {
        if (row.sqld < 9)
            return;
        SMSMSG &m = sms.emplace_back();
        m.nId = toInt(cell(row, 0), 0);
        m.nDir = toInt(cell(row, 1), 0);
        m.sDate = cell(row, 2);
        m.sTime = cell(row, 3);
        m.sNumber = cell(row, 4);
        m.sLine = cell(row, 5);
        m.sBody = cell(row, 6);
        // The fallback is -1 because 0 is a state of its own, a new SMS.
        m.nState = toInt(cell(row, 7), -1);
        m.nForward = toInt(cell(row, 8), 0);
    });
}

// Expects date, time, id, length and number in this order and adds to the vector; an id that is no
// unsigned number becomes 0.
int SessionDB::FillCalls(std::vector<CallRecord> &calls)
{
    return runRows([&](const XSQLDA &row) {
        if (row.sqld < 5)
            return;
        CallRecord &call = calls.emplace_back();
        call.date = cell(row, 0);
        call.time = cell(row, 1);
        call.id = cell(row, 2).toUInt();
        call.length = cell(row, 3);
        call.number = cell(row, 4);
    });
}

// The positions are those of the column list in MessagesDB.cpp, and the two must be changed
// together. A NULL recipient, as that list gives for a message to all, arrives as an empty text.
int SessionDB::FillMessages(std::vector<StoredMessage> &messages)
{
    return runRows([&](const XSQLDA &row) {
        if (row.sqld < 8)
            return;
        StoredMessage &message = messages.emplace_back();
        message.date = cell(row, 0);
        message.time = cell(row, 1);
        message.id = cell(row, 2);
        message.body = cell(row, 3);
        message.senderId = cell(row, 4);
        message.recipientId = cell(row, 5);
        message.deletedBy = cell(row, 6);
        message.global = cell(row, 7);
    });
}

// Leaves out a first column that is NULL, negative or not a number, so the list does not gain a
// false id 0.
int SessionDB::FillIds(std::vector<quint32> &ids)
{
    return runRows([&](const XSQLDA &row) {
        bool ok = false;
        const quint32 id = row.sqld < 1 ? 0 : cell(row, 0).toUInt(&ok);
        if (ok)
            ids.push_back(id);
    });
}

// Empties the map first, unlike the fills that add to a vector. When an id comes twice the later
// name stays, and ids that are not numbers share the key -1.
int SessionDB::FillIdNameMap(std::map<int, QString> &map)
{
    map.clear();
    return runRows([&](const XSQLDA &row) {
        if (row.sqld < 2)
            return;
        map[toInt(cell(row, 0), -1)] = cell(row, 1);
    });
}

// Merges the rows into the list by user id: a known user is updated in place and keeps fields such
// as onlineText and presenceText, which the query does not deliver. Users that are missing from
// the result stay in the list.
int SessionDB::FillUsers(std::vector<S_USER> &users)
{
    // Maps ids to positions rather than pointers, because adding a user may move the whole vector.
    QHash<QString, size_t> byId;
    for (size_t i = 0; i < users.size(); ++i)
        byId.insert(users[i].userId, i);
    return runRows([&](const XSQLDA &row) {
        if (row.sqld < 5)
            return;
        const QString id = cell(row, 0);
        const auto found = byId.constFind(id);
        S_USER *user = nullptr;
        if (found != byId.cend()) {
            user = &users[*found];
        } else {
            user = &users.emplace_back();
            user->userId = id;
            byId.insert(id, users.size() - 1);
        }
        user->groupName = cell(row, 1);
        user->userName = cell(row, 2);
        user->userLastName = cell(row, 3);
        user->status = cell(row, 4);
    });
}

// Registers a callback that the Firebird client asks before it shuts itself down. A result other
// than 0 refuses, so a signal to the process does not close the client under running sessions;
// other reasons are let through.
void SessionDB::declineShutdownOnSignals()
{
    ISC_STATUS_ARRAY status = {};
    const FB_SHUTDOWN_CALLBACK decline = [](const int reason, const int, void *) {
        return reason == fb_shutrsn_signal ? 1 : 0;
    };
    fb_shutdown_callback(status, decline, fb_shut_confirmation, nullptr);
}

// Gives the value as untrimmed text, or an empty one for a NULL. Numbers and dates are copied out
// of the raw byte buffer with memcpy instead of being read through a cast pointer.
QString SessionDB::ValueToText(const XSQLVAR &var)
{
    if (var.sqlind && *var.sqlind < 0)
        return {};
    const char *data = var.sqldata;
    if (!data)
        return {};
    switch (var.sqltype & ~1) {
    case SQL_TEXT: return QString::fromUtf8(data, var.sqllen);
    case SQL_VARYING: {
        short length = 0;
        std::memcpy(&length, data, sizeof length);
        return QString::fromUtf8(data + 2, qBound<short>(0, length, var.sqllen));
    }
    // Written with six decimals: 1.5 gives "1.500000".
    case SQL_DOUBLE: {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        return QString::asprintf("%f", value);
    }
    case SQL_FLOAT: {
        float value = 0;
        std::memcpy(&value, data, sizeof value);
        return QString::asprintf("%f", double(value));
    }
    case SQL_LONG: {
        ISC_LONG value = 0;
        std::memcpy(&value, data, sizeof value);
        return QString::number(value);
    }
    case SQL_SHORT: {
        short value = 0;
        std::memcpy(&value, data, sizeof value);
        return QString::number(value);
    }
    case SQL_INT64: {
        ISC_INT64 value = 0;
        std::memcpy(&value, data, sizeof value);
        return QString::number(qint64(value));
    }
    // The value counts days from Firebird's day 0: 0 gives 1858-11-17 and 40587 gives 1970-01-01.
    case SQL_TYPE_DATE: {
        ISC_DATE value = 0;
        std::memcpy(&value, data, sizeof value);
        return kFirebirdEpoch.addDays(value).toString(QStringLiteral("yyyy-MM-dd"));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME value = 0;
        std::memcpy(&value, data, sizeof value);
        return timeText(value);
    }
    // Shows the date alone, in the system's short format; the time of day is not part of the text.
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP value{};
        std::memcpy(&value, data, sizeof value);
        return QLocale::system().toString(kFirebirdEpoch.addDays(value.timestamp_date), QLocale::ShortFormat);
    }
    // Blobs end here too: the eight bytes fetched for one are its id, not its content.
    default: return {};
    }
}

void SessionDB::traceOperation(const char *service, const char *operation)
{
    qCDebug(ostrelDebug, "%s: %s", service, operation);
}

// RDB$DATABASE has exactly one row, so the query gives one value. GEN_ID works outside the
// transaction: two sessions do not draw the same number, and one that is drawn but not used is not
// given back. No list view may be set on the session, as it would take the row and the result
// would be -1.
int SessionDB::insertGeneratedId(const QString &generator, QString &id)
{
    QStringList values;
    SetStringList(&values);
    const int status = ExecSQL(QStringLiteral("SELECT GEN_ID(%1, 1) AS NEW_VALUE FROM RDB$DATABASE").arg(generator));
    // Taken back before the status is tested, so that no way out leaves the session pointing at
    // the local list.
    SetStringList(nullptr);
    if (status != 0)
        return status;
    if (values.isEmpty())
        return -1;
    id = values.first();
    return 0;
}

// Must be called right after the failed call, while m_status still holds its error. It returns the
// Firebird code but keeps the SQL code in m_lastError, so the two numbers differ for the same
// failure.
int SessionDB::ReportError()
{
    const int code = m_status[0] == 1 ? int(m_status[1]) : 0;
    const ISC_LONG sqlcode = isc_sqlcode(m_status);
    char sqlMessage[512] = {};
    isc_sql_interprete(short(sqlcode), sqlMessage, sizeof sqlMessage);
    char message[1024] = {};
    // fb_interpret moves the pointer on to the next message, so it gets a copy; the single call
    // logs the first message of the vector.
    const ISC_STATUS *vector = m_status;
    fb_interpret(message, sizeof message, &vector);
    logInfo("Blad %d: %s\n", int(sqlcode), sqlMessage);
    logInfo("%s", message);
    qCDebug(ostrelDebug, "Blad %d: %s", int(sqlcode), sqlMessage);
    m_lastError = int(sqlcode);
    return code;
}
