// The Firebird session layer against a real embedded database made from the
// installation schema.

#include "db/DbErrorText.h"
#include "db/DbReconnectGate.h"
#include "db/InterfaceDB.h"
#include "db/SessionDB.h"
#include "support/FirebirdFixture.h"
#include "support/LogCapture.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Checks the database layer from connection name and parameter block up to typed results and error
// texts, on one embedded Firebird file made in initTestCase(). Some tests use SessionDB directly,
// with a target list set before ExecSQL; others go through InterfaceDB, which needs its connection
// parameters first and then builds the statement from table, columns and filter. Both depend on
// DbReconnectGate, shared by the whole process: a failed attach closes it for a period, and init()
// opens it again before each test. Changes to the file outlast the test that makes them.
class tst_SessionDB : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void databaseName_data();
    void databaseName();
    void parameterBlock();
    void queryDetection_data();
    void queryDetection();
    void attachesAndDetaches();
    void everyValueTypeAsText();
    void manyColumnsAreDescribedAgain();
    void typedFills();
    void usersAreUpdatedOrAppended();
    void listViewTarget();
    void generatedIdIs64Bit();
    void failedStatementsReturnTheirCode();
    void unattachedSessionFailsFast();
    void missingFileClosesTheGateForAPeriod();
    void errorNames_data();
    void errorNames();
    void errorMessages();

private:
    // The caller owns the session and holds it in a unique_ptr; destroying it detaches from the
    // database.
    SessionDB *open() { return new SessionDB(DatabaseAddress::embedded(m_path)); }
    QTemporaryDir m_dir;
    QString m_path;
};

void tst_SessionDB::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("demo.fdb"));
    // The returned text is empty on success and otherwise becomes the failure message.
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_SessionDB::init()
{
    // One test shortens the interval to 300 ms. Setting it back here keeps that from reaching the
    // tests after it, even when that test stops halfway.
    DbReconnectGate::instance().setInterval(DbReconnectGate::kReconnectIntervalMs);
    DbReconnectGate::instance().reset();
}

void tst_SessionDB::databaseName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // A host of "0" means none was given, so the path stands alone without a colon.
    QTest::newRow("local file") << "0"
                                << "/var/lib/cti/baza.fdb"
                                << "/var/lib/cti/baza.fdb";
    QTest::newRow("host and path") << "10.0.0.5"
                                   << "/data/cti.fdb"
                                   << "10.0.0.5:/data/cti.fdb";
    // The port belongs to the host text, after a slash, and passes through unchanged.
    QTest::newRow("host with port") << "127.0.0.1/3051"
                                    << "/tmp/a.fdb"
                                    << "127.0.0.1/3051:/tmp/a.fdb";
    // A path of "0" counts as not given, but the colon after the host stays.
    QTest::newRow("alias on a host") << "serwer"
                                     << "0"
                                     << "serwer:";
    QTest::newRow("nothing given") << "0"
                                   << "0"
                                   << "";
}

void tst_SessionDB::databaseName()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(SessionDB::databaseName(host, path), name);
}

// The block is a version byte followed by items, each made of a tag, a length byte and that many
// data bytes. It is compared as a whole, so the order of the items counts too.
void tst_SessionDB::parameterBlock()
{
    const QByteArray dpb = SessionDB::parameterBlock("SYSDBA", "tajne");
    QByteArray expected;
    expected += char(isc_dpb_version1);
    expected += char(isc_dpb_num_buffers);
    // One data byte follows, holding 90 as the number of buffers.
    expected += char(1);
    expected += char(90);
    expected += char(isc_dpb_user_name);
    // The length byte must match the text: 6 for SYSDBA, and below it 5 for the password and 4 for
    // UTF8.
    expected += char(6);
    expected += "SYSDBA";
    expected += char(isc_dpb_password);
    expected += char(5);
    expected += "tajne";
    // The connection character set. With UTF8 the Polish texts in the tests below come back as
    // they were stored.
    expected += char(isc_dpb_lc_ctype);
    expected += char(4);
    expected += "UTF8";
    QCOMPARE(dpb, expected);
}

