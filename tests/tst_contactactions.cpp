// Saving, deleting and copying contacts against a real embedded database.

#include "contacts/ContactActions.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBaseLoader.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "support/FirebirdFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs ContactActions against one embedded Firebird file and checks three things after an
// operation: the returned text or count, the in-memory ContactBase, and the rows in the tables.
// The database is created once, before the first test, and is not rebuilt between tests, so rows
// written by one test stay for those after it. Tests therefore work on different owners or compare
// counts taken before and after. Owner "0" serves as the central base, the other numbers as users'
// own bases.
class tst_ContactActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void onlyANoteIsRefused();
    void addWithANewGroup();
    void duplicateGroupIsRefused();
    void editKeepsTheOwner();
    void failedDeleteKeepsItsRow();
    void emptyingAnOwnBase();
    void copyCreatesTheGroupAndKeepsTheNote();

private:
    ContactBase loaded(const QString &owner);
    int count(const QString &sql);

    // Declared before m_actions so that it is destroyed after it; the directory with the database
    // file is removed only once the actions object is gone.
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<ContactActions> m_actions;
};

void tst_ContactActions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("actions.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A contact the database refuses to delete.
    SessionDB db(DatabaseAddress::embedded(m_path));
    // The exception must exist before the trigger that raises it can be created.
    QCOMPARE(db.ExecSQL(QStringLiteral("CREATE EXCEPTION Zablokowany 'rekord zablokowany'")), 0);
    QCOMPARE(db.ExecSQL(QStringLiteral("CREATE TRIGGER ContactPriv_Lock FOR ContactPriv BEFORE DELETE AS BEGIN "
                                       "IF (OLD.name = 'Zablokowany') THEN EXCEPTION Zablokowany; END")),
             0);
    m_actions = std::make_unique<ContactActions>(DatabaseAddress::embedded(m_path));
}

void tst_ContactActions::init()
{
    // The gate is a shared instance, so its state would otherwise carry over from one test to the
    // next.
    DbReconnectGate::instance().reset();
}

// Reads the base from the database on each call, so the result includes what earlier tests saved.
ContactBase tst_ContactActions::loaded(const QString &owner)
{
    ContactBase base(owner);
    ContactBaseLoader::load(base, DatabaseAddress::embedded(m_path));
    return base;
}

// Returns the first value of the result as a number, so it serves for any single-integer query,
// not just COUNT. With no row, value(0) gives an empty string and the result is 0.
int tst_ContactActions::count(const QString &sql)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList values;
    db.SetStringList(&values);
    db.ExecSQL(sql);
    return values.value(0).toInt();
}

void tst_ContactActions::onlyANoteIsRefused()
{
    ContactBase own = loaded(QStringLiteral("3"));
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM ContactPriv"));
    S_CONTACT contact;
    // A name of spaces only counts as blank, which leaves the note as the sole content.
    contact.name = QStringLiteral("   ");
    QCOMPARE(m_actions->save(own, contact, QStringLiteral("tylko notatka"), {}, false),
             QStringLiteral("Wypełnij przynajmniej jedno z pól nie licząc notatki."));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactPriv")), before);
}

void tst_ContactActions::addWithANewGroup()
{
    ContactBase central = loaded(QStringLiteral("0"));
    // Both spies must be attached before save, since a spy records only signals emitted after its
    // creation.
    QSignalSpy added(m_actions.get(), &ContactActions::centralContactAdded);
    QSignalSpy group(m_actions.get(), &ContactActions::centralGroupAdded);
    S_CONTACT contact;
    contact.name = QStringLiteral("  Wróbel ");
    contact.phone = QStringLiteral("0221234567");
    ContactActions::GroupChoice choice{ContactActions::GroupChoice::New, QStringLiteral("Serwisanci")};
    QCOMPARE(m_actions->save(central, contact, QStringLiteral("Notatka O'Neila"), choice, false), QString());
    QCOMPARE(group.count(), 1);
    QCOMPARE(added.count(), 1);
    // The lookup uses the same base object without reloading, so save must have updated memory as
    // well as the database.
    const std::optional<S_CONTACT> saved = central.findByNumber(QStringLiteral("0221234567"));
    QVERIFY(saved);
    QCOMPARE(saved->name, QStringLiteral("Wróbel")); // trimmed, as entered
    QCOMPARE(central.groupName(saved->groupId), QStringLiteral("Serwisanci"));
    // The apostrophe would end an SQL string literal early if it were not escaped or bound.
    QCOMPARE(m_actions->note(saved->id), QStringLiteral("Notatka O'Neila"));
}

