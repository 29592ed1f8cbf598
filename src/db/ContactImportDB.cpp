/*
 * Drives the Firebird client API directly to insert contacts and groups in bulk. The constructor
 * attaches, begin() starts the transaction and prepares five statements, the inserts reuse them,
 * and commit() drops them and ends the transaction. A failed attach is only remembered, and
 * begin() reports it. The calls share m_status, so failure() has to read it before the next call
 * overwrites it.
 */
#include "ContactImportDB.h"

#include "DbReconnectGate.h"
#include "SessionDB.h"

#include "foundation/LogInfo.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr short kDialect = 3;
constexpr short kCharsetUtf8 = 4;
constexpr quint16 kPageBuffers = 2048;

// The fifteen markers are filled by position: the value list in insertContact() must keep this
// column order.
const char kInsertContact[] =
    "INSERT INTO ContactPriv (NAME, JOBPOSITION, FIRSTNAME, MOBILE, PHONE, HOME, MAIL, WWW, COMPANY, ADDRESS, CITY, "
    "POSTCODE, NOTE, CTIusers_nuserid, nGroupId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "RETURNING idContactPriv";
const char kInsertGroup[] = "INSERT INTO ContactGroups (nUserId, sGroupName) VALUES (?, ?) RETURNING idGroup";
const char kSavepoint[] = "SAVEPOINT IMPORTED_ROW";
const char kRelease[] = "RELEASE SAVEPOINT IMPORTED_ROW ONLY";
const char kRollback[] = "ROLLBACK TO SAVEPOINT IMPORTED_ROW";

// The zeroed block has room for the given number of columns. sqln is that capacity, while sqld,
// filled by a describe call, is the number the statement really has.
XSQLDA *allocSqlda(int columns)
{
    auto *sqlda = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(columns)));
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = short(columns);
    return sqlda;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

ContactImportDB::ContactImportDB(const DatabaseAddress &address)
{
    if (!DbReconnectGate::connectAllowed()) {
        m_attachStatus = SessionDB::kBadDbHandle;
        return;
    }
    const QByteArray name = SessionDB::databaseName(address.host, address.path).toUtf8();
    // An account field of "0" means none was given, so it goes to the parameter block as empty
    // text.
    const auto given = [](const QString &value) { return value == u"0" ? QByteArray() : value.toUtf8(); };
    QByteArray dpb = SessionDB::parameterBlock(given(address.user), given(address.password));
    // The usual 90 page buffers make 100,000 inserts write pages out over and over;
    // this attachment asks for a cache of its own (parameterBlock puts the buffers first).
    if (dpb.size() > 3 && dpb[1] == char(isc_dpb_num_buffers) && dpb[2] == char(1)) {
        // A parameter is a tag, a length byte and the value, low byte first. 2048 is 0x0800, so
        // the one-byte length and value at offset 2 become 2, 0, 8, and the rest of the block
        // moves up by one.
        const char pages[] = {char(2), char(kPageBuffers & 0xFF), char(kPageBuffers >> 8)};
        dpb.replace(2, 2, QByteArray(pages, sizeof pages));
    }
    if (isc_attach_database(m_status, 0, name.constData(), &m_db, short(dpb.size()), dpb.constData())) {
        m_db = 0;
        m_attachStatus = failure();
        DbReconnectGate::instance().attachFailed();
    }
}

ContactImportDB::~ContactImportDB()
{
    // Statements go first, then the open transaction, then the attachment, since each depends on
    // the next one still being there.
    for (Statement *statement : {&m_insertContact, &m_insertGroup, &m_savepoint, &m_release, &m_rollback})
        release(*statement);
    if (m_tr)
        isc_rollback_transaction(m_status, &m_tr);
    if (m_db)
        isc_detach_database(m_status, &m_db);
}

int ContactImportDB::failure()
{
    // A first element of 1 marks a Firebird error code in the second; anything else is reported as
    // -1, so a failure never comes out as that element's raw value.
    const int code = m_status[0] == 1 ? int(m_status[1]) : -1;
    char message[1024] = {};
    // fb_interpret moves the pointer it is given along the vector, hence a pointer of its own. It
    // is called once, so only the first message of the chain is logged.
    const ISC_STATUS *vector = m_status;
    fb_interpret(message, sizeof message, &vector);
    logInfo("Import kontaktów: błąd %d: %s", code, QString::fromUtf8(message));
    return code;
}

int ContactImportDB::begin()
{
    if (!m_db)
        return m_attachStatus != 0 ? m_attachStatus : SessionDB::kBadDbHandle;
    if (m_tr)
        return 0;
    if (isc_start_transaction(m_status, &m_tr, 1, &m_db, 0, nullptr)) {
        m_tr = 0;
        return failure();
    }
    const std::pair<Statement *, const char *> statements[] = {{&m_insertContact, kInsertContact},
                                                               {&m_insertGroup, kInsertGroup},
                                                               {&m_savepoint, kSavepoint},
                                                               {&m_release, kRelease},
                                                               {&m_rollback, kRollback}};
    for (const auto &[statement, sql] : statements) {
        if (const int status = prepare(*statement, sql))
            return status;
    }
    return 0;
}

