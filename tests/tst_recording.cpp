// Call recording: the A-law codec against sox, the recording file's header, the
// names of recordings and the folder scan, the folder's limit with both policies,
// and a real recording of the test sound server's 1 kHz source made on the
// automatic road (a simulated conversation on the recorded telephone), played
// back and deleted.
#include "support/RecordingMessageBoxes.h"
#include "support/SimulatorFixture.h"

#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/LinkState.h"
#include "media/AudioErrors.h"
#include "media/AudioIO.h"
#include "media/AudioStorage.h"
#include "media/CallRecorder.h"
#include "media/G711ALaw.h"
#include "media/RecordingFolder.h"
#include "media/RecordingPlayer.h"
#include "media/RecordingSettings.h"
#include "media/RecordingsModel.h"
#include "media/WavHeader.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Runs sox to its end and returns its standard output. Output is returned after a failure as well,
// so a caller that needs a complete result has to pass ok and look at it. A failure covers a start
// that did not work, a run over 30 seconds, a crash and a non-zero exit code; each is logged with
// what sox wrote to standard error.
QByteArray runSox(const QStringList &arguments, bool *ok = nullptr)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), arguments);
    const bool finished = sox.waitForFinished(30000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
    if (ok)
        *ok = finished;
    if (!finished)
        qWarning() << "sox" << arguments << sox.readAllStandardError();
    return sox.readAllStandardOutput();
}

// Asks soxi for one property of the file. If soxi cannot run, the result is an empty string, which
// then fails the caller's comparison.
QString soxInfo(const QString &file, const QString &option)
{
    QProcess soxi;
    soxi.start(QStringLiteral("soxi"), {option, file});
    soxi.waitForFinished(10000);
    return QString::fromLocal8Bit(soxi.readAllStandardOutput()).trimmed();
}

// The samples sox decodes from a recording, as 16-bit signed values.
QList<qint16> decodedBySox(const QString &file)
{
    bool ok = false;
    const QByteArray raw = runSox({file, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"),
                                   QStringLiteral("signed-integer"), QStringLiteral("-b"), QStringLiteral("16"),
                                   QStringLiteral("-L"), QStringLiteral("-")},
                                  &ok);
    QList<qint16> samples;
    // An empty list stands for a failed run, so callers compare the size before they use the
    // samples.
    if (!ok)
        return samples;
    // Two bytes make a sample, low byte first as requested with -L; the bound leaves out an odd
    // byte at the end.
    for (int i = 0; i + 1 < raw.size(); i += 2)
        samples.append(qFromLittleEndian<qint16>(raw.constData() + i));
    return samples;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check returns from this helper only; the test is marked as failed but its caller
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file of the given size whose name makes it a recording of that moment.
QString recordingOfSize(const QString &folder, const QString &stamp, qint64 bytes)
{
    QString path = folder + QLatin1Char('/') + stamp + QStringLiteral("_tel101_0_.wav");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // The header states no data and the file is then stretched to the wanted size. The scan
        // test still gets a length of 2:13 for such a file, so the length comes from the file size
        // and not from the header.
        file.write(WavHeader::build(0));
        file.resize(bytes);
    }
    return path;
}

// Tests that open a sound device are skipped or shortened when the run has no PULSE_SERVER.
bool havePulse()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

} // namespace

// Covers recording from the single A-law code up to a full simulated call. The codec, header,
// file-name and storage tests work on plain functions and files; the others put files into
// folder(), adjust the settings and then call makeRecorder, which builds the audio objects and
// loads the list from what is there. init gives each test an empty folder and a new Klient, and
// cleanup takes the objects down again. Sox serves as the independent judge of the written files.
class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void alawAgreesWithSox();
    void headerAsLaidOut();
    void playableFormats_data();
    void playableFormats();
    void unfinishedFileIsPlayable();
    void newFileNames();
    void entriesOfNames_data();
    void entriesOfNames();
    void scanListsRecordingsOnly();
    void storageLimitText_data();
    void storageLimitText();
    void settingsOutOfRange();
    void overrunDeletesTheOldest();
    void overrunKeepsTheNewest();
    void overrunStopsRecording();
    void deletingFreesTheFolder();
    void recordingOnTheAutomaticRoad();
    void seekWithinASecondChangesNothing();

