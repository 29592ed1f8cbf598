// The speed-dial entries: the entry-to-position map, the settings round trip of
// all 48 entries and the 16 SIP addresses with hostile names, saving from the
// dialog and adding from the lists with their refusals, identification by a
// fast-dial name, bold captions from presence, and the busy lamps.
#include "support/RecordingMessageBoxes.h"

#include "contacts/NumberNames.h"
#include "core/Klient.h"
#include "foundation/RegistryToolbox.h"
#include "telephony/CallEvents.h"
#include "telephony/FastDialTable.h"
#include "telephony/PhoneStateTable.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives the speed-dial table inside a complete client, without a window. Each test starts with a
// new client over a removed settings file. Entries are numbered in the order in which add() fills
// them, positions are the places on the panel, and most checks depend on keeping the two apart.
// Data enters through add() and saveFromDialog(), presence through the client's call events, and
// telephone states through a table that the test builds and passes to lampsTick().
class TestFastDial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void positionsOfEntries_data();
    void positionsOfEntries();
    void roundTripOfAllEntries();
    void savingFromTheDialog();
    void addingFromTheLists();
    void identificationFallsBackOnFastDial();
    void boldFollowsPresence();
    void lampsFollowThePhoneStates();

private:
    FastDialTable &table() { return m_klient->fastDial(); }

    QTemporaryDir m_dir;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
};

void TestFastDial::initTestCase()
{
    // Has to happen before init() first asks for the settings path, so that the file lies in the
    // temporary directory.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
}

void TestFastDial::init()
{
    // Removed before the client is made. Entries saved by an earlier test would otherwise be read
    // back, and add() would no longer begin at entry 1.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
}

void TestFastDial::cleanup()
{
    // Reverse of the order in init(), so the message box recorder is there for the client's whole
    // life.
    m_klient.reset();
    m_boxes.reset();
}

void TestFastDial::positionsOfEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("position");
    // The first eight entries go in pairs to positions 1, 9, 17 and 33 and the places next to
    // them. The others fill the gaps in order: 9 to 14 take 3 to 8, 15 to 20 take 11 to 16, 21 to
    // 34 take 19 to 32, and from 35 on both numbers agree. The rows hold the ends of these runs; 0
    // and 49 are out of range and give 0.
    const QList<QPair<int, int>> map{{1, 1},   {2, 2},   {3, 9},   {4, 10},  {5, 17},  {6, 18},
                                     {7, 33},  {8, 34},  {9, 3},   {14, 8},  {15, 11}, {20, 16},
                                     {21, 19}, {34, 32}, {35, 35}, {48, 48}, {0, 0},   {49, 0}};
    for (const auto &[entry, position] : map)
        QTest::addRow("entry %d", entry) << entry << position;
}

void TestFastDial::positionsOfEntries()
{
    QFETCH(int, entry);
    QFETCH(int, position);
    QCOMPARE(FastDialTable::positionOfEntry(entry), position);
    // Position 0 means that there is no such entry, so the way back is checked for real positions
    // only.
    if (position != 0)
        QCOMPARE(FastDialTable::entryOfPosition(position), entry);
}

// Every entry and SIP address written, then read by a new client and by a
// separate reader of the file.
void TestFastDial::roundTripOfAllEntries()
{
    // Texts that are awkward in an INI file: an escape character, a key separator, a section
    // header, a line break, letters outside ASCII, a leading @ and quotes with a comma.
    const QStringList hostile{QStringLiteral("A & B"),     QStringLiteral("C:\\x\\"),      QStringLiteral("a=b"),
                              QStringLiteral("[General]"), QStringLiteral("dwa\nwiersze"), QString(50, QChar(u'ł')),
                              QStringLiteral("@@x"),       QStringLiteral("\"a\", b")};
    // The table starts empty, so the n-th add() lands in entry n. The numbers run from 0221001 to
    // 0221048 and all differ, since a repeated one would be refused.
    for (int entry = 1; entry <= FastDialTable::kEntries; ++entry)
        QCOMPARE(table().add(hostile.at(entry % hostile.size()) + QString::number(entry),
                             QStringLiteral("0221%1").arg(entry, 3, 10, QLatin1Char('0')), QString::number(entry)),
                 FastDialTable::Added::Added);
    // SIP addresses are stored by position and not by entry, and apart from the 48 numbers.
    for (int position = 1; position <= FastDialTable::kVoipEntries; ++position)
        QCOMPARE(table().saveFromDialog(position, hostile.at(position % hostile.size()),
                                        QStringLiteral("sip:%1@exchange.example; x=\"y\"").arg(position), true),
                 FastDialTable::Saved::Saved);
    // Brings the settings into the file before a second client reads it.
    m_klient->registry().flush();
    // Destroyed first on purpose: assigning a new client directly would construct it while the old
    // one still lived.
    m_klient.reset();
    m_klient = std::make_unique<Klient>();
    for (int entry = 1; entry <= FastDialTable::kEntries; ++entry) {
        QCOMPARE(table().entry(entry).name, hostile.at(entry % hostile.size()) + QString::number(entry));
        QCOMPARE(table().entry(entry).number, QStringLiteral("0221%1").arg(entry, 3, 10, QLatin1Char('0')));
        QCOMPARE(table().entry(entry).userId, QString::number(entry));
    }
    for (int position = 1; position <= FastDialTable::kVoipEntries; ++position) {
        QCOMPARE(table().position(position, true).caption, hostile.at(position % hostile.size()));
        QCOMPARE(table().position(position, true).hint,
                 QStringLiteral("sip:%1@exchange.example; x=\"y\"").arg(position));
    }
    // Position 9 shows entry 3, and its tag is the user id given to that entry, here 3.
    QCOMPARE(table().position(9, false).caption, table().entry(3).name);
    QCOMPARE(table().position(9, false).tag, 3);
    // Plain QSettings has to understand the file too, not just the code that wrote it.
    QSettings file(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser),
                   QSettings::IniFormat);
    // Entry 4 took text 4 % 8 = 4 with its number appended, hence the 4 after the line break.
    QCOMPARE(file.value(QStringLiteral("Przycisk4/NazwaTel")).toString(), QStringLiteral("dwa\nwiersze4"));
}

