// The softphone's bridge and module against a scripted engine library: loading,
// the start sequence, the option record, codecs, volumes, calls and the
// notifications. The engine's SIP work is tested in tst_voipengine.
#include "support/RecordingMessageBoxes.h"

#include "core/Klient.h"
#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/Settings.h"
#include "link/LoginSession.h"
#include "link/PasswordCipher.h"
#include "media/CQuorixPJdll.h"
#include "media/VoipModule.h"
#include "media/VoipOptions.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"

#include <QFileInfo>
#include <QLibrary>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
using NotifyFn = void (*)(int, int, const char *);
using LogFn = const char *(*)();
using ClearFn = void (*)();
} // namespace

class TestVoipBridge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void uriRules_data();
    void uriRules();
    void callerOfUri_data();
    void callerOfUri();
    void volumeLevels();
    void libraryThatDoesNotLoad();
    void startSequence_data();
    void startSequence();
    void optionRecord();
    void codecPriorities();
    void codecCountNotTrusted();
    void incomingInCtiView();
    void callsInVoipView();
    void registrationNotices();
    void registerButton();
    void volumeBars();

private:
    void makeClient(bool voipView);
    void start();
    QStringList engineLog() const;
    void notify(int message, int value, const char *uri = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    mutable QLibrary m_scripted{QStringLiteral(SCRIPTED_VOIP)};
};

void TestVoipBridge::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("OSTREL_SETTINGS_DIR", m_dir->filePath(QStringLiteral("settings")).toLocal8Bit());
    DiagnosticLog::instance().setDirectory(m_dir->filePath(QStringLiteral("logs")));
    for (const char *variable : {"SCRIPTED_VOIP_START_RESULT", "SCRIPTED_VOIP_OPTIONS_RESULT",
                                 "SCRIPTED_VOIP_CALL_RESULT", "SCRIPTED_VOIP_OVERCOUNT"})
        qunsetenv(variable);
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    QVERIFY(m_scripted.load());
    reinterpret_cast<ClearFn>(m_scripted.resolve("scripted_voip_clear"))();
}

void TestVoipBridge::cleanup()
{
    m_klient.reset();
    m_boxes.reset();
}

void TestVoipBridge::makeClient(bool voipView)
{
    m_klient = std::make_unique<Klient>();
    Settings &settings = m_klient->settings();
    settings.set(Keys::VoipIsActive, voipView);
    settings.set(Keys::VoipLibrary, QStringLiteral(SCRIPTED_VOIP));
    settings.set(Keys::VoipRegistrar, QStringLiteral("pbx.local"));
    settings.set(Keys::VoipUser, QStringLiteral("123"));
    m_klient->callMode().setVoip(voipView);
}

void TestVoipBridge::start()
{
    m_klient->voip().startModule();
    QVERIFY(m_klient->voip().engineLoaded());
}

QStringList TestVoipBridge::engineLog() const
{
    auto log = reinterpret_cast<LogFn>(m_scripted.resolve("scripted_voip_log"));
    return QString::fromUtf8(log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestVoipBridge::notify(int message, int value, const char *uri)
{
    reinterpret_cast<NotifyFn>(m_scripted.resolve("scripted_voip_notify"))(message, value, uri);
    // Notifications reach the module through the event loop.
    QCoreApplication::processEvents();
}

void TestVoipBridge::uriRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("registrar");
    QTest::addColumn<QString>("uri");
    QTest::newRow("empty name") << ""
                                << "pbx"
                                << "";
    QTest::newRow("full URI kept") << "sip:alice@host"
                                   << "pbx"
                                   << "sip:alice@host";
    QTest::newRow("number at the registrar") << "200"
                                             << "10.0.0.1"
                                             << "sip:200@10.0.0.1";
    QTest::newRow("registrar with sip:") << "200"
                                         << "sip:10.0.0.1:5070"
                                         << "sip:200@10.0.0.1:5070";
    QTest::newRow("empty registrar") << "123"
                                     << ""
                                     << "sip:123@";
    QTest::newRow("name with a host") << "bob@elsewhere"
                                      << "pbx"
                                      << "sip:bob@elsewhere";
}

void TestVoipBridge::uriRules()
{
    QFETCH(QString, name);
    QFETCH(QString, registrar);
    QFETCH(QString, uri);
    QCOMPARE(VoipOptions::uriOf(name, registrar), uri);
    QCOMPARE(VoipOptions::withSip(QStringLiteral("pbx")), QStringLiteral("sip:pbx"));
    QCOMPARE(VoipOptions::withSip(QStringLiteral("sip:pbx")), QStringLiteral("sip:pbx"));
    QCOMPARE(VoipOptions::withSip(QString()), QString());
}

void TestVoipBridge::callerOfUri_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("caller");
    QTest::newRow("the registrar's user") << "sip:123@pbx.local"
                                          << "123";
    QTest::newRow("the proxy's user") << "sip:77@proxy.local"
                                      << "77";
    QTest::newRow("another host") << "sip:123@elsewhere"
                                  << "sip:123@elsewhere";
    QTest::newRow("no user part") << "sip:@pbx.local"
                                  << "sip:";
    QTest::newRow("no host") << "sip:123"
                             << "sip:123";
}

