// The six sounds: when a sound plays, how often a ring repeats, what a file that
// cannot be played turns into, and the "Dźwięki" page that keeps the settings.
// Playing needs a sound server; ./run test starts PulseAudio with a null sink.

#include "foundation/RegistryToolbox.h"
#include "notify/SoundPlayer.h"
#include "notify/SoundSettingsPage.h"
#include "support/LogCapture.h"
#include "support/SoundSupport.h"
#include "widgets/UstawBinder.h"

#include "foundation/Settings.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <QtTest>

namespace {

// Gives the event a file and turns its switch on. Both are needed before play() can sound:
// silentCases() shows that an empty path or a switch that is off leaves the event silent.
void switchOn(SoundPlayer &player, SoundPlayer::Event event, const QString &file)
{
    player.setPath(event, file);
    player.setEnabled(event, true);
}

} // namespace

// The cases that need sound watch started(), which carries the event's number, and compare counts
// after waits longer than the tone. The page cases run without a sound server and compare three
// places that must agree: the control, the player and the stored setting.
class tst_Sounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void unplayableFileBecomesBrakPliku_data();
    void unplayableFileBecomesBrakPliku();
    void silentCases_data();
    void silentCases();
    void ringSoundsTwentyOneTimesAtMost();
    void otherSoundsPlayOnce();
    void stopRingingEndsTheRing();
    void anotherSoundEndsTheRing();
    void pageLoadsAndStoresTheSettings();
    void pageStoresBrakPliku();
    void chooseButtonTakesTheFile();
    void testButtonIgnoresTheSwitch();

private:
    QString tone(const QString &name, int milliseconds);

    // Holds the generated sound files and the settings directory, and is deleted with everything
    // in it when the test object goes.
    QTemporaryDir m_dir;
    // The 60 ms tone shared by the playing cases. It is short so that a full ring ends well within
    // its time limit.
    QString m_short;
};

void tst_Sounds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before init() and the cases use RegistryToolbox, so that their settings go into the
    // temporary directory.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_short = tone(QStringLiteral("short.wav"), 60);
}

void tst_Sounds::init()
{
    // Removes the stored client settings, so that no case sees the values of the one before.
    // pageLoadsAndStoresTheSettings() depends on it, since it expects values it did not write to
    // be missing. The result is ignored because there may be no file yet.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
}

QString tst_Sounds::tone(const QString &name, int milliseconds)
{
    QString path = m_dir.filePath(name);
    // A file is written once per name; a second call with the same name returns the first file
    // whatever length it asks for. Use a new name for another length.
    if (!QFile::exists(path))
        writeToneFile(path, milliseconds);
    return path;
}

// Three ways for a file to be unplayable. The name "." leads to the temporary directory itself.
// Only the file with text in it needs audio; the other two rows run without a sound server.
void tst_Sounds::unplayableFileBecomesBrakPliku_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("needsAudio");
    QTest::newRow("missing") << QStringLiteral("missing.wav") << QByteArray() << false;
    QTest::newRow("a folder") << QStringLiteral(".") << QByteArray() << false;
    QTest::newRow("not a sound") << QStringLiteral("noise.wav") << QByteArray("this is no wave file\n").repeated(50)
                                 << true;
}

