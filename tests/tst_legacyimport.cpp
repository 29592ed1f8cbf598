// The import of the previous client generation's address book: Paradox tables
// written here with pxlib, imported into a real embedded Firebird database.

#include "contacts/ContactBases.h"
#include "contacts/LegacyAddressBookImport.h"
#include "contacts/ParadoxAddressBook.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "link/CtiLink.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// One field of a table to be written. For a text field the length is a width in bytes. For the
// memo it covers the leading bytes kept in the record plus 10 bytes of reference to the memo file.
struct Column
{
    const char *name;
    char type;
    int length;
};

// The legacy table's shape: six text fields and the number it is ordered by.
const std::vector<Column> kLegacyColumns = {
    {"Telefon", pxfAlpha, 20}, {"Nazwa", pxfAlpha, 45},    {"Ulica", pxfAlpha, 60}, {"Miasto", pxfAlpha, 30},
    {"Kod", pxfAlpha, 10},     {"Uwagi", pxfMemoBLOb, 40}, {"numer", pxfLong, 4},
};
// Follows from the width of "Uwagi" above: 40 - 10 = 30. The two have to change together. The test
// text is written in a single-byte code page, so 30 bytes are also 30 characters.
constexpr int kLeader = 30; // the memo's bytes kept in the record

// One record to be written. A text list shorter than the columns is allowed: the fields beyond its
// end are written as null.
struct Row
{
    QStringList text; // the fields before "numer"
    int number = 0;
};

// Any page but 852 is written as windows-1250, also when the header will state 0 or 1252. The
// import cases rely on this to show that such tables are still read as Polish text.
QByteArray encoded(const QString &text, int codePage)
{
    const QByteArray name = codePage == 852 ? QByteArray("IBM852") : QByteArray("windows-1250");
    QStringEncoder encoder(name.constData());
    return encoder.encode(text);
}

// Writes a table with pxlib's own writer; its memos go to "<name>.mb" beside it.
bool writeTable(const QString &path, const std::vector<Column> &columns, const std::vector<Row> &rows,
                int codePage = 1250)
{
    // Each way out of the function has to hand the document back with PX_delete.
    pxdoc_t *doc = PX_new();
    // pxlib owns the field list and the names from here on and frees them with free().
    auto *fields = static_cast<pxfield_t *>(std::calloc(columns.size(), sizeof(pxfield_t)));
    // The names are literals, which free() must not receive, hence a strdup copy for each.
    for (size_t i = 0; i < columns.size(); ++i)
        fields[i] = {strdup(columns[i].name), columns[i].type, columns[i].length, 0};
    // Kept in a variable because pxlib is handed the raw pointer, which has to outlive the call.
    const QByteArray file = QFile::encodeName(path);
    if (PX_create_file(doc, fields, int(columns.size()), file.constData(), pxfFileTypNonIndexDB) < 0) {
        PX_delete(doc);
        return false;
    }
    // pxlib states 1252 unless told otherwise.
    doc->px_head->px_doscodepage = codePage;
    // Replaces the last two characters, so "klienci.db" becomes "klienci.mb". The path must
    // therefore end in a two-letter extension.
    QByteArray memoFile = file;
    memoFile.replace(memoFile.size() - 2, 2, "mb");
    // Starts the running result. After one failure the && below skips the remaining inserts, while
    // the values of each row are still allocated and freed.
    bool written = PX_set_blob_file(doc, memoFile.constData()) == 0;
    for (const Row &row : rows) {
        // Declared per row, so that the encoded texts live until PX_insert_record has taken them.
        std::vector<QByteArray> bytes;
        bytes.reserve(columns.size()); // pxlib keeps pointers into them
        std::vector<pxval_t *> values(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            MAKE_PXVAL(doc, values[i]);
            values[i]->type = static_cast<unsigned char>(columns[i].type);
            // The column index also serves as the index into row.text. That works because the
            // number is the last column; placed earlier, it would make the texts after it skip an
            // entry.
            if (columns[i].type == pxfLong) {
                values[i]->value.lval = row.number;
                continue;
            }
            bytes.push_back(encoded(row.text.value(int(i)), codePage));
            // An empty text is stored as a null field, which is how the rows without a phone or a
            // note reach the import.
            values[i]->isnull = bytes.back().isEmpty() ? 1 : 0;
            values[i]->value.str.val = bytes.back().data();
            values[i]->value.str.len = int(bytes.back().size());
        }
        written = written && PX_insert_record(doc, values.data()) >= 0;
        for (pxval_t *value : values)
            FREE_PXVAL(doc, value);
    }
    // Closing comes before deleting, since PX_delete releases the document that PX_close still
    // needs.
    PX_close(doc);
    PX_delete(doc);
    return written;
}

