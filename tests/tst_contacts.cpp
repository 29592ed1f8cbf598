// The contact bases: loading from a real embedded database, filtering, sorting,
// the number index, and the name of a number.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBaseLoader.h"
#include "contacts/ContactBases.h"
#include "contacts/NumberNames.h"
#include "db/DbReconnectGate.h"
#include "db/ServiceContactsDB.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "support/FirebirdFixture.h"
#include "telephony/NameLookup.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The database is made once, and contacts are added to it only in initTestCase(); the tests read
// it and change only bases in memory. Each test loads its own bases, so a filter or a sort order
// does not reach the next one. The exact counts depend on the fixture's contacts and on the two
// added here.
class tst_Contacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsBothBases();
    void filterMatchesGroupNames();
    void filterIsCaseBlindAndSkipsTheId();
    void typingNarrowsAsFilteringAfresh();
    void sortById();
    void sortByColumns();
    void numberVariants_data();
    void numberVariants();
    void nameOfNumber_data();
    void nameOfNumber();
    void firstMatchInListOrderWins();
    void indexFollowsChanges();

private:
    ContactBase loaded(const QString &owner);

    QTemporaryDir m_dir;
    QString m_path;
};

void tst_Contacts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("contacts.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Two more central contacts: ids of two digits for the byte-wise sort.
    for (int i = 0; i < 2; ++i) {
        ServiceContactsDB contact(DatabaseAddress::embedded(m_path));
        contact.name = QStringLiteral("Zapas %1").arg(i);
        contact.ownerId = QStringLiteral("0");
        contact.groupId = QStringLiteral("0");
        QCOMPARE(contact.InsertDataWithId(), 0);
    }
}

void tst_Contacts::init()
{
    DbReconnectGate::instance().reset();
}

// Only warns when the load fails, because QVERIFY and QCOMPARE return without a value and cannot
// be used in a function that returns one. The caller then fails on its own checks, and the warning
// tells why.
ContactBase tst_Contacts::loaded(const QString &owner)
{
    ContactBase base(owner);
    const int status = ContactBaseLoader::load(base, DatabaseAddress::embedded(m_path));
    if (status != 0)
        qWarning("load failed: %d", status);
    return base;
}

void tst_Contacts::loadsBothBases()
{
    ContactBase central = loaded(QStringLiteral("0"));
    QVERIFY(central.isLoaded());
    // Six central contacts come from the fixture and two from initTestCase(). The same 8 is
    // written out in the filter tests, so another contact added there has to be counted in all of
    // them.
    QCOMPARE(int(central.contactList().size()), 8);
    QCOMPARE(int(central.groups().size()), 3);
    ContactBase own = loaded(QStringLiteral("1"));
    QCOMPARE(int(own.contactList().size()), 2);
    QCOMPARE(own.groupName(4), QStringLiteral("Rodzina"));
    const int row = own.indexOfId(own.contactList().front().id);
    QCOMPARE(row, 0);
}

// The filter looks at the group's name as well as at the contact's own fields, and an empty filter
// shows every row again.
void tst_Contacts::filterMatchesGroupNames()
{
    ContactBase central = loaded(QStringLiteral("0"));
    central.setFilter(QStringLiteral("klienci"));
    QCOMPARE(central.rowCount(), 3); // every contact of the group, none of them named so
    for (int i = 0; i < central.rowCount(); ++i)
        QCOMPARE(central.text(i, ContactBase::Group), QStringLiteral("Klienci"));
    central.setFilter(QString());
    QCOMPARE(central.rowCount(), 8);
}

void tst_Contacts::filterIsCaseBlindAndSkipsTheId()
{
    ContactBase central = loaded(QStringLiteral("0"));
    central.setFilter(QStringLiteral("ŁÓDŹ"));
    QCOMPARE(central.rowCount(), 0); // Łódź is in the own base of user 2 only
    central.setFilter(QStringLiteral("poznań"));
    QCOMPARE(central.rowCount(), 1);
    QCOMPARE(central.text(0, ContactBase::Name), QStringLiteral("Dąbrowski"));
    const QString id = central.contactList().front().id;
    central.setFilter(id + QStringLiteral("x"));
    QCOMPARE(central.rowCount(), 0);
}