void tst_SessionDB::queryDetection_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("query");
    QTest::newRow("upper case") << "SELECT * FROM Inst" << true;
    QTest::newRow("lower case") << "select * from Inst" << true;
    QTest::newRow("mixed case") << "SeLeCt 1 from rdb$database" << true;
    // The statement is not trimmed first, so a leading blank makes a SELECT count as a non-query.
    QTest::newRow("leading blank") << " SELECT * FROM Inst" << false;
    QTest::newRow("update") << "UPDATE Inst SET sName='x'" << false;
    // The letters SELE decide, in either case, and the rest of the word is not looked at.
    QTest::newRow("four letters are enough") << "SELEKTOR" << true;
    // One letter short of the compared prefix, which must give false.
    QTest::newRow("too short") << "SEL" << false;
}

void tst_SessionDB::queryDetection()
{
    QFETCH(QString, sql);
    QFETCH(bool, query);
    QCOMPARE(SessionDB::isQuery(sql), query);
}

void tst_SessionDB::attachesAndDetaches()
{
    {
        // The inner block ends the first session before the second one opens.
        SessionDB session(DatabaseAddress::embedded(m_path));
        QVERIFY(session.isAttached());
        QCOMPARE(session.lastError(), 0);
    }
    // Detached: a second session of the same process attaches again.
    std::unique_ptr<SessionDB> again(open());
    QVERIFY(again->isAttached());
}

void tst_SessionDB::everyValueTypeAsText()
{
    std::unique_ptr<SessionDB> session(open());
    // Firebird lets a new table be used only once its creation is committed, so the INSERT below
    // also shows that ExecSQL commits before it returns.
    QCOMPARE(session->ExecSQL(QStringLiteral(
                 "CREATE TABLE AllTypes (s SMALLINT, i INTEGER, b BIGINT, f FLOAT, d DOUBLE PRECISION, "
                 "dt DATE, tm TIME, ts TIMESTAMP, c CHAR(10), v VARCHAR(20), n NUMERIC(9,2), bl BLOB SUB_TYPE TEXT, "
                 "ok BOOLEAN, nul INTEGER)")),
             0);
    // 9000000000 does not fit in 32 bits, so the BIGINT has to be read at full width.
    QCOMPARE(session->ExecSQL(QStringLiteral(
                 "INSERT INTO AllTypes VALUES (-7, 123456, 9000000000, 1.5, 2.25, '2026-12-13', '09:05:07', "
                 "'2026-12-13 18:30:00', 'zażółć', 'gęślą jaźń', 12.34, 'tekst', TRUE, NULL)")),
             0);
    QStringList values;
    session->SetStringList(&values);
    QCOMPARE(session->ExecSQL(QStringLiteral("SELECT * FROM AllTypes")), 0);
    // One entry per column, in table order; a type that is not read still takes its place with an
    // empty text. FLOAT and DOUBLE get six decimals, so 1.5 becomes 1.500000. The hour loses its
    // leading zero. The TIMESTAMP keeps only its date, in the system's short format, so 18:30 is
    // gone. CHAR(10) comes back without the blanks that pad it to ten characters.
    const QStringList expected{
        QStringLiteral("-7"),
        QStringLiteral("123456"),
        QStringLiteral("9000000000"),
        QStringLiteral("1.500000"),
        QStringLiteral("2.250000"),
        QStringLiteral("2026-12-13"),
        QStringLiteral("9:05:07"),
        QLocale::system().toString(QDate(2026, 12, 13), QLocale::ShortFormat),
        QStringLiteral("zażółć"),
        QStringLiteral("gęślą jaźń"),
        QStringLiteral("1234"), // the scale is not applied
        QString(),              // blobs are not read
        QString(),              // nor booleans
        QString(),              // NULL
    };
    QCOMPARE(values, expected);
}