// The numbers 30, 10, 20 make the expected order second, third, first. The third row has no phone
// and is still expected among the imported contacts.
std::vector<Row> polishRows()
{
    // Out of order: the import follows "numer".
    return {
        {{"022 333 44 55", "Zakład Ślusarski", "ul. Żółkiewskiego 5", "Łódź", "90-001", "Klient od 1998"}, 30},
        {{"0601234567", "Źródło Sp. z o.o.", "al. Jerozolimskie 1", "Warszawa", "00-950", ""}, 10},
        {{"", "Gęś Ćwikła", "", "Kraków", "", "zażółć gęślą jaźń"}, 20},
    };
}

// Overwrites bytes in place; ReadWrite keeps the rest of the file, which WriteOnly would cut off.
// A failed check here leaves this helper but not the test that called it, though the test is still
// marked as failed.
void patch(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Low byte first, the order the table's header and blocks use: 0x7FF0 gives F0 7F, and 200 gives
// C8 00.
QByteArray le16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

} // namespace

// The cases share one database, created once, and are kept apart by owner number. A case writes a
// table, logs a new owner in where the import needs one, runs the import, and then compares the
// returned count, the recorded message box and the rows read back through a separate session. Qt
// Test calls init() and cleanup() around each data row too, so the client and the box recorder are
// new each time.
class tst_LegacyImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void importsOwnContacts_data();
    void importsOwnContacts();
    void memos_data();
    void memos();
    void aRefusedRecordDoesNotStopTheOthers();
    void refused_data();
    void refused();
    void tableInTheDataFolderFirst();

private:
    QList<QStringList> ownContacts(const QString &owner);
    void logIn(const QString &owner);

    QTemporaryDir m_dir;
    QString m_database;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Raised before use, so the first owner is 101. It must not go back within a run, as the
    // contacts of earlier owners stay in the database.
    int m_owners = 100;
};

