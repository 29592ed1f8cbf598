// The compact form of a loaded base: the text buffer and its records, the
// search text a filter runs over, and the hashed index of numbers and ids.

#include "contacts/ContactBase.h"
#include "contacts/ContactKeyIndex.h"
#include "contacts/ContactSearchText.h"
#include "contacts/ContactStore.h"

#include <QtTest>

namespace {

// Makes a contact with just the fields a test needs; the group keeps the default of S_CONTACT, and
// without the last argument there is no mobile number.
S_CONTACT person(const QString &id, const QString &name, const QString &mobile = QString())
{
    S_CONTACT c;
    c.id = id;
    c.name = name;
    c.mobile = mobile;
    return c;
}

} // namespace

// Nothing is shared here: the class has no members, each test builds its own objects, and no
// database is opened. The store, the search text and the key index are tried by themselves, and
// the last test checks them at work together inside ContactBase.
class tst_ContactStore : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryFieldAsGiven();
    void cutsAnOverlongFieldAtACharacter();
    void editsAreCompacted();
    void reorderKeepsAndDrops();
    void searchFindsWholeMatchesOnly_data();
    void searchFindsWholeMatchesOnly();
    void searchFollowsEditsAndOrder();
    void keyIndexConfirmsCandidates();
    void groupNamesAreSearched();
};

// A record must come back as it went in, with its Polish letters, its empty field and its negative
// group number.
void tst_ContactStore::keepsEveryFieldAsGiven()
{
    S_CONTACT c;
    c.id = QStringLiteral("17");
    c.groupId = -3;
    c.company = QStringLiteral("Żółta Łódź sp. z o.o.");
    c.jobPosition = QStringLiteral("Kierowniczka");
    c.name = QStringLiteral("Wiśniewska");
    c.firstName = QStringLiteral("Małgorzata");
    c.phone = QStringLiteral("0221234567");
    c.mobile = QStringLiteral("601234567");
    c.mail = QStringLiteral("m@example.pl");
    c.www = QStringLiteral("http://example.pl/ę");
    c.address = QStringLiteral("ul. Świętokrzyska 1");
    c.city = QStringLiteral("Gdańsk");
    c.postcode = QStringLiteral("80-001");
    // home stays empty: an empty field between two filled ones.
    ContactStore store;
    // A first record, with an empty name, so that the full one does not start at the beginning of
    // the buffer and a wrong offset would show.
    store.append(person(QStringLiteral("1"), QString()));
    store.append(c);
    QCOMPARE(store.size(), 2);
    const S_CONTACT back = store.contact(1);
    QCOMPARE(back.id, c.id);
    QCOMPARE(back.groupId, c.groupId);
    QCOMPARE(back.company, c.company);
    QCOMPARE(back.name, c.name);
    QCOMPARE(back.firstName, c.firstName);
    QCOMPARE(back.home, QString());
    QCOMPARE(back.mobile, c.mobile);
    QCOMPARE(back.www, c.www);
    QCOMPARE(back.address, c.address);
    QCOMPARE(back.postcode, c.postcode);
    QCOMPARE(store.text(1, ContactStore::City), QStringLiteral("Gdańsk"));
    QCOMPARE(store.utf8(1, ContactStore::Phone), QByteArrayView("0221234567"));
    QCOMPARE(store.contact(0).name, QString());
}

void tst_ContactStore::cutsAnOverlongFieldAtACharacter()
{
    // "a" and then two-byte letters: byte 4000 falls inside a letter.
    const QString longName = QStringLiteral("a") + QString(2500, u'ł');
    ContactStore store;
    store.append(person(QStringLiteral("1"), longName, QStringLiteral("600")));
    const QString kept = store.text(0, ContactStore::Name);
    // The letters take bytes 1–2, 3–4 and so on up to 3999–4000, so a cut after 4000 bytes would
    // split the 2000th. What is kept is "a" and 1999 letters: 1 + 2 × 1999 = 3999 bytes, or 2000
    // characters.
    QCOMPARE(kept, longName.left(2000));
    QVERIFY(store.utf8(0, ContactStore::Name).size() <= ContactStore::kFieldLimit);
    // The fields after the cut one are whole.
    QCOMPARE(store.text(0, ContactStore::Mobile), QStringLiteral("600"));
}