void tst_SessionDB::manyColumnsAreDescribedAgain()
{
    std::unique_ptr<SessionDB> session(open());
    QStringList values;
    session->SetStringList(&values);
    // Four columns of mixed types and one bound value: all four have to arrive, in the order of
    // the SELECT.
    QCOMPARE(session->ExecSQL(QStringLiteral("SELECT nUserID, sUserLogin, nGroupID, nPrivileges FROM CtiUsers "
                                             "WHERE nUserID = ?"),
                              {2}),
             0);
    QCOMPARE(values, (QStringList{"2", "anna", "2", "5"}));
}

void tst_SessionDB::typedFills()
{
    InterfaceDB db;
    db.SetConnectionParams(DatabaseAddress::embedded(m_path));

    std::vector<S_CONTACT> contacts;
    // The type of the target argument picks the overload: contacts here, groups and users in later
    // calls. The last two arguments are the filter column and its value, so this reads the
    // contacts of owner 0.
    QCOMPARE(db.WyswietlBazeDB(QStringLiteral("ContactPriv"),
                               QStringLiteral("idContactPriv, Company, JobPosition, Name, FirstName, Phone, Home, "
                                              "Mobile, Mail, www, Address, City, PostCode, nGroupId"),
                               contacts, QStringLiteral("CTIusers_nUserID"), QStringLiteral("0")),
             0);
    QCOMPARE(contacts.size(), size_t(6));
    // The call asks for no order, so the contact is searched by name and not expected at an index.
    const auto found = std::find_if(contacts.begin(), contacts.end(),
                                    [](const S_CONTACT &c) { return c.name == QStringLiteral("Dąbrowski"); });
    // Must come before the fields are read, since the iterator may be at the end.
    QVERIFY(found != contacts.end());
    QCOMPARE(found->firstName, QStringLiteral("Paweł"));
    QCOMPARE(found->company, QStringLiteral("Transport Dąbrowski"));
    QCOMPARE(found->jobPosition, QStringLiteral("Właściciel"));
    QCOMPARE(found->phone, QStringLiteral("0618887766"));
    QCOMPARE(found->home, QStringLiteral("0618887700"));
    QCOMPARE(found->mobile, QStringLiteral("603456789"));
    QCOMPARE(found->city, QStringLiteral("Poznań"));
    QCOMPARE(found->postcode, QStringLiteral("60-101"));
    QCOMPARE(found->groupId, 1);
    QVERIFY(found->id.toInt() > 0);

    std::map<int, QString> groups;
    // A leftover entry, put in to see whether the fill clears the map. If it did not, the size
    // below would be 4 and not 3.
    groups[99] = QStringLiteral("stale");
    // For the group map the filter comes before the target, the other way round from the contacts
    // call.
    QCOMPARE(db.WyswietlBazeDB(QStringLiteral("ContactGroups"), QStringLiteral("idGroup, sGroupName"),
                               QStringLiteral("nUserId"), QStringLiteral("0"), groups),
             0);
    QCOMPARE(groups.size(), size_t(3));
    // The map is keyed by idGroup, so 3 is the group's id and not a position.
    QCOMPARE(groups[3], QStringLiteral("Urzędy"));

    std::vector<SMSMSG> sms;
    // Takes a complete statement, with the bound values as the last argument: 1 goes in for
    // nUserId.
    QCOMPARE(db.FillSmsVector(QStringLiteral("SELECT FIRST 15 nId, nDir, sDate, sTime, sNumber, sLine, sBody, nState, "
                                             "nForward FROM sms WHERE nUserId = ? ORDER BY nId DESC"),
                              sms, {1}),
             0);
    QCOMPARE(sms.size(), size_t(2));
    // ORDER BY nId DESC puts the newest message first, so index 0 has the higher id.
    QCOMPARE(sms[0].nDir, 1);
    QCOMPARE(sms[0].nState, 3);
    QCOMPARE(sms[1].sBody, QStringLiteral("Będę o 10:00, proszę przygotować umowę."));
    // Times follow the same rule as in the list of texts: no leading zero in the hour.
    QCOMPARE(sms[1].sTime, QStringLiteral("8:45:00"));
    QCOMPARE(sms[1].sDate, QStringLiteral("2026-12-12"));

    // An empty table name is answered with 1. That differs from "0", which listViewTarget() uses
    // to get the default table.
    QCOMPARE(db.WyswietlBazeDB(QString(), QStringLiteral("x"), contacts, QStringLiteral("0"), QString()), 1);
}