private:
    // The settings belong to m_klient, so the reference is valid between init and cleanup only.
    Settings &settings() { return m_klient->settings(); }
    QString folder() const { return m_dir.filePath(QStringLiteral("Nagrania")); }
    void makeRecorder();

    // Lives for the whole run, so files outside folder() stay from one test to the next; tests
    // that need a name to be free remove it first.
    QTemporaryDir m_dir;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<AudioIO> m_audio;
    std::unique_ptr<RecordingsModel> m_list;
    std::unique_ptr<CallRecorder> m_recorder;
    std::unique_ptr<RecordingPlayer> m_player;
};

void TestRecording::initTestCase()
{
    // Set before init builds the first Klient, so that the run's settings folder lies in the
    // temporary directory.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    // A failure in initTestCase stops the whole run, so a missing sox is reported once.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty(), "sox is missing (Debian: sox)");
}

void TestRecording::init()
{
    // Leftover recordings would change the row counts, the totals and the counter in new file
    // names.
    QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
    m_klient = std::make_unique<Klient>();
    settings().set(Keys::RecStorageFolder, folder());
    // The value that the refused rows of storageLimitText expect to find unchanged.
    settings().set(Keys::RecStorageLimit, 200);
    settings().set(Keys::RecMode, 0);
    settings().set(Keys::RecPhoneNumber, QString());
    settings().set(Keys::RecOverrunWarn, false);
}

void TestRecording::cleanup()
{
    // Users go before what they use: the player and the recorder hold on to the list, the audio
    // and the settings, and the settings live in m_klient.
    m_player.reset();
    m_recorder.reset();
    m_list.reset();
    m_audio.reset();
    m_klient.reset();
}

// Call it after the test has placed its files and set its limits, because loadList reads the
// folder as it is at that moment. Tests that never call it leave these pointers null.
void TestRecording::makeRecorder()
{
    m_audio = std::make_unique<AudioIO>();
    m_list = std::make_unique<RecordingsModel>();
    m_recorder = std::make_unique<CallRecorder>(*m_audio, settings(), m_klient->calls(), *m_list);
    m_player = std::make_unique<RecordingPlayer>(*m_audio, settings(), *m_list);
    m_recorder->loadList();
}

// Every code as sox decodes it, and every 16-bit sample coded to the code whose
// value lies nearest (within the 3 bits G.711 drops).
void TestRecording::alawAgreesWithSox()
{
    QByteArray codes(256, '\0');
    // One byte for each possible code, so that sox's decoding of the file is a complete table to
    // compare with.
    for (int code = 0; code < 256; ++code)
        codes[code] = char(code);
    const QString file = m_dir.filePath(QStringLiteral("codes.wav"));
    writeFile(file, WavHeader::build(256) + codes);
    const QList<qint16> sox = decodedBySox(file);
    QCOMPARE(sox.size(), 256);
    for (int code = 0; code < 256; ++code)
        QCOMPARE(G711ALaw::decode(std::uint8_t(code)), sox.at(code));

    // Each sample lands in its own interval (half a step from the code's value,
    // give or take the 3 dropped bits), and the coded values never go down.
    int previous = -32768;
    // The counter is an int because a 16-bit one could not pass 32767 and the loop would not end.
    for (int sample = -32768; sample <= 32767; ++sample) {
        const std::uint8_t code = G711ALaw::encode(qint16(sample));
        const int value = G711ALaw::decode(code);
        // A-law codes are stored with every other bit inverted; XOR with 0x55 undoes this, and
        // bits 4 to 6 then give the segment.
        const int segment = ((code ^ 0x55) >> 4) & 7;
        // The step is 16 in segments 0 and 1 and doubles from there: 32 in segment 2, 1024 in
        // segment 7. The largest sample, 32767, is coded to 32256; the difference of 511 is within
        // 1024 / 2 + 8 = 520.
        const int step = segment <= 1 ? 16 : 16 << (segment - 1);
        QVERIFY2(std::abs(value - sample) <= step / 2 + 8 && value >= previous,
                 qPrintable(QStringLiteral("sample %1 coded %2").arg(sample).arg(code)));
        previous = value;
    }
    // The way back must be exact: each code's value is coded to that same code and not to a
    // neighbour, so recoding a recording would not change it.
    for (int code = 0; code < 256; ++code)
        QCOMPARE(G711ALaw::encode(G711ALaw::decode(std::uint8_t(code))), std::uint8_t(code));
}