void TestVoipBridge::callerOfUri()
{
    QFETCH(QString, uri);
    QFETCH(QString, caller);
    QCOMPARE(VoipModule::callerOfUri(uri, QStringLiteral("pbx.local"), QStringLiteral("proxy.local")), caller);
}

void TestVoipBridge::volumeLevels()
{
    QCOMPARE(VoipModule::levelOfPosition(50), 1.0F);
    QCOMPARE(VoipModule::levelOfPosition(0), 2.5F);
    QCOMPARE(VoipModule::levelOfPosition(100), 0.0F);
    QCOMPARE(VoipModule::levelOfPosition(75), 0.5F);
    QCOMPARE(VoipModule::levelOfPosition(25), 1.75F);
    QCOMPARE(VoipModule::levelOfPosition(-20), 2.5F);
}

// A file that is not there, and a library without one entry point: a box, and
// the client goes on in the CTI view.
void TestVoipBridge::libraryThatDoesNotLoad()
{
    makeClient(true);
    const QString missing = m_dir->filePath(QStringLiteral("nowhere/libQuorixVoipDll.so"));
    m_klient->settings().set(Keys::VoipLibrary, missing);
    m_klient->voip().startModule();
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Błąd"));
    QVERIFY(m_boxes->boxes[0].text.startsWith(QStringLiteral("Nie udało się załadować biblioteki QuorixVoipDll.dll (") +
                                              missing + QLatin1Char(')')));
    QVERIFY(!m_klient->voip().engineLoaded());
    QCOMPARE(m_klient->voip().moduleState(), quint8(VoipModule::NotStarted));
    // Dialling in the VoIP view stops without an engine.
    m_klient->callControl().dial(QStringLiteral("200"));
    QVERIFY(!m_klient->callControl().dialling());

    m_klient.reset();
    makeClient(false);
    m_klient->settings().set(Keys::VoipLibrary, QStringLiteral(SCRIPTED_VOIP_NO_VOLUME));
    m_klient->voip().startModule();
    QCOMPARE(m_boxes->boxes.size(), 2);
    QVERIFY2(m_boxes->boxes[1].text.contains(QStringLiteral("lpfnQuorixPJdllSetVolume")),
             qPrintable(m_boxes->boxes[1].text));
    QVERIFY(!m_klient->voip().engineLoaded());
}

void TestVoipBridge::startSequence_data()
{
    QTest::addColumn<QByteArray>("optionsResult");
    QTest::addColumn<QByteArray>("startResult");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("lastStatus");
    QTest::addColumn<bool>("codecsRead");
    QTest::newRow("started") << QByteArray("0") << QByteArray("0") << 1
                             << QStringLiteral("Logowanie do serwera VoIP...") << true;
    QTest::newRow("STUN unreachable") << QByteArray("0") << QByteArray("130040") << 1
                                      << QStringLiteral("Ostrzeżenie: nieudane poł. z serwerem STUN") << false;
    QTest::newRow("port busy") << QByteArray("0") << QByteArray("130048") << 2
                               << QStringLiteral("Port zajęty. Zmień port lokalny w konfiguracji.") << false;
    QTest::newRow("other failure") << QByteArray("0") << QByteArray("7") << 2
                                   << QStringLiteral("Nieudane uruchomienie. Sprawdź konfigurację.") << false;
    QTest::newRow("options refused") << QByteArray("1") << QByteArray("0") << 2
                                     << QStringLiteral("Błąd konfiguracji klienta VoIP.") << false;
}