void tst_SessionDB::usersAreUpdatedOrAppended()
{
    InterfaceDB db;
    db.SetConnectionParams(DatabaseAddress::embedded(m_path));
    // One entry is in the vector beforehand. The fill finds it by userId, updates it in place and
    // appends the users it does not know yet: 1 + 7 = 8.
    std::vector<S_USER> users(1);
    users[0].userId = QStringLiteral("3");
    users[0].onlineText = QStringLiteral("ONLINE");
    // A filter column of "0" with an empty value selects all users.
    QCOMPARE(db.WyswietlBazeDB(QStringLiteral("UserAndGroup"),
                               QStringLiteral("nUserID,sGroupName,sUserName, sUserLastName, sStatus"), users,
                               QStringLiteral("0"), QString()),
             0);
    QCOMPARE(users.size(), size_t(8));
    // Index 0 is still user 3 whatever order the rows came in, because existing entries keep their
    // position.
    QCOMPARE(users[0].userName, QStringLiteral("Wiśniewski"));
    QCOMPARE(users[0].groupName, QStringLiteral("Sprzedaż"));
    QCOMPARE(users[0].status, QStringLiteral("Urlop"));
    // The query does not supply this text, so an update must not blank it.
    QCOMPARE(users[0].onlineText, QStringLiteral("ONLINE")); // kept
}

void tst_SessionDB::listViewTarget()
{
    InterfaceDB db;
    db.SetConnectionParams(DatabaseAddress::embedded(m_path));
    QueryResult all;
    // The result goes to the object behind this pointer, which is set before the query runs.
    db.SetListView(&all);
    // "0" for table, columns and filter asks for the defaults, which give the whole user table.
    QCOMPARE(db.WyswietlBazeDB(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()), 0);
    QCOMPARE(all.columns.size(), 11); // every column of CTIusers
    // Firebird reports names written without quotes in upper case.
    QCOMPARE(all.columns[0].name, QStringLiteral("NUSERID"));
    QCOMPARE(all.rows.size(), 8);

    // An empty filter value gives no WHERE; a given one filters.
    QCOMPARE(InterfaceDB::queryText(QStringLiteral("UserPhones"), QStringLiteral("nUserID"), QStringLiteral("nUserID"),
                                    QString(), true)
                 .text,
             QStringLiteral("Select nUserID from UserPhones "));
    QueryResult phones;
    // Keeps the headings and widths set below. Without it the columns would be named after the
    // database fields, as in the first query.
    phones.keepColumns = true;
    phones.columns = {{QStringLiteral("ID"), 30}, {QStringLiteral("Phone"), 60}, {QStringLiteral("Desc"), 90}};
    db.SetListView(&phones);
    db.WyswietlBazeDB(QStringLiteral("UserPhones"), QStringLiteral("nUserID, sUserPhone, sUserPhoneName"),
                      QStringLiteral("nUserID"), QStringLiteral("1"));
    QCOMPARE(phones.columns.size(), 3);
    QCOMPARE(phones.columns[0].name, QStringLiteral("ID"));
    QCOMPARE(phones.rows.size(), 2);
    // value(1) is the second selected column, sUserPhone. It stands under the preset heading
    // "Phone", as columns are matched by position.
    QCOMPARE(phones.rows[0].value(1), QStringLiteral("101"));

    QStringList note;
    // Takes the view away as the target before the string list is set for the next query.
    db.SetListView(nullptr);
    db.SetStringList(&note);
    // The blanks around NOTE and NAME are deliberate: padded names must still give a working
    // statement.
    db.WyswietlBazeDB(QStringLiteral("CONTACTPRIV"), QStringLiteral(" NOTE"), QStringLiteral("NAME "),
                      QStringLiteral("Kowalska"));
    QCOMPARE(note, QStringList{QStringLiteral("Mama")});
}

