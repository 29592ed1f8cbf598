// The main window's part of the link: the connection fields, the connect button,
// the status label, the indicators and the debug window's toggle.

#include "app/AboutPage.h"
#include "app/ConfigPage.h"
#include "app/SettingsArea.h"
#include "app/TFormDebug.h"
#include "app/TOkno.h"
#include "calendar/CalendarController.h"
#include "consoles/ConsoleController.h"
#include "consoles/TFormConsole.h"
#include "contacts/ContactBase.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "foundation/ClientKeys.h"
#include "foundation/InfoTree.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/UdpChannel.h"
#include "media/RecordingsPage.h"
#include "notify/SoundPlayer.h"
#include "notify/SoundSettingsPage.h"
#include "notify/TfrmTrayPager.h"
#include "notify/VoiceMailPage.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "support/SoundSupport.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Runs a real TOkno against a scripted CTI peer on the loopback address and checks what the window
// shows, stores and sends. Settings folder and peer are set up once, while the stored settings,
// message box recorder, debug window and main window are made anew before each test. Input comes
// as keystrokes and clicks on widgets, as TCP lines sent by the peer, as datagrams handed straight
// to the UDP handler, or as direct calls and emitted signals. Results are read from the widgets,
// from RegistryToolbox and from the bytes the peer received. The peer outlives the single tests,
// so a test notes its connection count or clears its received bytes before the step it checks.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsConnectingToTheStoredServer();
    void newsButtonRunsTheNewsThread();
    void calendarKeyAndReminderPage_data();
    void calendarKeyAndReminderPage();
    void editedFieldIsPendingUntilEnter();
    void addressFieldTakesOnlyDigitsAndDots();
    void portZeroBecomesDefault();
    void pendingFieldsTakeEffectOnConnect();
    void indicatorsShowTheLink();
    void debugWindowOnlyInVendorNetwork();
    void missingDatabaseNoticeOnTop();
    void passwordIsStoredEnciphered();
    void callPanelShowsTheRingingCall();
    void numberFieldDialsThroughTheDiallingWindow();
    void orderWindowSendsTheOrder();
    void pagerOptions();
    void ownContactShowsTheNotePicture();
    void disconnectionSoundWithAMissingFile();
    void ringFollowsTheOwnTelephone();
    void recordingPageAndOptions();
    void operatorConsoleEntries();

private:
    // Shared by all tests and removed at the end of the run; besides the settings it takes the
    // program copy and the sound file that some tests make.
    QTemporaryDir m_settingsDir;
    // Listens for the whole run, so its port stays valid for every window, but its connection
    // count keeps growing from test to test.
    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    // The main window gets only a raw pointer to this one, so it has to live longer than m_okno.
    // The order of these members keeps that at destruction too, since members are destroyed from
    // the last to the first.
    std::unique_ptr<TFormDebug> m_debug;
    std::unique_ptr<TOkno> m_okno;
};

// The variable is set before the first RegistryToolbox call of the run, so that settings are read
// and written in the temporary folder and not in the user's own.
void tst_MainWindow::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_settingsDir.path().toLocal8Bit());
    QVERIFY(m_peer.listen());
}

void tst_MainWindow::init()
{
    // Every window starts from fresh settings against the scripted peer, never the
    // built-in default address.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    // Address and port must be stored before the window is built: the window starts connecting by
    // itself with what it finds in the settings.
    RegistryToolbox settings;
    settings.writeString(QStringLiteral("Serwer"), QStringLiteral("127.0.0.1"));
    settings.writeString(QStringLiteral("port_tcp"), QString::number(m_peer.port()));
    // The recorder comes before the windows, so that it is there for a box raised as soon as the
    // main window starts, such as the request to fill in the login.
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_debug = std::make_unique<TFormDebug>();
    m_okno = std::make_unique<TOkno>(TOkno::StartUp{.debugWindow = m_debug.get()});
    m_okno->show();
}

// Takes things down in the reverse order of init(): the main window still holds the pointer to the
// debug window. Qt Test calls this after a failed test as well, and reset() on an already empty
// pointer does nothing.
void tst_MainWindow::cleanup()
{
    m_okno.reset();
    m_debug.reset();
    m_boxes.reset();
}