void TestVoipBridge::startSequence()
{
    QFETCH(QByteArray, optionsResult);
    QFETCH(QByteArray, startResult);
    QFETCH(int, state);
    QFETCH(QString, lastStatus);
    QFETCH(bool, codecsRead);
    qputenv("SCRIPTED_VOIP_OPTIONS_RESULT", optionsResult);
    qputenv("SCRIPTED_VOIP_START_RESULT", startResult);
    makeClient(false);
    QSignalSpy statuses(&m_klient->voip(), &VoipModule::statusTextChanged);
    m_klient->voip().startModule();
    QCOMPARE(m_klient->voip().moduleState(), quint8(state));
    QCOMPARE(statuses.first().first().toString(), QStringLiteral("Uruchamianie modułu VoIP..."));
    QCOMPARE(statuses.last().first().toString(), lastStatus);
    QCOMPARE(!m_klient->voip().codecRows().isEmpty(), codecsRead);
    QVERIFY(m_boxes->boxes.isEmpty());
    const QStringList log = engineLog();
    QCOMPARE(log.value(0), QStringLiteral("init"));
    QVERIFY(log.value(1).startsWith(QStringLiteral("set_options ")));
}

// Every field from the settings; the SIP password deciphered, log levels
// forced to 0 outside the vendor's network.
void TestVoipBridge::optionRecord()
{
    makeClient(false);
    Settings &settings = m_klient->settings();
    settings.set(Keys::VoipRegistrar, QStringLiteral("10.0.0.1"));
    settings.set(Keys::VoipPort, QStringLiteral("5070"));
    settings.set(Keys::VoipExpire, QStringLiteral("90"));
    settings.set(Keys::VoipStun, QStringLiteral("stun.example"));
    settings.set(Keys::VoipLogFileName, QStringLiteral("v.log"));
    settings.set(Keys::VoipLogSipLevel, QStringLiteral("5"));
    settings.set(Keys::VoipLogAppLevel, QStringLiteral("6"));
    settings.set(Keys::VoipUseIce, true);
    settings.set(Keys::VoipPassword,
                 PasswordCipher::encipher(QStringLiteral("tajne"), m_klient->session().cipherKey()));
    start();
    const QString options = engineLog().value(1);
    // A bare file name lies in the diagnostic log's folder.
    QCOMPARE(options, QStringLiteral("set_options log=%1 levels/reserved/port/expire/ice=0 0 0 5070 90 1 "
                                     "proxy=(null) fixed=* registrar=sip:10.0.0.1 id=sip:123@10.0.0.1 "
                                     "id2=sip:123@10.0.0.1 user=123 realm=* password=tajne stun=stun.example "
                                     "stun2=stun.example")
                          .arg(m_dir->filePath(QStringLiteral("logs/v.log"))));
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("logs"))).isDir());
    QVERIFY(!settings.get(Keys::VoipPassword).contains(QStringLiteral("tajne")));
}

void TestVoipBridge::codecPriorities()
{
    makeClient(false);
    m_klient->settings().set(IntKey{"VoipCodecPiority_PCMU-8000", 128}, 10);
    start();
    const QList<VoipModule::CodecRow> rows = m_klient->voip().codecRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].name, QStringLiteral("PCMA-8000"));
    QCOMPARE(rows[0].priority, 128);
    QCOMPARE(rows[1].name, QStringLiteral("PCMU-8000"));
    QCOMPARE(rows[1].priority, 10);
    QCOMPARE(rows[2].name, QStringLiteral("opus-48000-2"));
    QStringList log = engineLog();
    QVERIFY(log.contains(QStringLiteral("set_codec_priority iLBC-8000 0")));
    QVERIFY(log.contains(QStringLiteral("set_codec_priority PCMU-8000 10")));

    struct Edit
    {
        const char *typed;
        int kept;
    };
    for (const Edit &edit : {Edit{"300", 128}, Edit{"0", 0}, Edit{"abc", 0}, Edit{"-4", 0}, Edit{"255", 255}}) {
        m_klient->voip().setCodecPriorityText(QStringLiteral("PCMA-8000"), QString::fromLatin1(edit.typed));
        QCOMPARE(m_klient->settings().get(IntKey{"VoipCodecPiority_PCMA-8000", 128}), edit.kept);
        QCOMPARE(engineLog().last(), QStringLiteral("set_codec_priority PCMA-8000 %1").arg(edit.kept));
        QCOMPARE(m_klient->voip().codecRows()[0].priority, edit.kept);
    }
}