void tst_LegacyImport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before init() builds the first Klient, so the settings go to the temporary folder from
    // the start.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    // Moves Qt's writable locations to test folders. tableInTheDataFolderFirst() deletes its data
    // folder recursively and would hit the user's real one without this.
    QStandardPaths::setTestModeEnabled(true);
    m_database = m_dir.filePath(QStringLiteral("legacy.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_database);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_LegacyImport::init()
{
    // The gate is a single instance shared by the process, so what one case left in it would
    // otherwise carry over into the next.
    DbReconnectGate::instance().reset();
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    // One hour in milliseconds, far longer than a case runs, so no keep-alive falls due in the
    // middle of it.
    m_klient->link().setKeepAliveInterval(3600 * 1000);
}

void tst_LegacyImport::cleanup()
{
    // The client goes first, so the recorder still exists while it is being destroyed.
    m_klient.reset();
    m_boxes.reset();
}

// A user of his own, so that no case sees another's contacts.
void tst_LegacyImport::logIn(const QString &owner)
{
    // No server takes part: identity, database and state are set directly on the link. The
    // contacts get the same database and owner separately.
    CtiLink &link = m_klient->link();
    link.setOwnUserId(owner, owner.toInt());
    link.setDatabase(DatabaseAddress::embedded(m_database));
    link.setLinkState(LinkState::ZALOGOWANY);
    m_klient->contacts().setDatabase(DatabaseAddress::embedded(m_database));
    m_klient->contacts().setOwner(owner);
}

// Phone, name, address, city, postcode, note, owner and group, in insertion order.
QList<QStringList> tst_LegacyImport::ownContacts(const QString &owner)
{
    SessionDB db(DatabaseAddress::embedded(m_database));
    QueryResult result;
    db.SetListView(&result);
    // The id order stands for the order of insertion, which lets the callers check that the import
    // followed "numer".
    db.ExecSQL(QStringLiteral("SELECT phone, name, address, city, postcode, note, CTIusers_nuserid, nGroupId, "
                              "firstname, mobile, company FROM ContactPriv WHERE CTIusers_nuserid = ? "
                              "ORDER BY idContactPriv"),
               {owner});
    QList<QStringList> rows;
    // Iterates by value, because the fields are trimmed in place and result.rows is to stay as
    // read.
    for (QStringList row : result.rows) {
        for (QString &value : row)
            value = value.trimmed();
        rows.append(row);
    }
    return rows;
}

// In the rows for 0 and 1252 the header and the bytes disagree: the text is windows-1250 in both.
// For 852 header and bytes agree.
void tst_LegacyImport::importsOwnContacts_data()
{
    QTest::addColumn<int>("codePage");
    QTest::newRow("windows-1250") << 1250;
    QTest::newRow("not stated: 1250") << 0;
    QTest::newRow("the engine's ANSI default: 1250") << 1252;
    QTest::newRow("DOS Latin 2") << 852;
}

void tst_LegacyImport::importsOwnContacts()
{
    QFETCH(int, codePage);
    const QString owner = QString::number(++m_owners);
    // A folder per code page, so the tables and their memo files do not overwrite each other.
    const QString table = m_dir.filePath(QStringLiteral("cp%1/klienci.db").arg(codePage));
    QVERIFY(QDir().mkpath(QFileInfo(table).path()));
    QVERIFY(writeTable(table, kLegacyColumns, polishRows(), codePage));
    logIn(owner);

    // The return value is the number of contacts stored, the same number the message box shows.
    QCOMPARE(LegacyAddressBookImport::run(m_klient->link(), m_klient->contacts(), table), 3);

    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Ostrel"));
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Zaimportowano 3 kontaktów"));
    const QList<QStringList> rows = ownContacts(owner);
    const QList<QStringList> expected = {
        {"0601234567", "Źródło Sp. z o.o.", "al. Jerozolimskie 1", "Warszawa", "00-950", "", owner, "0", "", "", ""},
        {"", "Gęś Ćwikła", "", "Kraków", "", "zażółć gęślą jaźń", owner, "0", "", "", ""},
        {"022 333 44 55", "Zakład Ślusarski", "ul. Żółkiewskiego 5", "Łódź", "90-001", "Klient od 1998", owner, "0", "",
         "", ""},
    };
    // Compares order as well as content: the records numbered 10, 20 and 30 have to come back in
    // that sequence.
    QCOMPARE(rows, expected);
    // The own base in memory was read afresh and holds them.
    QVERIFY(m_klient->contacts().own().findByNumber(QStringLiteral("0601234567")).has_value());
}

// Lengths are in characters. The last row uses a 200-character note whose memo file is deleted, so
// the 30 leading characters from the record are what remains.
void tst_LegacyImport::memos_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("keepMemoFile");
    QTest::addColumn<int>("expected");
    QTest::newRow("in the record") << kLeader << true << kLeader;
    QTest::newRow("in the memo file") << 200 << true << 200;
    QTest::newRow("longer than the limit") << 1500 << true << ParadoxAddressBook::kMemoLimit;
    QTest::newRow("a block of its own") << 5000 << true << ParadoxAddressBook::kMemoLimit;
    QTest::newRow("memo file missing: the record's part") << 200 << false << kLeader;
}

void tst_LegacyImport::memos()
{
    QFETCH(int, length);
    QFETCH(bool, keepMemoFile);
    QFETCH(int, expected);
    QString note;
    // Gives "ą0 ą1 ą2 ..." cut to the exact length. The running numbers make a repeated or
    // misplaced piece of the memo show up in the comparison, which a uniform filler would hide.
    for (int i = 0; note.size() < length; ++i)
        note += QStringLiteral("ą%1 ").arg(i);
    note.truncate(length);
    // The flag is part of the name: length 200 gives memo2001 with the memo file and memo2000
    // without it.
    const QString table = m_dir.filePath(QStringLiteral("memo%1%2/klienci.db").arg(length).arg(keepMemoFile));
    QVERIFY(QDir().mkpath(QFileInfo(table).path()));
    QVERIFY(writeTable(table, kLegacyColumns, {{{"1", "A", "", "", "", note}, 1}}));
    if (!keepMemoFile)
        QVERIFY(QFile::remove(QFileInfo(table).path() + QStringLiteral("/klienci.mb")));

    // Reads the table directly instead of importing it, so the database's own limit on notes plays
    // no part here.
    ParadoxAddressBook book;
    QVERIFY2(book.open(table), qPrintable(book.error()));
    QCOMPARE(book.fieldCount(), 7);
    QCOMPARE(book.fieldNames().last(), QStringLiteral("numer"));
    std::vector<QStringList> records;
    QVERIFY2(book.readRecords(records), qPrintable(book.error()));
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].value(5), note.left(expected));
    // The number field is delivered as text too.
    QCOMPARE(records[0].value(6), QStringLiteral("1"));
}

