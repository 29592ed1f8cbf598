// The own base's contact files: the format's cleaning, the reader's header, lines
// and rows, the writer, and the import into a real embedded database.

#include "contacts/ContactBases.h"
#include "contacts/ContactFileFormat.h"
#include "contacts/ContactFileReader.h"
#include "contacts/ContactFileWriter.h"
#include "contacts/ContactImport.h"
#include "contacts/ContactListModel.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/Cp1250.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Format = ContactFileFormat;
using Reader = ContactFileReader;

namespace {

// The owner whose contacts and groups the imports write and init() deletes. It is kept as text
// because it goes both into setOwner() and, through arg(), straight into the SQL.
const QString kOwner = QStringLiteral("8");

// Builds file content as single-byte Windows-1250 text, so one Polish letter is one byte and a
// position in the file equals a position in the decoded text.
QByteArray cp(const QString &text)
{
    return Cp1250::encode(text);
}

} // namespace

// The tests climb from the cleaning rules and the header, line and row parsers, which need no
// database, to whole imports run through import(). Those share one database file for the entire
// run, so each relies on init() having emptied the owner's rows. A test named with the suffix
// _data supplies the rows that the slot of the same name without it fetches.
class tst_ContactFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before everything else and init() before each test
    // function, and again before each data row, so rows of one table cannot see what an earlier
    // row imported.
    void initTestCase();
    void init();

    void exportCleaning_data();
    void exportCleaning();
    void importCleaning_data();
    void importCleaning();
    void fieldNames_data();
    void fieldNames();
    void header_data();
    void header();
    void lines_data();
    void lines();
    void rows_data();
    void rows();
    void writerWritesTheChosenFields();
    void resultMessages_data();
    void resultMessages();

    void importsAFile_data();
    void importsAFile();
    void exportThenImportKeepsEveryField();
    void refusedGroupLeavesItsContactsWithoutOne();
    void newGroupsJoinTheBase();

private:
    // What one import run reported. The counts start at -1, which no finished run is expected to
    // give, so a run that stopped early cannot pass for one that inserted nothing.
    struct Outcome
    {
        int inserted = -1;
        int failed = -1;
        // A copy of the recorded boxes in the order they were raised; the tests check that order
        // as well as the number.
        QList<RecordingMessageBoxes::Box> boxes;
    };
    // Imports the file's bytes into the own base of kOwner, every known column on.
    void import(const QByteArray &file, ContactBases &bases, Outcome &outcome);
    QStringList storedNames();
    int count(const QString &sql);

    // Owns the folder of the database file and by default deletes it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_path;
    // Records the message boxes raised during an import, so that they can be compared by title and
    // text. It lives as long as the test object, hence the clearing in init().
    RecordingMessageBoxes m_boxes;
};

// Creates the database and adds two triggers that make chosen inserts fail on demand: a contact
// named "Odrzucony" and a group named "Zablokowana". Being BEFORE INSERT triggers, they raise the
// exception before the row is stored, so a refused row leaves nothing behind while other rows pass
// untouched.
void tst_ContactFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("files.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Rows and a group the database refuses.
    SessionDB db(DatabaseAddress::embedded(m_path));
    // The exception has to exist before the triggers, since both of them name it. ExecSQL()
    // reports success as 0.
    QCOMPARE(db.ExecSQL(QStringLiteral("CREATE EXCEPTION Odrzucony 'rekord odrzucony'")), 0);
    QCOMPARE(db.ExecSQL(QStringLiteral("CREATE TRIGGER ContactPriv_Refuse FOR ContactPriv BEFORE INSERT AS BEGIN "
                                       "IF (NEW.name = 'Odrzucony') THEN EXCEPTION Odrzucony; END")),
             0);
    QCOMPARE(db.ExecSQL(QStringLiteral("CREATE TRIGGER ContactGroups_Refuse FOR ContactGroups BEFORE INSERT AS BEGIN "
                                       "IF (NEW.sGroupName = 'Zablokowana') THEN EXCEPTION Odrzucony; END")),
             0);
}

// Brings the shared state back to a known start: the reconnect gate, which is a process-wide
// singleton, the recorded boxes, and the owner's rows. The triggers stay, as they belong to the
// database and not to one test.
void tst_ContactFiles::init()
{
    DbReconnectGate::instance().reset();
    m_boxes.boxes.clear();
    SessionDB db(DatabaseAddress::embedded(m_path));
    QCOMPARE(db.ExecSQL(QStringLiteral("DELETE FROM ContactPriv WHERE CTIusers_nuserid = %1").arg(kOwner)), 0);
    QCOMPARE(db.ExecSQL(QStringLiteral("DELETE FROM ContactGroups WHERE nUserId = %1").arg(kOwner)), 0);
}

