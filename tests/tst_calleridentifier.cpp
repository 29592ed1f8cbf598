// Who is calling: the order of the searches, the texts for the special numbers,
// the cuts, forwarding and a user's presence.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBases.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "notify/CallerIdentifier.h"
#include "support/LogCapture.h"
#include "telephony/NameLookup.h"
#include "telephony/PhoneStateTable.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Home and mobile default to null strings, so a contact built with three arguments can be matched
// by its main telephone alone.
S_CONTACT contact(const QString &id, const QString &name, const QString &phone, const QString &home = QString(),
                  const QString &mobile = QString())
{
    S_CONTACT c;
    c.id = id;
    c.name = name;
    c.phone = phone;
    c.home = home;
    c.mobile = mobile;
    return c;
}

// Names by a fixed table.
class Names : public NameLookup
{
public:
    // QHash::value() gives a null string for a number not in the table, and that empty answer is
    // how this lookup says it has no name. Tests fill the table directly.
    QHash<QString, QString> names;
    QString nameOfNumber(const QString &number) const override { return names.value(number); }
};

} // namespace

class tst_CallerIdentifier : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void specialNumbers_data();
    void specialNumbers();
    void numberVariants_data();
    void numberVariants();
    void privateBeforeShared();
    void contactSlotsAreCut();
    void basesAreNotReadOnTheRingingPath();
    void noteOnANewCall();
    void forwarding();
    void userWithPresence_data();
    void userWithPresence();
    void fastDialAndUnknown();
    void pagerOnlyForIncomingCalls();

private:
    // Runs one identification as telephone 201 and keeps the returned offer in m_offer. Direction
    // 0, the default, stands for an incoming call; pagerOnlyForIncomingCalls() passes 1 for the
    // other case.
    CallInfo identify(const QString &number, const QString &referrer = QString(), int direction = 0);

    // Members are constructed in the order they are declared, and the later ones take the earlier
    // ones in their initialisers: the link needs the tree, the directory needs the users and the
    // link, and the two base references need m_bases. Keep that order when adding or moving a
    // member.
    InfoTree m_tree;
    CtiLink m_link{m_tree};
    std::vector<S_USER> m_users;
    UsersDirectory m_directory{m_users, m_link};
    ContactBases m_bases;
    ContactBase &m_own = m_bases.own();
    ContactBase &m_central = m_bases.central();
    Names m_userNames;
    Names m_fastDial;
    PhoneStateTable m_table;
    std::unique_ptr<CallerIdentifier> m_identifier;
    // Result of the latest identify(), replaced on each call, so a test has to check it before
    // identifying the next number.
    CallerIdentifier::Offer m_offer;
    // Handed to the identifier, which sets it to false once it has asked for a note. It lives
    // here, not in identify(), so that it survives from one identification to the next.
    bool m_newCall = true;
};

// QtTest calls this before each test function and each data row, while the test object itself
// stays the same. Everything a test may change is therefore put back here, and the identifier is
// built anew, so openNoteOnCall and the last referrer do not carry over.
void tst_CallerIdentifier::init()
{
    m_own.setOwner(QStringLiteral("1"));
    m_directory.reset();
    m_userNames.names.clear();
    m_fastDial.names.clear();
    // The private contact has the same number as the shared one below. privateBeforeShared()
    // relies on this clash to see which base wins.
    m_own.reset({contact(QStringLiteral("1"), QStringLiteral("Prywatny"), QStringLiteral("0221234567"))}, {});
    m_own.setLoaded(true);
    S_CONTACT shared = contact(QStringLiteral("7"), QStringLiteral("Wspólny"), QStringLiteral("0221234567"));
    // Points at the group {3, "Dostawcy"} passed with the shared contacts; the group's name is
    // what should appear as the caller's description.
    shared.groupId = 3;
    // Nowak's three numbers are stored in three forms: with a leading 0, without it, and with a
    // leading 00. numberVariants() needs these exact forms.
    m_central.reset({shared, contact(QStringLiteral("8"), QStringLiteral("Nowak"), QStringLiteral("0601112233"),
                                     QStringLiteral("226665544"), QStringLiteral("0048500600700"))},
                    {{3, QStringLiteral("Dostawcy")}});
    m_central.setLoaded(true);
    m_table.reset();
    m_identifier = std::make_unique<CallerIdentifier>(m_bases, m_directory, m_userNames, m_table);
    m_identifier->setFastDialNames(&m_fastDial);
    // A fixed date keeps the ages in userWithPresence() stable: from 2026-12-13, 4 December is 9
    // days back and 3 December is 10.
    m_identifier->today = [] { return QDate(2026, 12, 13); };
    m_newCall = true;
}

