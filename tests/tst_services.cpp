// The data services: every statement runs on the installation schema, and
// values typed by users reach the database exactly as typed (trimmed).

#include "db/DbReconnectGate.h"
#include "db/InterfaceDB.h"
#include "db/ServiceContactGroupsDB.h"
#include "db/ServiceContactsDB.h"
#include "db/ServiceInstDB.h"
#include "db/ServiceInstRedirDB.h"
#include "db/ServiceMsgDB.h"
#include "db/ServiceSmsDB.h"
#include "db/ServiceTalkInDB.h"
#include "db/ServiceTalkOutDB.h"
#include "db/ServiceUseresDB.h"
#include "db/SqlQuote.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "support/FirebirdFixture.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs the data services against one embedded Firebird file that initTestCase() creates in a
// temporary directory. A test gets its services from make(), lets them write, and reads the result
// back with column(), which opens a session of its own and so sees what is stored, not what the
// service object holds. The file is not rebuilt between tests, so rows left by one test are still
// there for the next, and checks go by id or by a count taken beforehand. Several tests also
// depend on the initial data, such as the password of user 4.
class tst_Services : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void hostileValuesRoundTrip_data();
    void hostileValuesRoundTrip();
    void contacts();
    void contactGroups();
    void messages();
    void sms();
    void users();
    void callRecords();
    void installers();
    void lastSeenStampOfTheOwnUser();

private:
    // Gives a fresh service bound to the test file. Tests take a new one for an update or a
    // delete, so that the statement can use just the fields set for it and nothing left over from
    // the insert. It needs m_path, so it works only after initTestCase().
    template <typename Service>
    Service make()
    {
        return Service(DatabaseAddress::embedded(m_path));
    }
    QStringList column(const QString &sql, const QVariantList &parameters = {});

    // Removes the directory with the database file when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

// A failure here makes Qt Test skip the test functions, so none of them runs without a database.
void tst_Services::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("services.fdb"));
    // Creation reports trouble as text; an empty text means success.
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Services::init()
{
    // The gate is one object for the whole process. A failed attach in one test would otherwise
    // keep the next one from connecting.
    DbReconnectGate::instance().reset();
}

// Returns the values of all columns in one flat list. A failed statement gives a single entry such
// as "status 335544569", so a comparison fails with the code in view, and an isEmpty() check
// cannot mistake an error for a missing row.
QStringList tst_Services::column(const QString &sql, const QVariantList &parameters)
{
    SessionDB session(DatabaseAddress::embedded(m_path));
    QStringList values;
    // The session fills the list through this pointer, so the target has to be set before ExecSQL.
    session.SetStringList(&values);
    const int status = session.ExecSQL(sql, parameters);
    if (status != 0)
        return {QStringLiteral("status %1").arg(status)};
    return values;
}

void tst_Services::hostileValuesRoundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("apostrophe") << "O'Brien";
    // Both apostrophes must come back; undoing the quoting once too often would leave one.
    QTest::newRow("doubled apostrophes") << "a''b";
    // The start of this value would end a string literal and a value list. It has to be stored as
    // plain text, with no row lost.
    QTest::newRow("statement in a value") << "x'); DELETE FROM ContactPriv; --";
    QTest::newRow("ampersand, percent, backslash") << "50% & 100\\ \\' \"";
    QTest::newRow("Polish letters") << "Zażółć gęślą jaźń";
    // The question mark is also the placeholder for a bound value and must not be counted as one
    // here.
    QTest::newRow("question mark") << "kto? gdzie?";
    // The one row where the stored text differs from the typed one: "Kowalski" without the blanks.
    QTest::newRow("blanks around") << "  Kowalski  ";
}

void tst_Services::hostileValuesRoundTrip()
{
    QFETCH(QString, typed);
    // Taken first because the table already holds rows, both initial ones and those of earlier
    // data rows.
    const int before = column(QStringLiteral("SELECT COUNT(*) FROM ContactPriv")).value(0).toInt();

    auto contact = make<ServiceContactsDB>();
    // Quoting is applied as a caller would do it, yet the checks expect the bare text, so nothing
    // of the quoting may reach the table.
    contact.name = SqlQuote(typed);
    contact.company = SqlQuote(typed);
    contact.note = SqlQuote(typed);
    contact.ownerId = QStringLiteral("1");
    contact.groupId = QStringLiteral("0");
    // Also fills contact.id, which the lookups and the update below depend on.
    QCOMPARE(contact.InsertDataWithId(), 0);

    // Read back through the facade's filter, itself a bound value.
    InterfaceDB db;
    db.SetConnectionParams(DatabaseAddress::embedded(m_path));
    QStringList found;
    db.SetStringList(&found);
    db.WyswietlBazeDB(QStringLiteral("ContactPriv"), QStringLiteral("name, company, note"),
                      QStringLiteral("idContactPriv"), contact.id);
    // One value for each of the three columns. A list of exactly three also shows that the filter
    // matched a single row.
    QCOMPARE(found, QStringList(3, typed.trimmed()));
    // One more row than before: the insert added its own, and no text in a value removed another.
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM ContactPriv")).value(0).toInt(), before + 1);

    auto update = make<ServiceContactsDB>();
    update.id = contact.id;
    // This overload writes one named column of the row given by id; the other fields of the object
    // stay unset.
    QCOMPARE(update.UpdateData(QStringLiteral("CITY"), SqlQuote(typed)), 0);
    QCOMPARE(column(QStringLiteral("SELECT city FROM ContactPriv WHERE idContactPriv = ?"), {contact.id}),
             QStringList{typed.trimmed()});
}

