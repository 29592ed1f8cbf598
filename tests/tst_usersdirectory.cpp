// The users and their telephones read from a real embedded database: when they
// are read, what a reload keeps, who owns a number, and a colleague's call
// identified with the presence rules.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBases.h"
#include "contacts/NumberNames.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "notify/CallerIdentifier.h"
#include "support/FirebirdFixture.h"
#include "support/ScriptedPeer.h"
#include "telephony/PhoneStateTable.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each case gets a new CtiLink and UsersDirectory over its own list of records, while the scripted
// server, the tree and the directory of databases serve the whole run. The cases compare what the
// directory answers with the records it fills.
class tst_UsersDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsReadWithoutTheConnection();
    void loadReadsUsersAndTelephones();
    void reloadKeepsPresenceAndTheTelephones();
    void ownerOfANumber_data();
    void ownerOfANumber();
    void colleagueIsIdentifiedWithPresence();
    void presenceDuringABackgroundReadIsKept();
    void readOfAnEarlierLoginIsNotTaken();

private:
    void connectLink();
    void exec(const QString &sql);

    QTemporaryDir m_dir;
    QString m_path;
    // Listens from initTestCase() to the end, so its count of connections grows from case to case.
    ScriptedPeer m_peer;
    InfoTree m_tree;
    std::unique_ptr<CtiLink> m_link;
    // The directory fills this list by reference, and the cases read and change it directly. It is
    // declared before m_directory so that it outlives it.
    std::vector<S_USER> m_records;
    std::unique_ptr<UsersDirectory> m_directory;
};

void tst_UsersDirectory::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_peer.listen());
}

void tst_UsersDirectory::init()
{
    // Each case starts from the demo installation.
    DbReconnectGate::instance().reset();
    // Named after the test function, so the rows of ownerOfANumber() share one database that is
    // created once. A case with several rows must not depend on a fresh database in each.
    m_path = m_dir.filePath(QStringLiteral("users-%1.fdb").arg(QTest::currentTestFunction()));
    if (!QFile::exists(m_path)) {
        const QString error = FirebirdFixture::createDatabase(m_path);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    m_link = std::make_unique<CtiLink>(m_tree);
    // An hour in milliseconds, so that no keep-alive falls within a case.
    m_link->setKeepAliveInterval(3600 * 1000);
    DatabaseAddress access;
    access.path = m_path;
    // The database address is given directly, because these cases connect without going through a
    // login.
    m_link->setDatabase(access);
    m_records.clear();
    m_directory = std::make_unique<UsersDirectory>(m_records, *m_link);
}

void tst_UsersDirectory::cleanup()
{
    // The directory goes first, as it was built on a reference to the link.
    m_directory.reset();
    m_link.reset();
}

void tst_UsersDirectory::connectLink()
{
    // The server also counts the connections of earlier cases, so the new one is recognised as one
    // more than before.
    const int before = m_peer.connectionCount();
    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer.port());
    m_link->GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    // The server may accept before the client's socket has noticed, and the directory reads only
    // over a connected link. A failed check here leaves this helper only; the case itself goes on.
    QTRY_COMPARE(m_link->socket().state(), QAbstractSocket::ConnectedState);
}

// Changes the database behind the directory's back, through a session that is closed on return.
void tst_UsersDirectory::exec(const QString &sql)
{
    SessionDB session(DatabaseAddress::embedded(m_path));
    QCOMPARE(session.ExecSQL(sql), 0);
}

void tst_UsersDirectory::nothingIsReadWithoutTheConnection()
{
    // The database address is set and the file exists; only the connection is missing, and that
    // alone keeps the directory from reading.
    m_directory->LoadUsers();
    QVERIFY(!m_directory->usersLoaded());
    QVERIFY(m_records.empty());
    QCOMPARE(m_directory->userNameOfNumber(QStringLiteral("101")), QString());
    QVERIFY(!m_directory->findByPhone(QStringLiteral("101")));
}