CallInfo tst_CallerIdentifier::identify(const QString &number, const QString &referrer, int direction)
{
    CallInfo info;
    // Leftovers of an earlier call are planted on purpose. The line must be wiped by the
    // identification and the SIP address must survive it; specialNumbers() checks both.
    info[CallInfo::Line] = QStringLiteral("stale");
    info[CallInfo::SipAddress] = QStringLiteral("sip:kept");
    m_offer = m_identifier->identify(info, number, QStringLiteral("201"), referrer, m_newCall, direction);
    return info;
}

void tst_CallerIdentifier::specialNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("addToDatabase");
    // 201 is the number identify() passes as the own telephone, so here the caller and the own
    // number are equal.
    QTest::newRow("own telephone") << "201"
                                   << "powrót z HOLD" << false;
    QTest::newRow("redial") << "REDIAL MIEJSKI"
                            << "" << false;
    // An empty number still gets a name and is still offered for adding to the database, unlike
    // the two rows above.
    QTest::newRow("no CLIP") << ""
                             << "numer nieznany (brak CLIP)" << true;
}

void tst_CallerIdentifier::specialNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(bool, addToDatabase);
    const CallInfo info = identify(number);
    QCOMPARE(info[CallInfo::Number], number);
    QCOMPARE(info[CallInfo::OwnNumber], QStringLiteral("201"));
    QCOMPARE(info[CallInfo::Name], name);
    QCOMPARE(m_offer.addToDatabase, addToDatabase);
    QVERIFY(info[CallInfo::Line].isEmpty());                          // slots 3-9 emptied
    QCOMPARE(info[CallInfo::SipAddress], QStringLiteral("sip:kept")); // 10-12 not
}

// The row names describe the caller's number compared with the stored one. For example, 601112233
// arrives without the 0 of the stored 0601112233, while 0226665544 arrives with a 0 that the
// stored 226665544 lacks.
void tst_CallerIdentifier::numberVariants_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("as stored") << "0601112233"
                               << "Nowak";
    QTest::newRow("leading 0 dropped (9 digits)") << "601112233"
                                                  << "Nowak";
    QTest::newRow("home with 0 added") << "0226665544"
                                       << "Nowak";
    QTest::newRow("mobile with 00 dropped") << "48500600700"
                                            << "Nowak";
    // These are the last seven digits of Nowak's 0601112233, so the row also shows that a matching
    // tail is not enough to find a contact.
    QTest::newRow("7 digits get no variants") << "1112233"
                                              << "[nieznany]";
}

void tst_CallerIdentifier::numberVariants()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    // Trimmed because the name slot is put together from several contact fields, and these
    // contacts have no company; the test is about who was found, not about spacing.
    QCOMPARE(identify(number)[CallInfo::Name].trimmed(), name);
}

// One number is looked up twice, first with it in both bases and then with the private base
// emptied. The offers differ too: a private hit gives the note picture and the offer to add to the
// database, a shared hit gives neither.
void tst_CallerIdentifier::privateBeforeShared()
{
    const CallInfo info = identify(QStringLiteral("0221234567"));
    QCOMPARE(info[CallInfo::Name].trimmed(), QStringLiteral("Prywatny"));
    QVERIFY(m_offer.notePicture);
    QVERIFY(m_offer.addToDatabase);

    m_own.clear();
    // The emptied base is marked as loaded, so the second lookup meets a base that was read and
    // simply holds no such contact, not one still waiting to be read.
    m_own.setLoaded(true);
    const CallInfo shared = identify(QStringLiteral("0221234567"));
    QCOMPARE(shared[CallInfo::Name].trimmed(), QStringLiteral("Wspólny"));
    QCOMPARE(shared[CallInfo::Description], QStringLiteral("Dostawcy"));
    QVERIFY(!m_offer.notePicture);
    QVERIFY(!m_offer.addToDatabase);
}