void tst_MainWindow::newsButtonRunsTheNewsThread()
{
    // Beside the tests there is no news library: each run ends silently.
    QPushButton *news = m_okno->pagesArea()->pages().about->newsButton();
    // The button has to be free before the click, because a disabled button ignores click() and
    // the test would then check a run it had not started.
    QTRY_VERIFY(news->isEnabled());
    news->click();
    QVERIFY(!news->isEnabled());
    // Called right after the click, with no waiting in between, so the news run still counts as
    // busy. Closing is then refused: the window stays visible and a box asks the user to wait.
    m_okno->Zamknij1Click();
    QVERIFY(m_okno->isVisible());
    QVERIFY(!m_boxes->boxes.isEmpty());
    // The last box is compared, not the only one, since the request for the missing login may have
    // been recorded before it.
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Poczekaj na pobranie wiadomości Dizeruz"));
    QTRY_VERIFY(news->isEnabled());
}

// The calendar is offered only when it is installed and the language is 0; each of the other rows
// breaks one of these two conditions.
void tst_MainWindow::calendarKeyAndReminderPage_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("offered");
    QTest::newRow("installed, Polish") << true << 0 << true;
    QTest::newRow("installed, English") << true << 1 << false;
    QTest::newRow("not installed") << false << 0 << false;
}

void tst_MainWindow::calendarKeyAndReminderPage()
{
    QFETCH(bool, installed);
    QFETCH(int, language);
    QFETCH(bool, offered);
    // A program that starts and ends at once, under a name nothing else runs as.
    const QString program =
        m_settingsDir.filePath(QStringLiteral("tervalo-mw-%1").arg(QCoreApplication::applicationPid()));
    // QFile::copy() does not overwrite an existing file, and the name depends only on the process
    // id, so the copy left by the previous row has to go first.
    QFile::remove(program);
    QVERIFY(QFile::copy(QStringLiteral("/bin/true"), program));
    const QString machineKey =
        RegistryToolbox::filePath(CalendarController::kMachineKey, RegistryToolbox::Root::LocalMachine);
    QDir().mkpath(QFileInfo(machineKey).absolutePath());
    QFile key(machineKey);
    QVERIFY(key.open(QIODevice::WriteOnly));
    // "Not installed" here means a key file that exists but is empty. Opening with WriteOnly
    // truncates the file, so no path from an earlier row remains in it.
    key.write(installed ? "[General]\nPathToExe=" + program.toUtf8() + "\n" : QByteArray());
    key.close();
    // The window from init() was built before the key file and the language were written. It is
    // replaced so that the new one starts with both in place.
    m_okno.reset();
    RegistryToolbox().writeInteger(QStringLiteral("language"), language);
    m_okno = std::make_unique<TOkno>(TOkno::StartUp{.debugWindow = m_debug.get()});
    m_okno->show();

    // The reminder page is expected in every row, even where the key and the auto-start box are
    // not offered.
    QVERIFY(m_okno->pagesArea()->page(QStringLiteral("Przypomnienie")));
    auto *calendarKey = m_okno->findChild<QToolButton *>(QStringLiteral("FlatSpeedButtonKalendarz"));
    auto *autoStart = m_okno->findChild<QCheckBox *>(QStringLiteral("CheckBoxAutoStartCalendar"));
    QVERIFY(calendarKey && autoStart);
    // isVisibleTo() tells whether the widget would show if the given ancestor were shown, so the
    // result does not depend on which page is open at the moment.
    QCOMPARE(calendarKey->isVisibleTo(m_okno.get()), offered);
    QCOMPARE(autoStart->isVisibleTo(m_okno->configPage()), offered);
    if (offered) {
        calendarKey->click();
        QVERIFY(!calendarKey->isEnabled());
        // The key is disabled by the click and comes back once the start has been dealt with,
        // which needs the event loop; the copied program ends at once, so ten seconds is only an
        // upper bound.
        QTRY_VERIFY_WITH_TIMEOUT(calendarKey->isEnabled(), 10000);
        // Other boxes, such as the one about the missing login, may be in the list too; only the
        // text saying that the calendar is unavailable counts as a failed start.
        for (const RecordingMessageBoxes::Box &box : m_boxes->boxes)
            QVERIFY2(box.text != QStringLiteral("Tervalo jest niedostępny."), qPrintable(box.text));
    }
    m_okno.reset();
    // init() deletes only the current user's client key file, so the machine key is removed here
    // to keep it from showing a calendar to the tests that follow.
    QFile::remove(machineKey);
    RegistryToolbox().deleteValue(QStringLiteral("language"));
}