int ContactImportDB::prepare(Statement &statement, const char *sql)
{
    if (isc_dsql_allocate_statement(m_status, &m_db, &statement.handle) ||
        isc_dsql_prepare(m_status, &m_tr, &statement.handle, 0, sql, kDialect, nullptr))
        return failure();
    // Sixteen places cover the widest statement, the contact's fifteen markers; the one output
    // place takes the id from RETURNING.
    statement.input = allocSqlda(16);
    statement.output = allocSqlda(1);
    if (isc_dsql_describe_bind(m_status, &statement.handle, SQLDA_VERSION1, statement.input) ||
        isc_dsql_describe(m_status, &statement.handle, SQLDA_VERSION1, statement.output))
        return failure();
    if (statement.input->sqld > statement.input->sqln || statement.output->sqld > statement.output->sqln)
        return -1; // none of ours has more markers or returns more
    // Every value goes as text in the connection's character set.
    for (int i = 0; i < statement.input->sqld; ++i) {
        XSQLVAR &var = statement.input->sqlvar[i];
        // The lowest bit of sqltype only says whether the value may be null, so it is masked off
        // before the types are compared.
        const int type = var.sqltype & ~1;
        // The described length is kept here because execute() overwrites sqllen with each value's
        // size. For a column that isn't text, such as a number, it is the binary size and says
        // nothing about the digits sent, so the limit there is just what a short holds.
        statement.inputLengths.push_back(type == SQL_TEXT || type == SQL_VARYING ? var.sqllen : short(SHRT_MAX));
        var.sqltype = SQL_TEXT | 1;
        var.sqlsubtype = kCharsetUtf8;
        var.sqlscale = 0;
    }
    if (statement.output->sqld == 1) {
        XSQLVAR &var = statement.output->sqlvar[0];
        var.sqltype = SQL_LONG | 1;
        var.sqlscale = 0;
        // The server writes the new id straight into the statement's own fields, so a Statement
        // must stay at the same address once prepared.
        var.sqldata = reinterpret_cast<char *>(&statement.returned);
        var.sqlind = &statement.returnedNull;
    }
    return 0;
}

int ContactImportDB::execute(Statement &statement, const std::vector<QByteArray> &values)
{
    static short notNull = 0;
    XSQLDA *input = statement.input;
    if (int(values.size()) != input->sqld)
        return -1;
    for (int i = 0; i < input->sqld; ++i) {
        const QByteArray &value = values[size_t(i)];
        // The length travels in 16 bits; what the column cannot hold is refused
        // here, as the server refuses a string that does not fit.
        if (value.size() > statement.inputLengths[size_t(i)])
            return int(isc_string_truncation);
        XSQLVAR &var = input->sqlvar[i];
        // Sizes are bytes of UTF-8, not characters: "Łódź" goes with length 7. The buffer isn't
        // copied, so the values must live until the execute call below returns.
        var.sqllen = short(value.size());
        var.sqldata = const_cast<char *>(value.constData());
        // An empty value is therefore sent as an empty string, not as NULL.
        var.sqlind = &notNull;
    }
    // Set to null beforehand, so an execution that returns no id isn't taken for the id of the
    // previous row.
    statement.returnedNull = -1;
    XSQLDA *output = statement.output->sqld > 0 ? statement.output : nullptr;
    if (isc_dsql_execute2(m_status, &m_tr, &statement.handle, SQLDA_VERSION1, input, output))
        return failure();
    return 0;
}

int ContactImportDB::run(Statement &statement)
{
    if (isc_dsql_execute(m_status, &m_tr, &statement.handle, SQLDA_VERSION1, nullptr))
        return failure();
    return 0;
}

void ContactImportDB::release(Statement &statement)
{
    if (statement.handle) {
        // A local status vector keeps the error in m_status from being overwritten by the
        // clean-up.
        ISC_STATUS_ARRAY status{};
        isc_dsql_free_statement(status, &statement.handle, DSQL_drop);
        statement.handle = 0;
    }
    std::free(statement.input);
    std::free(statement.output);
    statement.input = nullptr;
    statement.output = nullptr;
}

int ContactImportDB::insertContact(const S_CONTACT &c, const QString &note, const QString &owner, QString &newId)
{
    if (!m_tr)
        return SessionDB::kBadDbHandle;
    if (const int status = run(m_savepoint))
        return status;
    const std::vector<QByteArray> values{
        utf8(c.name), utf8(c.jobPosition), utf8(c.firstName), utf8(c.mobile),  utf8(c.phone),
        utf8(c.home), utf8(c.mail),        utf8(c.www),       utf8(c.company), utf8(c.address),
        utf8(c.city), utf8(c.postcode),    utf8(note),        utf8(owner),     QByteArray::number(c.groupId)};
    // The status is held before the rollback runs, which reuses m_status. A value refused for its
    // length comes this way too, though the server never saw it.
    if (const int status = execute(m_insertContact, values)) {
        run(m_rollback);
        return status;
    }
    // Dropping the savepoint keeps the row in the transaction; it becomes lasting only with
    // commit().
    run(m_release);
    newId = m_insertContact.returnedNull < 0 ? QString() : QString::number(m_insertContact.returned);
    return 0;
}

int ContactImportDB::insertGroup(const QString &owner, const QString &name, int &newId)
{
    if (!m_tr)
        return SessionDB::kBadDbHandle;
    // One statement: the database undoes it whole when it fails.
    if (const int status = execute(m_insertGroup, {utf8(owner), utf8(name)}))
        return status;
    newId = m_insertGroup.returnedNull < 0 ? 0 : int(m_insertGroup.returned);
    return 0;
}

int ContactImportDB::commit()
{
    if (!m_tr)
        return SessionDB::kBadDbHandle;
    // The statements are dropped here, so another begin() prepares them afresh.
    for (Statement *statement : {&m_insertContact, &m_insertGroup, &m_savepoint, &m_release, &m_rollback})
        release(*statement);
    if (isc_commit_transaction(m_status, &m_tr)) {
        // Read the error first, as the rollback writes to the same vector. A successful commit
        // zeroes the handle itself, after which the inserts return kBadDbHandle until the next
        // begin().
        const int status = failure();
        isc_rollback_transaction(m_status, &m_tr);
        m_tr = 0;
        return status;
    }
    return 0;
}