// Runs a query that yields one number. When no row comes back, value(0) gives an empty string and
// toInt() turns it into 0.
int tst_ContactFiles::count(const QString &sql)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList values;
    // The session collects the result into this list, so it has to be set before the query runs
    // and the list has to outlive the call.
    db.SetStringList(&values);
    db.ExecSQL(sql);
    return values.value(0).toInt();
}

// Reads the names through a session of its own, so it shows what really reached the table and not
// what the bases hold in memory. Ordering by id lets a test compare the list with the order of the
// lines in the file.
QStringList tst_ContactFiles::storedNames()
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList names;
    db.SetStringList(&names);
    db.ExecSQL(
        QStringLiteral("SELECT name FROM ContactPriv WHERE CTIusers_nuserid = %1 ORDER BY idContactPriv").arg(kOwner));
    return names;
}

// Follows the whole path of an import: decode the bytes, read the header, map its names to fields,
// hand the rest to ContactImport and wait for its signal. QVERIFY leaves only this function when
// it fails, and it needs a void function, so results go out through the parameter and callers must
// check currentTestFailed() before they use them.
void tst_ContactFiles::import(const QByteArray &file, ContactBases &bases, Outcome &outcome)
{
    const DatabaseAddress database = DatabaseAddress::embedded(m_path);
    bases.setDatabase(database);
    bases.setOwner(kOwner);
    const QString text = Reader::decode(file);
    const Reader::Header header = Reader::readHeader(text, u';');
    QVERIFY(header.valid);
    ContactImport::Job job;
    // The body starts after the header's line end, so the header is never taken for a contact.
    // bodyStart counts characters of the decoded text, which is why mid() is applied to that text
    // and not to the bytes.
    job.body = text.mid(header.bodyStart);
    // The header keeps at most 16 names however many the file has, and this bound is what keeps
    // the index into the job's fields in the loop below small.
    job.columnCount = int(header.names.size());
    for (int column = 0; column < header.names.size(); ++column)
        job.fields[size_t(column)] = Format::fieldOf(header.names[column]);
    ContactImport importer(bases);
    importer.setDatabase(database);
    // This caption titles the boxes raised while the import runs; the final result box has its own
    // title from resultCaption().
    importer.setCaption(QStringLiteral("Importuj bazę kontaktów"));
    // The spy is connected before start(), so the signal cannot be emitted unseen.
    QSignalSpy finished(&importer, &ContactImport::finished);
    // start() only begins the work and returns, which is why a second call straight after it still
    // finds the first run active and is refused.
    QVERIFY(importer.start(job));
    QVERIFY(!importer.start(job)); // one run at a time
    // Runs the event loop until the signal arrives, at most two minutes. Without the loop, events
    // that the import needs to finish would not be delivered.
    QVERIFY(finished.wait(120000));
    // The signal carries the number of inserted contacts first and the number of failed ones
    // second.
    outcome.inserted = finished.at(0).at(0).toInt();
    outcome.failed = finished.at(0).at(1).toInt();
    // Taken only after the signal, so the result box has to be raised by the time the wait ends;
    // the tests count it among these boxes.
    outcome.boxes = m_boxes.boxes;
}

// Export cleaning replaces each unwanted character with one blank and neither joins nor trims
// blanks. So "a\tb\r\nc" becomes "a b  c", with two blanks for CR and LF, and "Müller čž" ends in
// three: its own blank plus one for each of the last two letters.
void tst_ContactFiles::exportCleaning_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("plain") << QStringLiteral("Kowalski") << QStringLiteral("Kowalski");
    QTest::newRow("polish letters") << QStringLiteral("Łódź Żółć ąćęńśź") << QStringLiteral("Łódź Żółć ąćęńśź");
    QTest::newRow("separator") << QStringLiteral("Kowalski;Nowak") << QStringLiteral("Kowalski Nowak");
    QTest::newRow("control characters") << QStringLiteral("a\tb\r\nc") << QStringLiteral("a b  c");
    // These letters do exist in Windows-1250, so the cleaning is narrower than the code page: of
    // the accented letters shown here only the Polish ones survive.
    QTest::newRow("other letters") << QStringLiteral("Müller čž") << QStringLiteral("M ller   ");
    QTest::newRow("apostrophe kept") << QStringLiteral("O'Neil") << QStringLiteral("O'Neil");
}

void tst_ContactFiles::exportCleaning()
{
    QFETCH(QString, value);
    QFETCH(QString, cleaned);
    QCOMPARE(Format::clean(value, u';'), cleaned);
}