// Replaces ten contacts 200 times each. If each new text were only added at the end, the buffer
// would grow with every edit; the factor 4 leaves room for old text that waits to be removed.
void tst_ContactStore::editsAreCompacted()
{
    ContactStore store;
    for (int i = 0; i < 10; ++i)
        store.append(person(QString::number(i), QStringLiteral("Osoba %1").arg(i)));
    const size_t before = store.bytesUsed();
    for (int edit = 0; edit < 2000; ++edit)
        store.replace(edit % 10, person(QString::number(edit % 10), QStringLiteral("Zmiana %1").arg(edit)));
    // The old text of edited contacts does not pile up.
    QVERIFY2(store.bytesUsed() < before * 4, qPrintable(QString::number(store.bytesUsed())));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(store.text(i, ContactStore::Id), QString::number(i));
        // The last edit of contact i has the number 1990 + i, for example 1993 for contact 3,
        // because 1993 % 10 = 3.
        QCOMPARE(store.text(i, ContactStore::Name), QStringLiteral("Zmiana %1").arg(1990 + i));
    }
}

void tst_ContactStore::reorderKeepsAndDrops()
{
    ContactStore store;
    for (int i = 0; i < 4; ++i)
        store.append(person(QString::number(i), QStringLiteral("N%1").arg(i)));
    // The list gives old positions in their new order. Position 2 is not in it, so that contact is
    // dropped and the size falls to 3.
    store.reorder({3, 1, 0});
    QCOMPARE(store.size(), 3);
    QCOMPARE(store.text(0, ContactStore::Name), QStringLiteral("N3"));
    QCOMPARE(store.text(1, ContactStore::Name), QStringLiteral("N1"));
    QCOMPARE(store.text(2, ContactStore::Id), QStringLiteral("0"));
}

// The expected numbers are positions in the order in which the test appends: 0 is Warszawa, 1 is
// Anna with Łódź, 2 is Kraków.
void tst_ContactStore::searchFindsWholeMatchesOnly_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("matches");
    QTest::newRow("letter in several") << QStringLiteral("a") << QList<int>{0, 1, 2};
    QTest::newRow("case blind, Polish letters") << QStringLiteral("łódź") << QList<int>{1};
    QTest::newRow("at the very end") << QStringLiteral("kraków") << QList<int>{2};
    QTest::newRow("absent") << QStringLiteral("poznań") << QList<int>{};
    // Text that would run from one contact into the next matches neither.
    QTest::newRow("across contacts") << QStringLiteral("wa") + QChar(ContactSearchText::kSeparator) +
                                            QStringLiteral("anna")
                                     << QList<int>{};
    // The separator is an ordinary character of the text, so a filter that contains it matches
    // from one field into the next within a contact.
    QTest::newRow("across fields of one")
        << QStringLiteral("anna") + QChar(ContactSearchText::kSeparator) + QStringLiteral("ł") << QList<int>{1};
}

// Checks two ways to the same answer: matching() searches all the texts, narrow() keeps in place
// those of the given positions that match. Started from all three, narrow() must leave exactly
// what matching() finds.
void tst_ContactStore::searchFindsWholeMatchesOnly()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, matches);
    const QChar separator(ContactSearchText::kSeparator);
    ContactSearchText text;
    text.append(QStringLiteral("Warszawa") + separator);
    text.append(QStringLiteral("Anna") + separator + QStringLiteral("Łódź") + separator);
    text.append(QStringLiteral("Kraków") + separator);
    // The filter has to be brought into this form first; matching(), narrow() and holds() take the
    // result, not the text as typed.
    const QByteArray searched = ContactSearchText::searchedForm(filter);
    const std::vector<int> found = text.matching(searched);
    QCOMPARE(QList<int>(found.begin(), found.end()), matches);
    std::vector<int> narrowed{0, 1, 2};
    text.narrow(narrowed, searched);
    QCOMPARE(QList<int>(narrowed.begin(), narrowed.end()), matches);
}