void tst_Sounds::unplayableFileBecomesBrakPliku()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, needsAudio);
    if (needsAudio)
        REQUIRE_AUDIO();
    const QString path = m_dir.filePath(file);
    // Empty content means that nothing is written: the missing file must stay missing, and a
    // directory cannot be opened for writing.
    if (!content.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    LogCapture log;
    SoundPlayer player;
    switchOn(player, SoundPlayer::CtiRing, path);
    // The spy must exist before play(), because a missing file can be reported while play() is
    // still running, as pageStoresBrakPliku() relies on.
    QSignalSpy missing(&player, &SoundPlayer::fileMissing);
    player.play(SoundPlayer::CtiRing);
    // The log counts the events from zero and the settings from one: the CTI ring is 4 here and
    // "Sciezka5" in the settings, a message is 2 in the log and "Sciezka3" there.
    QVERIFY(log.contains(QStringLiteral("Odtwarza dzwiek dla funkcji 4")));
    // Waits with the event loop running, so the report may come during play() or later.
    QTRY_COMPARE(missing.count(), 1);
    QCOMPARE(missing.at(0).at(0).toInt(), int(SoundPlayer::CtiRing));
    QCOMPARE(player.path(SoundPlayer::CtiRing), SoundPlayer::kNoFile);
    QVERIFY(!player.isRepeating());
    // Once "Brak pliku", the event stays silent and nothing more is reported.
    QTest::qWait(200);
    // The switch is still on, so it is the path, now kNoFile, that keeps this second call quiet.
    player.play(SoundPlayer::CtiRing);
    QTest::qWait(100);
    QCOMPARE(missing.count(), 1);
}

// A null path stands for a file that does not exist, filled in by silentCases(). In the rows
// "switch off" and "VoIP conversation" the path alone would therefore lead to a report if the
// player went as far as opening it.
void tst_Sounds::silentCases_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("inConversation");
    QTest::newRow("switch off") << QString() << false << false;
    QTest::newRow("empty path") << QStringLiteral("") << true << false;
    QTest::newRow("Brak pliku") << SoundPlayer::kNoFile << true << false;
    QTest::newRow("VoIP conversation") << QString() << true << true;
}

// None of these opens the file, so a missing one would not be marked either.
void tst_Sounds::silentCases()
{
    QFETCH(QString, path);
    QFETCH(bool, enabled);
    QFETCH(bool, inConversation);
    // Tests isNull() and not isEmpty(), because the row "empty path" must reach the player as it
    // is.
    const QString file = path.isNull() ? m_dir.filePath(QStringLiteral("absent.wav")) : path;
    LogCapture log;
    SoundPlayer player;
    player.inVoipConversation = [inConversation] { return inConversation; };
    player.setPath(SoundPlayer::Message, file);
    player.setEnabled(SoundPlayer::Message, enabled);
    QSignalSpy started(&player, &SoundPlayer::started);
    QSignalSpy missing(&player, &SoundPlayer::fileMissing);
    player.play(SoundPlayer::Message);
    QTest::qWait(50);
    // The log line comes even when nothing sounds, so it tells of the request and not of the
    // playing.
    QVERIFY(log.contains(QStringLiteral("Odtwarza dzwiek dla funkcji 2")));
    QCOMPARE(started.count(), 0);
    QCOMPARE(missing.count(), 0);
    // An opened missing file would have turned the path into kNoFile, as in
    // unplayableFileBecomesBrakPliku().
    QCOMPARE(player.path(SoundPlayer::Message), file);
    QVERIFY(!player.isPlaying());
}

void tst_Sounds::ringSoundsTwentyOneTimesAtMost()
{
    REQUIRE_AUDIO();
    SoundPlayer player;
    switchOn(player, SoundPlayer::CtiRing, m_short);
    QSignalSpy started(&player, &SoundPlayer::started);
    player.play(SoundPlayer::CtiRing);
    QVERIFY(player.isRepeating());
    // One more than kMaxRepeats, because the first start is not a repeat. With the 60 ms tone, 21
    // starts are about 1.3 seconds of sound, far below the limit of 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), SoundPlayer::kMaxRepeats + 1, 30000);
    // The ring counts as over from its last start, while that last tone may still be sounding.
    // That is why isPlaying() gets a wait of its own below.
    QVERIFY(!player.isRepeating());
    QCOMPARE(player.repeatCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    // Several times the length of the tone, so that one start too many would show in the count.
    QTest::qWait(400);
    QCOMPARE(started.count(), SoundPlayer::kMaxRepeats + 1);
    for (const QList<QVariant> &start : started)
        QCOMPARE(start.at(0).toInt(), int(SoundPlayer::CtiRing));
}

void tst_Sounds::otherSoundsPlayOnce()
{
    REQUIRE_AUDIO();
    SoundPlayer player;
    switchOn(player, SoundPlayer::Calendar, m_short);
    QSignalSpy started(&player, &SoundPlayer::started);
    player.play(SoundPlayer::Calendar);
    QVERIFY(!player.isRepeating());
    // Playing may begin a moment after play() returns, so this waits for the beginning first.
    // Without it the next line could pass before the sound had started.
    QTRY_VERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    QTest::qWait(300);
    QCOMPARE(started.count(), 1);
    QCOMPARE(player.path(SoundPlayer::Calendar), m_short);
}

void tst_Sounds::stopRingingEndsTheRing()
{
    REQUIRE_AUDIO();
    SoundPlayer player;
    switchOn(player, SoundPlayer::VoipRing, m_short);
    QSignalSpy started(&player, &SoundPlayer::started);
    player.play(SoundPlayer::VoipRing);
    // The second start proves that the ring repeats, so stopRinging() interrupts a running ring
    // and not a single sound.
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 2, 10000);
    player.stopRinging();
    QVERIFY(!player.isRepeating());
    QVERIFY(!player.isPlaying());
    // Taken after the stop, since the ring may have started more than twice by then. Only starts
    // after this point would be wrong.
    const auto count = started.count();
    QTest::qWait(400);
    QCOMPARE(started.count(), count);
}