// Import cleaning depends on the field. The phone fields tested keep only dialling characters,
// while text fields lose quotes and control characters to blanks and are then trimmed.
void tst_ContactFiles::importCleaning_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("phone keeps digits") << int(Format::Phone) << QStringLiteral("+48 (22) 123-45-67")
                                        << QStringLiteral("48221234567");
    // The pause letter is kept only in lower case: "*12#p3P" loses its last character. Unlike in
    // text fields, dropped characters leave no blank behind.
    QTest::newRow("phone keeps * # p") << int(Format::Mobile) << QStringLiteral("*12#p3P") << QStringLiteral("*12#p3");
    QTest::newRow("apostrophe") << int(Format::Name) << QStringLiteral("O'Neil") << QStringLiteral("O Neil");
    // Both quotes become blanks. The first one is then trimmed off, while the closing one stays
    // next to the blank that was already there, hence two blanks inside.
    QTest::newRow("double quote") << int(Format::Company) << QStringLiteral("\"Firma\" sp")
                                  << QStringLiteral("Firma  sp");
    QTest::newRow("trimmed") << int(Format::City) << QStringLiteral("  Kraków ") << QStringLiteral("Kraków");
    // The text "(null)" counts as an empty value in the address, city, postcode and note, also
    // with blanks around it. In a name it is kept as it stands, as the row further down shows.
    QTest::newRow("null address") << int(Format::Address) << QStringLiteral("(null)") << QString();
    QTest::newRow("null city") << int(Format::City) << QStringLiteral("(null)") << QString();
    QTest::newRow("null postcode") << int(Format::Postcode) << QStringLiteral(" (null) ") << QString();
    QTest::newRow("null note") << int(Format::Note) << QStringLiteral("(null)") << QString();
    QTest::newRow("null name stays") << int(Format::Name) << QStringLiteral("(null)") << QStringLiteral("(null)");
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
    // and "b" is one.
    QTest::newRow("control characters") << int(Format::Note)
                                        << QStringLiteral("a\x01\x7f"
                                                          "b")
                                        << QStringLiteral("a  b");
}

void tst_ContactFiles::importCleaning()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, cleaned);
    QCOMPARE(Format::cleanImported(Format::Field(field), value, u';'), cleaned);
}

// Maps the names in a header to fields. Two names may lead to one field, as "Adres" and "Ulica"
// do, blanks around a name are ignored, and a name that is not known gives None, which makes the
// import skip that column.
void tst_ContactFiles::fieldNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("field");
    QTest::newRow("Grupa") << QStringLiteral("Grupa") << int(Format::Group);
    QTest::newRow("Imię") << QStringLiteral("Imię") << int(Format::FirstName);
    QTest::newRow("Tel. dom.") << QStringLiteral("Tel. dom.") << int(Format::Home);
    QTest::newRow("Adres") << QStringLiteral("Adres") << int(Format::Address);
    QTest::newRow("Ulica") << QStringLiteral("Ulica") << int(Format::Address);
    QTest::newRow("Notatka") << QStringLiteral("Notatka") << int(Format::Note);
    QTest::newRow("blanks around") << QStringLiteral(" Kod ") << int(Format::Postcode);
    QTest::newRow("unknown") << QStringLiteral("PESEL") << int(Format::None);
    QTest::newRow("ID") << QStringLiteral("ID") << int(Format::None);
    QTest::newRow("empty") << QString() << int(Format::None);
}

void tst_ContactFiles::fieldNames()
{
    QFETCH(QString, name);
    QFETCH(int, field);
    QCOMPARE(int(Format::fieldOf(name)), field);
}

// A header name counts only when a separator follows it, and the header is valid once it has at
// least one such name on the first line. bodyStart points past the line end: for "Nazwisko;Imię;"
// that is 9 + 5 characters plus CR LF, so 16.
void tst_ContactFiles::header_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("bodyStart");
    const QStringList sixteen = [] {
        QStringList names;
        for (int i = 1; i <= 16; ++i)
            names.append(QStringLiteral("K%1").arg(i));
        return names;
    }();
    QTest::newRow("exported") << cp(QStringLiteral("Nazwisko;Imię;\r\nKowal;Jan;\r\n")) << true
                              << QStringList{QStringLiteral("Nazwisko"), QStringLiteral("Imię")} << 16;
    QTest::newRow("header only") << QByteArray("Nazwisko;\r\n") << true << QStringList{QStringLiteral("Nazwisko")}
                                 << 11;
    // Without a line end the whole text is the header: both words become column names and
    // bodyStart is the length, 15, which leaves an empty body.
    QTest::newRow("no line end") << QByteArray("Nazwisko;Kowal;") << true
                                 << QStringList{QStringLiteral("Nazwisko"), QStringLiteral("Kowal")} << 15;
    QTest::newRow("lone CR") << QByteArray("Nazwisko;\rKowal;") << true << QStringList{QStringLiteral("Nazwisko")}
                             << 10;
    // "Imię" has no separator after it and is dropped, yet bodyStart still steps over it: 9 + 4 +
    // 2 = 15.
    QTest::newRow("last name without separator")
        << cp(QStringLiteral("Nazwisko;Imię\r\n")) << true << QStringList{QStringLiteral("Nazwisko")} << 15;
    const QByteArray seventeen = (sixteen.join(u';') + QStringLiteral(";Nazwisko;\r\n")).toLatin1();
    // The names stop at 16, but the body still starts after the complete line. Otherwise the
    // leftover "Nazwisko;" would be read as the first contact.
    QTest::newRow("17 columns") << seventeen << true << sixteen << int(seventeen.size());
    // The longest name accepted is 255 characters, so the body starts at 255 + 1 + 2 = 258. One
    // character more makes the entire header invalid, also when an earlier name was fine.
    QTest::newRow("255 before the separator") << QByteArray(255, 'a') + ";\r\n"
                                              << true << QStringList{QString(255, u'a')} << 258;
    QTest::newRow("256 before the separator") << QByteArray(256, 'a') + ";\r\n" << false << QStringList() << 0;
    QTest::newRow("second name too long") << QByteArray("a;") + QByteArray(256, 'b') + ";\r\n"
                                          << false << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray() << false << QStringList() << 0;
    QTest::newRow("no separator") << QByteArray("Nazwisko\r\nKowal\r\n") << false << QStringList() << 0;
    QTest::newRow("separator only on line 2") << QByteArray("Nazwisko\r\nKowal;\r\n") << false << QStringList() << 0;
    // The length is given explicitly because the data begins with a zero byte, at which a plain C
    // string would end.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x80\x81\x98", 6) << false << QStringList() << 0;
}