void TestRecording::headerAsLaidOut()
{
    const QByteArray header = WavHeader::build(16000);
    QCOMPARE(header.size(), 58);
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(header.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(header.constData() + at); };
    QCOMPARE(header.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size leaves out its own 8 bytes of tag and length: 58 - 8 + 16000 = 16050.
    QCOMPARE(u32(4), 16050u);
    QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
    // The format block is 18 bytes long, the 16 basic ones and the 2-byte extension size checked
    // at offset 36, which is 0.
    QCOMPARE(u32(16), 18u);
    // Format 6 is A-law in the WAV standard, with one channel of 8000 samples a second and 8 bits
    // each, so the byte rate is 8000 as well.
    QCOMPARE(u16(20), 6);
    QCOMPARE(u16(22), 1);
    QCOMPARE(u32(24), 8000u);
    QCOMPARE(u32(28), 8000u);
    QCOMPARE(u16(32), 1);
    QCOMPARE(u16(34), 8);
    QCOMPARE(u16(36), 0);
    QCOMPARE(header.mid(38, 4), QByteArray("fact"));
    QCOMPARE(u32(42), 4u);
    // The fact block counts samples and the data block counts bytes; with one byte per sample both
    // are 16000.
    QCOMPARE(u32(46), 16000u);
    QCOMPARE(header.mid(50, 4), QByteArray("data"));
    QCOMPARE(u32(54), 16000u);
}

// An offset of -1 leaves the header as built. Otherwise the field of that width at that offset is
// raised by one, so format 6 becomes 7 and block align 1 becomes 2. The length is where the file
// is cut: 858 is the header's 58 bytes and 800 of data.
void TestRecording::playableFormats_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::newRow("as written") << -1 << 0 << 58 + 800 << int(AudioErrors::None);
    // A header without sound is still accepted; one byte less is not.
    QTest::newRow("header only") << -1 << 0 << 58 << int(AudioErrors::None);
    QTest::newRow("57 bytes") << -1 << 0 << 57 << int(AudioErrors::UnknownFormat);
    QTest::newRow("empty") << -1 << 0 << 0 << int(AudioErrors::UnknownFormat);
    QTest::newRow("fmt length 19") << 16 << 4 << 858 << int(AudioErrors::UnknownFormat);
    QTest::newRow("format 7") << 20 << 2 << 858 << int(AudioErrors::UnknownFormat);
    QTest::newRow("2 channels") << 22 << 2 << 858 << int(AudioErrors::UnknownFormat);
    QTest::newRow("8001 samples/s") << 24 << 4 << 858 << int(AudioErrors::UnknownFormat);
    QTest::newRow("8001 bytes/s") << 28 << 4 << 858 << int(AudioErrors::UnknownFormat);
    QTest::newRow("block align 2") << 32 << 2 << 858 << int(AudioErrors::UnknownFormat);
    QTest::newRow("9 bits") << 34 << 2 << 858 << int(AudioErrors::UnknownFormat);
}

void TestRecording::playableFormats()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(int, result);
    QByteArray bytes = WavHeader::build(800) + QByteArray(800, char(0xD5));
    // Reads the field, adds one and writes it back in little-endian order, so each row spoils
    // exactly one field of an otherwise good header.
    if (offset >= 0) {
        if (width == 4)
            qToLittleEndian<quint32>(qFromLittleEndian<quint32>(bytes.constData() + offset) + 1, bytes.data() + offset);
        else
            qToLittleEndian<quint16>(qFromLittleEndian<quint16>(bytes.constData() + offset) + 1, bytes.data() + offset);
    }
    const QString file = m_dir.filePath(QStringLiteral("format.wav"));
    writeFile(file, bytes.left(length));
    AudioStorage storage;
    QCOMPARE(storage.openForReading(file), result);
    QCOMPARE(storage.isReading(), result == AudioErrors::None);
    // The same object may have a file open from the line above; a missing file must still be
    // reported as FileOpen and not as a bad format.
    QCOMPARE(storage.openForReading(m_dir.filePath(QStringLiteral("missing.wav"))), int(AudioErrors::FileOpen));
}