void tst_Sounds::anotherSoundEndsTheRing()
{
    REQUIRE_AUDIO();
    SoundPlayer player;
    switchOn(player, SoundPlayer::CtiRing, m_short);
    switchOn(player, SoundPlayer::Message, tone(QStringLiteral("message.wav"), 120));
    QSignalSpy started(&player, &SoundPlayer::started);
    player.play(SoundPlayer::CtiRing);
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 3, 10000);
    // Three starts are the first one and two repeats.
    QVERIFY(player.repeatCount() >= 2);
    player.play(SoundPlayer::Message);
    // Checked without waiting: the ring's state is gone and the current event changed when play()
    // returns.
    QVERIFY(!player.isRepeating());
    QCOMPARE(player.repeatCount(), 0);
    QCOMPARE(player.currentEvent(), int(SoundPlayer::Message));
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    QTest::qWait(300);
    QCOMPARE(started.last().at(0).toInt(), int(SoundPlayer::Message));
    // Counts the recorded signals whose arguments equal this list, so the ring's starts before it
    // do not matter.
    QCOMPARE(started.count(QList<QVariant>{int(SoundPlayer::Message)}), 1);
}

void tst_Sounds::pageLoadsAndStoresTheSettings()
{
    {
        RegistryToolbox settings;
        settings.writeString(QStringLiteral("Sciezka5"), QStringLiteral("/sounds/bell.wav"));
        settings.writeInteger(QStringLiteral("Dz5"), 0);
        settings.writeInteger(QStringLiteral("Dz1"), 1);
    }
    RegistryToolbox settings;
    Settings typed(settings);
    UstawBinder binder(typed);
    SoundPlayer player;
    SoundSettingsPage page(player);
    page.bind(binder);
    // bind() comes first, as loadAll() moves values only for controls the binder already knows.
    binder.loadAll();

    // Stored values reach the controls and the player.
    QCOMPARE(page.pathField(SoundPlayer::CtiRing)->text(), QStringLiteral("/sounds/bell.wav"));
    QCOMPARE(player.path(SoundPlayer::CtiRing), QStringLiteral("/sounds/bell.wav"));
    QVERIFY(!player.isEnabled(SoundPlayer::CtiRing));
    QVERIFY(player.isEnabled(SoundPlayer::Connected));
    // Missing values are created from the controls: the bundled files, the
    // server sounds off and the others on.
    QCOMPARE(settings.readString(QStringLiteral("Sciezka3"), QString()),
             SoundPlayer::defaultPath(SoundPlayer::Message));
    QVERIFY(SoundPlayer::defaultPath(SoundPlayer::Message).endsWith(QStringLiteral("/sounds/dz.wav")));
    // The default of -1 tells a missing value from a stored 0.
    QCOMPARE(settings.readInteger(QStringLiteral("Dz2"), -1), 0);
    QCOMPARE(settings.readInteger(QStringLiteral("Dz3"), -1), 1);
    QCOMPARE(settings.readInteger(QStringLiteral("Dz6"), -1), 1);
    QVERIFY(player.isEnabled(SoundPlayer::VoipRing));

    // Changes are stored at once.
    page.enabledBox(SoundPlayer::Calendar)->setChecked(false);
    QCOMPARE(settings.readInteger(QStringLiteral("Dz4"), -1), 0);
    QVERIFY(!player.isEnabled(SoundPlayer::Calendar));
    page.pathField(SoundPlayer::Calendar)->setText(QStringLiteral("/sounds/alarm.mid"));
    // The new path is stored without a check of the file; a missing one is noticed when it is
    // played.
    QCOMPARE(settings.readString(QStringLiteral("Sciezka4"), QString()), QStringLiteral("/sounds/alarm.mid"));
    QCOMPARE(player.path(SoundPlayer::Calendar), QStringLiteral("/sounds/alarm.mid"));
}

