// The contact file windows, driven as a user would, on a real embedded database:
// the export window's field lists and file, the import window's mapping, its
// refusals and a whole import with its progress window; the own tab's buttons.

#include "contacts/ContactBases.h"
#include "contacts/ContactImport.h"
#include "contacts/ContactListModel.h"
#include "contacts/ContactTab.h"
#include "contacts/TExportuj.h"
#include "contacts/TImport_kont.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/Cp1250.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The one user id behind the contact bases built here. init() deletes this user's private
// contacts, so a test that used another id would keep its rows from one test to the next.
const QString kOwner = QStringLiteral("6");

QStringList texts(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

QStringList column(const QTreeWidget *tree, int index)
{
    QStringList cells;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        cells.append(tree->topLevelItem(row)->text(index));
    return cells;
}

} // namespace

// Qt Test calls initTestCase() once and init() before each test function and each data row. The
// temporary directory and the database file live for the whole run, while the recorded message
// boxes and the private contacts of kOwner are cleared each time. That is why the tests can ask
// for exactly one box, or for exactly 300 contacts after an import.
class tst_ContactFileWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exportListsTheFields();
    void exportWritesTheChosenFields();
    void cancelledExportWritesNothing();
    void exportWithoutAListCloses();
    void importMapsTheColumns();
    void fieldChooser_data();
    void fieldChooser();
    void importRefusesABrokenFile_data();
    void importRefusesABrokenFile();
    void importRunsWithItsProgressWindow();
    void importNeedsTheDatabase();
    void ownTabOffersBothFiles();

private:
    void fillOwnBase(ContactBase &own);

    QTemporaryDir m_dir;
    QString m_path;
    RecordingMessageBoxes m_boxes;
};

// Builds the database that the later tests open by m_path. A check that fails in initTestCase()
// makes Qt Test skip the test functions, so none of them runs against a half-made file.
void tst_ContactFileWindows::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before any window or Klient exists, so code that reads the variable is led into the
    // temporary directory, which is removed together with m_dir.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("windows.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The gate is reached through instance() and so outlives a single test; without the reset its
// state would carry over into the next one. Status 0 from the DELETE is required too, because
// leftover contacts would spoil the exact counts.
void tst_ContactFileWindows::init()
{
    DbReconnectGate::instance().reset();
    m_boxes.boxes.clear();
    SessionDB db(DatabaseAddress::embedded(m_path));
    QCOMPARE(db.ExecSQL(QStringLiteral("DELETE FROM ContactPriv WHERE CTIusers_nuserid = %1").arg(kOwner)), 0);
}

// Fills the base in memory only; nothing is written to the database. The exact bytes expected by
// exportWritesTheChosenFields() depend on these two contacts and on their order, so change both
// places together.
void tst_ContactFileWindows::fillOwnBase(ContactBase &own)
{
    S_CONTACT a;
    a.id = QStringLiteral("1");
    a.name = QStringLiteral("Źdźbło");
    a.firstName = QStringLiteral("Łucja");
    a.phone = QStringLiteral("0221234567");
    S_CONTACT b;
    b.id = QStringLiteral("2");
    // The semicolon is also the export's separator, and this contact has no phone. Together they
    // cover a separator inside a value and an empty value in the written file.
    b.name = QStringLiteral("Nowak;Kowal");
    own.append(a);
    own.append(b);
}