void tst_MainWindow::startsConnectingToTheStoredServer()
{
    // init() has already built the window, yet the count is taken only now: the test relies on the
    // peer counting the new connection later, while the wait below processes events.
    const int before = m_peer.connectionCount();
    QCOMPARE(m_okno->serverField()->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(m_okno->portField()->text(), QString::number(m_peer.port()));
    QVERIFY(m_peer.waitForConnections(before + 1));
    // No login stored: the user is asked to fill it in and the link waits connected.
    QTRY_COMPARE(m_boxes->boxes.size(), 1);
    // PODLACZONY is the state with the connection open but no login sent, which is why the label
    // still reads "Łączenie..." here.
    QCOMPARE(m_okno->link().state(), LinkState::PODLACZONY);
    QCOMPARE(m_okno->statusLabel()->text(), QStringLiteral("Łączenie..."));
}

// Typing changes only the field, which is marked by its colour while the link keeps the old
// address. Return commits the text: the mark goes, the link takes the new address and the settings
// store it.
void tst_MainWindow::editedFieldIsPendingUntilEnter()
{
    QLineEdit *field = m_okno->serverField();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("127.0.0.2"));
    QVERIFY(TOkno::isPending(field));
    QCOMPARE(field->palette().color(QPalette::Base), ConfigPage::kPendingColour);
    QCOMPARE(m_okno->link().serverAddress(), QStringLiteral("127.0.0.1"));

    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!TOkno::isPending(field));
    QCOMPARE(m_okno->link().serverAddress(), QStringLiteral("127.0.0.2"));
    // Read through a separate RegistryToolbox, which shows that the address was really stored and
    // not just handed to the link.
    RegistryToolbox settings;
    QCOMPARE(settings.readString(QStringLiteral("Serwer"), QString()), QStringLiteral("127.0.0.2"));
}

void tst_MainWindow::addressFieldTakesOnlyDigitsAndDots()
{
    QLineEdit *field = m_okno->serverField();
    field->clear();
    // The letters and the space are dropped key by key while the digits and the dot stay, so
    // "12a.b3 4" ends as "12.34".
    QTest::keyClicks(field, QStringLiteral("12a.b3 4"));
    QCOMPARE(field->text(), QStringLiteral("12.34"));
    // The filter must let editing keys through: Backspace takes the last digit and leaves "12.3".
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("12.3"));
}

// A port of 0 is replaced on Return, and the replacement has to reach all three places: the field,
// the link and the stored setting.
void tst_MainWindow::portZeroBecomesDefault()
{
    QLineEdit *field = m_okno->portField();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("0"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("1000"));
    QCOMPARE(m_okno->link().serverPort(), quint16(1000));
    RegistryToolbox settings;
    QCOMPARE(settings.readString(QStringLiteral("port_tcp"), QString()), QStringLiteral("1000"));
}

void tst_MainWindow::pendingFieldsTakeEffectOnConnect()
{
    CtiLink &link = m_okno->link();
    QTRY_COMPARE(link.state(), LinkState::PODLACZONY);

    // Disconnect, type a login and a password, and connect again with the button.
    link.showLoggedIn();
    // The same button disconnects and connects. With the window showing a logged-in link the first
    // click disconnects and the caption becomes "Połącz"; the click further down connects again.
    QTest::mouseClick(m_okno->connectButton(), Qt::LeftButton);
    QTRY_COMPARE(link.state(), LinkState::ROZLACZONY);
    QCOMPARE(m_okno->connectButton()->text(), QStringLiteral("Połącz"));

    QTest::keyClicks(m_okno->loginField(), QStringLiteral("jan"));
    QTest::keyClicks(m_okno->passwordField(), QStringLiteral("tajne"));
    QVERIFY(TOkno::isPending(m_okno->loginField()));
    // Taken after the disconnection, so that only the connection made by the second click can
    // raise the count by one.
    const int before = m_peer.connectionCount();
    QTest::mouseClick(m_okno->connectButton(), Qt::LeftButton);
    // Return was never pressed in either field: the click on the button itself commits both, and
    // does so before it returns, since nothing waits here.
    QVERIFY(!TOkno::isPending(m_okno->loginField()));
    QVERIFY(!TOkno::isPending(m_okno->passwordField()));
    QCOMPARE(link.login(), QStringLiteral("jan"));
    QVERIFY(m_peer.waitForConnections(before + 1));
    // With a login present the link goes on to LOGOWANIE, where without one it stays in
    // PODLACZONY, as startsConnectingToTheStoredServer() shows.
    QTRY_COMPARE(link.state(), LinkState::LOGOWANIE);
}