void tst_UsersDirectory::loadReadsUsersAndTelephones()
{
    connectLink();
    m_directory->ensureLoaded();
    QVERIFY(m_directory->usersLoaded());
    QVERIFY(m_directory->phonesLoaded());
    QCOMPARE(m_records.size(), size_t(8));
    const S_USER *piotr = m_directory->user(QStringLiteral("3"));
    QVERIFY(piotr);
    QCOMPARE(piotr->groupName, QStringLiteral("Sprzedaż"));
    // userName holds the surname and userLastName the first name. The full name is put together in
    // that order, as in "Kowalski Jan".
    QCOMPARE(piotr->userName, QStringLiteral("Wiśniewski"));
    QCOMPARE(piotr->userLastName, QStringLiteral("Piotr"));
    QCOMPARE(piotr->status, QStringLiteral("Urlop"));
    // Nine telephones for eight users: user 1 has both 101 and 201, next to each other at the
    // start of the list.
    QCOMPARE(m_directory->phones().size(), size_t(9));
    const UsersDirectory::Phone &conference = m_directory->phones().at(1);
    QCOMPARE(conference.userId, QStringLiteral("1"));
    QCOMPARE(conference.number, QStringLiteral("201"));
    QCOMPARE(conference.description, QStringLiteral("Sala konferencyjna"));
}

void tst_UsersDirectory::reloadKeepsPresenceAndTheTelephones()
{
    connectLink();
    m_directory->LoadUsers();
    S_USER *anna = nullptr;
    for (S_USER &record : m_records)
        if (record.userId == QLatin1String("2"))
            anna = &record;
    QVERIFY(anna);
    // Presence comes from the server's events and not from the database, so it is put into the
    // record by hand. A reload must not wipe it.
    anna->onlineText = QStringLiteral("ONLINE");
    anna->presenceText = QStringLiteral("OBECNY");
    exec(QStringLiteral("UPDATE CtiUsers SET sStatus = 'Na spotkaniu' WHERE nUserID = 2"));
    exec(QStringLiteral("INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID) "
                        "VALUES (9, 'Nowy', 'Adam', 'adam', '0', 1)"));
    exec(QStringLiteral("INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (9, '109', 'Biurko')"));

    m_directory->LoadUsers();
    QCOMPARE(m_records.size(), size_t(9)); // the new user appended
    // The record is looked up again because appending the ninth user may have moved the list in
    // memory, which would leave the old pointer dangling.
    anna = nullptr;
    for (S_USER &record : m_records)
        if (record.userId == QLatin1String("2"))
            anna = &record;
    QVERIFY(anna);
    QCOMPARE(anna->status, QStringLiteral("Na spotkaniu"));
    QCOMPARE(anna->onlineText, QStringLiteral("ONLINE"));
    QCOMPARE(anna->presenceText, QStringLiteral("OBECNY"));
    // The telephones are read once per login.
    QCOMPARE(m_directory->phones().size(), size_t(9));
    QCOMPARE(m_directory->userNameOfNumber(QStringLiteral("109")), QString());

    // Drops users and telephones together, so the next LoadUsers() reads both again and finds the
    // tenth telephone, 109.
    m_directory->reset();
    QVERIFY(m_records.empty());
    m_directory->LoadUsers();
    QCOMPARE(m_directory->userNameOfNumber(QStringLiteral("109")), QStringLiteral("Nowy Adam"));
    QCOMPARE(m_directory->phones().size(), size_t(10));
}

// The number must match as a whole: "0101" does not find 101. A user without a first name is shown
// without a trailing blank.
void tst_UsersDirectory::ownerOfANumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("first telephone") << QStringLiteral("101") << QStringLiteral("Kowalski Jan");
    QTest::newRow("second telephone") << QStringLiteral("201") << QStringLiteral("Kowalski Jan");
    QTest::newRow("no first name") << QStringLiteral("100") << QStringLiteral("Recepcja");
    QTest::newRow("nobody's") << QStringLiteral("555") << QString();
    QTest::newRow("only exact numbers") << QStringLiteral("0101") << QString();
}

void tst_UsersDirectory::ownerOfANumber()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    connectLink();
    // Read after the login; looking a number up reads nothing.
    QCOMPARE(m_directory->userNameOfNumber(number), QString());
    m_directory->LoadUsers();
    QCOMPARE(m_directory->userNameOfNumber(number), name);
}