// Walks the two lists by mouse. The positions used here (0 Grupa, 3 Nazwisko, 11 Miasto) follow
// the order of the field list, so a field inserted near its top shifts them.
void tst_ContactFileWindows::exportListsTheFields()
{
    ContactBase own(kOwner);
    ContactListModel list(own, true);
    TExportuj window;
    window.setSource(&list);
    window.show();
    QCOMPARE(texts(window.fields()).size(), 13);
    QCOMPARE(window.fields()->item(0)->text(), QStringLiteral("Grupa"));
    QCOMPARE(window.fields()->currentRow(), 0);
    QCOMPARE(window.separator()->text(), QStringLiteral(";"));
    QVERIFY(window.isVisible());

    // No row is selected first: row 0 is current as soon as the window is shown, so this click
    // adds "Grupa".
    QTest::mouseClick(window.addButton(), Qt::LeftButton);
    window.fields()->setCurrentRow(3);
    QTest::mouseClick(window.addButton(), Qt::LeftButton);
    QCOMPARE(texts(window.chosen()), (QStringList{QStringLiteral("Grupa"), QStringLiteral("Nazwisko")}));
    // A double-click on a field adds it too.
    QListWidgetItem *city = window.fields()->item(11);
    // visualItemRect() is given in viewport coordinates, and a row scrolled out of view lies
    // outside them. Without the scrolling, the clicks at the centre of the rectangle could miss
    // the item.
    window.fields()->scrollToItem(city);
    const QRect cityRect = window.fields()->visualItemRect(city);
    window.fields()->setCurrentItem(city);
    QTest::mouseClick(window.fields()->viewport(), Qt::LeftButton, {}, cityRect.center());
    QTest::mouseDClick(window.fields()->viewport(), Qt::LeftButton, {}, cityRect.center());
    QCOMPARE(texts(window.chosen()).last(), QStringLiteral("Miasto"));
    // "Usuń" takes the selected one away; the left list keeps every field.
    window.chosen()->setCurrentRow(0);
    QTest::mouseClick(window.removeButton(), Qt::LeftButton);
    QCOMPARE(texts(window.chosen()), (QStringList{QStringLiteral("Nazwisko"), QStringLiteral("Miasto")}));
    QTest::mouseClick(window.addAllButton(), Qt::LeftButton);
    // The two fields already chosen stay, and all 13 are appended behind them: 2 + 13 = 15.
    // Nazwisko and Miasto are now in the list twice, so a field may be chosen more than once.
    QCOMPARE(texts(window.chosen()).size(), 15);
    // mid(2) skips the two earlier choices; what is left must be the whole left list in its own
    // order.
    QCOMPARE(texts(window.chosen()).mid(2), texts(window.fields()));
}