void tst_MainWindow::indicatorsShowTheLink()
{
    QLabel *connected = m_okno->findChild<QLabel *>(QStringLiteral("IcoPol"));
    QLabel *disconnected = m_okno->findChild<QLabel *>(QStringLiteral("IcoRoz"));
    QVERIFY(connected && disconnected);
    QTRY_COMPARE(m_okno->link().state(), LinkState::PODLACZONY);
    // The clock's handler is called directly, so the indicators are brought up to date at a known
    // moment and the test need not wait for a tick.
    m_okno->ZegarTimer();
    QVERIFY(connected->isVisibleTo(m_okno.get()));
    QVERIFY(!disconnected->isVisibleTo(m_okno.get()));

    m_okno->link().socket().abort();
    QTRY_COMPARE(m_okno->link().state(), LinkState::ROZLACZONY);
    m_okno->ZegarTimer();
    // The disconnected sign blinks, changing over on each tick. Its phase at this point is not
    // known, so two ticks in a row are compared with each other and not with a fixed value.
    const bool first = disconnected->isVisibleTo(m_okno.get());
    m_okno->ZegarTimer();
    QVERIFY(disconnected->isVisibleTo(m_okno.get()) != first);
    QVERIFY(!connected->isVisibleTo(m_okno.get()));
}

void tst_MainWindow::debugWindowOnlyInVendorNetwork()
{
    QLabel *name = m_okno->findChild<QLabel *>(QStringLiteral("NazwaProgramu"));
    QVERIFY(name);
    QTest::mouseDClick(name, Qt::LeftButton);
    QVERIFY(!m_debug->isVisible());
    // isHidden() looks at the widget's own flag only, so the answer holds even when the page
    // around the button is not shown.
    QVERIFY(m_okno->installerButton()->isHidden());

    // Everything tried above is repeated in vendor mode: the installer controls appear, and a
    // double click on the program's name now toggles the debug window, first on, then off.
    m_okno->link().setVendorNetworkMode(true);
    QVERIFY(!m_okno->installerButton()->isHidden());
    QVERIFY(!m_okno->installerOnCalls()->isHidden());
    QTest::mouseDClick(name, Qt::LeftButton);
    QVERIFY(m_debug->isVisible());
    QTest::mouseDClick(name, Qt::LeftButton);
    QVERIFY(!m_debug->isVisible());
}

void tst_MainWindow::missingDatabaseNoticeOnTop()
{
    m_okno->infoTree().addTop(QStringLiteral("101, Jan Kowalski, 10:00"));
    // The gate is one shared instance, so the test can emit its signal itself and needs no
    // database. The notice goes in at row 0 and pushes the call entry to row 1, hence two rows.
    emit DbReconnectGate::instance().databaseMissing();
    QCOMPARE(m_okno->infoTree().text(0), QStringLiteral("Brak połączenia z serwerem bazy"));
    QCOMPARE(m_okno->infoTree().rowCount(), 2);
    // Logged in again: the notice goes.
    m_okno->link().showLoggedIn();
    QCOMPARE(m_okno->infoTree().rowCount(), 1);
}

void tst_MainWindow::passwordIsStoredEnciphered()
{
    LogCapture log;
    QTest::keyClicks(m_okno->passwordField(), QStringLiteral("Tajne123"));
    QTest::keyClick(m_okno->passwordField(), Qt::Key_Return);
    const QString stored = RegistryToolbox().rawValue(QStringLiteral("PassDB"));
    QCOMPARE(stored.size(), 64);
    // The length alone would not prove enciphering, so the plain text must be absent from the
    // stored value, and deciphering with the default key must give it back.
    QVERIFY(!stored.contains(QStringLiteral("Tajne123")));
    QCOMPARE(PasswordCipher::decipher(stored, PasswordCipher::kDefaultKey), QStringLiteral("Tajne123"));

    // The next start, with logging on, shows it again and never writes it to the log.
    RegistryToolbox().writeInteger(QStringLiteral("WlacLogz"), 1);
    // The old window is destroyed before the new one is built, so the new one can have the
    // password only from the settings, as after a real restart.
    m_okno.reset();
    m_okno = std::make_unique<TOkno>(TOkno::StartUp{.debugWindow = m_debug.get()});
    QCOMPARE(m_okno->passwordField()->text(), QStringLiteral("Tajne123"));
    QCOMPARE(m_okno->link().password(), QStringLiteral("Tajne123"));
    QVERIFY(!log.contains(QStringLiteral("Tajne123")));
    QVERIFY(!log.contains(stored));
    // Without this line the two checks above would also pass if nothing had been logged at all;
    // the masked entry proves that setting the password did reach the log.
    QVERIFY(log.contains(QStringLiteral("Ustawiam Password na ********")));
}