void tst_ContactFiles::header()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    QFETCH(QStringList, names);
    QFETCH(int, bodyStart);
    const Reader::Header header = Reader::readHeader(Reader::decode(file), u';');
    QCOMPARE(header.valid, valid);
    QCOMPARE(header.names, names);
    QCOMPARE(int(header.bodyStart), bodyStart);
}

// CR LF is one line end, while CR or LF alone is also one. A line end at the close of the text
// adds no further empty line, but empty lines in between are returned.
void tst_ContactFiles::lines_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QStringLiteral("a;\r\nb;\r\n") << QStringList{QStringLiteral("a;"), QStringLiteral("b;")};
    QTest::newRow("last line unended") << QStringLiteral("a;\r\nb;")
                                       << QStringList{QStringLiteral("a;"), QStringLiteral("b;")};
    QTest::newRow("lone CR") << QStringLiteral("a;\rb;\r") << QStringList{QStringLiteral("a;"), QStringLiteral("b;")};
    QTest::newRow("lone LF") << QStringLiteral("a;\nb;\n") << QStringList{QStringLiteral("a;"), QStringLiteral("b;")};
    QTest::newRow("empty lines") << QStringLiteral("\r\n\r\na;\r\n")
                                 << QStringList{QString(), QString(), QStringLiteral("a;")};
    // Only the order CR, LF forms a pair. Here LF ends "a;" and the CR after it ends an empty line
    // of its own.
    QTest::newRow("LF CR is two ends") << QStringLiteral("a;\n\rb;")
                                       << QStringList{QStringLiteral("a;"), QString(), QStringLiteral("b;")};
    QTest::newRow("empty") << QString() << QStringList();
}

// Walks the body as an import has to: nextLine() moves the position forward and returns false when
// nothing is left. countLines() must agree with this walk for every kind of line end.
void tst_ContactFiles::lines()
{
    QFETCH(QString, body);
    QFETCH(QStringList, lines);
    QStringList read;
    qsizetype position = 0;
    QStringView line;
    // The line is a view into the body, so it is copied before the next call changes it.
    while (Reader::nextLine(body, position, line))
        read.append(line.toString());
    QCOMPARE(read, lines);
    QCOMPARE(Reader::countLines(body), lines.size());
}