// Runs an export from the button click to the bytes in the file, then to the message and the
// closing of the window.
void tst_ContactFileWindows::exportWritesTheChosenFields()
{
    ContactBase own(kOwner);
    fillOwnBase(own);
    ContactListModel list(own, true);
    // The window deletes itself on closing, so it must be on the heap; a local object would be
    // destroyed a second time at the end of the scope. The QPointer turns null on deletion, which
    // the last check waits for.
    QPointer<TExportuj> window = new TExportuj;
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QString path = m_dir.filePath(QStringLiteral("out.csv"));
    QString offered;
    // Stands in for the file dialog, which would block the test. It records the suggested name and
    // returns the path; both locals are captured by reference and have to exist when the export
    // button is clicked.
    window->chooseFile = [&](const QString &defaultName) {
        offered = defaultName;
        return QString(path);
    };
    window->setSource(&list);
    window->show();
    window->fields()->setCurrentRow(3); // Nazwisko
    QTest::mouseClick(window->addButton(), Qt::LeftButton);
    window->fields()->setCurrentRow(5); // Tel. praca
    QTest::mouseClick(window->addButton(), Qt::LeftButton);
    QTest::mouseClick(window->exportButton(), Qt::LeftButton);
    QCOMPARE(offered, QStringLiteral("eksport_kontakty_cti.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared as bytes, so the encoding counts as well as the text. Each value is followed by a
    // separator, the last one too, and lines end in CR LF. "Nowak;Kowal" comes out as "Nowak
    // Kowal", and its empty phone leaves two separators in a row.
    QCOMPARE(file.readAll(), Cp1250::encode(QStringLiteral("Nazwisko;Tel. praca;\r\nŹdźbło;0221234567;\r\n"
                                                           "Nowak Kowal;;\r\n")));
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.first().title, QStringLiteral("Ostrel"));
    QCOMPARE(m_boxes.boxes.first().text, QStringLiteral("Kontakty zostały wyeksportowane"));
    QCOMPARE(m_boxes.boxes.first().icon, MessageBoxService::Icon::Information);
    // The deletion needs the event loop to run, so the check polls instead of looking once.
    QTRY_VERIFY(window.isNull());
}

// An empty path from chooseFile means that the user cancelled. The export then returns false,
// shows no message and leaves the window open with its choice.
void tst_ContactFileWindows::cancelledExportWritesNothing()
{
    ContactBase own(kOwner);
    fillOwnBase(own);
    ContactListModel list(own, true);
    TExportuj window;
    window.chooseFile = [](const QString &) { return QString(); };
    window.setSource(&list);
    window.show();
    QTest::mouseClick(window.addAllButton(), Qt::LeftButton);
    QVERIFY(!window.exportNow());
    QVERIFY(m_boxes.boxes.isEmpty());
    QVERIFY(window.isVisible());
}

// setSource() is not called, so there is nothing to export. The check polls because the window may
// close only after show() has returned.
void tst_ContactFileWindows::exportWithoutAListCloses()
{
    TExportuj window;
    window.show();
    QTRY_VERIFY(!window.isVisible());
}

// Follows one import window from its empty state through a loaded header to its reset. Before a
// file is loaded the import button is disabled and the chooser hidden.
void tst_ContactFileWindows::importMapsTheColumns()
{
    ContactBases bases;
    ContactImport import(bases);
    TImport_kont window(import);
    window.show();
    QVERIFY(!window.importButton()->isEnabled());
    QVERIFY(!window.fieldChooser()->isVisible());
    // The empty entry at 0 and the 13 fields of the export list, each one place lower than there:
    // Nazwisko is row 3 in the export list and entry 4 here.
    QCOMPARE(window.fieldChooser()->count(), 14);
    QCOMPARE(window.fieldChooser()->itemText(0), QString());
    QCOMPARE(window.fieldChooser()->itemText(13), QStringLiteral("Kod"));
    const QString path = m_dir.filePath(QStringLiteral("in.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Cp1250::encode(QStringLiteral("Nazwisko;PESEL;Imię;Notatka;\r\nKowal;1;Jan;;\r\n")));
    // Closing writes out what QFile still buffers; the window opens the same path by itself after
    // the click.
    file.close();
    window.chooseFile = [&] { return QString(path); };
    QTest::mouseClick(window.loadButton(), Qt::LeftButton);
    const QStringList names{QStringLiteral("Nazwisko"), QStringLiteral("PESEL"), QStringLiteral("Imię"),
                            QStringLiteral("Notatka")};
    // The header ends with a separator, yet it gives four columns and not an empty fifth.
    QCOMPARE(column(window.mapping(), 0), names);
    // The second column shows the header's name even for PESEL, which no field has. The text alone
    // does not tell whether a column is imported; columnFields() does.
    QCOMPARE(column(window.mapping(), 1), names);
    QVERIFY(window.importButton()->isEnabled());
    QVERIFY(window.fieldChooser()->isVisible());
    QCOMPARE(window.fieldChooser()->currentText(), QStringLiteral("Nazwisko"));
    // A column fills the field its header names; an unknown name fills none.
    const ContactFileFormat::ColumnFields fields = window.columnFields();
    QCOMPARE(fields[0], ContactFileFormat::Name);
    QCOMPARE(fields[1], ContactFileFormat::None);
    QCOMPARE(fields[2], ContactFileFormat::FirstName);
    QCOMPARE(fields[3], ContactFileFormat::Note);
    // Clicking a row puts the chooser on it; a name it lacks selects no entry.
    const QRect second = window.mapping()->visualItemRect(window.mapping()->topLevelItem(1));
    QTest::mouseClick(window.mapping()->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(window.fieldChooser()->currentIndex(), -1);
    // The chooser's position is relative to its parent and the row's rectangle to the viewport, so
    // the comparison holds as long as the two share their origin.
    QCOMPARE(window.fieldChooser()->geometry().top(), second.top());
    // Showing the window again empties it.
    window.hide();
    // The hide() before it is needed: show() on a visible window does nothing, and the reset would
    // not run.
    window.show();
    QCOMPARE(window.mapping()->topLevelItemCount(), 0);
    QVERIFY(!window.importButton()->isEnabled());
}

// The rows refer to the header "Nazwisko;PESEL;Imię;" loaded by fieldChooser(): row 0 is Nazwisko,
// 1 is PESEL, 2 is Imię. The entry is a chooser index, where 0 is the empty one.
void tst_ContactFileWindows::fieldChooser_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("field"); // what the row's column then fills
    QTest::newRow("unknown column gets a field")
        << 1 << 3 << QStringLiteral("Stanowisko") << int(ContactFileFormat::JobPosition);
    // Entry 4 is Nazwisko, which row 0 already fills. The choice is refused, so row 1 goes on
    // showing PESEL and fills nothing.
    QTest::newRow("a field another column has") << 1 << 4 << QStringLiteral("PESEL") << int(ContactFileFormat::None);
    QTest::newRow("the empty entry switches off") << 0 << 0 << QString() << int(ContactFileFormat::None);
    // Only a field held by another column is refused; a column may pick the one it already has.
    QTest::newRow("own field again") << 0 << 4 << QStringLiteral("Nazwisko") << int(ContactFileFormat::Name);
    QTest::newRow("another field") << 2 << 12 << QStringLiteral("Miasto") << int(ContactFileFormat::City);
}

void tst_ContactFileWindows::fieldChooser()
{
    QFETCH(int, row);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(int, field);
    ContactBases bases;
    ContactImport import(bases);
    TImport_kont window(import);
    window.show();
    QVERIFY(window.loadText(Cp1250::encode(QStringLiteral("Nazwisko;PESEL;Imię;\r\n"))));
    // Ties the chooser to the row; the choice made next is applied to that row.
    window.showChooser(row);
    window.fieldChooser()->setCurrentIndex(entry);
    // setCurrentIndex() does not emit activated(), which QComboBox reserves for a choice by the
    // user. The test emits it by hand after setting the index, as a real choice would.
    emit window.fieldChooser()->activated(entry);
    QVERIFY(!window.fieldChooser()->isVisible());
    QCOMPARE(window.mapping()->topLevelItem(row)->text(1), shown);
    QCOMPARE(int(window.columnFields()[size_t(row)]), field);
}

void tst_ContactFileWindows::importRefusesABrokenFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    // Apart from its length this line is well formed, with a separator and a line end, so the 256
    // characters are the only reason to refuse it.
    QTest::newRow("256 before the separator") << QByteArray(256, 'a') + ";\r\n";
    QTest::newRow("no separator") << QByteArray("Nazwisko\r\n");
    // The size must be given: the first byte is zero, and without it QByteArray would stop there
    // and repeat the "empty" row.
    QTest::newRow("binary garbage") << QByteArray("\x00\x9f\xff\x01\x02\x03", 6);
}

// Each broken file must give false, one warning and an unchanged empty window, so that no import
// can be started from it.
void tst_ContactFileWindows::importRefusesABrokenFile()
{
    QFETCH(QByteArray, file);
    ContactBases bases;
    ContactImport import(bases);
    TImport_kont window(import);
    window.show();
    QVERIFY(!window.loadText(file));
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.first().title, QStringLiteral("Serwer CTI"));
    QCOMPARE(m_boxes.boxes.first().text,
             QStringLiteral("Format pliku jest niepoprawny lub długości pól przekraczają założone wartości"));
    QCOMPARE(m_boxes.boxes.first().icon, MessageBoxService::Icon::Warning);
    QVERIFY(!window.importButton()->isEnabled());
    QCOMPARE(window.mapping()->topLevelItemCount(), 0);
}

// Runs a real import against the embedded database. The bases and the import are each given the
// address, and the bases also need the owner whose list receives the contacts.
void tst_ContactFileWindows::importRunsWithItsProgressWindow()
{
    const DatabaseAddress database = DatabaseAddress::embedded(m_path);
    ContactBases bases;
    bases.setDatabase(database);
    bases.setOwner(kOwner);
    ContactImport import(bases);
    import.setDatabase(database);
    QSignalSpy finished(&import, &ContactImport::finished);
    QSignalSpy changed(&bases, &ContactBases::baseChanged);
    QPointer<QProgressDialog> progress;
    TImport_kont window(import);
    window.show();
    QString file = QStringLiteral("Nazwisko;Tel. kom.;\r\n");
    // Both %1 take the same number, padded to three digits: i = 7 gives "Żak 007;+48
    // 600-000-007;". All 300 contacts therefore differ in name and number.
    for (int i = 0; i < 300; ++i)
        file += QStringLiteral("Żak %1;+48 600-000-%1;\r\n").arg(i, 3, 10, QLatin1Char('0'));
    QVERIFY(window.loadText(Cp1250::encode(file)));
    QTest::mouseClick(window.importButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // The click has hidden the import window and opened the progress window before it returns, so
    // the pointer can be read at once.
    progress = window.progress();
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->labelText(), QStringLiteral("Import kontaktów..."));
    // wait() looks for a signal emitted after it is called, so the import must still be running
    // when the click returns. The two minutes are an upper limit; it returns as soon as the signal
    // arrives.
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.at(0).at(0).toInt(), 300);
    QTRY_VERIFY(!window.progress());
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.first().title, QStringLiteral("Import kontaktów"));
    QCOMPARE(m_boxes.boxes.first().text, QStringLiteral("Lista kontaktów zaimportowana (kontaktów: 300)"));
    QCOMPARE(bases.own().size(), 300);
    // The last line held "+48 600-000-299"; the contact is found by the digits alone, without
    // plus, space and dashes.
    QVERIFY(bases.own().findByNumber(QStringLiteral("48600000299")));
    // How often the base reports a change during an import is left open; one report is the least a
    // list view needs.
    QVERIFY(changed.count() >= 1);
}