void tst_ContactActions::duplicateGroupIsRefused()
{
    ContactBase central = loaded(QStringLiteral("0"));
    const int groups = count(QStringLiteral("SELECT COUNT(*) FROM ContactGroups"));
    S_CONTACT contact;
    contact.name = QStringLiteral("Ktoś");
    // The surrounding spaces must not hide the clash: " Klienci " is trimmed and matches the
    // existing "Klienci".
    ContactActions::GroupChoice choice{ContactActions::GroupChoice::New, QStringLiteral(" Klienci ")};
    QCOMPARE(m_actions->save(central, contact, QString(), choice, false),
             QStringLiteral("Grupa o podanej nazwie już istnieje."));
    choice.name = QStringLiteral("  ");
    QCOMPARE(m_actions->save(central, contact, QString(), choice, false),
             QStringLiteral("Wypełnij pole z nazwą grupy lub zmień grupę na już istniejącą."));
    // One check covers both refusals: neither the duplicate nor the blank name may leave a group
    // row behind.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactGroups")), groups);
}

void tst_ContactActions::editKeepsTheOwner()
{
    ContactBase own = loaded(QStringLiteral("1"));
    // front() needs at least one contact for owner 1 in the fixture data.
    S_CONTACT contact = own.contactList().front();
    contact.city = QStringLiteral("Gdynia");
    ContactActions::GroupChoice choice{ContactActions::GroupChoice::Existing, QStringLiteral("Rodzina")};
    QCOMPARE(m_actions->save(own, contact, QString(), choice, true), QString());
    QCOMPARE(own.contactList()[size_t(own.indexOfId(contact.id))].city, QStringLiteral("Gdynia"));
    // Reads the owner's id rather than a row count; it must still be 1 after the edit.
    QCOMPARE(count(QStringLiteral("SELECT CTIusers_nuserid FROM ContactPriv WHERE idContactPriv = %1").arg(contact.id)),
             1);
}

void tst_ContactActions::failedDeleteKeepsItsRow()
{
    ContactBase own = loaded(QStringLiteral("6"));
    QStringList ids;
    // The middle name is the one the trigger refuses, so a deletable contact stands on each side
    // of it.
    for (const char *name : {"Pierwszy", "Zablokowany", "Trzeci"}) {
        S_CONTACT contact;
        contact.name = QString::fromUtf8(name);
        QCOMPARE(m_actions->save(own, contact, QString(), {}, false), QString());
        // Relies on save appending the new contact, with its database id, at the end of the list.
        ids.append(own.contactList().back().id);
    }
    // Of three ids, two are deleted and one is refused, giving 1. "Trzeci" must go too, so a
    // refusal may not stop the loop or undo the other deletions.
    QCOMPARE(m_actions->remove(own, ids), 1);
    QCOMPARE(int(own.contactList().size()), 1);
    QCOMPARE(own.contactList().front().name, QStringLiteral("Zablokowany"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactPriv WHERE CTIusers_nuserid = 6")), 1);
}

void tst_ContactActions::emptyingAnOwnBase()
{
    ContactBase own = loaded(QStringLiteral("2"));
    // Without this check, an owner with no contacts would pass the test trivially.
    QVERIFY(!own.contactList().empty());
    QCOMPARE(m_actions->removeAll(own), QString());
    QVERIFY(own.contactList().empty());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactPriv WHERE CTIusers_nuserid = 2")), 0);
    ContactBase central = loaded(QStringLiteral("0"));
    QVERIFY(!m_actions->removeAll(central).isEmpty()); // never the central base
}

void tst_ContactActions::copyCreatesTheGroupAndKeepsTheNote()
{
    ContactBase central = loaded(QStringLiteral("0"));
    ContactBase own = loaded(QStringLiteral("7"));
    const std::optional<S_CONTACT> source = central.findByNumber(QStringLiteral("0618887766"));
    QVERIFY(source);
    QList<int> progress;
    // One id is copied, so the callback runs once with done equal to 1.
    QCOMPARE(m_actions->copy(central, own, {source->id}, [&](int done, int) { progress.append(done); }), QString());
    QCOMPARE(progress, QList<int>{1});
    const std::optional<S_CONTACT> copied = own.findByNumber(QStringLiteral("0618887766"));
    QVERIFY(copied);
    QVERIFY(copied->id != source->id);
    // Groups are compared by name, because the copy belongs to a group created for owner 7 and not
    // to the central one.
    QCOMPARE(own.groupName(copied->groupId), QStringLiteral("Klienci"));
    QCOMPARE(m_actions->note(copied->id), QStringLiteral("Zamawia co miesiąc."));
    // The group was created for the own base's owner.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactGroups WHERE nUserId = 7")), 1);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_ContactActions)
#include "tst_contactactions.moc"