// A row is a Contact, Empty or TooLong. Notes and groups alone do not make a contact, columns
// without a known field are ignored, and a length limit on one field rejects the whole row. For
// TooLong rows the last column is only a filler that rows() does not read.
void tst_ContactFiles::rows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("contact"); // name, first name, phone, city, group, note
    const QStringList header{QStringLiteral("Nazwisko"), QStringLiteral("Imię"),  QStringLiteral("Tel. praca"),
                             QStringLiteral("Miasto"),   QStringLiteral("Grupa"), QStringLiteral("Notatka")};
    QTest::newRow("all fields") << QStringLiteral("Kowal;Jan;022 123;Łódź;Rodzina;Dzwonić rano;") << header
                                << int(Reader::Row::Contact)
                                << QStringList{QStringLiteral("Kowal"),   QStringLiteral("Jan"),
                                               QStringLiteral("022123"),  QStringLiteral("Łódź"),
                                               QStringLiteral("Rodzina"), QStringLiteral("Dzwonić rano")};
    QTest::newRow("fewer fields") << QStringLiteral("Kowal;") << header << int(Reader::Row::Contact)
                                  << QStringList{QStringLiteral("Kowal"), {}, {}, {}, {}, {}};
    // As in the header, a value counts only when a separator closes it, so "Jan" is lost and the
    // row is still a contact.
    QTest::newRow("value without separator is left out")
        << QStringLiteral("Kowal;Jan") << header << int(Reader::Row::Contact)
        << QStringList{QStringLiteral("Kowal"), {}, {}, {}, {}, {}};
    // The note is read even though the outcome is Empty, so it is the outcome that tells whether
    // to insert the row, not whether some value was found.
    QTest::newRow("only a note") << QStringLiteral(";;;;;tylko notatka;") << header << int(Reader::Row::Empty)
                                 << QStringList{{}, {}, {}, {}, {}, QStringLiteral("tylko notatka")};
    QTest::newRow("only a group") << QStringLiteral(";;;;Rodzina;") << header << int(Reader::Row::Empty)
                                  << QStringList{{}, {}, {}, {}, QStringLiteral("Rodzina"), {}};
    QTest::newRow("empty line") << QString() << header << int(Reader::Row::Empty)
                                << QStringList{{}, {}, {}, {}, {}, {}};
    QTest::newRow("unknown column skipped")
        << QStringLiteral("Kowal;12345678901;") << QStringList{QStringLiteral("Nazwisko"), QStringLiteral("PESEL")}
        << int(Reader::Row::Contact) << QStringList{QStringLiteral("Kowal"), {}, {}, {}, {}, {}};
    QTest::newRow("Ulica fills the address")
        << QStringLiteral("Kowal;Polna 1;") << QStringList{QStringLiteral("Nazwisko"), QStringLiteral("Ulica")}
        << int(Reader::Row::Contact) << QStringList{QStringLiteral("Kowal"), {}, {}, {}, {}, {}};
    // Limits differ by field: a name may have 127 characters and is refused at 128, a group is
    // refused at 64, and a note of 255 still fits.
    QTest::newRow("name of 127") << QString(127, u'n') + u';' << header << int(Reader::Row::Contact)
                                 << QStringList{QString(127, u'n'), {}, {}, {}, {}, {}};
    QTest::newRow("name of 128") << QString(128, u'n') + u';' << header << int(Reader::Row::TooLong)
                                 << QStringList{{}, {}, {}, {}, {}, {}};
    QTest::newRow("group of 64") << QStringLiteral("Kowal;;;;") + QString(64, u'g') + u';' << header
                                 << int(Reader::Row::TooLong) << QStringList{{}, {}, {}, {}, {}, {}};
    QTest::newRow("note of 255") << QStringLiteral("Kowal;;;;;") + QString(255, u'x') + u';' << header
                                 << int(Reader::Row::Contact)
                                 << QStringList{QStringLiteral("Kowal"), {}, {}, {}, {}, QString(255, u'x')};
    // The limit applies to the raw value, before cleaning: 250 blanks and 6 digits make 256
    // characters, although only "123456" would remain.
    QTest::newRow("phone of 256 raw") << QStringLiteral("Kowal;;") + QString(250, u' ') + QStringLiteral("123456;")
                                      << header << int(Reader::Row::TooLong) << QStringList{{}, {}, {}, {}, {}, {}};
    // Length is checked only for columns that are imported, so 300 characters under an unknown
    // name do no harm.
    QTest::newRow("too long but not imported")
        << QStringLiteral("Kowal;") + QString(300, u'x') + u';'
        << QStringList{QStringLiteral("Nazwisko"), QStringLiteral("PESEL")} << int(Reader::Row::Contact)
        << QStringList{QStringLiteral("Kowal"), {}, {}, {}, {}, {}};
}

// Sets up the column fields in the same way as import() does, then reads the single line. Missing
// values compare equal to the expected empty ones because a null QString equals an empty one.
void tst_ContactFiles::rows()
{
    QFETCH(QString, line);
    QFETCH(QStringList, header);
    QFETCH(int, outcome);
    QFETCH(QStringList, contact);
    Format::ColumnFields fields{};
    for (int column = 0; column < header.size(); ++column)
        fields[size_t(column)] = Format::fieldOf(header[column]);
    const Reader::Row row = Reader::readRow(line, u';', int(header.size()), fields);
    QCOMPARE(int(row.outcome), outcome);
    // The contact of a row that is too long is not part of the contract, so only the outcome is
    // compared.
    if (row.outcome == Reader::Row::TooLong)
        return;
    const S_CONTACT &c = row.contact;
    QCOMPARE((QStringList{c.name, c.firstName, c.phone, c.city, row.group, row.note}), contact);
    // The expected list has no place for the address, so the row that uses "Ulica" is checked
    // here.
    if (header.contains(QStringLiteral("Ulica")))
        QCOMPARE(c.address, QStringLiteral("Polna 1"));
}