// A default-made address counts as no database: the call returns true, meaning refused, and shows
// a box. With a real address it returns false, and the count staying at 1 shows that no second box
// appeared.
void tst_ContactFileWindows::importNeedsTheDatabase()
{
    QVERIFY(TImport_kont::refuseWithoutDatabase(DatabaseAddress(), QStringLiteral("Ostrel")));
    QCOMPARE(m_boxes.boxes.size(), 1);
    QCOMPARE(m_boxes.boxes.first().text, QStringLiteral("Brak połączenia z serwerem CTI"));
    QVERIFY(!TImport_kont::refuseWithoutDatabase(DatabaseAddress::embedded(m_path), QStringLiteral("Ostrel")));
    QCOMPARE(m_boxes.boxes.size(), 1);
}

void tst_ContactFileWindows::ownTabOffersBothFiles()
{
    // Both tabs are given objects obtained from k. It is declared first, so it is destroyed last.
    Klient k;
    ContactTab own(k.contacts(), k.contactActions(), k.callControl(), k.session(), false);
    ContactTab central(k.contacts(), k.contactActions(), k.callControl(), k.session(), true);
    // The last constructor argument makes the tab central, and that one has no export button. The
    // buttons are looked up by object name, so renaming them breaks these checks.
    QVERIFY(!central.findChild<QPushButton *>(QStringLiteral("btnEksportuj")));
    auto *exportButton = own.findChild<QPushButton *>(QStringLiteral("btnEksportuj"));
    auto *importButton = own.findChild<QPushButton *>(QStringLiteral("btnImportuj"));
    QVERIFY(exportButton && importButton);
    QCOMPARE(exportButton->text(), QStringLiteral("Eksportuj"));
    QCOMPARE(exportButton->toolTip(), QStringLiteral("Eksportuj dane do pliku .csv"));
    QCOMPARE(importButton->toolTip(), QStringLiteral("Importuj dane z pliku .csv"));
    // The tab only announces the two requests; each click must give one signal, and the spies have
    // to be connected before the clicks.
    QSignalSpy exportRequested(&own, &ContactTab::exportRequested);
    QSignalSpy importRequested(&own, &ContactTab::importRequested);
    own.show();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QTest::mouseClick(importButton, Qt::LeftButton);
    QCOMPARE(exportRequested.count(), 1);
    QCOMPARE(importRequested.count(), 1);
}

// These tests create widgets, so they need the main function that sets up a QApplication.
QTEST_MAIN(tst_ContactFileWindows)
#include "tst_contactfilewindows.moc"