// While a recording is written, and after a crash cut it short, the header
// already states the data written so far; the final header is written once.
void TestRecording::unfinishedFileIsPlayable()
{
    const QString file = m_dir.filePath(QStringLiteral("unfinished.wav"));
    QFile::remove(file);
    AudioStorage storage;
    QCOMPARE(storage.create(file), int(AudioErrors::None));
    // An existing file is not overwritten: creating it a second time fails. The next line shows
    // that this is about the name, since another one works on the same object.
    QCOMPARE(storage.create(file), int(AudioErrors::FileCreate));
    QCOMPARE(storage.create(file + QStringLiteral(".new")), int(AudioErrors::None));
    QVERIFY(storage.finish() == AudioErrors::None);
    QFile::remove(file);
    QCOMPARE(storage.create(file), int(AudioErrors::None));
    const std::vector<std::uint8_t> block(4000, 0xD5);
    QCOMPARE(storage.append(block.data(), block.size()), int(AudioErrors::None));
    QCOMPARE(storage.append(block.data(), block.size()), int(AudioErrors::None));
    QFile copy(file);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Read through a second handle while the storage is still writing, so the bytes must have
    // reached the file and the header must already state both blocks, 2 * 4000 = 8000.
    const QByteArray written = copy.readAll();
    QCOMPARE(written.size(), 58 + 8000);
    QCOMPARE(written.left(58), WavHeader::build(8000));
    QCOMPARE(soxInfo(file, QStringLiteral("-s")), QStringLiteral("8000"));
    QCOMPARE(storage.finish(), int(AudioErrors::None));
    // Finishing again does no harm and reports no error, but appending afterwards is refused.
    QCOMPARE(storage.finish(), int(AudioErrors::None));
    QCOMPARE(storage.append(block.data(), block.size()), int(AudioErrors::FileWrite));
    // The missing folder is not created on the way.
    QCOMPARE(storage.create(m_dir.filePath(QStringLiteral("no-such-folder/x.wav"))), int(AudioErrors::FileCreate));
}

void TestRecording::newFileNames()
{
    const QDateTime moment(QDate(2026, 12, 14), QTime(9, 5, 7));
    const QString stem = folder() + QStringLiteral("/20261214_090507_tel");
    const QString first = RecordingFolder::newFileName(folder() + QLatin1Char('/'), moment, QStringLiteral("101"));
    QCOMPARE(first, stem + QStringLiteral("101_0_.wav"));
    // An empty file is enough to take the name; the next one for the same second and number gets
    // the counter 1.
    writeFile(first, QByteArray());
    QCOMPARE(RecordingFolder::newFileName(folder() + QLatin1Char('/'), moment, QStringLiteral("101")),
             stem + QStringLiteral("101_1_.wav"));
    // A star is stored as "s", so *72*101 becomes s72s101. That name is still free, and its
    // counter starts at 0 again.
    QCOMPARE(RecordingFolder::newFileName(folder() + QLatin1Char('/'), moment, QStringLiteral("*72*101")),
             stem + QStringLiteral("s72s101_0_.wav"));
    QCOMPARE(RecordingFolder::dateText(moment), QStringLiteral("2026.12.14, 09:05:07"));
    // The result ends in a slash so that a file name can be added directly; an empty setting leads
    // to a default folder named Nagrania.
    QCOMPARE(RecordingFolder::resolve(QStringLiteral("/x/y")), QStringLiteral("/x/y/"));
    QVERIFY(RecordingFolder::resolve(QString()).endsWith(QStringLiteral("/Nagrania/")));
}

// A name is listed by its shape: underscores as the 9th and 16th characters and enough length, for
// which 21 characters do not suffice. The part "_tel" is not required; without it the number stays
// empty. An "s" in the number is turned back into a star.
void TestRecording::entriesOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("number");
    QTest::newRow("recording") << "20261214_090507_tel101_0_.wav" << true << "2026.12.14, 09:05:07"
                               << "101";
    QTest::newRow("star stored as s") << "20261214_090507_tels72s101_1_.wav" << true << "2026.12.14, 09:05:07"
                                      << "*72*101";
    QTest::newRow("no number") << "20261214_090507_tel_0_.wav" << true << "2026.12.14, 09:05:07"
                               << "";
    QTest::newRow("without _tel") << "20261214_090507_abcdef.wav" << true << "2026.12.14, 09:05:07"
                                  << "";
    QTest::newRow("no separator at 9") << "20261214-090507_tel101_0_.wav" << false << ""
                                       << "";
    QTest::newRow("no separator at 16") << "20261214_090507-tel101_0_.wav" << false << ""
                                        << "";
    QTest::newRow("21 characters") << "20261214_090507_tel10" << false << ""
                                   << "";
    QTest::newRow("other file") << "notes.txt" << false << ""
                                << "";
}

void TestRecording::entriesOfNames()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QFETCH(QString, date);
    QFETCH(QString, number);
    const std::optional<RecordingEntry> entry = RecordingFolder::entryOfName(name);
    QCOMPARE(entry.has_value(), listed);
    // For names that are not listed there is no entry, and the date and number columns are not
    // looked at.
    if (entry) {
        QCOMPARE(entry->date, date);
        QCOMPARE(entry->number, number);
    }
}