void TestVoipBridge::codecCountNotTrusted()
{
    qputenv("SCRIPTED_VOIP_OVERCOUNT", "1");
    makeClient(false);
    start();
    QCOMPARE(m_klient->voip().codecRows().size(), 3);
}

// A softphone call while the CTI view is shown: the popup, the sound, the VoIP
// record; answering switches to the VoIP view; a second call meanwhile is ignored.
void TestVoipBridge::incomingInCtiView()
{
    makeClient(false);
    start();
    VoipModule &voip = m_klient->voip();
    QSignalSpy popups(&voip, &VoipModule::popupRequested);
    QSignalSpy sounds(&voip, &VoipModule::soundRequested);
    QSignalSpy countdowns(&voip, &VoipModule::popupCountdownSet);
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_INCOMING, "sip:123@pbx.local");
    QCOMPARE(popups.size(), 1);
    QCOMPARE(popups[0][1].toString(), QStringLiteral("123"));
    QCOMPARE(sounds.size(), 1);
    QCOMPARE(sounds[0][0].value<SoundEvent>(), SoundEvent::VoipRing);
    QVERIFY(voip.incomingPending());
    QCOMPARE(m_klient->calls().voipCallInfo()[CallInfo::Number], QStringLiteral("123"));

    voip.acceptFromPopup();
    QVERIFY(m_klient->callMode().isVoip());
    QVERIFY(voip.inCall());
    QCOMPARE(engineLog().last(), QStringLiteral("answer_call 200"));

    notify(PJDLL_MSG_INVITATION, PJDLL_INV_INCOMING, "sip:999@elsewhere");
    QCOMPARE(sounds.size(), 1);
    QCOMPARE(m_klient->calls().voipCallInfo()[CallInfo::Number], QStringLiteral("123"));

    notify(PJDLL_MSG_INVITATION, PJDLL_INV_CONFIRMED, "sip:123@pbx.local");
    QCOMPARE(voip.moduleState(), quint8(VoipModule::Confirmed));
    QCOMPARE(voip.statusText(), QStringLiteral("Rozmowa: sip:123@pbx.local"));
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_CONFIRMED, "sip:a-rather-long-name-of-a-caller@pbx.local");
    QCOMPARE(voip.statusText(), QStringLiteral("Rozmowa: sip:a-rather-long-name-of-a-ca..."));

    notify(PJDLL_MSG_INVITATION, PJDLL_INV_DISCONNECTED, "sip:123@pbx.local");
    QCOMPARE(voip.moduleState(), quint8(VoipModule::Started));
    QVERIFY(!voip.inCall());
    QVERIFY(!voip.incomingPending());
    QVERIFY(countdowns.isEmpty()); // the VoIP view by now: no popup to end

    // Back in the CTI view, a call that ends unanswered ends its popup's countdown.
    voip.switchMode();
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_INCOMING, "sip:555@pbx.local");
    voip.rejectFromPopup();
    QCOMPARE(engineLog().last(), QStringLiteral("answer_call 603"));
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_DISCONNECTED, "sip:555@pbx.local");
    QCOMPARE(countdowns.size(), 1);
    QCOMPARE(countdowns[0][0].toInt(), 1);
}