// Columns follow the order of the chosen names, not that of the list, and each value, the last one
// too, is followed by the separator. That matches the reader, which drops a value without one.
void tst_ContactFiles::writerWritesTheChosenFields()
{
    ContactBase own(kOwner);
    own.addGroup(3, QStringLiteral("Rodzina"));
    S_CONTACT a;
    a.id = QStringLiteral("1");
    a.groupId = 3;
    a.name = QStringLiteral("Kowalski;Nowak");
    a.firstName = QStringLiteral("Łucja");
    a.phone = QStringLiteral("0221234567");
    S_CONTACT b;
    // This contact has no group, phone or first name, so its line is the name followed by four
    // separators: one for the name and one for each empty field.
    b.id = QStringLiteral("2");
    b.name = QStringLiteral("Żak\tx");
    own.append(a);
    own.append(b);
    ContactListModel list(own, true);
    QCOMPARE(ContactFileWriter::fieldsOf(list).size(), 13);
    QCOMPARE(ContactFileWriter::fieldsOf(list).at(6), QStringLiteral("Tel. dom."));
    const QStringList chosen{QStringLiteral("Nazwisko"), QStringLiteral("Grupa"), QStringLiteral("Tel. praca"),
                             QStringLiteral("Imię")};
    QCOMPARE(ContactFileWriter::write(list, chosen, u';'),
             cp(QStringLiteral("Nazwisko;Grupa;Tel. praca;Imię;\r\n"
                               "Kowalski Nowak;Rodzina;0221234567;Łucja;\r\n"
                               "Żak x;;;;\r\n")));
    // Another separator; a name the list lacks is written empty.
    QCOMPARE(ContactFileWriter::write(list, {QStringLiteral("Nazwisko"), QStringLiteral("PESEL")}, u','),
             cp(QStringLiteral("Nazwisko,PESEL,\r\nKowalski;Nowak,,\r\nŻak x,,\r\n")));
    // Never more fields than the list has.
    QStringList many(20, QStringLiteral("Imię"));
    // Twenty names are asked for and 13 come out, counted by the separators in the header line.
    // Repeating a name is allowed; only the total is limited by the number of fields in the list.
    QCOMPARE(ContactFileWriter::write(list, many, u';').split('\n').first().count(';'), 13);
}

// There are three wordings. Any failure selects the long one, even with nothing inserted, and
// without failures the number inserted decides between the other two.
void tst_ContactFiles::resultMessages_data()
{
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("message");
    QTest::newRow("all inserted") << 3 << 0 << QStringLiteral("Lista kontaktów zaimportowana (kontaktów: 3)");
    QTest::newRow("nothing") << 0 << 0 << QStringLiteral("Z pliku nie został zaimportowany żaden wpis");
    QTest::newRow("with failures") << 2 << 1
                                   << QStringLiteral(
                                          "Lista kontaktów zaimportowana z pominieciem pustych, powtórzonych "
                                          "i błędnych rekordów.\r\nZaimportowano 2 wpisów, 1 błędów importu "
                                          "rekordu.");
    QTest::newRow("only failures") << 0 << 4
                                   << QStringLiteral(
                                          "Lista kontaktów zaimportowana z pominieciem pustych, powtórzonych "
                                          "i błędnych rekordów.\r\nZaimportowano 0 wpisów, 4 błędów importu "
                                          "rekordu.");
}

void tst_ContactFiles::resultMessages()
{
    QFETCH(int, inserted);
    QFETCH(int, failed);
    QFETCH(QString, message);
    QCOMPARE(ContactImport::resultMessage(inserted, failed), message);
    QCOMPARE(ContactImport::resultCaption(), QStringLiteral("Import kontaktów"));
}