void tst_SessionDB::generatedIdIs64Bit()
{
    std::unique_ptr<SessionDB> session(open());
    // Beyond 32 bits on purpose: cut to 32 bits, 5000000001 would come back as 705032705.
    QCOMPARE(session->ExecSQL(QStringLiteral("SET GENERATOR ID_INST TO 5000000000")), 0);
    QStringList values;
    session->SetStringList(&values);
    QCOMPARE(session->ExecSQL(QStringLiteral("SELECT GEN_ID(ID_INST, 1) AS NEW_VALUE FROM RDB$DATABASE")), 0);
    QCOMPARE(values, QStringList{QStringLiteral("5000000001")});
    // Generators lie outside transaction control and this one lives in the shared file, so the
    // test puts it back itself.
    QCOMPARE(session->ExecSQL(QStringLiteral("SET GENERATOR ID_INST TO 2")), 0);
}

void tst_SessionDB::failedStatementsReturnTheirCode()
{
    std::unique_ptr<SessionDB> session(open());
    LogCapture log;
    // A failed non-query is not logged here: its code goes back to the caller.
    QCOMPARE(session->ExecSQL(QStringLiteral("UPDATE NoSuchTable SET x = 1")), 335544569);
    // Checked before the failing query runs, because that one does write such a line.
    QVERIFY(!log.contains(QStringLiteral("Blad")));
    // A failed query is reported with its SQLCODE.
    QCOMPARE(session->ExecSQL(QStringLiteral("SELECT x FROM NoSuchTable")), 335544569);
    QVERIFY(log.contains(QStringLiteral("Blad -204")));
    // One failure, two numbering systems: ExecSQL returned the Firebird code 335544569, while
    // lastError() holds the SQLCODE. After a failed attach lastError() holds a Firebird code
    // instead, as the next test shows.
    QCOMPARE(session->lastError(), -204);
}

void tst_SessionDB::unattachedSessionFailsFast()
{
    // The spy has to exist before the session, or a notice given during the attach would be
    // missed.
    QSignalSpy missing(&DbReconnectGate::instance(), &DbReconnectGate::databaseMissing);
    SessionDB session(DatabaseAddress::embedded(m_dir.filePath(QStringLiteral("nie-ma.fdb"))));
    // The code for a missing database file; errorMessages() has the text that goes with it.
    QCOMPARE(session.lastError(), 335544344);
    QVERIFY(!session.isAttached());
    // The constructor does not throw, so callers learn of the failed attach from this code, which
    // later calls return too.
    QCOMPARE(session.ExecSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), SessionDB::kBadDbHandle);
    // A transaction that cannot start for want of the database puts up the notice.
    QVERIFY(session.StartTransaction(true) != 0);
    // One notice in all, although the failed attach and the refused statement came before the
    // transaction.
    QCOMPARE(missing.count(), 1);
    std::vector<S_CONTACT> contacts;
    // The other way to run a query: the text is set first and the fill executes it. It fails with
    // the same code.
    session.SetSql(QStringLiteral("SELECT * FROM ContactPriv"));
    QCOMPARE(session.FillContacts(contacts), SessionDB::kBadDbHandle);
}

void tst_SessionDB::missingFileClosesTheGateForAPeriod()
{
    DbReconnectGate &gate = DbReconnectGate::instance();
    // Short enough for the test to wait out. It has to be set before the attach below fails,
    // because that failure starts the period.
    gate.setInterval(300);
    SessionDB failed(DatabaseAddress::embedded(m_dir.filePath(QStringLiteral("brak.fdb"))));
    QCOMPARE(failed.lastError(), 335544344);
    QVERIFY(!DbReconnectGate::connectAllowed());
    // The running timer is what opens the gate again, so a closed gate without it would stay
    // closed.
    QVERIFY(gate.timer().isActive());

    // Within the period nothing tries to attach, not even to a good database.
    std::unique_ptr<SessionDB> during(open());
    // The path is good this time, so the closed gate alone accounts for the missing attachment.
    QVERIFY(!during->isAttached());
    QCOMPARE(during->ExecSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), SessionDB::kBadDbHandle);

    // QTRY_VERIFY keeps the event loop running while it waits. The timer needs that to fire; a
    // plain sleep would leave the gate closed.
    QTRY_VERIFY(DbReconnectGate::connectAllowed());
    std::unique_ptr<SessionDB> after(open());
    QVERIFY(after->isAttached());
}