void tst_MainWindow::callPanelShowsTheRingingCall()
{
    QTRY_VERIFY(m_okno->link().socket().state() == QAbstractSocket::ConnectedState);
    m_okno->link().showLoggedIn();
    m_okno->ownPhones().setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}}, QString());
    // The pager is off by default and has to be switched on before the call comes in.
    m_okno->typedSettings().set(Keys::TrayMessagesChBox, true);
    m_okno->copyClipOption()->setChecked(true);
    QGuiApplication::clipboard()->clear();
    // The peer keeps what it has received so far, so the buffer is emptied first; nine bytes are
    // then exactly the length of "RECEIVEOK".
    m_peer.clearReceived();
    // The fields come back in the panel: 3 as the line, 0226543210 as the caller's number and 201
    // as the own telephone being called.
    m_peer.send("!DM&3&0226543210&201&\r\n");
    QVERIFY(m_peer.waitForReceived(9));
    QCOMPARE(m_peer.received(), QByteArray("RECEIVEOK"));
    // Nobody known: the pager and the panel say so.
    QVERIFY(m_okno->pager()->isVisible());
    QCOMPARE(m_okno->pager()->numberLabel()->text(), QStringLiteral("0226543210"));
    QCOMPARE(m_okno->pager()->descriptionLabel()->text(), QStringLiteral("[nieznany]"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0226543210"));
    // Ticking the option was enough to store it; no confirming key or button was needed.
    QVERIFY(RegistryToolbox().readBool(QStringLiteral("CopyEveryClipToClipboard"), false));
    QCOMPARE(m_okno->panelLabel(QStringLiteral("lblNazwaClip"))->text(), QStringLiteral("[nieznany]"));
    QCOMPARE(m_okno->panelLabel(QStringLiteral("lblNumer"))->text(), QStringLiteral("0226543210"));
    QVERIFY(!m_okno->panelLabel(QStringLiteral("lblNumer"))->isHidden());
    QCOMPARE(m_okno->panelLabel(QStringLiteral("lblLinia"))->text(), QStringLiteral("3"));
    QCOMPARE(m_okno->panelLabel(QStringLiteral("lblWlasny"))->text(), QStringLiteral("-> 201"));
    QVERIFY(m_okno->panelLabel(QStringLiteral("lblOczekuje"))->isHidden());

    // Answered, then a second call waits.
    m_okno->udp().setup(QStringLiteral("127.0.0.1"), 0);
    m_okno->udp().handleDatagram("!PT&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    m_peer.clearReceived();
    m_peer.send("!DM&4&500600700&201&\r\n");
    QVERIFY(m_peer.waitForReceived(9));
    QCOMPARE(m_okno->panelLabel(QStringLiteral("lblOczekuje"))->text(), QStringLiteral("Oczekuje: 500600700"));
    QVERIFY(!m_okno->panelLabel(QStringLiteral("lblOczekuje"))->isHidden());

    // The end of the call writes the history line and empties the panel.
    m_okno->udp().handleDatagram("!OT&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    // The entry of the call that ended is found at row 1, not at the top. The number label is
    // hidden although a second call had been announced.
    QVERIFY(m_okno->infoTree().text(1).startsWith(QStringLiteral("0226543210, ")));
    QCOMPARE(m_okno->infoTree().image(1), 4);
    QVERIFY(m_okno->panelLabel(QStringLiteral("lblNumer"))->isHidden());
}

void tst_MainWindow::numberFieldDialsThroughTheDiallingWindow()
{
    QTRY_VERIFY(m_okno->link().socket().state() == QAbstractSocket::ConnectedState);
    m_okno->link().showLoggedIn();
    m_okno->ownPhones().setPhones({{QStringLiteral("201"), QString()}}, QString());
    // Dialling is set up by hand: an own telephone, the logged-in state and an LC datagram. Its
    // last field is 2 here, while orderWindowSendsTheOrder() sends 0.
    m_okno->link().setLinkState(LinkState::ZALOGOWANY);
    m_okno->udp().setup(QStringLiteral("127.0.0.1"), 0);
    m_okno->udp().handleDatagram("!LC&0&2&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));

    QLineEdit *field = m_okno->numberField();
    // The letter in the middle is dropped, leaving the ten digits 0221234567. Return then starts
    // the dialling and empties the field for the next number.
    QTest::keyClicks(field, QStringLiteral("0221a234567"));
    QCOMPARE(field->text(), QStringLiteral("0221234567"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(field->text().isEmpty());
    // The QPointer turns null by itself when the window is deleted, so the wait at the end can
    // watch for that without touching a dead object.
    QPointer<QWidget> window = m_okno->diallingWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    bool shown = false;
    for (QLabel *label : window->findChildren<QLabel *>())
        shown = shown || label->text() == QStringLiteral("0221234567");
    QVERIFY(shown);

    // The handset goes up: the dial check sends WN for the own telephone.
    m_peer.clearReceived();
    m_okno->udp().handleDatagram("!PT&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    // The expected line is 20 bytes long: "!WN&" and "201&" make 8, the number 10, and the line
    // end 2. The wait is for exactly that many.
    QVERIFY(m_peer.waitForReceived(20, 3000));
    QCOMPARE(m_peer.received(), QByteArray("!WN&201&0221234567\r\n"));

    // A window closed by the user ends the process: the next dial opens a new one.
    window->close();
    // Closing does not delete the window within the call, so its end is awaited; only afterwards
    // must dialling() be false.
    QTRY_VERIFY(window.isNull());
    QVERIFY(!m_okno->callControl().dialling());
}

void tst_MainWindow::orderWindowSendsTheOrder()
{
    QTRY_VERIFY(m_okno->link().socket().state() == QAbstractSocket::ConnectedState);
    m_okno->link().showLoggedIn();
    m_okno->ownPhones().setPhones({{QStringLiteral("201"), QString()}}, QString());
    m_okno->link().setLinkState(LinkState::ZALOGOWANY);
    m_okno->udp().setup(QStringLiteral("127.0.0.1"), 0);
    m_okno->udp().handleDatagram("!LC&0&0&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    // The order is started through the call control, not the number field. Unlike dialling, no PT
    // datagram is needed here: the line goes out when the button is clicked.
    m_okno->callControl().order(QStringLiteral("0221234567"));
    QPointer<QWidget> window = m_okno->orderWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zamawianie rozmowy"));
    bool asksForHandset = false;
    QPushButton *order = nullptr;
    // The prompt and the button are looked up by their Polish captions, so a change to either text
    // makes this test fail.
    for (QLabel *label : window->findChildren<QLabel *>())
        asksForHandset = asksForHandset || label->text() == QStringLiteral("Podnieś słuchawkę i naciśnij 'Zamów'");
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Zamów"))
            order = button;
    QVERIFY(asksForHandset);
    QVERIFY(order);
    m_peer.clearReceived();
    order->click();
    QVERIFY(m_peer.waitForReceived(20));
    QCOMPARE(m_peer.received(), QByteArray("!ZP&201&0221234567\r\n"));
    // The window closes itself once the order is sent, and again its deletion is awaited through
    // the QPointer.
    QTRY_VERIFY(window.isNull());
}

void tst_MainWindow::pagerOptions()
{
    QCheckBox *pager = m_okno->pagerOption();
    QCheckBox *hide = m_okno->hideAtUnansweredOption();
    QLineEdit *time = m_okno->pagerTimeField();
    QVERIFY(!pager->isChecked()); // off by default: both options disabled
    QVERIFY(!hide->isEnabled());
    QVERIFY(!time->isEnabled());
    QCOMPARE(time->text(), QStringLiteral("5"));

    pager->setChecked(true);
    QVERIFY(m_okno->typedSettings().get(Keys::TrayMessagesChBox));
    QVERIFY(hide->isEnabled());
    hide->setChecked(true);
    QVERIFY(m_okno->typedSettings().get(Keys::HideTrayAtUnanswered));
    // Zero is raised to 1 second, stored as 1000 in TrayHideTime; the closing timer runs 100 ms
    // longer, which gives 1100.
    time->setText(QStringLiteral("0"));
    QTest::keyClick(time, Qt::Key_Return);
    QCOMPARE(time->text(), QStringLiteral("1"));
    QCOMPARE(m_okno->pager()->closingTimer().interval(), 1100);

    // Switching the pager off does more than disable the dependent option: it also unticks it and
    // stores that, so the choice does not come back with the next tick.
    pager->setChecked(false);
    QVERIFY(!hide->isChecked());
    QVERIFY(!hide->isEnabled());
    QVERIFY(!m_okno->typedSettings().get(Keys::HideTrayAtUnanswered));
    RegistryToolbox settings;
    // The fallback of -1 tells a stored 0 apart from a value that was never written.
    QCOMPARE(settings.readInteger(QStringLiteral("TrayMessagesChBox"), -1), 0);
    QCOMPARE(settings.readInteger(QStringLiteral("TrayHideTime"), -1), 1000);

    // "Otwórz notatkę przy połączeniu" is kept as WlNot.
    QVERIFY(!m_okno->noteOnCallOption()->isChecked());
    m_okno->noteOnCallOption()->setChecked(true);
    QCOMPARE(settings.readInteger(QStringLiteral("WlNot"), -1), 1);
}

void tst_MainWindow::ownContactShowsTheNotePicture()
{
    QTRY_VERIFY(m_okno->link().socket().state() == QAbstractSocket::ConnectedState);
    m_okno->link().showLoggedIn();
    m_okno->ownPhones().setPhones({{QStringLiteral("201"), QString()}}, QString());
    S_CONTACT contact;
    contact.id = QStringLiteral("7");
    contact.name = QStringLiteral("Mazur");
    contact.phone = QStringLiteral("0226543210");
    // Both bases are marked as loaded, the central one with no contacts put in by this test, so
    // that the caller is looked up in complete data and found in the own base.
    m_okno->ownBase().reset({contact}, {});
    m_okno->ownBase().setLoaded(true);
    m_okno->centralBase().setLoaded(true);

    m_peer.clearReceived();
    m_peer.send("!DM&3&0226543210&201&\r\n");
    QVERIFY(m_peer.waitForReceived(9));
    QVERIFY(m_okno->dopiszShowsNote());
    // The panel puts a space on each side of the contact's name, and the comparison includes them.
    QCOMPARE(m_okno->panelLabel(QStringLiteral("lblNazwaClip"))->text(), QStringLiteral(" Mazur "));

    m_okno->udp().setup(QStringLiteral("127.0.0.1"), 0);
    // The first call has to end before the next one comes: a second call during a conversation
    // would be shown as waiting. The new number is not in the own base, so the note picture goes.
    m_okno->udp().handleDatagram("!OT&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    m_peer.clearReceived();
    m_peer.send("!DM&3&0221112233&201&\r\n");
    QVERIFY(m_peer.waitForReceived(9));
    QVERIFY(!m_okno->dopiszShowsNote());
}

void tst_MainWindow::disconnectionSoundWithAMissingFile()
{
    SoundSettingsPage *page = m_okno->soundPage();
    QVERIFY(page);
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget itself is the
    // parent's parent.
    QCOMPARE(page->parentWidget()->parentWidget(), m_okno->settingsArea()); // a page of the settings area

    // The disconnection sound: its file is gone, so its field says so and is stored.
    QTRY_VERIFY(m_okno->link().socket().state() == QAbstractSocket::ConnectedState);
    page->pathField(SoundPlayer::Disconnected)->setText(m_settingsDir.filePath(QStringLiteral("gone.wav")));
    page->enabledBox(SoundPlayer::Disconnected)->setChecked(true);
    // The peer drops the connection, so the link learns of it as of a real loss. Trying to play
    // the sound then finds no file, and the "no file" text replaces the path in the field and
    // under Sciezka2.
    m_peer.dropClient();
    QTRY_COMPARE(page->pathField(SoundPlayer::Disconnected)->text(), SoundPlayer::kNoFile);
    QCOMPARE(RegistryToolbox().readString(QStringLiteral("Sciezka2"), QString()), SoundPlayer::kNoFile);
}

// The own telephone rings: the CTI ring plays until it is picked up.
void tst_MainWindow::ringFollowsTheOwnTelephone()
{
    REQUIRE_AUDIO();
    SoundSettingsPage *page = m_okno->soundPage();
    QTRY_VERIFY(m_okno->link().socket().state() == QAbstractSocket::ConnectedState);
    m_okno->link().showLoggedIn();
    const QString ring = m_settingsDir.filePath(QStringLiteral("ring.wav"));
    QVERIFY(writeToneFile(ring, 3000));
    page->pathField(SoundPlayer::CtiRing)->setText(ring);
    // The ring depends on 201 being one of the own telephones, so the list is filled before the DZ
    // datagram names it.
    m_okno->ownPhones().setPhones({{QStringLiteral("201"), QString()}}, QString());
    m_okno->udp().setup(QStringLiteral("127.0.0.1"), 0);
    // The spy has to be in place before the datagram: the sound is started within the handler, and
    // the count is checked straight after it returns.
    QSignalSpy started(&m_okno->sounds(), &SoundPlayer::started);
    m_okno->udp().handleDatagram("!DZ&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toInt(), int(SoundPlayer::CtiRing));
    QVERIFY(m_okno->sounds().isRepeating());
    QTRY_VERIFY(m_okno->sounds().isPlaying());
    m_okno->udp().handleDatagram("!PT&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    // Picking up has to stop both the repetition and the sound now playing, and at once, so
    // neither is waited for.
    QVERIFY(!m_okno->sounds().isRepeating());
    QVERIFY(!m_okno->sounds().isPlaying());
}

// The recorder's page is there but its tab stays hidden; its settings group on
// the configuration page stores the choices, and a limit below 10 MB is refused.
void tst_MainWindow::recordingPageAndOptions()
{
    auto *pages = qobject_cast<QTabWidget *>(m_okno->settingsArea());
    QVERIFY(pages);
    auto *page = pages->findChild<RecordingsPage *>(QStringLiteral("TabRecords"));
    QVERIFY(page);
    QCOMPARE(pages->tabText(pages->indexOf(page)), QStringLiteral("Nagrania"));
    QVERIFY(!pages->isTabVisible(pages->indexOf(page)));
    // The order of the tabs is fixed: the recordings come directly after the voice mail page.
    QCOMPARE(pages->indexOf(page), pages->indexOf(m_okno->voiceMailPage()) + 1);
    QVERIFY(page->recordButton()->isEnabled());
    QVERIFY(!page->stopRecordingButton()->isEnabled());
    QCOMPARE(page->list()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data, godzina"));

    auto *limit = m_okno->configPage()->findChild<QLineEdit *>(QStringLiteral("edStorageLimit"));
    auto *mode = m_okno->configPage()->findChild<QComboBox *>(QStringLiteral("cbRecordingMode"));
    QVERIFY(limit && mode);
    QCOMPARE(limit->text(), QStringLiteral("200"));
    // 5 is below the limit of 10, so Return brings back the previous 200; 25 is accepted and
    // stored.
    limit->setText(QStringLiteral("5"));
    QTest::keyClick(limit, Qt::Key_Return);
    QCOMPARE(limit->text(), QStringLiteral("200"));
    limit->setText(QStringLiteral("25"));
    QTest::keyClick(limit, Qt::Key_Return);
    QCOMPARE(m_okno->typedSettings().get(Keys::RecStorageLimit), 25);
    // A device chosen earlier stays chosen while the page has not listed the devices.
    m_okno->typedSettings().set(Keys::RecWaveInDevice, QStringLiteral("Mikrofon USB"));
    mode->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to have the new mode stored.
    emit mode->activated(2);
    QCOMPARE(m_okno->typedSettings().get(Keys::RecMode), 2);
    // Storing the mode must not overwrite the device with an empty choice from a list that has not
    // been filled yet.
    QCOMPARE(m_okno->typedSettings().get(Keys::RecWaveInDevice), QStringLiteral("Mikrofon USB"));
    QCOMPARE(m_okno->typedSettings().get(Keys::RecFmt), 0);
}

// "Konsola" is offered while the exchange dials by itself; the check box shows
// and hides the console's window and follows it; the colour is stored.
void tst_MainWindow::operatorConsoleEntries()
{
    auto *check = m_okno->configPage()->findChild<QCheckBox *>(QStringLiteral("KonsolaCheck"));
    auto *colours = m_okno->configPage()->findChild<QComboBox *>(QStringLiteral("KoloryPanel"));
    QVERIFY(check && colours);
    // The area is shown first because a mouse click is sent to the check box inside it further
    // down.
    m_okno->settingsArea()->setVisible(true);
    QVERIFY(!check->isVisibleTo(m_okno->configPage()));
    // The signal is emitted in place of a message from the exchange. The check box appears for (0,
    // true) and goes away for (1, false).
    emit m_okno->calls().exchangeTypeChanged(0, true);
    QVERIFY(check->isVisibleTo(m_okno->configPage()));
    ConsoleController &console = m_okno->klient().operatorConsole();
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(console.isShown());
    TFormConsole *form = nullptr;
    // The console's window is looked for among the top-level widgets of the application; the first
    // match is kept.
    for (QWidget *top : QApplication::topLevelWidgets())
        form = form ? form : qobject_cast<TFormConsole *>(top);
    QVERIFY(form);
    QVERIFY(form->isVisible());
    // Hidden through the controller and not through the check box, which must still lose its tick:
    // the two are kept in step in both directions.
    console.ShowConsole(false);
    QVERIFY(!form->isVisible());
    QVERIFY(!check->isChecked());
    emit m_okno->calls().exchangeTypeChanged(1, false);
    QVERIFY(!check->isVisibleTo(m_okno->configPage()));

    colours->setCurrentIndex(1);
    emit colours->activated(1);
    QCOMPARE(m_okno->typedSettings().get(Keys::KoloryPanel), 1);
}

// This macro creates a full QApplication, which the widgets need. The moc file is included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
