// The contact form on a real embedded database, driven like a user would.

#include "contacts/ContactActions.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBaseLoader.h"
#include "contacts/TAddAForm.h"
#include "contacts/TfrmFindPhone.h"
#include "db/DbReconnectGate.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The tests share one database file and it is not emptied between them: init() resets only the
// gate and the recorded boxes. What one test saves, such as the contact added for owner 4 or the
// changed city in the central base, is there for those that run later, so checks on the total
// number of stored contacts would depend on the order.
class tst_ContactForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addsAContactWithANewGroup();
    void refusesOnlyANote();
    void editShowsTheContactAndItsNote();
    void viewModeCannotSave();
    void numberFieldsTakeDiallingCharactersOnly();
    void findPhoneFindsTheUser();

private:
    // The address ContactActions works with, spelled out in four strings. The loads use
    // DatabaseAddress::embedded() instead; both must name m_path, or the form would save into
    // another database than the one read.
    DatabaseAddress database() const { return {QStringLiteral("0"), m_path, QStringLiteral("0"), QStringLiteral("0")}; }
    QTemporaryDir m_dir;
    QString m_path;
    RecordingMessageBoxes m_boxes;
};

void tst_ContactForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("form.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_ContactForm::init()
{
    DbReconnectGate::instance().reset();
    m_boxes.boxes.clear();
}

// Fills in the form, saves and looks the contact up by its number. The group did not exist before,
// so the save has to create it and give its id to the contact.
void tst_ContactForm::addsAContactWithANewGroup()
{
    ContactBase own(QStringLiteral("4"));
    ContactBaseLoader::load(own, DatabaseAddress::embedded(m_path));
    ContactActions actions(database());
    // The form is not deleted by the test: it closes and deletes itself once accepted, and the
    // QPointer shows it by turning null.
    QPointer<TAddAForm> form = new TAddAForm(own, actions, TAddAForm::Mode::Add);
    form->prefillNumber(QStringLiteral("0221112233"));
    form->show();
    form->field(QStringLiteral("edNazwisko"))->setText(QStringLiteral("Zając")); // keyClicks types ASCII only
    QTest::keyClicks(form->field(QStringLiteral("edImie")), QStringLiteral("Ewa"));
    form->groupBox()->setCurrentIndex(1); // <nowa grupa>
    QVERIFY(form->newGroupName()->isVisible());
    QTest::keyClicks(form->newGroupName(), QStringLiteral("Znajomi"));
    form->note()->setPlainText(QStringLiteral("Zna się na centralach"));
    QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
    QTRY_VERIFY(form.isNull()); // accepted and closed
    const std::optional<S_CONTACT> saved = own.findByNumber(QStringLiteral("0221112233"));
    // Stops the test when nothing was found; the lines below read the optional and need a value in
    // it.
    QVERIFY(saved);
    QCOMPARE(saved->name, QStringLiteral("Zając"));
    QCOMPARE(own.groupName(saved->groupId), QStringLiteral("Znajomi"));
    // The note is asked from ContactActions by contact id, not read from the contact.
    QCOMPARE(actions.note(saved->id), QStringLiteral("Zna się na centralach"));
    QVERIFY(m_boxes.boxes.isEmpty());
}

// The click handler is called directly because its result tells whether the form was accepted. The
// base is not loaded here, so it starts empty and must stay so after the refusal.
void tst_ContactForm::refusesOnlyANote()
{
    ContactBase own(QStringLiteral("4"));
    ContactActions actions(database());
    TAddAForm form(own, actions, TAddAForm::Mode::Add);
    form.note()->setPlainText(QStringLiteral("tylko notatka"));
    QVERIFY(!form.AkceptBtn1Click());
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.first().text, QStringLiteral("Wypełnij przynajmniej jedno z pól nie licząc notatki."));
    QVERIFY(own.contactList().empty());
}