// Files that do not name a recording are left out of the list and the total;
// a truncated or foreign file that does is listed, and playing it is refused.
void TestRecording::scanListsRecordingsOnly()
{
    recordingOfSize(folder(), QStringLiteral("20261201_100000"), 8058);
    recordingOfSize(folder(), QStringLiteral("20261202_100000"), 16058 + 1024 * 1024);
    // Five bytes long, so it is listed but adds 0 KB to the total.
    writeFile(folder() + QStringLiteral("/20261203_100000_tel102_0_.wav"), QByteArray("RIFF\x10"));
    writeFile(folder() + QStringLiteral("/readme.txt"), QByteArray(4096, 'x'));
    // A folder, not a file, although its name has the right shape; it must not be counted as a
    // fourth entry.
    QDir().mkpath(folder() + QStringLiteral("/20261204_100000_tel103_0_.wav"));
    const RecordingFolder::Scan scan = RecordingFolder::scan(folder());
    QCOMPARE(scan.entries.size(), 3);
    // Each file is rounded down to whole KB before adding: 7 + 1039 + 0 = 1046. Rounding the sum
    // of the bytes would give 1047.
    QCOMPARE(scan.totalKB, quint64(8058 / 1024 + (16058 + 1024 * 1024) / 1024 + 0));

    makeRecorder();
    QCOMPARE(m_list->rowCount(), 3);
    QCOMPARE(m_audio->totalKB(), scan.totalKB);
    QCOMPARE(m_list->data(m_list->index(0, RecordingsModel::Date), Qt::DisplayRole).toString(),
             QStringLiteral("2026.12.01, 10:00:00"));
    // The file has 16000 + 1048576 bytes of sound after the header; at 8000 a second that is 133
    // seconds, shown as 2:13.
    QCOMPARE(m_list->data(m_list->index(1, RecordingsModel::Length), Qt::DisplayRole).toString(),
             QStringLiteral("2:13"));
    RecordingMessageBoxes boxes;
    if (havePulse()) {
        // Row 2 is the five-byte file, as the rows follow the dates; playing it must end in one
        // message and no playback.
        m_player->play(2);
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY2(boxes.boxes.first().text.contains(QStringLiteral("50100")), qPrintable(boxes.boxes.first().text));
    }
    QVERIFY(!m_player->isPlaying());
    // Row -1 means that nothing is selected, which leads to a request to choose a recording.
    m_player->play(-1);
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("Wybierz nagranie które ma być odtwarzanie"));
}

// Limits from 10 to 99999 are taken. After a refusal the limit is still the 200 set by init.
void TestRecording::storageLimitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("limit");
    QTest::newRow("5 refused") << "5" << false << 200;
    QTest::newRow("10 taken") << "10" << true << 10;
    QTest::newRow("99999 taken") << "99999" << true << 99999;
    QTest::newRow("100000 refused") << "100000" << false << 200;
    QTest::newRow("not a number") << "dużo" << false << 200;
}

void TestRecording::storageLimitText()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(int, limit);
    RecordingSettings recording(settings());
    QCOMPARE(recording.setStorageLimitText(text), taken);
    QCOMPARE(recording.storageLimitMB(), limit);
}

void TestRecording::settingsOutOfRange()
{
    RecordingSettings recording(settings());
    // These values go past RecordingSettings straight into the store, as a damaged settings file
    // would. Reading corrects them: the limit is raised to the minimum of 10, the mode and channel
    // fall back to 0, and the unknown overrun action becomes StopRecording, which deletes nothing.
    settings().set(Keys::RecMode, 3);
    settings().set(Keys::RecStorageLimit, 5);
    settings().set(Keys::RecOnStorageOverrun, 2);
    settings().set(Keys::RecChannel, -1);
    QCOMPARE(recording.mode(), 0);
    QCOMPARE(recording.storageLimitMB(), 10);
    QCOMPARE(recording.overrunAction(), int(RecordingSettings::StopRecording));
    QCOMPARE(recording.channel(), 0);
}