// Name, city and street are each cut to 23 characters. The company comes first in the name:
// "Przedsiębiorstwo" is 16, the space makes 17, and six letters of "Kowalski" fill the rest,
// leaving no room for the first name. The postcode is short enough to stay whole.
void tst_CallerIdentifier::contactSlotsAreCut()
{
    S_CONTACT c = contact(QStringLiteral("9"), QStringLiteral("Kowalski"), QStringLiteral("0227778899"));
    c.company = QStringLiteral("Przedsiębiorstwo");
    c.firstName = QStringLiteral("Jan");
    c.city = QStringLiteral("Konstantynów Łódzki Wschodni");
    c.postcode = QStringLiteral("95-050");
    c.address = QStringLiteral("ul. Bardzo Długiej Nazwy 123/45");
    m_central.append(c);
    const CallInfo info = identify(QStringLiteral("0227778899"));
    QCOMPARE(info[CallInfo::Name], QStringLiteral("Przedsiębiorstwo Kowals")); // 23 characters
    QCOMPARE(info[CallInfo::City], QStringLiteral("Konstantynów Łódzki Wsc"));
    QCOMPARE(info[CallInfo::Street], QStringLiteral("ul. Bardzo Długiej Nazw"));
    QCOMPARE(info[CallInfo::PostalCode], QStringLiteral("95-050"));
}

void tst_CallerIdentifier::basesAreNotReadOnTheRingingPath()
{
    // Bases still being read after the login: the caller is unknown for now, and
    // nothing is read while the telephone rings (no database is even named here).
    m_own.clear();
    m_own.setLoaded(false);
    m_central.clear();
    m_central.setLoaded(false);
    QCOMPARE(identify(QStringLiteral("0221234567"))[CallInfo::Name], QStringLiteral("[nieznany]"));
    // Flags that are still false after the lookup show that it did not start a load by itself.
    QVERIFY(!m_own.isLoaded());
    QVERIFY(!m_central.isLoaded());
}

// The new-call flag is used up by the request for a note, not by the identification. With
// openNoteOnCall off it stays true; with it on, the first lookup emits the signal with the
// contact's id and number and clears the flag, which keeps the repeat silent.
void tst_CallerIdentifier::noteOnANewCall()
{
    QSignalSpy wanted(m_identifier.get(), &CallerIdentifier::noteOnCallWanted);
    identify(QStringLiteral("0221234567"));
    QCOMPARE(wanted.size(), 0); // WlNot off
    QVERIFY(m_newCall);

    m_identifier->openNoteOnCall = true;
    const CallInfo info = identify(QStringLiteral("0221234567"));
    // The note is read off the ringing path: asked for, not read here.
    QVERIFY(info[CallInfo::Note].isEmpty());
    QCOMPARE(wanted.size(), 1);
    QCOMPARE(wanted.at(0).at(0).toString(), QStringLiteral("1"));
    QCOMPARE(wanted.at(0).at(1).toString(), QStringLiteral("0221234567"));
    QVERIFY(!m_newCall);
    identify(QStringLiteral("0221234567")); // the same call identified again: no second window
    QCOMPARE(wanted.size(), 1);
}

// The wording depends on the referrer's telephone. 105 has no row in the state table, so the call
// counts as passed on ("Przekazał"); 106 is off hook, so it is still being passed on
// ("Przekazuje"). 106 has no entry in the name table, hence the bare number.
void tst_CallerIdentifier::forwarding()
{
    m_userNames.names.insert(QStringLiteral("105"), QStringLiteral("Anna Nowak"));
    CallInfo info = identify(QStringLiteral("0601112233"), QStringLiteral("105"));
    QCOMPARE(info[CallInfo::SecondDescription], QStringLiteral("Przekazał: 105, Anna Nowak"));
    QVERIFY(m_offer.secondDescription);
    QCOMPARE(m_identifier->lastReferrer(), QStringLiteral("105"));

    QVERIFY(m_table.append(QStringLiteral("106"), PhoneStateTable::OffHook));
    info = identify(QStringLiteral("0601112233"), QStringLiteral("106"));
    QCOMPARE(info[CallInfo::SecondDescription], QStringLiteral("Przekazuje: 106"));
}