// One base keeps its filter from step to step, the other is emptied before each. A filter that
// narrows the rows already found is right only if both agree, also when the text gets shorter or
// is replaced and rows have to come back.
void tst_Contacts::typingNarrowsAsFilteringAfresh()
{
    // Typed on, deleted back, replaced, changed in the middle, and a case change:
    // each step shows what filtering that text from nothing shows.
    const QStringList steps{QStringLiteral("k"),       QStringLiteral("kl"),    QStringLiteral("kli"),
                            QStringLiteral("klienci"), QStringLiteral("klien"), QStringLiteral("KLIEN"),
                            QStringLiteral("a"),       QStringLiteral("ab"),    QStringLiteral("b"),
                            QStringLiteral("ska"),     QStringLiteral("sk"),    QString(),
                            QStringLiteral("ń"),       QStringLiteral("pń"),    QStringLiteral("poznań")};
    ContactBase typed = loaded(QStringLiteral("0"));
    ContactBase afresh = loaded(QStringLiteral("0"));
    // Collects the ids in row order, so the comparison covers the order of the rows as well as
    // which ones are shown.
    const auto shown = [](const ContactBase &base) {
        QStringList ids;
        for (int i = 0; i < base.rowCount(); ++i)
            ids.append(base.text(i, ContactBase::Id));
        return ids;
    };
    // Guards the test itself: if every filter matched all 8 contacts or none, the two bases could
    // agree without any narrowing having been tried.
    bool narrowedToSome = false;
    for (const QString &text : steps) {
        typed.setFilter(text);
        afresh.setFilter(QString());
        afresh.setFilter(text);
        QCOMPARE(shown(typed), shown(afresh));
        narrowedToSome |= !text.isEmpty() && typed.rowCount() > 0 && typed.rowCount() < 8;
    }
    QVERIFY(narrowedToSome);
}

// Ids are sorted as text: "10" comes before "2" because the first byte '1' is less than '2'.
void tst_Contacts::sortById()
{
    ContactBase central = loaded(QStringLiteral("0"));
    central.sort(ContactBase::Id, true);
    QStringList ids;
    for (int i = 0; i < central.rowCount(); ++i)
        ids.append(central.text(i, ContactBase::Id));
    QVERIFY(ids.indexOf(QStringLiteral("10")) >= 0);
    QVERIFY(ids.indexOf(QStringLiteral("10")) < ids.indexOf(QStringLiteral("2"))); // byte-wise, not by value
    // Repeats the sort over the UTF-8 bytes and requires the same order for the whole list, not
    // just for the one pair above.
    QStringList sorted = ids;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    QCOMPARE(ids, sorted);
}

// The second argument is true for ascending order. Descending puts "Zapas 1" ahead of "Zapas 0",
// the other added contact.
void tst_Contacts::sortByColumns()
{
    ContactBase central = loaded(QStringLiteral("0"));
    central.sort(ContactBase::Name, true);
    QCOMPARE(central.text(0, ContactBase::Name), QStringLiteral("Dąbrowski"));
    central.sort(ContactBase::Name, false);
    QCOMPARE(central.text(0, ContactBase::Name), QStringLiteral("Zapas 1"));
    central.sort(ContactBase::Group, true);
    QCOMPARE(central.text(0, ContactBase::Group), QString()); // no group first
    // From here the sort is made under a filter: two rows are left, and Kraków must be the first
    // of them by city.
    central.setFilter(QStringLiteral("dostawcy"));
    central.sort(ContactBase::City, true);
    QCOMPARE(central.rowCount(), 2);
    QCOMPARE(central.text(0, ContactBase::City), QStringLiteral("Kraków"));
}

// The list starts with the number as given, then the number with one and with two zeros in front,
// and last, if it began with zeros, the number without them. The order is part of what is
// compared. A short number such as 101 has no variant but itself.
void tst_Contacts::numberVariants_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("variants");
    QTest::newRow("short") << "101" << QStringList{"101"};
    QTest::newRow("8 digits") << "12345678" << QStringList{"12345678", "012345678", "0012345678"};
    QTest::newRow("10 digits with one zero")
        << "0226543210" << QStringList{"0226543210", "00226543210", "000226543210", "226543210"};
    // Both leading zeros go at once: the last variant is 601234567, and 0601234567 is not in the
    // list.
    QTest::newRow("11 digits with two zeros")
        << "00601234567" << QStringList{"00601234567", "000601234567", "0000601234567", "601234567"};
    QTest::newRow("9 digits") << "601234567" << QStringList{"601234567", "0601234567", "00601234567"};
}

void tst_Contacts::numberVariants()
{
    QFETCH(QString, number);
    QFETCH(QStringList, variants);
    QCOMPARE(ContactBase::numberVariants(number), variants);
}

