// Keeping the central contact base in step across clients: the notices built
// and applied field by field, malformed ones refused, the server's emptying
// taken only from the server, and two clients through the simulator following
// each other's additions, changes, deletions and groups.

#include "contacts/ContactActions.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBases.h"
#include "contacts/Dbsynchronizer.h"
#include "contacts/NumberNames.h"
#include "core/Klient.h"
#include "foundation/Cp1250.h"
#include "link/CtiLink.h"
#include "link/UdpChannel.h"
#include "support/ScriptedPeer.h"
#include "support/SimulatorFixture.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Exercises Dbsynchronizer at three levels: its static builders and appliers on a bare
// ContactBase, datagrams handed to a UdpChannel, and two whole clients over the simulator. In the
// direct tests a notice is built or written out, its leading name is left off, and the remaining
// fields are applied to a base whose contents are then compared. The datagram tests first need a
// live connection, because the sender's address is judged against the server's. connectToPeer
// makes it to the one scripted peer that all tests share.
class tst_DbSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void noticesTravelWhole();
    void malformedNoticesChangeNothing_data();
    void malformedNoticesChangeNothing();
    void echoOfAnExistingContactIsIgnored();
    void updateAndDeleteFollowTheId();
    void groupNotices();
    void filteredListKeepsOnlyMatchingRows();
    void burstRepaintsOnce();
    void emptyingTakenOnlyFromTheServer();
    void twoClientsStayInStep();

private:
    static S_CONTACT sample();
    // Logged in over a live connection to the scripted peer on 127.0.0.1, the server.
    bool connectToPeer(Klient &client);
    QTemporaryDir m_dir;
    ScriptedPeer m_peer;
};

void tst_DbSync::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before any test creates a Klient, and pointing into a directory that is removed together
    // with the test object.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.path().toLocal8Bit());
    QVERIFY(m_peer.listen());
}