void tst_LegacyImport::aRefusedRecordDoesNotStopTheOthers()
{
    // The database keeps a note of at most 255 characters: that record alone is refused.
    const QString owner = QString::number(++m_owners);
    const QString table = m_dir.filePath(QStringLiteral("refusedrecord/klienci.db"));
    QVERIFY(QDir().mkpath(QFileInfo(table).path()));
    // The long note sits in the middle record, so the third contact proves that the import went on
    // after the refusal.
    QVERIFY(writeTable(table, kLegacyColumns,
                       {{{"1", "Pierwszy", "", "", "", ""}, 1},
                        {{"2", "Za długa notatka", "", "", "", QString(300, QLatin1Char('x'))}, 2},
                        {{"3", "Trzeci", "", "", "", ""}, 3}}));
    logIn(owner);

    QCOMPARE(LegacyAddressBookImport::run(m_klient->link(), m_klient->contacts(), table), 2);

    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Zaimportowano 2 kontaktów"));
    const QList<QStringList> rows = ownContacts(owner);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value(1), QStringLiteral("Pierwszy"));
    QCOMPARE(rows[1].value(1), QStringLiteral("Trzeci"));
}

// The damage text selects the branch in refused(). An empty one leaves a good table, so the first
// row is turned away for the login alone. "six fields" is reported as a wrong column count, the
// damaged files with the common open failure text.
void tst_LegacyImport::refused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString ostrel = QStringLiteral("Ostrel");
    const QString server = QStringLiteral("Serwer CTI");
    const QString open = LegacyAddressBookImport::openFailureText();
    QTest::newRow("not logged in") << "" << false << ostrel << QStringLiteral("Nie jesteś zalogowany na serwerze");
    QTest::newRow("six fields") << "six fields" << true << server
                                << QStringLiteral("Liczba kolumn w bazie 'klienci' jest nieprawidłowa.\n"
                                                  "Dane z bazy nie zostały zaimportowane");
    QTest::newRow("missing file") << "missing" << true << server << open;
    QTest::newRow("empty file") << "empty" << true << server << open;
    QTest::newRow("garbage") << "garbage" << true << server << open;
    QTest::newRow("truncated") << "truncated" << true << server << open;
    QTest::newRow("header only") << "header only" << true << server << open;
    QTest::newRow("block chain loops") << "loop" << true << server << open;
    QTest::newRow("more records than blocks") << "records" << true << server << open;
    QTest::newRow("field sizes beyond the record") << "field size" << true << server << open;
    QTest::newRow("field count beyond the header") << "field count" << true << server << open;
    QTest::newRow("block data beyond the block") << "block data" << true << server << open;
}