// The rows go through the sources of a name: the own and the central base, the users' telephones,
// the fast-dial names, and at last the text for an unknown number.
void tst_Contacts::nameOfNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("usersOnly");
    QTest::addColumn<QString>("name");
    QTest::newRow("work phone in the central base") << "0226543210" << false << "Budimex Serwis Mazur Krzysztof";
    // Here a variant finds the contact: 00601234567 without its two zeros is 601234567, the form
    // in which the number is stored.
    QTest::newRow("stored without its zero") << "00601234567" << false << "Budimex Serwis Mazur Krzysztof";
    // The opposite case: one zero has to be put in front, which gives 0618887766.
    QTest::newRow("9 digits, stored with a zero") << "618887766" << false << "Transport Dąbrowski Dąbrowski Paweł";
    QTest::newRow("own base first") << "606789012" << false << "Kowalska Maria";
    QTest::newRow("a user's telephone") << "102" << false << "Nowak Anna";
    // The same number as in the first row. With users only, the contact bases are left out, and
    // the answer is an empty string, not the text for an unknown number.
    QTest::newRow("users only") << "0226543210" << true << "";
    QTest::newRow("fast-dial entry") << "999" << false << "Portiernia";
    QTest::newRow("unknown") << "123456" << false << "[nieznany]";
    QTest::newRow("too short") << "1" << false << "[nieznany]";
}

// Builds the chain of names by hand: two bases on the real database, one user with telephone 102,
// and a fast-dial list of one entry.
void tst_Contacts::nameOfNumber()
{
    QFETCH(QString, number);
    QFETCH(bool, usersOnly);
    QFETCH(QString, name);
    ContactBases bases;
    bases.setDatabase(DatabaseAddress::embedded(m_path));
    bases.setOwner(QStringLiteral("1"));
    QSignalSpy loads(&bases, &ContactBases::baseLoaded);
    InfoTree tree;
    CtiLink link(tree);
    std::vector<S_USER> users;
    UsersDirectory directory(users, link);
    S_USER anna;
    anna.userId = QStringLiteral("2");
    // The expected "Nowak Anna" is userName followed by userLastName, so the surname belongs in
    // the first of them here.
    anna.userName = QStringLiteral("Nowak");
    anna.userLastName = QStringLiteral("Anna");
    directory.take({anna}, {{QStringLiteral("2"), QStringLiteral("102"), QString()}});
    // Knows one number and gives an empty string for the rest, which means no name. NumberNames
    // gets only its address, so it is declared before names and outlives it.
    struct FastDial : NameLookup
    {
        QString nameOfNumber(const QString &n) const override
        {
            return n == QLatin1String("999") ? QStringLiteral("Portiernia") : QString();
        }
    } fastDial;
    NumberNames names(bases, directory);
    names.setFastDialNames(&fastDial);
    QCOMPARE(names.NameOfNumber(number, usersOnly), name);
    // One lookup may load the own and the central base, two loads at most; the spy was connected
    // before the lookup to see them.
    QVERIFY(loads.size() <= 2);
}

// Two contacts answer to one number: 501000000 has the variant 0501000000, which is a's home
// number, and it is b's phone as it stands. The place in the list decides, not how direct the
// match is.
void tst_Contacts::firstMatchInListOrderWins()
{
    ContactBase base;
    S_CONTACT a, b;
    a.id = QStringLiteral("1");
    a.name = QStringLiteral("Pierwszy");
    a.home = QStringLiteral("0501000000");
    b.id = QStringLiteral("2");
    b.name = QStringLiteral("Drugi");
    b.phone = QStringLiteral("501000000");
    base.reset({b, a}, {});
    // The number matches b directly and a through a variant: b comes first in the list.
    QCOMPARE(base.findByNumber(QStringLiteral("501000000"))->name, QStringLiteral("Drugi"));
    // Sorting by id puts a first, so the same search now gives the other contact. The number index
    // has to follow the new order.
    base.sort(ContactBase::Id, true);
    QCOMPARE(base.findByNumber(QStringLiteral("501000000"))->name, QStringLiteral("Pierwszy"));
}

// Follows one contact through append, update and remove; after each step the index must know its
// present number and no older one.
void tst_Contacts::indexFollowsChanges()
{
    ContactBase base;
    S_CONTACT c;
    c.id = QStringLiteral("7");
    c.name = QStringLiteral("Nowy");
    c.mobile = QStringLiteral("600100200");
    base.append(c);
    QVERIFY(base.findByNumber(QStringLiteral("600100200")));
    c.mobile = QStringLiteral("600100300");
    QVERIFY(base.update(c));
    // The contact is still there, but its earlier number must no longer lead to it.
    QVERIFY(!base.findByNumber(QStringLiteral("600100200")));
    QVERIFY(base.findByNumber(QStringLiteral("600100300")));
    base.setFilter(QStringLiteral("NOWY"));
    QCOMPARE(base.rowCount(), 1);
    // The filter is still set, so the shown rows have to lose the contact as well as the index.
    base.remove({QStringLiteral("7")});
    QVERIFY(!base.findByNumber(QStringLiteral("600100300")));
    QCOMPARE(base.rowCount(), 0);
}

// No widgets are used, so an application without a graphical part is enough.
QTEST_GUILESS_MAIN(tst_Contacts)
#include "tst_contacts.moc"