// 4 recordings of 4 MB over a 10 MB limit: the two oldest go, and the start
// that needed the clean-up records.
void TestRecording::overrunDeletesTheOldest()
{
    if (!havePulse())
        QSKIP("needs the test run's sound server (PULSE_SERVER)");
    // 16 MB are stored: without the oldest file 12 remain, still over 10, and without the second 8
    // remain, so the deleting stops there.
    settings().set(Keys::RecStorageLimit, 10);
    settings().set(Keys::RecOnStorageOverrun, 0);
    const qint64 size = 4 * 1024 * 1024;
    const QString oldest = recordingOfSize(folder(), QStringLiteral("20261201_100000"), size);
    const QString second = recordingOfSize(folder(), QStringLiteral("20261202_100000"), size);
    recordingOfSize(folder(), QStringLiteral("20261203_100000"), size);
    recordingOfSize(folder(), QStringLiteral("20261204_100000"), size);
    makeRecorder();
    RecordingMessageBoxes boxes;
    m_recorder->startByHand();
    QVERIFY2(boxes.boxes.isEmpty(), boxes.boxes.isEmpty() ? "" : qPrintable(boxes.boxes.first().text));
    QVERIFY(!QFile::exists(oldest));
    QVERIFY(!QFile::exists(second));
    QCOMPARE(m_list->rowCount(), 2);
    // The deleted files have left the total as well, so later checks count with 8 MB.
    QCOMPARE(m_audio->totalKB(), quint64(8 * 1024));
    QVERIFY(m_recorder->isRecording());
    m_recorder->stopRecording(false);
    // The recording just stopped joins the two that were kept.
    QCOMPARE(m_list->rowCount(), 3);
}

void TestRecording::overrunKeepsTheNewest()
{
    settings().set(Keys::RecStorageLimit, 10);
    settings().set(Keys::RecOnStorageOverrun, 0);
    // The one file is over the limit by itself, and deleting is allowed. The newest recording is
    // kept all the same, so the check fails and the user gets the message.
    const QString only = recordingOfSize(folder(), QStringLiteral("20261201_100000"), 12 * 1024 * 1024);
    makeRecorder();
    RecordingMessageBoxes boxes;
    // Called directly, so the test needs no sound device.
    QVERIFY(!m_recorder->overrunCheck());
    QVERIFY(QFile::exists(only));
    QCOMPARE(m_list->rowCount(), 1);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(boxes.boxes.first().text.startsWith(QStringLiteral("Nagrywanie zostało zatrzymane.\n")));
}

void TestRecording::overrunStopsRecording()
{
    settings().set(Keys::RecStorageLimit, 10);
    // Action 1 stops recording and leaves both files alone, although together they are 2 MB over
    // the limit.
    settings().set(Keys::RecOnStorageOverrun, 1);
    recordingOfSize(folder(), QStringLiteral("20261201_100000"), 6 * 1024 * 1024);
    recordingOfSize(folder(), QStringLiteral("20261202_100000"), 6 * 1024 * 1024);
    makeRecorder();
    RecordingMessageBoxes boxes;
    QSignalSpy changed(m_recorder.get(), &CallRecorder::recordingChanged);
    if (havePulse()) {
        m_recorder->startByHand();
        // The check comes before the recording starts, so there is no signal for a start that is
        // then taken back.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m_recorder->isRecording());
    } else {
        // Without sound the same check is called directly, and the message compared below must
        // come out the same.
        QVERIFY(!m_recorder->overrunCheck());
    }
    QCOMPARE(m_list->rowCount(), 2);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text,
             QStringLiteral("Nagrywanie zostało zatrzymane.\nRozmiar folderu z nagraniami audio jest większy niż "
                            "założony.\nZwiększ limit miejsca na nagrania (\"Konfiguracja CTI\"/\"Nagrywanie\")\nlub "
                            "zwolnij miejsce w katalogu (\"Nagrania\"/\"Usuń\")."));

    // Within 5 MB of the limit, the clock's check shows the warning window when asked for.
    settings().set(Keys::RecStorageLimit, 16);
    settings().set(Keys::RecOverrunWarn, true);
    QSignalSpy warning(m_recorder.get(), &CallRecorder::overrunWarningRequested);
    // With 12 MB used and a limit of 16 there are 4 MB left, so the warning is due. It comes once
    // after the full number of ticks, not on each of them.
    for (int tick = 0; tick < CallRecorder::kOverrunCheckTicks; ++tick)
        m_recorder->tick();
    QCOMPARE(warning.count(), 1);
}