void TestFastDial::savingFromTheDialog()
{
    QString looked;
    // Knows one telephone, 1234 of user 7, and notes the number it was asked about.
    table().userIdOfPhone = [&looked](const QString &number) {
        looked = number;
        return number == QLatin1String("1234") ? QStringLiteral("7") : QString();
    };
    QCOMPARE(table().saveFromDialog(1, QStringLiteral("Serwis"), QStringLiteral("12,34"), false),
             FastDialTable::Saved::Saved);
    // The lookup gets the number without commas, while the entry keeps them as typed. Positions 1
    // and 2 are also entries 1 and 2, so entry() can check what the dialog saved.
    QCOMPARE(looked, QStringLiteral("1234"));
    QCOMPARE(table().entry(1).number, QStringLiteral("12,34"));
    QCOMPARE(table().entry(1).userId, QStringLiteral("7"));
    // The same number on the same button is fine; on another button it is not.
    QCOMPARE(table().saveFromDialog(1, QStringLiteral("Serwis 2"), QStringLiteral("12,34"), false),
             FastDialTable::Saved::Saved);
    QCOMPARE(table().saveFromDialog(2, QStringLiteral("Inny"), QStringLiteral("12,34"), false),
             FastDialTable::Saved::Duplicate);
    // A refused save writes nothing, not even the name.
    QVERIFY(table().entry(2).name.isEmpty());
    QCOMPARE(table().saveFromDialog(2, QStringLiteral("Obcy"), QStringLiteral("555"), false),
             FastDialTable::Saved::Saved);
    // An empty answer from the lookup is stored as user id "0".
    QCOMPARE(table().entry(2).userId, QStringLiteral("0"));
    // Both fields emptied: the entry is free again.
    QCOMPARE(table().saveFromDialog(1, QString(), QString(), false), FastDialTable::Saved::Saved);
    QVERIFY(table().entry(1).name.isEmpty());
    // The user id goes with the number; a 7 left behind would tie a free entry to that user.
    QCOMPARE(table().entry(1).userId, QStringLiteral("0"));
    // A SIP address takes anything and no duplicate check.
    QCOMPARE(table().saveFromDialog(3, QStringLiteral("Biuro"), QStringLiteral("sip:555@x"), true),
             FastDialTable::Saved::Saved);
    QCOMPARE(table().saveFromDialog(4, QStringLiteral("Biuro 2"), QStringLiteral("sip:555@x"), true),
             FastDialTable::Saved::Saved);
    // The flag selects the kind: true removes the SIP address of a position, false its telephone
    // entry.
    QVERIFY(table().remove(3, true));
    QVERIFY(table().position(3, true).hint.isEmpty());
    QVERIFY(table().remove(2, false));
    QVERIFY(table().entry(2).number.isEmpty());
}