void tst_LegacyImport::refused()
{
    QFETCH(QString, damage);
    QFETCH(bool, loggedIn);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString owner = QString::number(++m_owners);
    const QString folder = m_dir.filePath(QStringLiteral("refused%1").arg(m_owners));
    QVERIFY(QDir().mkpath(folder));
    const QString table = folder + QStringLiteral("/klienci.db");
    if (damage == QLatin1String("six fields")) {
        // Drops "numer", the seventh column.
        std::vector<Column> six(kLegacyColumns.begin(), kLegacyColumns.begin() + 6);
        QVERIFY(writeTable(table, six, polishRows()));
    } else if (damage != QLatin1String("missing")) {
        QVERIFY(writeTable(table, kLegacyColumns, polishRows()));
    }
    QFile file(table);
    const QByteArray valid = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    // Bytes 2 and 3 hold the header's size, low byte first, which is also the offset of the first
    // data block. The uchar casts keep bytes above 127 from turning negative. For the row without
    // a file the result is 0 and goes unused.
    const int headerSize = valid.size() > 4 ? (uchar(valid[2]) | uchar(valid[3]) << 8) : 0;
    if (damage == QLatin1String("empty")) {
        QVERIFY(file.resize(0));
    } else if (damage == QLatin1String("garbage")) {
        // Computed rather than random, so each run sees the same bytes: 13, then (7919 + 13) % 251
        // = 151, and so on.
        QByteArray noise(4096, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(noise);
        file.close();
    } else if (damage == QLatin1String("truncated")) {
        // The fields add up to 20 + 45 + 60 + 30 + 10 + 40 + 4 = 209 bytes, so the 100 left after
        // the header do not hold even one record.
        QVERIFY(file.resize(headerSize + 100));
    } else if (damage == QLatin1String("header only")) {
        QVERIFY(file.resize(0x60));
    } else if (damage == QLatin1String("loop")) {
        patch(table, headerSize, le16(1)); // the first block's next block is itself
    } else if (damage == QLatin1String("records")) {
        // Claims 65535 records where three were written. The explicit length is needed because the
        // bytes contain zeros, at which a plain string would end.
        patch(table, 0x06, QByteArray("\xff\xff\x00\x00", 4));
    } else if (damage == QLatin1String("field size")) {
        // The first field grows from 20 to 250 bytes, which takes the sum of the fields from 209
        // to 439 while the record size in the header stays as it was.
        patch(table, 0x79, QByteArray(1, char(250)));
    } else if (damage == QLatin1String("field count")) {
        patch(table, 0x21, le16(200));
    } else if (damage == QLatin1String("block data")) {
        // States 32752 bytes of data for the first block.
        patch(table, headerSize + 4, le16(0x7FF0));
    }
    if (loggedIn)
        logIn(owner);

    // Refusal is -1, distinct from 0, which would be an import that stored nothing.
    QCOMPARE(LegacyAddressBookImport::run(m_klient->link(), m_klient->contacts(), table), -1);

    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].title, title);
    QCOMPARE(m_boxes->boxes[0].text, text);
    QCOMPARE(ownContacts(owner).size(), 0);
    // The reader itself has to reject the damaged files and give a reason. The other two rows are
    // left out because their tables are well formed and it is the import that turns them away.
    if (!damage.isEmpty() && damage != QLatin1String("six fields")) {
        ParadoxAddressBook book;
        QVERIFY(!book.open(table));
        QVERIFY(!book.error().isEmpty());
    }
}

void tst_LegacyImport::tableInTheDataFolderFirst()
{
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ostrel");
    QCOMPARE(LegacyAddressBookImport::tableFolders().value(0), data);
    QCOMPARE(LegacyAddressBookImport::tableFolders().value(1), QCoreApplication::applicationDirPath());
    // Clears what an interrupted run may have left, since the next check expects no table to be
    // found.
    QDir(data).removeRecursively();
    // None anywhere: the data folder's path, where the open then fails.
    QCOMPARE(LegacyAddressBookImport::locateTable(), QDir(data).filePath(QStringLiteral("klienci.db")));
    QVERIFY(QDir().mkpath(data));
    // The name is in capitals while the default is in small letters: the search has to ignore case
    // and return the name as it is on disk.
    const QString upper = QDir(data).filePath(QStringLiteral("KLIENCI.DB"));
    QVERIFY(writeTable(upper, kLegacyColumns, polishRows()));
    QCOMPARE(LegacyAddressBookImport::locateTable(), upper);
    QDir(data).removeRecursively();
}

// Creates a QCoreApplication without a GUI, which suffices because the message boxes are recorded;
// applicationDirPath() above depends on it.
QTEST_GUILESS_MAIN(tst_LegacyImport)
#include "tst_legacyimport.moc"