void TestVoipBridge::callsInVoipView()
{
    makeClient(true);
    start();
    VoipModule &voip = m_klient->voip();
    CallControl &control = m_klient->callControl();

    // Dialled from the number field: through the dialling process to the engine.
    control.edit(QStringLiteral("200"));
    control.enter();
    QCOMPARE(engineLog().last(), QStringLiteral("make_call sip:200@pbx.local"));
    QVERIFY(voip.inCall());
    QVERIFY(control.numberText().isEmpty());
    // The keypad sends DTMF, but not a pause.
    control.key(QStringLiteral("5"));
    QCOMPARE(engineLog().last(), QStringLiteral("dial_dtmf 5"));
    control.key(QStringLiteral("p"));
    QCOMPARE(engineLog().last(), QStringLiteral("dial_dtmf 5"));
    QCOMPARE(control.numberText(), QStringLiteral("5p"));
    voip.hangUp();
    QCOMPARE(engineLog().last(), QStringLiteral("hungup_call"));
    QVERIFY(!voip.inCall());
    control.clearNumber();

    // Nothing to dial and nothing ringing.
    voip.makeCall();
    QCOMPARE(m_boxes->boxes.last().title, QStringLiteral("Quorix Voip"));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Wpisz najpierw numer lub pełny identyfikator SIP rozmówcy."));

    // A call the engine refuses.
    qputenv("SCRIPTED_VOIP_CALL_RESULT", "5");
    control.edit(QStringLiteral("sip:bob@elsewhere"));
    voip.makeCall();
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Nawiązanie połączenia nie było możliwe (status: 5)"));
    QVERIFY(!voip.inCall());
    control.clearNumber();

    // A call rings: the indicator, the tray; the handset answers it.
    QSignalSpy tray(&voip, &VoipModule::trayPictureRequested);
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_INCOMING, "sip:321@pbx.local");
    QCOMPARE(m_klient->calls().ringIndicatorCountdown(), CallEvents::kRingIndicatorMs);
    QCOMPARE(tray.last()[0].value<VoipModule::TrayPicture>(), VoipModule::TrayPicture::Call);
    QVERIFY(voip.rejectVisible());
    voip.makeCall();
    QCOMPARE(engineLog().last(), QStringLiteral("answer_call 200"));
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_DISCONNECTED, "sip:321@pbx.local");
    QCOMPARE(m_klient->calls().ringIndicatorCountdown(), 0);
    QCOMPARE(tray.last()[0].value<VoipModule::TrayPicture>(), VoipModule::TrayPicture::Disconnect);

    // Rejected while it rings.
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_INCOMING, "sip:321@pbx.local");
    voip.reject();
    QCOMPARE(engineLog().last(), QStringLiteral("answer_call 603"));
}

void TestVoipBridge::registrationNotices()
{
    makeClient(true);
    start();
    VoipModule &voip = m_klient->voip();
    notify(PJDLL_MSG_REGISTRATION, 0);
    QCOMPARE(voip.registration(), 0);
    QCOMPARE(voip.statusText(), QStringLiteral("Zalogowany: sip:123@pbx.local"));
    QCOMPARE(voip.connectionText(), QStringLiteral("Jesteś aktualnie połączony z serwerem"));
    notify(PJDLL_MSG_REGISTRATION, 1);
    QCOMPARE(voip.statusText(), QStringLiteral("Brak połączenia z serwerem VoIP."));
    QCOMPARE(voip.connectionText(), QStringLiteral("Nie jesteś aktualnie połączony z serwerem VoIP"));
    // Other statuses are only kept.
    notify(PJDLL_MSG_REGISTRATION, 7);
    QCOMPARE(voip.registration(), 7);
    QCOMPARE(voip.statusText(), QStringLiteral("Brak połączenia z serwerem VoIP."));
}

void TestVoipBridge::registerButton()
{
    makeClient(false);
    VoipModule &voip = m_klient->voip();
    // Never started: the button starts the module.
    voip.registerClicked();
    QCOMPARE(voip.moduleState(), quint8(VoipModule::Started));
    QVERIFY(!voip.registerRunning());
    reinterpret_cast<ClearFn>(m_scripted.resolve("scripted_voip_clear"))();
    m_klient->settings().set(Keys::VoipRegistrar, QStringLiteral("sip:new.pbx"));
    voip.registerClicked();
    QVERIFY(voip.registerRunning());
    QCOMPARE(engineLog(), QStringList{QStringLiteral("unregister")});
    QTRY_VERIFY(!voip.registerRunning());
    const QStringList log = engineLog();
    QCOMPARE(log.size(), 3);
    QVERIFY(log[1].contains(QStringLiteral("registrar=sip:new.pbx")));
    QCOMPARE(log[2], QStringLiteral("register"));
}

void TestVoipBridge::volumeBars()
{
    makeClient(true);
    start();
    m_klient->voip().setVolumePosition(true, 0);
    QCOMPARE(engineLog().last(), QStringLiteral("set_volume 2.50 1.00"));
    m_klient->voip().setVolumePosition(false, 100);
    QCOMPARE(engineLog().last(), QStringLiteral("set_volume 2.50 0.00"));
    QCOMPARE(m_klient->settings().get(Keys::VoipMicVolumePosition), 0);
    QCOMPARE(m_klient->settings().get(Keys::VoipSpeakerVolumePosition), 100);
}

QTEST_GUILESS_MAIN(TestVoipBridge)
#include "tst_voipbridge.moc"