void TestFastDial::addingFromTheLists()
{
    QCOMPARE(table().add(QStringLiteral("A"), QStringLiteral("1"), QString()), FastDialTable::Added::Added);
    QCOMPARE(table().add(QStringLiteral("B"), QStringLiteral("2"), QString()), FastDialTable::Added::Added);
    QCOMPARE(table().add(QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("4")), FastDialTable::Added::Added);
    // The third free entry is entry 3, whose place is position 9 and not position 3.
    QCOMPARE(table().position(9, false).caption, QStringLiteral("C"));
    // The number decides about duplicates, so another name does not help.
    QCOMPARE(table().add(QStringLiteral("C again"), QStringLiteral("3"), QString()), FastDialTable::Added::Duplicate);
    // Numbers 104 to 148 collide neither with each other nor with 1, 2 and 3, so the table fills
    // up without a refusal.
    for (int i = 4; i <= FastDialTable::kEntries; ++i)
        QCOMPARE(table().add(QString::number(i), QString::number(100 + i), QString()), FastDialTable::Added::Added);
    // 999 is new, so this refusal is about space alone.
    QCOMPARE(table().add(QStringLiteral("one more"), QStringLiteral("999"), QString()), FastDialTable::Added::Full);
}

void TestFastDial::identificationFallsBackOnFastDial()
{
    // Asked first without the entry, so the later answer must come from the speed-dial table, and
    // an earlier "unknown" must not stick.
    QCOMPARE(m_klient->numberNames().NameOfNumber(QStringLiteral("0612345678")), NumberNames::unknown());
    QCOMPARE(table().add(QStringLiteral("Hydraulik"), QStringLiteral("0612345678"), QString()),
             FastDialTable::Added::Added);
    QCOMPARE(m_klient->numberNames().NameOfNumber(QStringLiteral("0612345678")), QStringLiteral("Hydraulik"));
    // Free entries have an empty number as well, and an empty question must not match one of them.
    QCOMPARE(table().nameOfNumber(QString()), QString());
}

void TestFastDial::boldFollowsPresence()
{
    QCOMPARE(table().add(QStringLiteral("Anna"), QStringLiteral("102"), QStringLiteral("2")),
             FastDialTable::Added::Added);
    QCOMPARE(table().add(QStringLiteral("Anna kom."), QStringLiteral("0601"), QStringLiteral("2")),
             FastDialTable::Added::Added);
    QCOMPARE(table().add(QStringLiteral("Piotr"), QStringLiteral("103"), QStringLiteral("3")),
             FastDialTable::Added::Added);
    QSignalSpy changed(&table(), &FastDialTable::changed);
    // Both of Anna's entries belong to user 2 and turn bold together, yet changed() comes once for
    // the message and not once for each caption.
    emit m_klient->calls().presenceChanged(QStringLiteral("2"), 5);
    QVERIFY(table().bold(1) && table().bold(2));
    // Piotr is the third entry and therefore sits on position 9.
    QVERIFY(!table().bold(9));
    QCOMPARE(changed.count(), 1);
    emit m_klient->calls().presenceChanged(QStringLiteral("2"), 4);
    QVERIFY(!table().bold(1) && !table().bold(2));
    // No entry belongs to user 9, so changed() stays silent and the count remains 2.
    emit m_klient->calls().presenceChanged(QStringLiteral("9"), 1);
    QCOMPARE(changed.count(), 2);
}

// Off hook: red; ringing: red and grey by turns; gone from the table: grey. The
// side panel's positions only while it is shown.
void TestFastDial::lampsFollowThePhoneStates()
{
    // Stored with a comma, this number must still match telephone 101 below.
    QCOMPARE(table().add(QStringLiteral("Jan"), QStringLiteral("1,01"), QString()), FastDialTable::Added::Added);
    QCOMPARE(table().add(QStringLiteral("Anna"), QStringLiteral("102"), QString()), FastDialTable::Added::Added);
    for (int i = 3; i <= 5; ++i)
        QCOMPARE(table().add(QString::number(i), QString::number(200 + i), QString()), FastDialTable::Added::Added);
    PhoneStateTable phones;
    phones.set(0, QStringLiteral("101"), PhoneStateTable::OffHook);
    phones.set(1, QStringLiteral("102"), PhoneStateTable::Ringing);
    // 205 belongs to entry 5, which sits on position 17 in the side panel.
    phones.set(2, QStringLiteral("205"), PhoneStateTable::OffHook);
    table().lampsTick(phones, false);
    QVERIFY(table().lampRed(1));
    // The phase in which blinking starts is left open; the next tick just has to show the
    // opposite.
    const bool first = table().lampRed(2);
    // Telephone 205 is off hook already, but false says that the side panel is hidden, so its lamp
    // is left alone.
    QVERIFY(!table().lampRed(17));
    table().lampsTick(phones, false);
    QCOMPARE(table().lampRed(2), !first);
    table().lampsTick(phones, true);
    QVERIFY(table().lampRed(17));
    // Takes out telephone 101, which was set under index 0.
    phones.remove(0);
    table().lampsTick(phones, true);
    QVERIFY(!table().lampRed(1));
}

// Runs with a QCoreApplication, so nothing used by these tests may create a widget.
QTEST_GUILESS_MAIN(TestFastDial)
#include "tst_fastdial.moc"