void tst_Services::contacts()
{
    auto triggerId = make<ServiceContactsDB>();
    triggerId.name = QStringLiteral("Nowicki");
    triggerId.firstName = QStringLiteral("Jerzy");
    triggerId.phone = QStringLiteral("0221112233");
    triggerId.ownerId = QStringLiteral("5");
    triggerId.groupId = QStringLiteral("0");
    // This contact is not looked up again. It stays as a row of owner 5 for DeleteAllData to
    // remove, since the other one is deleted before that.
    QCOMPARE(triggerId.InsertData(), 0);

    auto withId = make<ServiceContactsDB>();
    withId.name = QStringLiteral("Górski");
    withId.ownerId = QStringLiteral("5");
    withId.groupId = QStringLiteral("2");
    QCOMPARE(withId.InsertDataWithId(), 0);
    QVERIFY(withId.id.toInt() > 0);
    QCOMPARE(column(QStringLiteral("SELECT name FROM ContactPriv WHERE idContactPriv = ?"), {withId.id}),
             QStringList{QStringLiteral("Górski")});

    auto update = make<ServiceContactsDB>();
    update.id = withId.id;
    update.name = QStringLiteral("Górska");
    update.firstName = QStringLiteral("Ewa");
    update.groupId = QStringLiteral("1");
    update.ownerId = QStringLiteral("99"); // the owner never changes
    QCOMPARE(update.UpdateData(), 0);
    // The last value is the owner from the insert, 5, and not the 99 set on the update object.
    QCOMPARE(column(QStringLiteral("SELECT name, firstname, nGroupId, CTIusers_nuserid FROM ContactPriv "
                                   "WHERE idContactPriv = ?"),
                    {withId.id}),
             (QStringList{"Górska", "Ewa", "1", "5"}));

    auto remove = make<ServiceContactsDB>();
    QCOMPARE(remove.DeleteData(), -1); // no id: nothing runs
    remove.id = withId.id;
    QCOMPARE(remove.DeleteData(), 0);
    QVERIFY(column(QStringLiteral("SELECT name FROM ContactPriv WHERE idContactPriv = ?"), {withId.id}).isEmpty());

    // Central contacts have owner 0. The count is taken before the mass deletes and compared after
    // them.
    const int central =
        column(QStringLiteral("SELECT COUNT(*) FROM ContactPriv WHERE CTIusers_nuserid = 0")).value(0).toInt();
    auto all = make<ServiceContactsDB>();
    // Owner "0" and an empty owner are refused with -1, so neither can wipe the central contacts.
    QCOMPARE(all.DeleteAllData(QStringLiteral("0")), -1);
    QCOMPARE(all.DeleteAllData(QString()), -1);
    QCOMPARE(all.DeleteAllData(QStringLiteral("5")), 0);
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM ContactPriv WHERE CTIusers_nuserid = 5")),
             QStringList{QStringLiteral("0")});
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM ContactPriv WHERE CTIusers_nuserid = 0")).value(0).toInt(),
             central);
}

void tst_Services::contactGroups()
{
    auto group = make<ServiceContactGroupsDB>();
    group.ownerId = QStringLiteral("0");
    group.groupName = QStringLiteral("Partnerzy");
    QCOMPARE(group.InsertData(), 0);
    // InsertData stores the new key in groupId, and the lookup and the delete below use it.
    QVERIFY(group.groupId.toInt() > 4);
    QCOMPARE(column(QStringLiteral("SELECT sGroupName FROM ContactGroups WHERE idGroup = ?"), {group.groupId}),
             QStringList{QStringLiteral("Partnerzy")});
    auto remove = make<ServiceContactGroupsDB>();
    // Here the id is an argument, whereas the contact, message and SMS services take it from their
    // id field.
    QCOMPARE(remove.DeleteData(group.groupId.toInt()), 0);
    QVERIFY(
        column(QStringLiteral("SELECT sGroupName FROM ContactGroups WHERE idGroup = ?"), {group.groupId}).isEmpty());
}