void tst_UsersDirectory::colleagueIsIdentifiedWithPresence()
{
    connectLink();
    m_directory->LoadUsers();
    const S_USER *seen = m_directory->findByPhone(QStringLiteral("103"));
    QVERIFY(seen);
    QCOMPARE(seen->userId, QStringLiteral("3"));
    QCOMPARE(seen->lastSeenDate, QStringLiteral("2026-11-20"));
    QCOMPARE(seen->lastSeenTime, QStringLiteral("15:30:00"));
    QVERIFY(!m_directory->findByPhone(QStringLiteral("555")));

    // Caller identification takes the user with the last sighting, from memory.
    ContactBases bases;
    // Both contact bases count as read but hold nobody, so the name can come only from the users'
    // directory.
    bases.own().setLoaded(true);
    bases.central().setLoaded(true);
    NumberNames names(bases, *m_directory);
    PhoneStateTable table;
    CallerIdentifier identifier(bases, *m_directory, names, table);
    // A fixed day makes the texts predictable. The last sighting on 2026-11-20 is shown with its
    // date; one on 2026-11-25, this "today", is shown with the time alone.
    identifier.today = [] { return QDate(2026, 11, 25); };
    CallInfo info;
    bool newCall = true;
    identifier.identify(info, QStringLiteral("103"), QStringLiteral("101"), QString(), newCall, 0);
    QCOMPARE(info[CallInfo::Name], QStringLiteral("Wiśniewski Piotr"));
    QCOMPARE(info[CallInfo::Description], QStringLiteral("Urlop"));
    QCOMPARE(info[CallInfo::SecondDescription], QStringLiteral("OFFLINE od 2026-11-20 15:30:00"));

    // A colleague who leaves is seen last then.
    m_directory->userLeft(QStringLiteral("3"), QStringLiteral("2026-11-25"), QStringLiteral("08:00:00"));
    identifier.identify(info, QStringLiteral("103"), QStringLiteral("101"), QString(), newCall, 0);
    QCOMPARE(info[CallInfo::SecondDescription], QStringLiteral("OFFLINE od 08:00:00"));
}

void tst_UsersDirectory::presenceDuringABackgroundReadIsKept()
{
    connectLink();
    QSignalSpy loaded(m_directory.get(), &UsersDirectory::loaded);
    m_directory->loadInBackground();
    QVERIFY(m_directory->isLoading());
    // The result is handed over through the event loop, which has not run since the start, so the
    // list is sure to be empty here.
    QVERIFY(m_records.empty());
    // The server tells presence before the read is over: Anna, and somebody the
    // installation does not know.
    S_USER *anna = m_directory->userForEvent(QStringLiteral("2"));
    QVERIFY(anna);
    // Written before the next userForEvent(), which may add a record and so move this one in
    // memory.
    anna->onlineText = QStringLiteral("ONLINE");
    anna->presenceText = QStringLiteral("OBECNY");
    S_USER *stranger = m_directory->userForEvent(QStringLiteral("77"));
    QVERIFY(stranger);
    stranger->onlineText = QStringLiteral("ONLINE");

    QVERIFY(loaded.wait(10000));
    QVERIFY(m_directory->usersLoaded());
    // Eight and not ten: Anna's early record is joined with the one read, and the stranger's is
    // dropped.
    QCOMPARE(m_records.size(), size_t(8));
    const S_USER *read = m_directory->user(QStringLiteral("2"));
    QVERIFY(read);
    QCOMPARE(read->userName, QStringLiteral("Nowak"));
    QCOMPARE(read->onlineText, QStringLiteral("ONLINE"));
    QCOMPARE(read->presenceText, QStringLiteral("OBECNY"));
    QVERIFY(!m_directory->user(QStringLiteral("77")));
    QCOMPARE(m_directory->userNameOfNumber(QStringLiteral("102")), QStringLiteral("Nowak Anna"));
    // With the users read, an unknown user gets no record.
    QVERIFY(!m_directory->userForEvent(QStringLiteral("77")));
}

void tst_UsersDirectory::readOfAnEarlierLoginIsNotTaken()
{
    connectLink();
    QSignalSpy loaded(m_directory.get(), &UsersDirectory::loaded);
    m_directory->loadInBackground();
    m_directory->reset();
    QVERIFY(!m_directory->isLoading());
    // Runs the event loop, so that a result of the abandoned read would have time to arrive and be
    // counted.
    QTest::qWait(500);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(m_records.empty());
    QVERIFY(!m_directory->usersLoaded());
    // The new login reads afresh.
    m_directory->loadInBackground();
    QVERIFY(loaded.wait(10000));
    QCOMPARE(m_records.size(), size_t(8));
}

// The sockets and the background read need an event loop, but there are no widgets, so a core
// application is enough.
QTEST_GUILESS_MAIN(tst_UsersDirectory)
#include "tst_usersdirectory.moc"