void tst_Sounds::pageStoresBrakPliku()
{
    RegistryToolbox settings;
    settings.writeString(QStringLiteral("Sciezka3"), m_dir.filePath(QStringLiteral("gone.wav")));
    Settings typed(settings);
    UstawBinder binder(typed);
    SoundPlayer player;
    SoundSettingsPage page(player);
    page.bind(binder);
    binder.loadAll();
    player.play(SoundPlayer::Message);
    // No event loop runs between play() and this line, so the player, the field and the setting
    // must change within the call.
    QCOMPARE(page.pathField(SoundPlayer::Message)->text(), SoundPlayer::kNoFile);
    QCOMPARE(RegistryToolbox().readString(QStringLiteral("Sciezka3"), QString()), SoundPlayer::kNoFile);
}

void tst_Sounds::chooseButtonTakesTheFile()
{
    RegistryToolbox settings;
    Settings typed(settings);
    UstawBinder binder(typed);
    SoundPlayer player;
    SoundSettingsPage page(player);
    page.bind(binder);
    binder.loadAll();
    QString offered;
    QString answer = QStringLiteral("/home/user/ring.wav");
    // Takes the place of the file dialog. It captures by reference, so the case can change the
    // answer between two clicks; an empty answer means cancelled.
    page.chooseFile = [&](const QString &current) {
        offered = current;
        return answer;
    };
    page.chooseButton(SoundPlayer::VoipRing)->click();
    QCOMPARE(offered, SoundPlayer::defaultPath(SoundPlayer::VoipRing));
    QCOMPARE(page.pathField(SoundPlayer::VoipRing)->text(), answer);
    QCOMPARE(player.path(SoundPlayer::VoipRing), answer);
    QCOMPARE(settings.readString(QStringLiteral("Sciezka6"), QString()), answer);
    // Cancelled: nothing changes.
    answer.clear();
    page.chooseButton(SoundPlayer::VoipRing)->click();
    QCOMPARE(page.pathField(SoundPlayer::VoipRing)->text(), QStringLiteral("/home/user/ring.wav"));
}

void tst_Sounds::testButtonIgnoresTheSwitch()
{
    REQUIRE_AUDIO();
    SoundPlayer player;
    // No binder here: the page's controls pass their values to the player without one.
    SoundSettingsPage page(player);
    page.pathField(SoundPlayer::CtiRing)->setText(m_short);
    page.enabledBox(SoundPlayer::CtiRing)->setChecked(false);
    QSignalSpy started(&player, &SoundPlayer::started);
    player.play(SoundPlayer::CtiRing);
    QCOMPARE(started.count(), 0);
    page.testButton(SoundPlayer::CtiRing)->click();
    QCOMPARE(started.count(), 1);
    // A test plays once, even for a ring.
    QVERIFY(!player.isRepeating());
    QTRY_VERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    QTest::qWait(300);
    QCOMPARE(started.count(), 1);
}

QTEST_MAIN(tst_Sounds)
#include "tst_sounds.moc"