// setContact() fills the fields, the group and the note; accepting then has to change the contact
// in the base in memory too, not only in the database.
void tst_ContactForm::editShowsTheContactAndItsNote()
{
    ContactBase central(QStringLiteral("0"));
    ContactBaseLoader::load(central, DatabaseAddress::embedded(m_path));
    ContactActions actions(database());
    // Takes the value without a check, so the fixture must hold a central contact with this
    // number.
    const S_CONTACT contact = *central.findByNumber(QStringLiteral("0618887766"));
    TAddAForm form(central, actions, TAddAForm::Mode::Edit);
    form.setContact(contact);
    QCOMPARE(form.windowTitle(), QStringLiteral("Edytuj kontakt"));
    QCOMPARE(form.field(QStringLiteral("edNazwisko"))->text(), QStringLiteral("Dąbrowski"));
    QCOMPARE(form.note()->toPlainText(), QStringLiteral("Zamawia co miesiąc."));
    QCOMPARE(form.groupBox()->currentText(), QStringLiteral("Klienci"));
    // The form is not shown in this test, so isVisible() would be false for the button in any
    // case. isHidden() tells whether the button itself was hidden.
    QVERIFY(!form.removeGroupButton()->isHidden());
    form.field(QStringLiteral("edMiasto"))->setText(QStringLiteral("Gniezno"));
    QVERIFY(form.AkceptBtn1Click());
    QCOMPARE(central.contactList()[size_t(central.indexOfId(contact.id))].city, QStringLiteral("Gniezno"));
}

// View mode leaves no way to save: the accept button is hidden, the group box disabled and the
// name field read-only.
void tst_ContactForm::viewModeCannotSave()
{
    ContactBase central(QStringLiteral("0"));
    ContactBaseLoader::load(central, DatabaseAddress::embedded(m_path));
    ContactActions actions(database());
    TAddAForm form(central, actions, TAddAForm::Mode::View);
    form.setContact(central.contactList().front());
    QCOMPARE(form.windowTitle(), QStringLiteral("Podgląd rekordu bazy"));
    QVERIFY(form.acceptButton()->isHidden());
    QVERIFY(!form.groupBox()->isEnabled());
    QVERIFY(form.field(QStringLiteral("edNazwisko"))->isReadOnly());
}

void tst_ContactForm::numberFieldsTakeDiallingCharactersOnly()
{
    ContactBase own(QStringLiteral("4"));
    ContactActions actions(database());
    TAddAForm form(own, actions, TAddAForm::Mode::Add);
    QLineEdit *phone = form.field(QStringLiteral("edTelPraca"));
    // Only the letter a is dropped. The plus, the space, the star, the hash, the comma and the p
    // stay, so the filter is wider than digits but does not take every letter.
    QTest::keyClicks(phone, QStringLiteral("+48 60a1*#,p"));
    QCOMPARE(phone->text(), QStringLiteral("+48 601*#,p"));
    QCOMPARE(phone->maxLength(), 30);
    QCOMPARE(form.field(QStringLiteral("edKod"))->maxLength(), 10);
}

void tst_ContactForm::findPhoneFindsTheUser()
{
    // The window gets a function that returns the address, not the address itself.
    TfrmFindPhone find([this] { return DatabaseAddress::embedded(m_path); });
    QSignalSpy found(&find, &TfrmFindPhone::userFound);
    QTest::keyClicks(find.extension(), QStringLiteral("201"));
    QTest::keyClick(find.extension(), Qt::Key_Return);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().first().toString(), QStringLiteral("1"));
    find.extension()->setText(QStringLiteral("999"));
    // An unknown extension and an empty one both give an empty id and emit nothing; the count
    // checked below is still 1 from the first search.
    QCOMPARE(find.search(), QString());
    find.extension()->clear();
    QCOMPARE(find.search(), QString());
    QCOMPARE(found.count(), 1);
    QCOMPARE(find.extension()->maxLength(), 6);
}

QTEST_MAIN(tst_ContactForm)
#include "tst_contactform.moc"