void tst_SessionDB::errorNames_data()
{
    QTest::addColumn<qlonglong>("code");
    QTest::addColumn<QString>("name");
    // The rows take codes from both ends of the known range and from outside it. An unknown code
    // gives a fixed fallback text, never an empty one.
    QTest::newRow("first gds code") << 335544321LL << "isc_arith_except";
    QTest::newRow("bad handle") << 335544324LL << "isc_bad_db_handle";
    QTest::newRow("network") << 335544721LL << "isc_network_error";
    QTest::newRow("last gstat code") << 336920607LL << "isc_gstat_sysmemex";
    // Taken from the Firebird header and not written as a number, so the row follows the headers
    // used for the build.
    QTest::newRow("err_max") << qlonglong(isc_err_max) << "isc_err_max";
    QTest::newRow("beyond gstat") << 337117232LL << "brak opisu błędu";
    QTest::newRow("not a code") << 42LL << "brak opisu błędu";
}

void tst_SessionDB::errorNames()
{
    QFETCH(qlonglong, code);
    QFETCH(QString, name);
    // The codes in the table are all below 2147483648, so the cast keeps their value even where
    // long has 32 bits.
    QCOMPARE(IscErrorName(long(code)), name);
}

// Compares whole messages, line breaks and punctuation included. The pieces shared by several of
// them are set up first.
void tst_SessionDB::errorMessages()
{
    const QString check = QStringLiteral("Sprawdź:\n");
    const QString running =
        QStringLiteral("- czy serwer Firebird jest włączony (ikonka w trayu lub widoczny na liście usług),\n");
    // Used for the codes 335544324 and 335544375. The network error words the same advice
    // differently and therefore has its own copy below.
    const QString address = QStringLiteral("- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny\n"
                                           "(nie wpisuj adresu localhost/127.0.0.1 jeżeli jakikolwiek klient pracuje "
                                           "na komputerze innym niż serwer),\n"
                                           "- czy połączenie nie jest blokowane przez firewall\n"
                                           "(na serwerze z Windows XP, 2003 lub Vista koniecznie odblokuj port 3050 "
                                           "na firewallu).");
    // A lost connection gets both hints: whether the server is running, and then address and
    // firewall.
    QCOMPARE(DbErrorMessage(335544324),
             QStringLiteral("Nie można wykonać operacji ze względu na brak połączenia z bazą danych. ") + check +
                 running + address);
    QCOMPARE(DbErrorMessage(335544344), QStringLiteral("Brak pliku bazy danych Firebird"));
    // An unreachable server gets no hint about the running service, and no line break before the
    // list.
    QCOMPARE(DbErrorMessage(335544375),
             QStringLiteral("Serwer bazy danych Firebird jest nieosiągnalny") + check + address);
    QCOMPARE(DbErrorMessage(335544472), QStringLiteral("Niepoprawne hasło lub login do bazy Firebird"));
    QCOMPARE(
        DbErrorMessage(335544721),
        QStringLiteral("Nie udało się nawiązać połączenia z bazą Firebird.\n") + check + running +
            QStringLiteral("- czy adres IP serwera Firebird w ustawieniach serwera CTI jest poprawny,\n"
                           "- czy połączenie nie jest blokowane przez firewall"
                           "(na serwerze z Windows XP, 2003 lub Vista koniecznie odblokuj port 3050 na firewallu)."));
    // The general message carries the number and the name that IscErrorName gives for it, here
    // isc_dsql_error, the code the failed statements above return.
    QCOMPARE(DbErrorMessage(335544569),
             QStringLiteral("Błąd operacji związanej z bazą Firebird.\nKod błędu: 335544569, isc_dsql_error."));
}

QTEST_GUILESS_MAIN(tst_SessionDB)
#include "tst_sessiondb.moc"