// Each row gives a file, the two counts and the names expected in the table. Lines that are empty
// after cleaning appear in neither count, so the counts can add up to less than the number of
// lines.
void tst_ContactFiles::importsAFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QStringList>("names");
    QStringList filler;
    for (int i = 1; i <= 15; ++i)
        filler.append(QStringLiteral("X%1").arg(i));
    const QString fifteen = filler.join(u';') + u';';
    const QString emptyFifteen = QString(15, u';');

    QTest::newRow("two contacts") << cp(QStringLiteral("Nazwisko;Imię;\r\nKowal;Jan;\r\nŻak;Ewa;\r\n")) << 2 << 0
                                  << QStringList{QStringLiteral("Kowal"), QStringLiteral("Żak")};
    // The first line has only a note and is passed over silently: one inserted and none failed out
    // of two lines.
    QTest::newRow("only a note is skipped") << cp(QStringLiteral("Nazwisko;Notatka;\r\n;tylko notatka;\r\nKowal;;\r\n"))
                                            << 1 << 0 << QStringList{QStringLiteral("Kowal")};
    QTest::newRow("header only") << cp(QStringLiteral("Nazwisko;Imię;\r\n")) << 0 << 0 << QStringList();
    // The line is taken as the header, so "Kowal" is a column name here and no contact is left to
    // import.
    QTest::newRow("no line end") << QByteArray("Nazwisko;Kowal;") << 0 << 0 << QStringList();
    QTest::newRow("fewer fields") << cp(QStringLiteral("Nazwisko;Imię;Miasto;\r\nKowal;\r\nNowak;Jan;\r\n")) << 2 << 0
                                  << QStringList{QStringLiteral("Kowal"), QStringLiteral("Nowak")};
    QTest::newRow("lone CR") << QByteArray("Nazwisko;\rKowal;\rNowak;\r") << 2 << 0
                             << QStringList{QStringLiteral("Kowal"), QStringLiteral("Nowak")};
    // Fifteen unknown columns come first, so the name sits in the last column that is still read.
    QTest::newRow("16th column imported")
        << cp(fifteen + QStringLiteral("Nazwisko;\r\n") + emptyFifteen + QStringLiteral("Kowal;\r\n")) << 1 << 0
        << QStringList{QStringLiteral("Kowal")};
    // One more column pushes the name to position 17, past the limit. The remaining columns are
    // unknown, so the row is empty and not a failure.
    QTest::newRow("17th column left out")
        << cp(fifteen + QStringLiteral("X16;Nazwisko;\r\n") + emptyFifteen + QStringLiteral(";Kowal;\r\n")) << 0 << 0
        << QStringList();
    // The explicit length of 25 carries the data past its zero byte. The rows clean down to
    // nothing and are skipped without being counted as failures.
    QTest::newRow("binary garbage") << QByteArray("Nazwisko;\r\n\x00\x01\x02;\r\n\xff\xfe\x81;\r\n\x7f;", 25) << 0 << 0
                                    << QStringList();
    // Three rows fail at different points: "Odrzucony" by the trigger, the 128 letters by the
    // reader's limit, and the 60 letters although the reader accepts up to 127. The last line
    // shows that the import goes on after failures.
    QTest::newRow("refused rows") << cp(QStringLiteral("Nazwisko;\r\nDobry;\r\nOdrzucony;\r\n") + QString(60, u'd') +
                                        QStringLiteral(";\r\n") + QString(128, u'e') +
                                        QStringLiteral(";\r\nTeż dobry;\r\n"))
                                  << 2 << 3 << QStringList{QStringLiteral("Dobry"), QStringLiteral("Też dobry")};
}

// Compares the same result in four places: the reported counts, the table, the own base in memory
// and the text of the box.
void tst_ContactFiles::importsAFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, inserted);
    QFETCH(int, failed);
    QFETCH(QStringList, names);
    ContactBases bases;
    Outcome outcome;
    import(file, bases, outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.inserted, inserted);
    QCOMPARE(outcome.failed, failed);
    QCOMPARE(storedNames(), names);
    // The new contacts joined the own base in memory, with their ids.
    QCOMPARE(bases.own().size(), names.size());
    for (const S_CONTACT &contact : bases.own().contactList()) {
        QVERIFY(names.contains(contact.name));
        QVERIFY(!contact.id.isEmpty());
    }
    // Exactly one box is raised whatever the outcome; rows that fail do not raise boxes of their
    // own.
    QCOMPARE(outcome.boxes.size(), 1);
    QCOMPARE(outcome.boxes.first().title, QStringLiteral("Import kontaktów"));
    QCOMPARE(outcome.boxes.first().text, ContactImport::resultMessage(inserted, failed));
}