void tst_Services::messages()
{
    auto message = make<ServiceMsgDB>();
    message.senderId = QStringLiteral("1");
    message.recipientId = QStringLiteral("2");
    message.date = QStringLiteral("2026-12-13");
    message.time = QStringLiteral("10:11:12");
    message.body = QStringLiteral("Proszę oddzwonić, to pilne!");
    QCOMPARE(message.InsertData(), 0);
    // The test finds the new message by the highest id. That works because ids rise and nothing
    // else writes to this file meanwhile.
    const QString id = column(QStringLiteral("SELECT MAX(idMessage) FROM Msg")).value(0);
    // In double quotes GLOBAL is read as a column name and not as a keyword, and its case matters.
    // The test never sets it, so 0 is what a plain message gets.
    QCOMPARE(column(QStringLiteral("SELECT BODY, USERIDB, \"GLOBAL\" FROM view_msg WHERE IDMESSAGE = ?"), {id}),
             (QStringList{"Proszę oddzwonić, to pilne!", "2", "0"}));

    auto update = make<ServiceMsgDB>();
    // Without an id the update is refused with -1, and the same call succeeds once the id is set.
    QCOMPARE(update.UpdateData(QStringLiteral("Deleted"), QStringLiteral("2")), -1); // no id
    update.id = id;
    QCOMPARE(update.UpdateData(QStringLiteral("Deleted"), QStringLiteral("2")), 0);
    QCOMPARE(column(QStringLiteral("SELECT DELETED FROM view_msg WHERE IDMESSAGE = ?"), {id}),
             QStringList{QStringLiteral("2")});

    auto remove = make<ServiceMsgDB>();
    remove.id = id;
    QCOMPARE(remove.DeleteData(), 0);
    QVERIFY(column(QStringLiteral("SELECT BODY FROM Msg WHERE idMessage = ?"), {id}).isEmpty());
}

void tst_Services::sms()
{
    auto sms = make<ServiceSmsDB>();
    sms.direction = QStringLiteral("1");
    sms.date = QStringLiteral("2026-12-13");
    sms.time = QStringLiteral("11:00:00");
    sms.number = QStringLiteral("600100200");
    sms.line = QStringLiteral("GSM1");
    sms.body = QStringLiteral("Spotkanie przełożone na środę.");
    sms.state = QStringLiteral("4");
    sms.userId = QStringLiteral("1");
    QCOMPARE(sms.InsertData(), 0);
    // Unlike the message service, this one hands back the id of the inserted row.
    QVERIFY(sms.id.toInt() > 0);

    auto state = make<ServiceSmsDB>();
    state.id = sms.id;
    state.state = QStringLiteral("3");
    QCOMPARE(state.UpdateData(), 0);
    // The update object had no body, so reading sBody as well shows that a change of state leaves
    // the text alone.
    QCOMPARE(column(QStringLiteral("SELECT nState, sBody FROM Sms WHERE nId = ?"), {sms.id}),
             (QStringList{"3", "Spotkanie przełożone na środę."}));

    auto remove = make<ServiceSmsDB>();
    remove.id = sms.id;
    QCOMPARE(remove.DeleteData(), 0);
    QVERIFY(column(QStringLiteral("SELECT nState FROM Sms WHERE nId = ?"), {sms.id}).isEmpty());
}

void tst_Services::users()
{
    auto password = make<ServiceUseresDB>();
    password.userId = 4;
    password.login = QStringLiteral("kasia");
    // The new password is handed over already digested, the old one as typed. The column holds the
    // digest.
    const QString digest = ServiceUseresDB::passwordDigest(QStringLiteral("nowe-hasło"));
    // A wrong old password changes nothing.
    QCOMPARE(password.UpdateData(QStringLiteral("zle"), digest), 0);
    // The call with the wrong password returned 0 too, so its result does not tell whether the
    // password changed. Only the column does.
    QCOMPARE(column(QStringLiteral("SELECT sUserPassword FROM CtiUsers WHERE nUserID = 4")),
             QStringList{QStringLiteral("fe01ce2a7fbac8fafaed7c982a04e229")});
    QCOMPARE(password.UpdateData(QStringLiteral("demo"), digest), 0);
    QCOMPARE(column(QStringLiteral("SELECT sUserPassword FROM CtiUsers WHERE nUserID = 4")), QStringList{digest});

    auto status = make<ServiceUseresDB>();
    status.userId = 4;
    QCOMPARE(status.UpdateStatus(QStringLiteral("Na urlopie do 2 stycznia")), 0);
    QCOMPARE(column(QStringLiteral("SELECT sStatus FROM CtiUsers WHERE nUserID = 4")),
             QStringList{QStringLiteral("Na urlopie do 2 stycznia")});

    // Runs the stamp statement directly in a session. Firebird turns 'NOW' into the current date
    // and time as it stores them.
    SessionDB stamp(DatabaseAddress::embedded(m_path));
    QCOMPARE(stamp.ExecSQL(QStringLiteral("UPDATE CtiUsers SET lastSeenDate='NOW', lastSeenTime='NOW' WHERE nUserID=?"),
                           {4}),
             0);
    // The date comes back in ISO form, and the embedded engine uses the same clock as the test.
    QCOMPARE(column(QStringLiteral("SELECT lastSeenDate FROM CtiUsers WHERE nUserID = 4")),
             QStringList{QDate::currentDate().toString(Qt::ISODate)});
}