// Deleting by hand frees the folder's total, so that recording can go on.
void TestRecording::deletingFreesTheFolder()
{
    const QString a = recordingOfSize(folder(), QStringLiteral("20261201_100000"), 2 * 1024 * 1024);
    const QString b = recordingOfSize(folder(), QStringLiteral("20261202_100000"), 1024 * 1024);
    makeRecorder();
    RecordingMessageBoxes boxes;
    // An empty selection deletes nothing and asks the user to mark recordings first.
    m_recorder->deleteRows({});
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("Zaznacz najpierw jedno lub więcej nagrań do usunięcia"));
    boxes.answer = MessageBoxService::Answer::No;
    // Several files are deleted only after a question that states their number; No leaves them
    // all.
    m_recorder->deleteRows({0, 1});
    QVERIFY(QFile::exists(a) && QFile::exists(b));
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("Liczba zaznaczonych plików nagrań: 2. Usunąć pliki?"));
    // The answer is still No, yet the file goes: for a single row the question does not stand in
    // the way.
    m_recorder->deleteRows({0});
    QVERIFY(!QFile::exists(a));
    QCOMPARE(m_list->rowCount(), 1);
    // Of the 3 MB, the deleted file's 2 have been taken off the total.
    QCOMPARE(m_audio->totalKB(), quint64(1024));
}