void tst_ContactStore::searchFollowsEditsAndOrder()
{
    ContactSearchText text;
    for (const char *name : {"Adam", "Beata", "Cezary"})
        text.append(QString::fromLatin1(name));
    // The new text is longer than "Adam", so the entries after it must still be found at their own
    // positions.
    text.replace(0, QStringLiteral("Zbigniew Długi"));
    const QByteArray e = ContactSearchText::searchedForm(QStringLiteral("e"));
    // "Adam" has no e and "Zbigniew Długi" has one, so position 0 in the result proves that the
    // new text is searched.
    QCOMPARE(text.matching(e), (std::vector<int>{0, 1, 2}));
    QCOMPARE(text.matching(ContactSearchText::searchedForm(QStringLiteral("adam"))), std::vector<int>{});
    // Cezary moves to 0 and Zbigniew to 1, while Beata at old position 1 is dropped.
    text.reorder({2, 0});
    QCOMPARE(text.size(), 2);
    QVERIFY(text.holds(0, ContactSearchText::searchedForm(QStringLiteral("cez"))));
    QVERIFY(text.holds(1, ContactSearchText::searchedForm(QStringLiteral("długi"))));
    QVERIFY(!text.holds(1, ContactSearchText::searchedForm(QStringLiteral("beata"))));
}

// One key may belong to several positions, and they are added out of order on purpose: first()
// gives the lowest one that the caller confirms, not the one added first.
void tst_ContactStore::keyIndexConfirmsCandidates()
{
    ContactKeyIndex index;
    index.add("600", 4);
    index.add("600", 1);
    index.add("700", 2);
    index.add("600", 9);
    // Enough keys to grow the table several times over.
    for (int i = 0; i < 1000; ++i)
        index.add(QByteArray::number(10000 + i), 100 + i);
    // The key 10999 was added with i = 999, so its position is 100 + 999 = 1099. Finding it shows
    // that entries survive the growth of the table.
    QCOMPARE(index.first("10999", [](int, QByteArrayView) { return true; }), 1099);
    const auto anyHolder = [](int, QByteArrayView) { return true; };
    QCOMPARE(index.first("600", anyHolder), 1);
    // An unknown key gives -1 although the callback would accept any candidate.
    QCOMPARE(index.first("800", anyHolder), -1);
    // A candidate the contact does not confirm (a shared hash, a stale entry) is passed over.
    const auto notOne = [](int position, QByteArrayView) { return position != 1; };
    QCOMPARE(index.first("600", notOne), 4);
    const auto onlyNine = [](int position, QByteArrayView) { return position == 9; };
    // Both lower positions, 1 and 4, are turned down, so the search has to go on past more than
    // one candidate.
    QCOMPARE(index.first("600", onlyNine), 9);
}

// The filter is not set again after the renaming or the removal of the group: rowCount() falls to
// 0 because the base updates the shown rows itself.
void tst_ContactStore::groupNamesAreSearched()
{
    ContactBase base;
    S_CONTACT inGroup = person(QStringLiteral("1"), QStringLiteral("Kowal"));
    inGroup.groupId = 5;
    base.reset({inGroup, person(QStringLiteral("2"), QStringLiteral("Nowak"))}, {{5, QStringLiteral("Hurtownie")}});
    base.setFilter(QStringLiteral("hurt"));
    QCOMPARE(base.rowCount(), 1);
    // A renamed group is searched by its new name only.
    base.addGroup(5, QStringLiteral("Sklepy"));
    QCOMPARE(base.rowCount(), 0);
    base.setFilter(QStringLiteral("sklep"));
    QCOMPARE(base.rowCount(), 1);
    QCOMPARE(base.text(0, ContactBase::Group), QStringLiteral("Sklepy"));
    // The contact stays in the base but no longer has a group name that the filter could match,
    // and the name now gives the id -1.
    base.removeGroup(5);
    QCOMPARE(base.rowCount(), 0);
    QCOMPARE(base.groupId(QStringLiteral("Sklepy")), -1);
}

// Only strings and containers are tested, so no graphical application is needed.
QTEST_GUILESS_MAIN(tst_ContactStore)
#include "tst_contactstore.moc"
