// The phone book: its rows, filter and sort, and the window.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBases.h"
#include "contacts/PhoneBook.h"
#include "contacts/TfrmPhoneBook.h"

#include "foundation/InfoTree.h"
#include "link/CtiLink.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

// Checks the phone book from the inside out: first the row lists that PhoneBook builds from a
// contact base or from users' telephones, then the TfrmPhoneBook window that shows them. The tests
// on contacts share m_base, which init refills before each test and each data row. The window test
// copies those contacts into its own ContactBases and follows them through page changes, a reload,
// the filter, a dial request and the timed hide.
class tst_PhoneBook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oneRowPerNumber();
    void filterOnNamesCompanyAndNumber_data();
    void filterOnNamesCompanyAndNumber();
    void usersPage();
    void windowDialsAndHidesItself();

private:
    ContactBase m_base;
};

// Mazur has two numbers and Łukasik one, so the unfiltered book has three rows; the row counts
// below rest on this.
void tst_PhoneBook::init()
{
    S_CONTACT a, b;
    a.id = QStringLiteral("1");
    a.name = QStringLiteral("Mazur");
    a.firstName = QStringLiteral("Krzysztof");
    a.company = QStringLiteral("Budimex");
    a.phone = QStringLiteral("0226543210");
    a.mobile = QStringLiteral("601234567");
    b.id = QStringLiteral("2");
    b.name = QStringLiteral("Łukasik");
    b.firstName = QStringLiteral("Ewa");
    b.home = QStringLiteral("0124445566");
    m_base.reset({a, b}, {});
    m_base.setLoaded(true);
}

void tst_PhoneBook::oneRowPerNumber()
{
    std::vector<S_PHONE> rows = PhoneBook::fromBase(m_base, QString());
    QCOMPARE(rows.size(), size_t(3));
    QCOMPARE(rows[0].number, QStringLiteral("0226543210"));
    QCOMPARE(rows[1].number, QStringLiteral("601234567"));
    QCOMPARE(rows[2].name, QStringLiteral("Łukasik"));
    // Ascending text order: 0124445566 comes before 0226543210 and 601234567, so Łukasik's row
    // moves from index 2 to 0.
    PhoneBook::sort(rows, PhoneBook::Number, true);
    QCOMPARE(rows[0].number, QStringLiteral("0124445566"));
}

void tst_PhoneBook::filterOnNamesCompanyAndNumber_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    // A hit on a name or company keeps all of the contact's numbers, as BUDI does with two, while
    // 6012 matches one number and keeps that row alone.
    QTest::newRow("surname, case-blind") << "łuka" << 1;
    QTest::newRow("company keeps every number") << "BUDI" << 2;
    QTest::newRow("one number") << "6012" << 1;
    QTest::newRow("first name") << "ewa" << 1;
    QTest::newRow("nothing") << "xyz" << 0;
}

void tst_PhoneBook::filterOnNamesCompanyAndNumber()
{
    QFETCH(QString, filter);
    QFETCH(int, rows);
    QCOMPARE(int(PhoneBook::fromBase(m_base, filter).size()), rows);
}

void tst_PhoneBook::usersPage()
{
    const std::vector<PhoneBook::UserPhone> phones{
        {QStringLiteral("1"), QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("101")},
        {QStringLiteral("2"), QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("102")}};
    QCOMPARE(PhoneBook::fromUsers(phones, QStringLiteral("ann")).size(), size_t(1));
    QCOMPARE(PhoneBook::fromUsers(phones, QStringLiteral("10")).size(), size_t(0)); // names only
    QCOMPARE(PhoneBook::fromUsers(phones, QString()).size(), size_t(2));
}

void tst_PhoneBook::windowDialsAndHidesItself()
{
    ContactBases bases;
    bases.own().reset(m_base.contactList(), {});
    bases.own().setLoaded(true);
    InfoTree tree;
    CtiLink link(tree);
    std::vector<S_USER> records;
    UsersDirectory users(records, link);
    S_USER jan;
    jan.userId = QStringLiteral("1");
    jan.userName = QStringLiteral("Kowalski");
    jan.userLastName = QStringLiteral("Jan");
    users.take({jan}, {{QStringLiteral("1"), QStringLiteral("101"), QString()}});
    // Without a login the central base cannot be read: the page tries once.
    QSignalSpy failedLoads(&bases, &ContactBases::loadFailed);

    // Locals are destroyed in reverse order, so the window goes before the bases and users it was
    // built on.
    TfrmPhoneBook book(bases, users);
    book.setPage(TfrmPhoneBook::OwnBase);
    QCOMPARE(book.list()->rowCount(), 3);
    QCOMPARE(book.list()->columnWidth(PhoneBook::Company), 70);
    book.setPage(TfrmPhoneBook::Users);
    QCOMPARE(book.list()->rowCount(), 1);
    QCOMPARE(book.list()->columnWidth(PhoneBook::Company), 0);
    book.setPage(TfrmPhoneBook::CentralBase);
    QCOMPARE(failedLoads.count(), 1);
    QCOMPARE(book.list()->rowCount(), 0);

    // A base read again refreshes the page showing it.
    bases.own().reset({m_base.contactList().front()}, {});
    // No notification is sent here: changing the page is enough to read the shortened base, whose
    // one contact has two numbers.
    bases.own().setLoaded(true);
    book.setPage(TfrmPhoneBook::OwnBase);
    QCOMPARE(book.list()->rowCount(), 2);
    bases.own().reset(m_base.contactList(), {});
    bases.own().setLoaded(true);
    // The page stays as it is this time, so the third row can come from the notification alone.
    bases.notifyChanged(&bases.own());
    QCOMPARE(book.list()->rowCount(), 3);

    book.setPage(TfrmPhoneBook::OwnBase);
    book.filter()->setText(QStringLiteral("mazur"));
    QCOMPARE(book.list()->rowCount(), 2);
    QSignalSpy dial(&book, &TfrmPhoneBook::dialRequested);
    // Emitting the table's own signal stands for the mouse. Row 1 of the filtered list is Mazur's
    // mobile, and the name is sent with the first name in front.
    emit book.list()->cellDoubleClicked(1, 0);
    QCOMPARE(dial.count(), 1);
    QCOMPARE(dial.first().at(0).toString(), QStringLiteral("601234567"));
    QCOMPARE(dial.first().at(1).toString(), QStringLiteral("Krzysztof Mazur"));

    book.setAutoHide(1);
    book.show();
    QVERIFY(book.isVisible());
    // The hide needs a running event loop, which this macro keeps turning for up to 3 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!book.isVisible(), 3000);
}

QTEST_MAIN(tst_PhoneBook)
#include "tst_phonebook.moc"