bool tst_DbSync::connectToPeer(Klient &client)
{
    CtiLink &link = client.link();
    // An hour, so that no keep-alive falls within a test.
    link.setKeepAliveInterval(3600 * 1000);
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    // The peer is shared and may already have counted connections from an earlier test, so the
    // wait is for one more than before, not for the first.
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    if (!m_peer.waitForConnections(before + 1))
        return false;
    // No event loop runs while a test function does, so events are processed by hand until the
    // link reports PODLACZONY or five seconds have gone.
    QDeadlineTimer deadline(5000);
    while (link.state() != LinkState::PODLACZONY && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The logged-in state is set directly, without a login exchange, so the peer needs no script
    // for one.
    link.setLinkState(LinkState::ZALOGOWANY);
    return link.socket().state() == QAbstractSocket::ConnectedState;
}

// A contact with every field the tests compare filled in. The name holds both "&" and "\", the
// company "&", and several fields Polish letters, so escaping and the Cp1250 encoding are both put
// to use. Tests take a copy and change only the fields they are about.
S_CONTACT tst_DbSync::sample()
{
    S_CONTACT c;
    c.id = QStringLiteral("501");
    c.jobPosition = QStringLiteral("Kierownik");
    c.name = QStringLiteral("Żółw & Syn \\ spółka");
    c.firstName = QStringLiteral("Łucja");
    c.phone = QStringLiteral("0221234567");
    c.home = QStringLiteral("0227654321");
    c.mobile = QStringLiteral("601100200");
    c.mail = QStringLiteral("l@example.pl");
    c.www = QStringLiteral("example.pl");
    c.company = QStringLiteral("Zakład & Co");
    c.address = QStringLiteral("ul. Ćmy 1");
    c.city = QStringLiteral("Łódź");
    c.postcode = QStringLiteral("90-001");
    c.groupId = 7;
    return c;
}

void tst_DbSync::noticesTravelWhole()
{
    const QByteArray add = Dbsynchronizer::BuildContactAdd(sample());
    QVERIFY(add.startsWith("!DB_ADD&501&Kierownik&"));
    // The group id is the last of the fourteen fields, right before the line end.
    QVERIFY(add.endsWith("&7\r\n"));
    // "&" and "\" inside a field travel escaped.
    QVERIFY(add.contains(Cp1250::encode(u"\u017b\u00f3\u0142w \\& Syn \\\\ sp\u00f3\u0142ka")));
    ContactBase central;
    // The appliers take the fields without the notice's name. "!DB_ADD&" is 8 bytes, so sliced(8)
    // leaves a payload that starts with "501&Kierownik&".
    QVERIFY(Dbsynchronizer::ApplyContactAdd(QByteArrayView(add).sliced(8), central));
    QCOMPARE(central.size(), 1);
    const S_CONTACT got = central.contact(0);
    const S_CONTACT want = sample();
    QCOMPARE(got.id, want.id);
    QCOMPARE(got.name, want.name);
    QCOMPARE(got.company, want.company);
    QCOMPARE(got.city, want.city);
    QCOMPARE(got.postcode, want.postcode);
    QCOMPARE(got.groupId, 7);
    QCOMPARE(Dbsynchronizer::BuildContactDelete(QStringLiteral("501")), QByteArray("!DB_DEL&501\r\n"));
    QCOMPARE(Dbsynchronizer::BuildGroupAdd(3, QStringLiteral("A&B")), QByteArray("!DBG_ADD&3&A\\&B\r\n"));
    QCOMPARE(Dbsynchronizer::BuildGroupDelete(3), QByteArray("!DBG_DEL&3\r\n"));
}

void tst_DbSync::malformedNoticesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("payload");
    // The well-formed shape the rows below depart from: the id 9, twelve text fields a to l, and
    // the group id 1.
    const QByteArray fourteen = "9&a&b&c&d&e&f&g&h&i&j&k&l&1\r\n";
    QTest::newRow("13 fields") << QByteArray("9&a&b&c&d&e&f&g&h&i&j&k&l\r\n");
    QTest::newRow("15 fields") << QByteArray("9&a&b&c&d&e&f&g&h&i&j&k&l&1&x\r\n");
    QTest::newRow("id 0") << QByteArray("0&a&b&c&d&e&f&g&h&i&j&k&l&1\r\n");
    QTest::newRow("id not a number") << QByteArray("x9&a&b&c&d&e&f&g&h&i&j&k&l&1\r\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("CR only") << QByteArray("\r\n");
    // The escaped "&" joins "9" and "a" into one field, so fourteen written values count as
    // thirteen.
    QTest::newRow("an escaped separator hides a field") << QByteArray("9\\&a&b&c&d&e&f&g&h&i&j&k&l&1\r\n");
    // The payload ends at its first CR. Here that is the first byte, which leaves nothing to read,
    // although a complete notice follows.
    QTest::newRow("fourteen after the CR are not read") << QByteArray("\r" + fourteen);
}

void tst_DbSync::malformedNoticesChangeNothing()
{
    QFETCH(QByteArray, payload);
    ContactBase central;
    // One known contact is in the base, so an overwrite, a removal or an addition would each show
    // in the checks at the end.
    central.reset({sample()}, {});
    QVERIFY(!Dbsynchronizer::ApplyContactAdd(payload, central));
    QVERIFY(!Dbsynchronizer::ApplyContactUpdate(payload, central));
    // A delete takes exactly one field and a group addition exactly two. The long payloads fail
    // here by their count, and the empty ones give a delete no id to go by.
    QVERIFY(!Dbsynchronizer::ApplyContactDelete(payload, central));
    QVERIFY(!Dbsynchronizer::ApplyGroupAdd(payload, central));
    QVERIFY(!Dbsynchronizer::ApplyGroupDelete(payload, central));
    QCOMPARE(central.size(), 1);
    QCOMPARE(central.contact(0).name, sample().name);
    QVERIFY(central.groups().empty());
}

void tst_DbSync::echoOfAnExistingContactIsIgnored()
{
    ContactBase central;
    S_CONTACT mine = sample();
    // The stored name differs from the one in the notice, so an overwrite could not pass
    // unnoticed.
    mine.name = QStringLiteral("Mine");
    central.reset({mine}, {});
    // The view points into the temporary array that the builder returns. That array lives until
    // the end of this full expression, which covers the call. Keeping the view in a variable for a
    // later line would leave it dangling.
    QVERIFY(
        !Dbsynchronizer::ApplyContactAdd(QByteArrayView(Dbsynchronizer::BuildContactAdd(sample())).sliced(8), central));
    QCOMPARE(central.size(), 1);
    QCOMPARE(central.contact(0).name, QStringLiteral("Mine"));
}

void tst_DbSync::updateAndDeleteFollowTheId()
{
    ContactBase central;
    // The copy differs from 501 only in its id, so both contacts share the phone 0221234567. After
    // 501 gets a new number, a lookup of the old one has to find 502 rather than nothing.
    S_CONTACT other = sample();
    other.id = QStringLiteral("502");
    central.reset({sample(), other}, {});
    S_CONTACT changed = sample();
    changed.name = QStringLiteral("Nowak");
    changed.phone = QStringLiteral("0229999999");
    QVERIFY(Dbsynchronizer::ApplyContactUpdate(QByteArrayView(Dbsynchronizer::BuildContactUpdate(changed)).sliced(8),
                                               central));
    QCOMPARE(central.contact(central.indexOfId(QStringLiteral("501"))).name, QStringLiteral("Nowak"));
    // The number index follows: the new number finds the contact, the old one no longer.
    QCOMPARE(central.findByNumber(QStringLiteral("0229999999"))->id, QStringLiteral("501"));
    QCOMPARE(central.findByNumber(QStringLiteral("0221234567"))->id, QStringLiteral("502"));
    // No contact has the id 777. An update is refused then, and does not turn into an addition.
    changed.id = QStringLiteral("777");
    QVERIFY(!Dbsynchronizer::ApplyContactUpdate(QByteArrayView(Dbsynchronizer::BuildContactUpdate(changed)).sliced(8),
                                                central));
    // Two fields: not a delete.
    QVERIFY(!Dbsynchronizer::ApplyContactDelete("501&502\r\n", central));
    QVERIFY(Dbsynchronizer::ApplyContactDelete("501\r\n", central));
    QCOMPARE(central.size(), 1);
    QCOMPARE(central.indexOfId(QStringLiteral("501")), -1);
    QVERIFY(!central.findByNumber(QStringLiteral("0229999999")));
    // The contact is already gone, so the same notice now changes nothing and returns false.
    QVERIFY(!Dbsynchronizer::ApplyContactDelete("501\r\n", central));
}

void tst_DbSync::groupNotices()
{
    ContactBase central;
    QVERIFY(Dbsynchronizer::ApplyGroupAdd("4&Dostawcy \\& serwis\r\n", central));
    QCOMPARE(central.groupName(4), QStringLiteral("Dostawcy & serwis"));
    // A second addition with a known id renames the group.
    QVERIFY(Dbsynchronizer::ApplyGroupAdd("4&Dostawcy\r\n", central));
    QCOMPARE(central.groupName(4), QStringLiteral("Dostawcy"));
    QVERIFY(!Dbsynchronizer::ApplyGroupAdd("4\r\n", central));
    // The id is beyond the range of a 32-bit int, whose largest value is 2147483647. It is
    // refused, not wrapped round to some other group's id.
    QVERIFY(!Dbsynchronizer::ApplyGroupAdd("99999999999&Za duży\r\n", central));
    // Removed, the group stays known with no name; one never seen is entered so.
    QVERIFY(Dbsynchronizer::ApplyGroupDelete("4\r\n", central));
    QVERIFY(central.groups().count(4) == 1);
    QCOMPARE(central.groupName(4), QString());
    QVERIFY(Dbsynchronizer::ApplyGroupDelete("6\r\n", central));
    QVERIFY(central.groups().count(6) == 1);
    QVERIFY(!Dbsynchronizer::ApplyGroupDelete("6&7\r\n", central));
}

void tst_DbSync::filteredListKeepsOnlyMatchingRows()
{
    ContactBase central;
    central.reset({sample()}, {});
    // The filter is in place before the notices come, so each added contact has to be tested
    // against it on arrival. Lower-case "łódź" matches "Łódź", which shows that case is ignored
    // for Polish letters too.
    central.setFilter(QStringLiteral("łódź"));
    QCOMPARE(central.rowCount(), 1);
    S_CONTACT elsewhere = sample();
    elsewhere.id = QStringLiteral("600");
    elsewhere.city = QStringLiteral("Kraków");
    QVERIFY(
        Dbsynchronizer::ApplyContactAdd(QByteArrayView(Dbsynchronizer::BuildContactAdd(elsewhere)).sliced(8), central));
    S_CONTACT there = elsewhere;
    there.id = QStringLiteral("601");
    there.city = QStringLiteral("Łódź");
    QVERIFY(Dbsynchronizer::ApplyContactAdd(QByteArrayView(Dbsynchronizer::BuildContactAdd(there)).sliced(8), central));
    // size() counts the whole base and rowCount() only what the filter lets through: 501, 600 and
    // 601 are stored, but 600 is in Kraków and is not listed. In the same way row() goes by the
    // filtered list.
    QCOMPARE(central.size(), 3);
    QCOMPARE(central.rowCount(), 2);
    for (int row = 0; row < central.rowCount(); ++row)
        QCOMPARE(central.row(row).city, QStringLiteral("Łódź"));
}

void tst_DbSync::burstRepaintsOnce()
{
    ContactBase central;
    QList<QByteArray> sent;
    // The callback receives what the synchronizer sends out. Both central and sent are declared
    // before sync, so they outlive it. This central is a base of its own, not the one inside the
    // client.
    Dbsynchronizer sync(central, [&sent](const QByteArray &notice) { sent.append(notice); });
    Klient client;
    UdpChannel &udp = client.udp();
    sync.attach(udp);
    QVERIFY(connectToPeer(client));
    QSignalSpy repaints(&sync, &Dbsynchronizer::centralChanged);
    const QHostAddress server(QStringLiteral("127.0.0.1"));
    // The datagrams are handled by direct calls, with no return to the event loop in between. The
    // deferred repaint therefore cannot run before the whole burst is in.
    for (int id = 1; id <= 50; ++id) {
        S_CONTACT c = sample();
        c.id = QString::number(id);
        udp.handleDatagram(Dbsynchronizer::BuildContactAdd(c), server);
    }
    // Deleted within the burst: gone for lookups at once, from the list when the burst ends.
    udp.handleDatagram("!DB_DEL&7\r\n", server);
    QCOMPARE(central.indexOfId(QStringLiteral("7")), -1);
    // All fifty contacts carry the same phone number, so the lookup may well find one of the
    // others. It just must not be the deleted one.
    QVERIFY(!central.findByNumber(sample().phone) || central.findByNumber(sample().phone)->id != QStringLiteral("7"));
    QCOMPARE(central.size(), 50);
    QVERIFY(sync.isChanged());
    // Waiting runs the event loop, and the 51 notices end in one signal. The same step takes the
    // deleted contact off the list, bringing the size from 50 to 49.
    QTRY_COMPARE(repaints.count(), 1);
    QVERIFY(!sync.isChanged());
    QCOMPARE(central.size(), 49);
    // Ids 1 to 50 stood at positions 0 to 49. With 7 gone, 8 moves from position 7 to 6, so the id
    // index must have been rebuilt.
    QCOMPARE(central.indexOfId(QStringLiteral("8")), 6);
    // A notice that changes nothing repaints nothing.
    udp.handleDatagram("!DB_DEL&9999\r\n", server);
    // Gives a repaint the time to arrive, had one been scheduled.
    QTest::qWait(20);
    QCOMPARE(repaints.count(), 1);
    // The outward direction: a local change goes to the callback as a notice. As it is the only
    // entry in sent, none of the notices applied above was sent on.
    sync.groupDeleted(5);
    QCOMPARE(sent, QList<QByteArray>{"!DBG_DEL&5\r\n"});
}

void tst_DbSync::emptyingTakenOnlyFromTheServer()
{
    Klient client;
    ContactBase &central = client.contacts().central();
    central.reset({sample()}, {{7, QStringLiteral("Klienci")}});
    QVERIFY(connectToPeer(client));
    // Another loopback address than the one the link is connected to, so the sender does not count
    // as the server and the contact stays.
    client.udp().handleDatagram("!DB_DLA&\r\n", QHostAddress(QStringLiteral("127.0.0.2")));
    QCOMPARE(central.size(), 1);
    client.udp().handleDatagram("!DB_DLA&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(central.size(), 0);
    QCOMPARE(central.rowCount(), 0);
    // Emptying removes the contacts but leaves the group names known.
    QCOMPARE(central.groupName(7), QStringLiteral("Klienci"));
}

// Over the simulator: what jan does to the central base, anna's copy follows
// without a reload, and so do the names her calls are shown with.
void tst_DbSync::twoClientsStayInStep()
{
    const QString path = m_dir.filePath(QStringLiteral("sync.fdb"));
    const QString error = SimulatorFixture::createDatabase(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    CtiSimulator simulator(SimulatorFixture::config(path, 28000));
    QVERIFY(simulator.start());
    auto logIn = [&simulator](const QString &login) {
        auto client = std::make_unique<Klient>();
        SimulatorFixture::connect(*client, simulator, login);
        return client;
    };
    std::unique_ptr<Klient> jan = logIn(QStringLiteral("jan"));
    std::unique_ptr<Klient> anna = logIn(QStringLiteral("anna"));
    // Both first loads have to be over. Otherwise anna might get the new contact by loading it,
    // and the notice would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(jan->contacts().central().isLoaded() && anna->contacts().central().isLoaded(), 15000);
    ContactBase &theirs = anna->contacts().central();
    // The created database may bring contacts of its own, so sizes are compared with this starting
    // count.
    const int before = theirs.size();
    QSignalSpy annaRepaints(&anna->contacts(), &ContactBases::baseChanged);

    S_CONTACT added;
    added.name = QStringLiteral("Wróbel & Wspólnicy");
    added.firstName = QStringLiteral("Ewa");
    added.phone = QStringLiteral("0581112233");
    ContactActions::GroupChoice group{ContactActions::GroupChoice::New, QStringLiteral("Partnerzy")};
    // save() returns an error text, empty on success. Its last argument is false for this new
    // contact and true for the edit further down.
    QCOMPARE(jan->contactActions().save(jan->contacts().central(), added, QString(), group, false), QString());
    // The contact passed in had no id. The stored copy has one, and that id is what finds the same
    // contact in anna's base.
    const S_CONTACT saved = jan->contacts().central().findByNumber(QStringLiteral("0581112233")).value();
    QTRY_COMPARE(theirs.size(), before + 1);
    // Only valid after the wait above: until the notice arrives indexOfId() gives -1, which is no
    // position to read from.
    const S_CONTACT seen = theirs.contact(theirs.indexOfId(saved.id));
    QCOMPARE(seen.name, added.name);
    QCOMPARE(theirs.groupName(seen.groupId), QStringLiteral("Partnerzy"));
    QVERIFY(anna->numberNames().NameOfNumber(QStringLiteral("0581112233")).contains(QStringLiteral("Wróbel")));
    QTRY_VERIFY(annaRepaints.count() >= 1);
    // The notice came back to jan too, and changed nothing there.
    QTest::qWait(100);
    // The starting count was taken from anna's base, and serves for jan's because both loaded the
    // same database.
    QCOMPARE(jan->contacts().central().size(), before + 1);

    S_CONTACT edited = saved;
    edited.name = QStringLiteral("Wróbel i Synowie");
    ContactActions::GroupChoice keep{ContactActions::GroupChoice::Existing, QStringLiteral("Partnerzy")};
    QCOMPARE(jan->contactActions().save(jan->contacts().central(), edited, QString(), keep, true), QString());
    QTRY_COMPARE(theirs.contact(theirs.indexOfId(saved.id)).name, QStringLiteral("Wróbel i Synowie"));

    // The group id was read from anna's copy and is used on jan's base, which works because both
    // clients know the group by the same id.
    QCOMPARE(jan->contactActions().removeGroup(jan->contacts().central(), seen.groupId), QString());
    QTRY_COMPARE(theirs.groupName(seen.groupId), QString());

    QCOMPARE(jan->contactActions().remove(jan->contacts().central(), {saved.id}), 0);
    // The wait has to come before the name check below, since anna's number lookup only forgets
    // the contact once the notice has been applied.
    QTRY_COMPARE(theirs.indexOfId(saved.id), -1);
    QTRY_COMPARE(theirs.size(), before);
    QVERIFY(!anna->numberNames().NameOfNumber(QStringLiteral("0581112233")).contains(QStringLiteral("Wróbel")));
}

QTEST_MAIN(tst_DbSync)
#include "tst_dbsync.moc"