// The recorded telephone's conversation on the simulator, recorded from the
// sine source, then checked by sox, kept by the mode, played to its end, and
// left to the exit clean-up when not kept.
void TestRecording::recordingOnTheAutomaticRoad()
{
    if (!havePulse())
        QSKIP("needs the test run's sound server (PULSE_SERVER)");
    const QString path = m_dir.filePath(QStringLiteral("recording.fdb"));
    const QString error = SimulatorFixture::createDatabase(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    CtiSimulator simulator(SimulatorFixture::config(path, 27000));
    QVERIFY(simulator.start());

    settings().set(Keys::RecMode, 1);
    // The recorder follows the calls of telephone 101, the one that the simulator rings below.
    settings().set(Keys::RecPhoneNumber, QStringLiteral("101"));
    // Built before the connection is made, so the recorder is in place when the call begins.
    makeRecorder();
    SimulatorFixture::connect(*m_klient, simulator, QStringLiteral("jan"));
    QTRY_COMPARE(m_klient->link().state(), LinkState::ZALOGOWANY);

    RecordingMessageBoxes boxes;
    QSignalSpy changed(m_recorder.get(), &CallRecorder::recordingChanged);
    simulator.execute(
        {QStringLiteral("ring-external"), QStringLiteral("1"), QStringLiteral("0226543210"), QStringLiteral("101")});
    // Gives the ring time to arrive as a separate event before the call is answered.
    QTest::qWait(300);
    simulator.execute({QStringLiteral("answer"), QStringLiteral("101")});
    // No start is asked for by hand; the answered call has to set the recording off.
    QTRY_VERIFY(m_recorder->isRecording());
    const QString file = m_recorder->currentFile();
    // The file is named after the caller and not after the recorded telephone 101.
    QVERIFY(QFileInfo(file).fileName().contains(QStringLiteral("_tel0226543210_0_.wav")));
    // The test server's sine source hands its sound over in blocks of up to two
    // seconds, and the block still on its way at the stop is not delivered.
    QTest::qWait(5000);
    simulator.execute({QStringLiteral("hangup"), QStringLiteral("101")});
    QTRY_VERIFY(!m_recorder->isRecording());
    QVERIFY2(boxes.boxes.isEmpty(), boxes.boxes.isEmpty() ? "" : qPrintable(boxes.boxes.first().text));
    // One signal for the start and one for the stop.
    QCOMPARE(changed.count(), 2);

    // The list's new row: the caller, kept only when the user says so (mode 1).
    QCOMPARE(m_list->rowCount(), 1);
    const RecordingEntry entry = m_list->entry(0);
    QCOMPARE(entry.path, file);
    QCOMPARE(entry.number, QStringLiteral("0226543210"));
    QVERIFY(!entry.kept);
    // The talk lasts about 5 seconds; the range allows for the sound that arrives late or is still
    // on its way at the stop.
    QVERIFY(entry.seconds >= 4 && entry.seconds <= 7);

    // The file as an outside reader sees it.
    QFile wav(file);
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // At least two seconds of sound are also what the tone measurement below relies on: with 16000
    // samples the middle second starts at index 4000, so the loop and its look at the sample
    // before stay inside the list.
    QVERIFY2(bytes.size() >= 58 + 2 * 8000, qPrintable(QString::number(bytes.size())));
    QCOMPARE(bytes.left(58), WavHeader::build(quint32(bytes.size() - 58)));
    QCOMPARE(soxInfo(file, QStringLiteral("-e")), QStringLiteral("A-law"));
    QCOMPARE(soxInfo(file, QStringLiteral("-r")), QStringLiteral("8000"));
    QCOMPARE(soxInfo(file, QStringLiteral("-c")), QStringLiteral("1"));
    const QList<qint16> samples = decodedBySox(file);
    // One byte is one sample, so sox must find as many samples as there are bytes after the
    // header.
    QCOMPARE(samples.size(), bytes.size() - 58);
    // The tone's level and frequency over the middle second (zero crossings).
    const qsizetype from = samples.size() / 2 - 4000;
    double energy = 0;
    int crossings = 0;
    for (qsizetype i = from; i < from + 8000; ++i) {
        energy += double(samples.at(i)) * samples.at(i);
        // Counts changes of sign. A 1 kHz tone crosses zero twice in each period, about 2000 times
        // in this second, so half the count must lie within 10 of 1000.
        if ((samples.at(i - 1) < 0) != (samples.at(i) < 0))
            ++crossings;
    }
    const double rms = std::sqrt(energy / 8000);
    // A silent recording would fail here, whatever its header says.
    QVERIFY2(rms > 1000, qPrintable(QString::number(rms)));
    QVERIFY2(std::abs(crossings / 2 - 1000) <= 10, qPrintable(QString::number(crossings)));

    // Played to its end: the bar moves with the clock, the end resets it.
    QSignalSpy playing(m_player.get(), &RecordingPlayer::playingChanged);
    m_player->play(0);
    QVERIFY2(boxes.boxes.isEmpty(), boxes.boxes.isEmpty() ? "" : qPrintable(boxes.boxes.first().text));
    QVERIFY(m_player->isPlaying());
    QCOMPARE(m_player->length(), int(entry.seconds));
    // The position is driven by the clock's tick: one call moves it from 0 to 1 second.
    m_player->tick();
    QCOMPARE(m_player->position(), 1);
    // Nobody stops the player; reaching the end of the file has to do it, with 15 seconds allowed
    // for about 5 of sound.
    QTRY_VERIFY_WITH_TIMEOUT(!m_player->isPlaying(), 15000);
    QCOMPARE(playing.count(), 2);
    QCOMPARE(m_player->position(), 0);
    QVERIFY(boxes.boxes.isEmpty());

    // Not kept: the exit removes it; kept, it stays.
    m_recorder->shutDown();
    QVERIFY(!QFile::exists(file));
}

// A seek less than a second ahead of what is being read is ignored; any other
// plays on from the second asked for.
void TestRecording::seekWithinASecondChangesNothing()
{
    if (!havePulse())
        QSKIP("needs the test run's sound server (PULSE_SERVER)");
    const QString file = folder() + QStringLiteral("/20261201_100000_tel101_0_.wav");
    // One minute of sound at 8000 bytes a second, long enough that the end is not reached during
    // the test.
    writeFile(file, WavHeader::build(60 * 8000) + QByteArray(60 * 8000, char(0xD5)));
    AudioIO audio;
    QCOMPARE(audio.startPlayback(0, file), int(AudioErrors::None));
    // A second start is refused and leaves the running playback as it is.
    QCOMPARE(audio.startPlayback(0, file), int(AudioErrors::AlreadyPlaying));
    audio.seek(30);
    // Positions are in bytes, so second 30 is 240000. The upper bound of 40 seconds shows that the
    // jump did not go far beyond it.
    QTRY_VERIFY(audio.playbackPosition() >= 30 * 8000);
    QVERIFY(audio.playbackPosition() < 40 * 8000);
    qint64 position = audio.playbackPosition();
    // The next whole second: at position 244000 this is 31, which begins at 248000 and is 4000
    // bytes ahead.
    const int ahead = int(position / 8000) + 1;
    // Exactly on a second's boundary the distance is a full 8000 bytes, no longer less than a
    // second, so the ignored seek cannot be tried there.
    if (qint64(ahead) * 8000 - position < 8000) {
        audio.seek(ahead);
        QTest::qWait(200);
        // Had the seek been obeyed, the position would be at or past the start of that second by
        // now.
        QVERIFY2(audio.playbackPosition() < qint64(ahead) * 8000, qPrintable(QString::number(position)));
    }
    // Going back is obeyed: the position has to fall from beyond 30 seconds to somewhere between 5
    // and 15.
    audio.seek(5);
    QTRY_VERIFY(audio.playbackPosition() < 15 * 8000);
    QVERIFY(audio.playbackPosition() >= 5 * 8000);
    QSignalSpy stopped(&audio, &AudioIO::playbackStopped);
    audio.stopPlayback();
    // The signal is counted without returning to the event loop, so it has to be sent from within
    // stopPlayback.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!audio.isPlaying());
}

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