// Sends two contacts through the writer and back through the reader into the database. The source
// belongs to another owner and is never stored, so what is read back can come only from the file.
void tst_ContactFiles::exportThenImportKeepsEveryField()
{
    ContactBase source(QStringLiteral("7"));
    source.addGroup(5, QStringLiteral("Dostawcy"));
    S_CONTACT a;
    a.id = QStringLiteral("100");
    // The group number means something only within the source base. The file carries the group's
    // name, so the import creates the group anew and its number may differ.
    a.groupId = 5;
    a.company = QStringLiteral("Żółw;Spółka");
    a.jobPosition = QStringLiteral("Kierownik");
    a.name = QStringLiteral("Źdźbło");
    a.firstName = QStringLiteral("Łucja");
    a.phone = QStringLiteral("0221234567");
    a.home = QStringLiteral("0227654321");
    a.mobile = QStringLiteral("600100200");
    a.mail = QStringLiteral("lucja@example.pl");
    a.www = QStringLiteral("www.example.pl");
    a.address = QStringLiteral("Świętokrzyska 5;7");
    a.city = QStringLiteral("Kraków");
    a.postcode = QStringLiteral("30-001");
    S_CONTACT b;
    b.id = QStringLiteral("101");
    b.name = QStringLiteral("Nowak");
    b.city = QStringLiteral("Gdańsk");
    source.append(a);
    source.append(b);
    ContactListModel list(source, true);
    const QByteArray file = ContactFileWriter::write(list, ContactFileWriter::fieldsOf(list), u';');
    QVERIFY(file.contains(cp(QStringLiteral("Żółw Spółka;"))));

    ContactBases bases;
    Outcome outcome;
    import(file, bases, outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.inserted, 2);
    QCOMPARE(outcome.failed, 0);
    // Read back from the database, not from memory.
    ContactBases reread;
    reread.setDatabase(DatabaseAddress::embedded(m_path));
    reread.setOwner(kOwner);
    // This base is new and starts without the imported contacts, so the reload has to bring them
    // from the table.
    QCOMPARE(reread.reload(reread.own()), 0);
    QCOMPARE(reread.own().size(), 2);
    // The loop variable is a copy, so the separators can be replaced in it. This repeats what the
    // export did to the company and the address: "Świętokrzyska 5;7" comes back as "Świętokrzyska
    // 5 7".
    for (S_CONTACT expected : {a, b}) {
        expected.company.replace(u';', u' ');
        expected.address.replace(u';', u' ');
        // The list is held in a local variable because the iterator and the reference below point
        // into it.
        const std::vector<S_CONTACT> stored = reread.own().contactList();
        const auto found =
            std::find_if(stored.begin(), stored.end(), [&](const S_CONTACT &c) { return c.name == expected.name; });
        QVERIFY(found != stored.end());
        const S_CONTACT &c = *found;
        QCOMPARE((QStringList{c.company, c.jobPosition, c.name, c.firstName, c.phone, c.home, c.mobile, c.mail, c.www,
                              c.address, c.city, c.postcode}),
                 (QStringList{expected.company, expected.jobPosition, expected.name, expected.firstName, expected.phone,
                              expected.home, expected.mobile, expected.mail, expected.www, expected.address,
                              expected.city, expected.postcode}));
        // Groups are compared by name, since their numbers belong to different bases. For the
        // contact without a group both sides are empty.
        QCOMPARE(reread.own().groupName(c.groupId), source.groupName(expected.groupId));
    }
}

// When the database refuses a new group, its contacts are still imported, without a group, and
// they do not count as failures.
void tst_ContactFiles::refusedGroupLeavesItsContactsWithoutOne()
{
    ContactBases bases;
    Outcome outcome;
    import(cp(QStringLiteral("Nazwisko;Grupa;\r\nKowal;Zablokowana;\r\nNowak;Zablokowana;\r\n")), bases, outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.inserted, 2);
    QCOMPARE(outcome.failed, 0);
    // One box for the group (asked once), then the result.
    QCOMPARE(outcome.boxes.size(), 2);
    QCOMPARE(outcome.boxes[0].title, QStringLiteral("Importuj bazę kontaktów"));
    // Only the beginning is fixed, because more text may follow the line end.
    QVERIFY(outcome.boxes[0].text.startsWith(QStringLiteral("Błąd przy próbie dodania nowej grupy dla kontaktów.\n")));
    QCOMPARE(outcome.boxes[1].text, ContactImport::resultMessage(2, 0));
    // The number 0 stands for no group.
    for (const S_CONTACT &contact : bases.own().contactList())
        QCOMPARE(contact.groupId, 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactGroups WHERE nUserId = %1").arg(kOwner)), 0);
}

// A group that exists already is reused and an unknown one is created once, however many rows name
// it. Four contacts lead to two groups: "Stara" from before and "Nowa" from the file.
void tst_ContactFiles::newGroupsJoinTheBase()
{
    {
        // The inner block closes this session before the import opens the same database.
        SessionDB db(DatabaseAddress::embedded(m_path));
        QCOMPARE(
            db.ExecSQL(
                QStringLiteral("INSERT INTO ContactGroups (nUserId, sGroupName) VALUES (%1, 'Stara')").arg(kOwner)),
            0);
    }
    ContactBases bases;
    Outcome outcome;
    import(cp(QStringLiteral("Nazwisko;Grupa;\r\nA;Stara;\r\nB;Nowa;\r\nC; Nowa ;\r\nD;;\r\n")), bases, outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.inserted, 4);
    const ContactBase &own = bases.own();
    QStringList groups;
    for (const S_CONTACT &contact : own.contactList())
        groups.append(own.groupName(contact.groupId));
    // " Nowa " is trimmed before the lookup and so finds the group made for the row above it. The
    // comparison also needs the contacts in the order of the file.
    QCOMPARE(groups, (QStringList{QStringLiteral("Stara"), QStringLiteral("Nowa"), QStringLiteral("Nowa"), QString()}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ContactGroups WHERE nUserId = %1").arg(kOwner)), 2);
}

// Gives the test an event loop, which the wait in import() needs, but no GUI. The moc output is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_ContactFiles)
#include "tst_contactfiles.moc"