void tst_Services::callRecords()
{
    // The newest call in each direction is picked from the tables, so no fixed ids are needed.
    const QString incoming = column(QStringLiteral("SELECT MAX(nID) FROM TalksIncoming")).value(0);
    const QString outgoing = column(QStringLiteral("SELECT MAX(nID) FROM TalksOutgoing")).value(0);
    auto in = make<ServiceTalkInDB>();
    QCOMPARE(in.DeleteData(incoming.toUInt()), 0);
    auto out = make<ServiceTalkOutDB>();
    QCOMPARE(out.DeleteData(outgoing.toUInt()), 0);
    // The deletes go by ids of the Talks tables, but the check reads HistoryIn and HistoryOut: the
    // calls must be gone from there too.
    QVERIFY(column(QStringLiteral("SELECT NID FROM HistoryIn WHERE NID = ?"), {incoming}).isEmpty());
    QVERIFY(column(QStringLiteral("SELECT NID FROM HistoryOut WHERE NID = ?"), {outgoing}).isEmpty());
}

void tst_Services::installers()
{
    auto installer = make<ServiceInstDB>();
    installer.name = QStringLiteral("Łączność Plus Gdańsk");
    QCOMPARE(installer.InsertData(), 0);
    // The fixed 3 depends on the numbering of the fresh database. No other test here adds an
    // installer; one that did, and ran earlier, would shift it.
    QCOMPARE(installer.id, QStringLiteral("3"));
    // All columns of all rows land in one list, so contains() finds the name wherever it stands.
    QStringList all = column(QStringLiteral("SELECT * FROM Inst"));
    QVERIFY(all.contains(QStringLiteral("Łączność Plus Gdańsk")));

    auto redirect = make<ServiceInstRedirDB>();
    redirect.userId = 1;
    redirect.exchangeType = 3;
    redirect.number = QStringLiteral("0221234567");
    // The -1 is stored as it is, with the installer's name given in the comment instead of an id.
    redirect.installerId = -1;
    redirect.comment = QStringLiteral("Nowy: Montaż Centralek");
    QCOMPARE(redirect.InsertData(), 0);
    // There is no WHERE, so the table must hold just this row. EVENTDATE is not set by the test
    // and has to be filled in with today's date.
    QCOMPARE(column(QStringLiteral("SELECT NUSERID, NPABXTYPE, SNUMER, NINSTID, SCOMMENT, EVENTDATE FROM InstRedir")),
             (QStringList{"1", "3", "0221234567", "-1", "Nowy: Montaż Centralek",
                          QDate::currentDate().toString(Qt::ISODate)}));
}

void tst_Services::lastSeenStampOfTheOwnUser()
{
    InfoTree tree;
    CtiLink link(tree);
    // Without a database nothing is tried (no attach, so no back-off either).
    QCOMPARE(link.writeLastSeenStamp(), -1);
    // The gate would be closed after a failed attach, so an open gate shows that none was made.
    QVERIFY(DbReconnectGate::connectAllowed());

    DatabaseAddress access;
    access.path = m_path;
    link.setDatabase(access);
    // User 6 and not 4: users() has already stamped user 4 with today's date, so a write that
    // never happened would go unnoticed there.
    link.setOwnUserId(QStringLiteral("6"), 6);
    // The column is read right after the signal, with no event loop in between, so the stamp has
    // to be written before emit returns.
    emit link.lastSeenStampDue();
    QCOMPARE(column(QStringLiteral("SELECT lastSeenDate FROM CtiUsers WHERE nUserID = 6")),
             QStringList{QDate::currentDate().toString(Qt::ISODate)});
}

QTEST_GUILESS_MAIN(tst_Services)
#include "tst_services.moc"