// A single space in the online column means offline. The offline text then depends on the age of
// the last-seen date: today gives the time alone, 9 days back gives date and time, and 10 days
// back gives nothing.
void tst_CallerIdentifier::userWithPresence_data()
{
    QTest::addColumn<QString>("online");
    QTest::addColumn<QString>("presence");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("online") << "ONLINE"
                            << "OBECNY"
                            << "2026-12-13"
                            << "OBECNY, ONLINE";
    QTest::newRow("offline today") << " "
                                   << "OBECNY"
                                   << "2026-12-13"
                                   << "OBECNY, OFFLINE od 09:15:00";
    QTest::newRow("offline 9 days") << " "
                                    << ""
                                    << "2026-12-04"
                                    << "OFFLINE od 2026-12-04 09:15:00";
    QTest::newRow("offline 10 days") << " "
                                     << ""
                                     << "2026-12-03"
                                     << "";
    // The same day as the fixed today, but not in year-month-day form. The date part is dropped,
    // while the presence text and its ", " separator remain.
    QTest::newRow("unreadable date") << " "
                                     << "NIEOBECNY"
                                     << "13.12.2026"
                                     << "NIEOBECNY, ";
}

void tst_CallerIdentifier::userWithPresence()
{
    QFETCH(QString, online);
    QFETCH(QString, presence);
    QFETCH(QString, date);
    QFETCH(QString, expected);
    S_USER anna;
    anna.userId = QStringLiteral("2");
    anna.userName = QStringLiteral("Anna");
    anna.userLastName = QStringLiteral("Nowak");
    anna.status = QStringLiteral("Na urlopie");
    anna.onlineText = online;
    anna.presenceText = presence;
    anna.lastSeenDate = date;
    anna.lastSeenTime = QStringLiteral("09:15:00");
    // The second list ties user id 2 to telephone 102, which is how the lookup of 102 below
    // arrives at Anna.
    m_directory.take({anna}, {{QStringLiteral("2"), QStringLiteral("102"), QString()}});
    LogCapture log;
    const CallInfo info = identify(QStringLiteral("102"));
    QCOMPARE(info[CallInfo::Name], QStringLiteral("Anna Nowak"));
    QCOMPARE(info[CallInfo::Description], QStringLiteral("Na urlopie"));
    QCOMPARE(info[CallInfo::SecondDescription], expected);
    // Compares two truth values, so it checks both that the unreadable date is logged and that the
    // readable dates are not.
    QCOMPARE(log.contains(QStringLiteral("(1) TryStrToDate 13.12.2026 - ERROR")), date == QLatin1String("13.12.2026"));
}

// 112 is in neither contact base and not in the user names, so its name can come from the
// fast-dial table alone. 113 is in no table and falls through to the unknown text, with the
// picture offer gone again.
void tst_CallerIdentifier::fastDialAndUnknown()
{
    m_fastDial.names.insert(QStringLiteral("112"), QStringLiteral("Alarm"));
    QCOMPARE(identify(QStringLiteral("112"))[CallInfo::Name], QStringLiteral("Alarm"));
    QVERIFY(m_offer.addPicture);
    QCOMPARE(identify(QStringLiteral("113"))[CallInfo::Name], QStringLiteral("[nieznany]"));
    QVERIFY(m_offer.addToDatabase);
    QVERIFY(!m_offer.addPicture);
}

void tst_CallerIdentifier::pagerOnlyForIncomingCalls()
{
    QSignalSpy pager(m_identifier.get(), &CallerIdentifier::pagerUpdate);
    // Direction 1 must leave the pager silent; the same number with the default direction then
    // gives exactly one update, carrying number and name.
    identify(QStringLiteral("0601112233"), QString(), 1);
    QCOMPARE(pager.size(), 0);
    identify(QStringLiteral("0601112233"));
    QCOMPARE(pager.size(), 1);
    QCOMPARE(pager.at(0).at(0).toString(), QStringLiteral("0601112233"));
    QCOMPARE(pager.at(0).at(1).toString().trimmed(), QStringLiteral("Nowak"));
}

// Runs under QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_CallerIdentifier)
#include "tst_calleridentifier.moc"
