/*
 * Assembles the main window around one Klient object and connects the client's signals to the
 * pages, the call windows, the tray and the clocks. The constructor runs a fixed sequence: widgets
 * are built, signals are wired, settings are loaded, the parts that need both are attached, and
 * the link is told to connect near the end. Much of the rest forwards to the client or to a page.
 * On closing, closeEvent() asks through FormCloseQuery(), which ends in shutDown();
 * closeWithoutQuestion() runs shutDown() itself and skips the question.
 */
#include "TOkno.h"

#include "AboutPage.h"
#include "AutoHide.h"
#include "CalendarWiring.h"
#include "CallPanel.h"
#include "ConfigPage.h"
#include "ConnectionConsoleWiring.h"
#include "ConsoleWiring.h"
#include "ContactFilesWiring.h"
#include "GlobalHotKey.h"
#include "HelpFile.h"
#include "LegacyImportWiring.h"
#include "MainFace.h"
#include "MainShortcuts.h"
#include "NewsWiring.h"
#include "RecordingWiring.h"
#include "SettingsArea.h"
#include "SmsWiring.h"
#include "TFormDebug.h"
#include "TfrmInstalator.h"
#include "TOknoInfo.h"
#include "TrayIcon.h"
#include "TrayWiring.h"
#include "WheelToArrowKeys.h"
#include "WindowLook.h"
#include "WindowOptions.h"

#include "consoles/KonsolaPolaczenWindowHost.h"
#include "consoles/UsersDirectory.h"
#include "consoles/UsersPage.h"
#include "contacts/ContactBases.h"
#include "contacts/ContactTab.h"
#include "contacts/HistoryTab.h"
#include "contacts/NumberNames.h"
#include "contacts/TfrmFindPhone.h"
#include "contacts/TfrmPhoneBook.h"
#include "core/Klient.h"
#include "foundation/CallParameter.h"
#include "foundation/ClientKeys.h"
#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/PendingCall.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/RestartLock.h"
#include "foundation/Settings.h"
#include "foundation/SingleInstance.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/TFormTestCTICommands.h"
#include "link/TOpisForm.h"
#include "link/UdpChannel.h"
#include "media/VoipControls.h"
#include "media/VoipModule.h"
#include "media/VoipWindowHost.h"
#include "notify/CallerIdentifier.h"
#include "notify/MessagesPage.h"
#include "notify/MessageWindows.h"
#include "notify/NoteWindows.h"
#include "notify/NotificationsPage.h"
#include "notify/SoundPlayer.h"
#include "notify/SoundSettingsPage.h"
#include "notify/TfrmTrayPager.h"
#include "notify/VoiceMailIndicator.h"
#include "notify/VoiceMailPage.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/DialProcess.h"
#include "telephony/FastDialPanel.h"
#include "telephony/TWybieranieNumeru.h"
#include "telephony/TZamawianieNumeru.h"
#include "widgets/ListViewLayout.h"
#include "widgets/Pictures.h"
#include "widgets/UstawBinder.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Delegates with a default StartUp. The code below tests the debug window, instance, progress
// window and restart lock before using them, so each of these may be null.
TOkno::TOkno()
    : TOkno(StartUp{})
{
}

// m_binder and m_pager are built from parts of m_klient, so the client has to stay declared before
// them in the class: members are initialised in the order of declaration, not of this list.
TOkno::TOkno(const StartUp &startUp, QWidget *parent)
    : QWidget(parent)
    , m_startUp(startUp)
    , m_klient(std::make_unique<Klient>())
    , m_binder(std::make_unique<UstawBinder>(m_klient->settings()))
    , m_sounds(std::make_unique<SoundPlayer>())
    , m_pager(std::make_unique<TfrmTrayPager>(m_klient->registry()))
{
    setObjectName(QStringLiteral("Okno"));
    // Detached, so that the process started by ButtonRestartClick() outlives this one;
    // setProcessStarter() can replace the function.
    m_startProcess = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    // A function instead of a number, so receiveArguments() gets the count of the moment at which
    // a second start hands over its command line.
    m_ownTelephoneCount = [this] { return m_klient->ownPhones().count(); };

    // 1-2: the form, its pages and the member objects.
    buildWindow();
    m_testCommands = new TFormTestCTICommands(link().protocol(), this);
    wireHistoryTab();
    // wireUsers() and wireClient() connect to m_messageWindows, which is created here. Called in
    // another order, those connections would be made to an object that does not exist yet.
    wireMessages();
    wireUsers();
    if (TFormDebug *debug = m_startUp.debugWindow) {
        debug->setCounters(&link().counters());
        connect(debug, &TFormDebug::testCommandsRequested, m_testCommands, [this] {
            m_testCommands->show();
            m_testCommands->raise();
        });
    }

    // 3: caption, the link state, the wheel hook, the exchange type.
    setWindowTitle(tr("Ostrel"));
    setWindowIcon(Pictures::applicationIcon());
    link().setLinkState(LinkState::INIT);
    // Installed on the application, so it sees events meant for other windows too. The window owns
    // the filter, and Qt drops a filter that has been destroyed.
    qApp->installEventFilter(new WheelToArrowKeys(this));
    link().setExchangeType(-1);
    wireClient();
    wireCallWindows();

    // 5: the running instance takes second starts' command lines.
    if (SingleInstance *instance = m_startUp.instance) {
        // Connected before listen(), so that no command line can arrive while nobody is there to
        // take it.
        connect(instance, &SingleInstance::argumentsReceived, this, &TOkno::receiveArguments);
        instance->listen();
    }

    // 6: small screens.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // One side below its limit is enough: 1024x576 brings up the advice, exactly 800x600 does
        // not.
        if (screen->size().width() < 800 || screen->size().height() < 600)
            MessageBoxService::ask(tr("Ostrel"),
                                   tr("Zalecana jest praca z aplikacją przy rozdzielczości ekranu minimum 800x600."),
                                   MessageBoxService::Icon::Information);
    }

    // 7: the hot key Win+F11.
    m_hotKey = new GlobalHotKey(this);
    connect(m_hotKey, &GlobalHotKey::activated, this, &TOkno::toggleWindow);
    m_hotKey->registerWinF11();

    // 8-9: the settings.
    loadSettings();
    MainShortcuts::attach(*this);

    // 10: the tray icon and the clocks.
    m_tray = TrayWiring::attach(*this);
    m_connectionConsole = ConnectionConsoleWiring::attach(*this);
    // wireVoip() connects to m_tray, and the icon clock started by startClocks() calls through it
    // on every tick, so both must come after the tray has been attached.
    wireVoip();
    wireVoiceMail();
    startClocks();
    RecordingWiring::attach(*this);
    ConsoleWiring::attach(*this);
    ContactFilesWiring::attach(*this);
    LegacyImportWiring::attach(*this);
    CalendarWiring::attach(*this);
    // Every page exists now: the look, the place and the pages' layout.
    m_look->start();

    // 12: start-up is over.
    if (m_startUp.progressWindow)
        m_startUp.progressWindow->hide();

    // 16: the media player takes the first sound's file early, so the first sound is prompt.
    m_sounds->open(SoundPlayer::Connected);

    // 17: connect.
    link().GuzikPolaczClick();

    // 18: the vendor's news.
    NewsWiring::attach(*this);

    // Runs afterStartup() once, about three seconds after this point; shutDown() stops the timer
    // when the program ends sooner.
    m_timerAfterStartup = new QTimer(this);
    m_timerAfterStartup->setObjectName(QStringLiteral("TimerAfterStartup"));
    m_timerAfterStartup->setSingleShot(true);
    m_timerAfterStartup->setInterval(3000);
    connect(m_timerAfterStartup, &QTimer::timeout, this, &TOkno::afterStartup);
    m_timerAfterStartup->start();

    // The session manager's request is only passed on as sessionEnding; nothing is closed or
    // stored at this spot.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { emit sessionEnding(); });
    m_started = true;
}

// After this body the members are destroyed first, the client among them, and the child widgets
// only later in QWidget's destructor. Work that needs both the client and the widgets therefore
// has to happen here.
TOkno::~TOkno()
{
    emit destroying();
    storeListViews();
    // The counters belong to the client's link, which is about to go, so the debug window must let
    // go of them first.
    if (m_startUp.debugWindow)
        m_startUp.debugWindow->setCounters(nullptr);
}

// The views of the client and of the pages, one line each: a table reads better.
// clang-format off
CtiLink &TOkno::link() { return m_klient->link(); }
InfoTree &TOkno::infoTree() { return m_klient->infoTree(); }
RegistryToolbox &TOkno::settings() { return m_klient->registry(); }
Settings &TOkno::typedSettings() { return m_klient->settings(); }
LoginSession &TOkno::session() { return m_klient->session(); }
UdpChannel &TOkno::udp() { return m_klient->udp(); }
OwnPhonesModel &TOkno::ownPhones() { return m_klient->ownPhones(); }
CallEvents &TOkno::calls() { return m_klient->calls(); }
CallControl &TOkno::callControl() { return m_klient->callControl(); }
std::vector<S_USER> &TOkno::users() { return m_klient->users(); }
UsersDirectory &TOkno::usersDirectory() { return m_klient->usersDirectory(); }
ContactBase &TOkno::centralBase() { return m_klient->contacts().central(); }
ContactBase &TOkno::ownBase() { return m_klient->contacts().own(); }
NumberNames &TOkno::numberNames() { return m_klient->numberNames(); }
ContactActions &TOkno::contactActions() { return m_klient->contactActions(); }

QWidget *TOkno::settingsArea() const { return m_pages; }
QLineEdit *TOkno::numberField() const { return m_callPanel->numberField(); }
QWidget *TOkno::keypad() const { return m_callPanel->keypad(); }
QCheckBox *TOkno::pagerOption() const { return m_notificationsPage->pagerOption(); }
QCheckBox *TOkno::hideAtUnansweredOption() const { return m_notificationsPage->hideAtUnansweredOption(); }
QLineEdit *TOkno::pagerTimeField() const { return m_notificationsPage->pagerTimeField(); }
QCheckBox *TOkno::copyClipOption() const { return m_notificationsPage->copyClipOption(); }
QCheckBox *TOkno::noteOnCallOption() const { return m_notificationsPage->noteOnCallOption(); }
QLabel *TOkno::panelLabel(const QString &name) const { return m_callPanel->label(name); }
QLabel *TOkno::descriptionLabel() const { return m_callPanel->descriptionLabel(); }
QTreeView *TOkno::ownPhonesView() const { return m_configPage->ownPhonesView(); }
QPushButton *TOkno::connectButton() const { return m_callPanel->connectButton(); }
QLabel *TOkno::statusLabel() const { return m_callPanel->statusLabel(); }
QLineEdit *TOkno::serverField() const { return m_configPage->serverField(); }
QLineEdit *TOkno::portField() const { return m_configPage->portField(); }
QLineEdit *TOkno::loginField() const { return m_configPage->loginField(); }
QLineEdit *TOkno::passwordField() const { return m_configPage->passwordField(); }
QCheckBox *TOkno::confirmExit() const { return m_configPage->confirmExit(); }
QComboBox *TOkno::languageBox() const { return m_configPage->languageBox(); }
QListView *TOkno::infoTreeView() const { return m_callPanel->infoTreeView(); }
QPushButton *TOkno::installerButton() const { return m_configPage->installerButton(); }
QCheckBox *TOkno::installerOnCalls() const { return m_configPage->installerOnCalls(); }
bool TOkno::dopiszShowsNote() const { return m_callPanel->dopiszShowsNote(); }
bool TOkno::isPending(const QLineEdit *field) { return ConfigPage::isPending(field); }
void TOkno::takeOverServer() { m_configPage->takeOverServer(); }
void TOkno::takeOverPort() { m_configPage->takeOverPort(); }
void TOkno::takeOverLogin() { m_configPage->takeOverLogin(); }
void TOkno::takeOverPassword() { m_configPage->takeOverPassword(); }
// clang-format on

void TOkno::buildWindow()
{
    // No title bar in either look: the face drags the window.
    setWindowFlag(Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Klient &k = *m_klient;
    // The parts below get the face as their parent and are added from top to bottom; m_fastDial is
    // made before the side panel is set because it supplies that panel.
    m_face = new MainFace(this);
    m_callPanel = new CallPanel(k, m_face);
    m_fastDial = new FastDialPanel(k.fastDial(), k.callControl(), k.calls(), k.callMode(), k.settings(), m_face);
    m_fastDial->setCaption(tr("Ostrel"));
    m_face->addPart(m_callPanel, 1);
    m_face->addPartWithSideToggle(m_fastDial);
    m_face->addPart(new VoipControls(k.voip(), k.callMode(), m_face));
    m_voiceMailIndicator = new VoiceMailIndicator(k.voiceMail(), m_face);
    m_face->addPart(m_voiceMailIndicator);
    m_face->setSidePanel(m_fastDial->sidePanel());
    layout->addWidget(m_face);
    // An empty strip between the face and the pages; its place in the layout is fixed here, and
    // WindowLook receives it below.
    auto *bar = new QWidget(this);
    layout->addWidget(bar);

    m_pages = new SettingsArea(k, *m_binder, *m_pager, *m_sounds, this);
    // SettingsArea makes the pages; the pointers copied here are shortcuts. Accessors such as
    // serverField() go through them without a check, so they must not be called before this point.
    const SettingsArea::Pages &pages = m_pages->pages();
    m_ownTab = pages.own;
    m_centralTab = pages.central;
    m_historyTab = pages.history;
    m_voiceMailPage = pages.voiceMail;
    m_configPage = pages.config;
    m_notificationsPage = pages.notifications;
    m_soundPage = pages.sounds;
    m_aboutPage = pages.about;
    // Hidden explicitly, since otherwise showing the window would show its pages along with it.
    m_pages->setVisible(false);
    layout->addWidget(m_pages, 1);
    m_look = new WindowLook(*this, *m_face, *m_pages, *bar, k.settings(), k.registry());
    // The first function tells whether a call is going on: in VoIP mode the VoIP module answers,
    // otherwise the off-hook state of the own phone. The second tells whether the settings area is
    // open. Both read the state at the time of asking, so a changed call mode is followed.
    m_autoHide = new AutoHide(
        *this, k.settings(),
        [this] { return m_klient->callMode().isVoip() ? m_klient->voip().inCall() : calls().ownPhoneOffHook(); },
        [this] { return m_pages->isVisible(); });
    m_configPage->addSection(new WindowOptions(k.settings(), *m_binder, *m_autoHide, *m_fastDial, m_configPage));
    for (ContactTab *tab : {m_ownTab, m_centralTab}) {
        registerListView(tab->listName(), tab->header());
        // One signal feeds another: the tab's request is sent out again as the window's own
        // dialRequested, which wireCallWindows() connects to CallControl::dial().
        // receiveArguments() uses the same signal.
        connect(tab, &ContactTab::dialRequested, this, &TOkno::dialRequested);
        connect(tab, &ContactTab::fastDialRequested, m_fastDial,
                [this](const QString &name, const QString &number) { m_fastDial->addFromList(name, number, {}); });
    }
    if (TFormDebug *debug = m_startUp.debugWindow) {
        // The log switches; changed in the debug window, they are kept for the next start.
        m_binder->bindCheck(debug->wlaczLog(), Keys::WlacLogz, {QStringLiteral("dla logowania"), {}});
        // Keys::WlaczLog belongs to the nagrywajInfo box, while the wlaczLog box uses
        // Keys::WlacLogz. Matching them by name would exchange the two stored switches.
        m_binder->bindCheck(debug->nagrywajInfo(), Keys::WlaczLog, {QStringLiteral("dla nagrywania logów"), {}});
        m_binder->bindCheck(debug->wlaczLogUdp(), Keys::WlaczLogUDP, {QStringLiteral("dla logowania UDP"), {}});
    }
    m_soundPage->bind(*m_binder);
}

void TOkno::wireHistoryTab()
{
    // Only the two call lists are registered here; the list of the Messages sub-page is registered
    // in wireMessages(), once that page exists.
    for (CallHistory::SubPage page : {CallHistory::Incoming, CallHistory::Outgoing}) {
        QTableView *list = m_historyTab->list(page);
        registerListView(list->objectName(), list->horizontalHeader());
    }
    connect(m_historyTab, &HistoryTab::addToBaseRequested, this,
            [this](const QString &number, bool central) { Dodajdobazy1Click(number, central); });
    // Choosing the tab reads its current page again.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentWidget() == m_historyTab)
            m_historyTab->reloadActive();
    });
}

// Messages between users: the windows that show and write them, and the
// "Wiadomości CTI" sub-page of the history.
void TOkno::wireMessages()
{
    Klient &k = *m_klient;
    auto *windows = new MessageWindows(k.messages(), k.storedMessages(), k.usersDirectory(), k.session(), k.settings(),
                                       k.messageWindows(), this);
    // Kept as a member because wireUsers() and wireClient() connect further requests to the same
    // object.
    m_messageWindows = windows;
    connect(this, &TOkno::closing, windows, &MessageWindows::closeAll);
    auto *page = new MessagesPage(k.storedMessages(), *windows, k.messages(), k.usersDirectory());
    m_historyTab->setSubPageWidget(CallHistory::Messages, page);
    registerListView(page->list()->objectName(), page->list()->horizontalHeader());
}

// The "Użytkownicy" tab, after "Historia": its messages open the message windows,
// and "Znajdź telefon" selects the user who owns the extension.
void TOkno::wireUsers()
{
    Klient &k = *m_klient;
    // The tab's position is counted from the voice mail page. indexOf() gives -1 for a page that
    // is not among the tabs, and the new tab would then land at position 0.
    m_usersPage = new UsersPage(k.usersModel(), k.usersDirectory(), k.callControl(), m_pages);
    // After "Historia" and "Poczta głos.".
    m_pages->insertTab(m_pages->indexOf(m_voiceMailPage) + 1, m_usersPage, tr("Użytkownicy"));
    registerListView(m_usersPage->list()->objectName(), m_usersPage->list()->horizontalHeader());
    connect(m_usersPage, &UsersPage::writeToUser, m_messageWindows, &MessageWindows::openToUser);
    connect(m_usersPage, &UsersPage::writeToUsers, m_messageWindows, &MessageWindows::openToUsers);
    connect(m_usersPage, &UsersPage::writeToAll, m_messageWindows, &MessageWindows::openToAll);
    connect(m_usersPage, &UsersPage::fastDialRequested, m_fastDial, &FastDialPanel::addFromList);
    connect(m_usersPage, &UsersPage::findPhoneRequested, this, [this] {
        // A new window for each request, deleting itself when closed. It gets a function for the
        // database, not the database itself, so it can ask the link again at the time of a search.
        auto *find = new TfrmFindPhone([this] { return link().database(); }, this);
        find->setAttribute(Qt::WA_DeleteOnClose);
        connect(find, &TfrmFindPhone::userFound, m_usersPage, &UsersPage::showUser);
        find->show();
    });
}

void TOkno::startClocks()
{
    m_zegar = new QTimer(this);
    m_zegar->setObjectName(QStringLiteral("Zegar"));
    m_zegar->setInterval(1000);
    connect(m_zegar, &QTimer::timeout, this, &TOkno::ZegarTimer);
    m_zegar->start();
    m_timerIkonka = new QTimer(this);
    m_timerIkonka->setObjectName(QStringLiteral("TimerIkonka"));
    // This faster clock drives only the tray image, through TimerIkonkaTimer(); the one-second
    // clock above serves the call panel and AutoHide.
    m_timerIkonka->setInterval(700);
    connect(m_timerIkonka, &QTimer::timeout, this, &TOkno::TimerIkonkaTimer);
    m_timerIkonka->start();
    // Called once by hand, so the call panel does not wait a second for its first update; AutoHide
    // gets one tick from it as well.
    ZegarTimer();
}

void TOkno::loadSettings()
{
    RegistryToolbox &store = settings();
    if (!store.isUsable()) {
        // Shown once; from here on nothing is read from or written to the store.
        MessageBoxService::ask(tr("Ostrel"), store.errorText(), MessageBoxService::Icon::Error);
        store.close();
    }
    logInfo("Otworzenie klucza %s", store.keyPath());

    // The order matters: the bindings made in buildWindow() are loaded first, then the client
    // takes over the connection settings, and only then is the port read back from the link into
    // its field.
    m_binder->loadAll();
    logInfo("Ustawiam info na %u", unsigned(typedSettings().get(Keys::JestOpis)));
    m_klient->applyConnectionSettings();
    portField()->setText(QString::number(link().serverPort()));
    const QString description = typedSettings().get(Keys::OpisKlienta);
    m_callPanel->showDescription(description, typedSettings().get(Keys::JestOpis),
                                 LoginSession::cutDescription(description, 30, 29));
    m_notificationsPage->refresh();
    m_pager->setSkinLook(typedSettings().get(Keys::Skora));
    // defaultLanguage() serves as the default, and the bounds keep a stored value within 0 to 2: 7
    // becomes 2 and -1 becomes 0. languageChosen() later compares the user's choice with
    // m_language.
    m_language = qBound(0, typedSettings().get(Keys::Language, defaultLanguage()), 2);
    m_configPage->showLanguage(m_language);
}

void TOkno::wireVoip()
{
    auto *host = new VoipWindowHost(m_klient->voip(), calls(), *this, m_callPanel->statusLabel(), *m_sounds);
    // TrayIcon::show is overloaded, so the version that takes a tray image has to be picked by its
    // type.
    connect(host, &VoipWindowHost::trayImageRequested, m_tray, qOverload<CallEvents::TrayImage>(&TrayIcon::show));
}

void TOkno::wireVoiceMail()
{
    SmsWiring::attach(*m_klient, *m_historyTab, *m_sounds, *this, {m_ownTab, m_centralTab});
    registerListView(m_voiceMailPage->list()->objectName(), m_voiceMailPage->list()->horizontalHeader());
    // Takes the caption from the window title, which the constructor must have set by now;
    // wireClient() relies on the same.
    m_voiceMailPage->setCaption(windowTitle());
    // Numbers from voice mail go to the own base, hence the fixed false; the history tab passes
    // its own choice of base.
    connect(m_voiceMailPage, &VoiceMailPage::addToBaseRequested, this,
            [this](const QString &number) { Dodajdobazy1Click(number, false); });
    connect(m_voiceMailIndicator, &VoiceMailIndicator::clicked, this,
            [this] { m_look->openPage(m_voiceMailPage->objectName()); });
}

void TOkno::wireClient()
{
    Klient &k = *m_klient;
    link().protocol().setWindowCaption(windowTitle());
    // The link receives a function, so it can find out at any moment whether the user is in one of
    // the connection fields.
    link().setEditingConnectionFields([this] { return m_configPage->connectionFieldFocused(); });
    // The panel only asks for the change. WindowLook carries it out and reports through
    // settingsOpenChanged, so the panel shows the state that was reached and can follow changes
    // that did not begin at its button.
    connect(m_callPanel, &CallPanel::settingsToggled, m_look, &WindowLook::setSettingsOpen);
    connect(m_look, &WindowLook::settingsOpenChanged, m_callPanel, &CallPanel::showSettingsOpen);
    // Activity in the window and a newly made connection both start AutoHide's countdown again.
    connect(m_look, &WindowLook::activity, m_autoHide, &AutoHide::restart);
    connect(&link(), &CtiLink::connected, m_autoHide, &AutoHide::restart);
    connect(m_callPanel, &CallPanel::hideClicked, this, &TOkno::SchowajClick);
    connect(m_aboutPage, &AboutPage::helpRequested, this, [] { HelpFile::open(); });
    connect(m_fastDial, &FastDialPanel::writeToUser, m_messageWindows, &MessageWindows::openToUser);
    connect(m_callPanel, &CallPanel::descriptionClicked, this, &TOkno::editDescription);
    connect(m_callPanel, &CallPanel::titleDoubleClicked, this, &TOkno::toggleDebugWindow);
    connect(m_callPanel, &CallPanel::addNumberClicked, this, &TOkno::DopiszObrazClick);
    connect(m_configPage, &ConfigPage::languageChosen, this, &TOkno::languageChosen);
    connect(m_configPage, &ConfigPage::restartRequested, this, &TOkno::ButtonRestartClick);
    connect(m_configPage, &ConfigPage::installerWindowRequested, this, [this] { openInstallerWindow(false); });
    connect(&k.session(), &LoginSession::descriptionChanged, m_callPanel, &CallPanel::showDescription);
    connect(&k, &Klient::soundRequested, m_sounds.get(), qOverload<SoundEvent>(&SoundPlayer::play));
    // Sent out again as the window's own noteRequested, which DopiszObrazClick() emits too; the
    // single connection to NoteWindows below thus serves both sources.
    connect(&k, &Klient::noteRequested, this, &TOkno::noteRequested);
    // Notes: the contact tabs' own and central notes, the call's own contact, the information tree.
    auto *notes = new NoteWindows(
        k.contacts(), k.settings(), k.messageWindows(), [&session = k.session()] { return session.privileges(); },
        this);
    for (ContactTab *tab : {m_ownTab, m_centralTab})
        notes->takeRequestsOf(*tab);
    connect(this, &TOkno::noteRequested, notes, &NoteWindows::openOwnContact);
    connect(m_callPanel, &CallPanel::historyNoteRequested, notes, &NoteWindows::openHistoryLine);
    connect(this, &TOkno::closing, notes, &NoteWindows::closeAll);
    connect(&k.calls(), &CallEvents::ringingStopped, m_sounds.get(), &SoundPlayer::stopRinging);
    // The window is shown and raised in either case; the keyboard focus is asked for only when
    // activate is set.
    connect(&k.calls(), &CallEvents::showWindowRequested, this, [this](bool activate) {
        show();
        raise();
        if (activate)
            activateWindow();
    });
    // Unlike showWindowRequested, this leaves a hidden window hidden.
    connect(&k.calls(), &CallEvents::bringToFrontRequested, this, [this] {
        if (isVisible())
            raise();
    });
    connect(&k.calls(), &CallEvents::phoneBookRequested, this, [this] { Ksikatelefoniczna1Click(true); });
    // Opened for a call, so the number and name go along; the configuration page's request above
    // passes false and no caller.
    connect(&k.calls(), &CallEvents::installerWindowRequested, this,
            [this](const QString &number, const QString &name) { openInstallerWindow(true, number, name); });
    connect(&k.identifier(), &CallerIdentifier::clipboardCopyRequested, this,
            [](const QString &number) { QGuiApplication::clipboard()->setText(number); });
}

void TOkno::wireCallWindows()
{
    CallControl &control = callControl();
    connect(this, &TOkno::dialRequested, &control, [this](const QString &number) { callControl().dial(number); });
    connect(&control, &CallControl::diallingOpened, this, [this](DialProcess *process) {
        auto *window = new TWybieranieNumeru(*process, settings());
        // Made without a parent, so it stands on its own; the pointer is kept because
        // SchowajClick() refuses to hide the main window while this one is visible.
        m_diallingWindow = window;
        window->show();
    });
    connect(&control, &CallControl::orderOpened, this, [this](const QString &number, const QString &description) {
        auto *window = new TZamawianieNumeru(callControl(), number, description);
        m_orderWindow = window;
        // Placed 50 pixels right of and below the main window's corner: with the window at (200,
        // 100) it opens at (250, 150).
        window->move(geometry().topLeft() + QPoint(50, 50));
        window->show();
    });
}

// "Schowaj okno": not while the dialling or the order window is open.
void TOkno::SchowajClick()
{
    if ((m_diallingWindow && m_diallingWindow->isVisible()) || (m_orderWindow && m_orderWindow->isVisible()))
        return;
    hide();
}

// Keys typed on the window outside its edit fields go to the keypad.
void TOkno::keyPressEvent(QKeyEvent *event)
{
    // A key that typeKey() does not take goes on to QWidget and keeps its normal handling.
    if (!m_callPanel->typeKey(event->text(), event->key()))
        QWidget::keyPressEvent(event);
}

void TOkno::LoadCentralBase()
{
    m_klient->contacts().reload(centralBase());
}

void TOkno::LoadPrivateBase()
{
    // The owner is set before each load, because the reload has to run for the user the link knows
    // now, who may differ from the one at the previous load.
    ownBase().setOwner(link().ownUserId());
    m_klient->contacts().reload(ownBase());
}

// In this method and those below that take a flag, it selects which of the two contact tabs does
// the work: the central or the own one.
void TOkno::openContactForm(bool central, bool edit)
{
    contactTab(central)->openContactForm(edit);
}
void TOkno::btnUsunKontaktClick(bool central)
{
    contactTab(central)->btnUsunKontaktClick();
}
void TOkno::UsunWszystkoButClick()
{
    // No flag here: deleting everything works on the own tab alone.
    m_ownTab->UsunWszystkoButClick();
}
void TOkno::Skopiujdobazylokalnej1Click(bool fromCentral)
{
    // The flag names the source, not the target: the tab copied from does the work.
    contactTab(fromCentral)->copyToOtherBase();
}
QStringList TOkno::selectedContactIds(bool central) const
{
    return contactTab(central)->selectedContactIds();
}
void TOkno::Dodajdobazy1Click(const QString &number, bool central)
{
    contactTab(central)->addOrEditNumber(number);
}

void TOkno::DopiszObrazClick()
{
    // The current call's number comes first. Without one, the first row of the information tree is
    // used up to its first comma, so "123, office" gives "123".
    QString number = calls().callInfo()[CallInfo::Number];
    if (number.isEmpty() && infoTree().rowCount() > 0)
        number = infoTree().text(0).section(u',', 0, 0);
    // Empty and one-character numbers end here: "5" is ignored, "12" goes on.
    if (number.size() < 2)
        return;
    // The base must be loaded before the lookup; otherwise a known number would look new and the
    // contact form would open instead of the note.
    m_klient->contacts().ensureLoaded(ownBase());
    if (const auto contact = ownBase().findByNumber(number)) {
        emit noteRequested(contact->id);
        return;
    }
    Dodajdobazy1Click(number, false);
}

void TOkno::Ksikatelefoniczna1Click(bool atCursor)
{
    // Created at the first use and then kept, so the stored page is applied only once; shutDown()
    // writes the last page back.
    if (!m_phoneBook) {
        m_phoneBook = new TfrmPhoneBook(m_klient->contacts(), usersDirectory(), this);
        connect(m_phoneBook, &TfrmPhoneBook::dialRequested, this,
                [this](const QString &number, const QString &description) {
                    callControl().dialFromList(number, description);
                });
        m_phoneBook->setPage(typedSettings().get(Keys::PhoneBookPage));
    }
    const bool autoHide = typedSettings().get(Keys::Ukrywaj);
    // Zero is passed when hiding is switched off. The settings are read at each call, so a change
    // works from the next opening without a restart.
    m_phoneBook->setAutoHide(autoHide ? typedSettings().get(Keys::CzasWyswietlaniaKsiazki) : 0);
    // An open phone book is only brought forward; it is neither moved nor filled again.
    if (m_phoneBook->isVisible()) {
        m_phoneBook->raise();
        m_phoneBook->activateWindow();
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_phoneBook->move(WindowPlacement::centredInside(
            m_phoneBook->size(), atCursor ? QCursor::pos() : screen->availableGeometry().center(),
            screen->availableGeometry()));
    // Filled before it is shown, so the entries of the last opening do not appear first.
    m_phoneBook->refill();
    m_phoneBook->show();
    m_phoneBook->raise();
}

void TOkno::editDescription()
{
    LoginSession &login = session();
    TOpisForm form(this);
    form.setDescription(login.description(), login.descriptionOn());
    if (form.exec() != QDialog::Accepted)
        return;
    // A refused update keeps the previous text and switch.
    login.updateDescription(form.text(), form.isOn());
}

void TOkno::ZegarTimer()
{
    m_callPanel->secondTick();
    m_autoHide->tick();
}

void TOkno::TimerIkonkaTimer()
{
    // The link chooses the image; it is told whether the ring indicator's countdown is still
    // running, and its answer goes straight to the tray.
    m_tray->show(link().TimerIkonkaTimer(calls().ringIndicatorCountdown() > 0));
}

void TOkno::toggleDebugWindow()
{
    TFormDebug *debug = m_startUp.debugWindow;
    // Without a debug window, or outside the vendor network mode, the double click does nothing,
    // and it does not hide a window that is already open either.
    if (!debug || !link().vendorNetworkMode())
        return;
    debug->setVisible(!debug->isVisible());
    if (debug->isVisible())
        debug->raise();
}

void TOkno::toggleWindow()
{
    // The contact editor, when open, comes to the front instead.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The editor is recognised by its class name at run time, so renaming that class would
        // make this test fail without a compile error.
        if (window->isVisible() && window->inherits("TAddAForm")) {
            window->raise();
            window->activateWindow();
            return;
        }
    }
    // Visible does not mean in front: a window covered by others is hidden by the first press and
    // comes to the front with the second.
    setVisible(!isVisible());
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TOkno::changeEvent(QEvent *event)
{
    // ActivationChange arrives when the window gains and when it loses activation; only the gain
    // counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}

void TOkno::FormActivate()
{
    // Done at each activation: with no field focused, typed keys reach keyPressEvent() and from
    // there the keypad, instead of changing a field by accident.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // The column layouts are restored at the first activation only; doing it again would undo
    // changes the user has made since.
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    for (const auto &[name, header] : m_listViews)
        ListViewLayout::restore(*header, name, settings());
}

// The name is the key under which the layout is stored and restored, so it must be unique. The
// header is not owned and has to live until the destructor stores it; one registered after the
// first activation is not restored.
void TOkno::registerListView(const QString &name, QHeaderView *header)
{
    m_listViews.emplace_back(name, header);
}

void TOkno::storeListViews()
{
    for (const auto &[name, header] : m_listViews)
        ListViewLayout::store(*header, name, settings());
}

void TOkno::receiveArguments(const QStringList &arguments)
{
    logInfo("Parametry przekazane przez drugie uruchomienie: %s", arguments.mid(1).join(u' '));
    // The number found passes through PendingCall, and a command line without one ends at the
    // check below. Otherwise the number is taken out again and, when the user has a telephone,
    // travels by dialRequested to CallControl::dial().
    PendingCall::set(CallParameter::scanNumber(arguments));
    if (!PendingCall::isPending())
        return;
    const QString number = PendingCall::take();
    // Without an own telephone nothing is dialled: the number is dropped and the user is told why.
    if (m_ownTelephoneCount() > 0) {
        emit dialRequested(number);
        return;
    }
    MessageBoxService::ask(
        tr("Ostrel"), tr("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem serwera CTI"),
        MessageBoxService::Icon::Information);
}

void TOkno::setProcessStarter(std::function<bool(const QString &, const QStringList &)> starter)
{
    m_startProcess = std::move(starter);
}

void TOkno::ButtonRestartClick()
{
    RestartLock *lock = m_startUp.restartLock;
    // Another restart under way: nothing new is started, the window only closes.
    if (!lock || lock->hold()) {
        // The new process starts before this one closes, so both run side by side for a while.
        // When the start fails, exit(1) only tells the event loop to end; close() below is still
        // reached.
        if (!m_startProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("--Restart")})) {
            logInfo("Nie można uruchomić programu ponownie");
            QCoreApplication::exit(1);
        }
    }
    close();
}

void TOkno::languageChosen(int index)
{
    // Choosing the current language again needs no restart. A signal caused by putting the old
    // choice back after a "no" would end here as well.
    if (index == m_language)
        return;
    const auto answer = MessageBoxService::ask(tr("Zmiana języka"), tr("Wymagane ponowne uruchomienie, kontunuować?"),
                                               MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo);
    if (answer != MessageBoxService::Answer::Yes) {
        m_configPage->showLanguage(m_language);
        return;
    }
    m_language = index;
    // Stored before the restart, because the new process reads the language from the settings in
    // loadSettings().
    typedSettings().set(Keys::Language, index);
    ButtonRestartClick();
}

void TOkno::openInstallerWindow(bool fromCall, const QString &number, const QString &name)
{
    // The database and the user's number are taken from the link at the moment of opening, so each
    // window works with the login of that time.
    auto *window = new TfrmInstalator(settings(), {link().database(), link().ownUserIdNumber()}, fromCall, this);
    if (fromCall)
        window->setCaller(number, name);
    window->show();
}

void TOkno::Zamknij1Click()
{
    // Of the closing methods here, this one alone looks at the flag. Closing by another way is not
    // held back; the news run's destructor then waits for its thread for a limited time.
    if (m_newsRunning) {
        MessageBoxService::ask(tr("Ostrel"), tr("Poczekaj na pobranie wiadomości Dizeruz"),
                               MessageBoxService::Icon::Information);
        return;
    }
    close();
}

bool TOkno::FormCloseQuery()
{
    logInfo("FormCloseQuery");
    if (typedSettings().get(Keys::PotwWyl)) {
        const auto answer =
            MessageBoxService::ask(tr("Potwierdzenie zamknięcia"), tr("Czy chcesz wyjść z programu?"),
                                   MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo);
        if (answer != MessageBoxService::Answer::Yes)
            return false;
    }
    // A true result means that shutDown() has already run, so the caller has to go through with
    // the close. A "no" returns earlier and leaves everything running.
    shutDown();
    return true;
}

// The steps of every end of the program, asked or not.
void TOkno::shutDown()
{
    // Sent out first, so the message and note windows close while the link and the client are
    // still working.
    emit closing();
    if (m_phoneBook) {
        m_phoneBook->close();
        typedSettings().set(Keys::PhoneBookPage, m_phoneBook->page());
    }
    // A termination signal may arrive while start-up still runs (a box of the
    // settings' load is open): what does not exist yet has nothing to stop.
    link().keepAliveTimer().stop();
    for (QTimer *timer : {m_zegar, m_timerIkonka, m_timerAfterStartup})
        if (timer)
            timer->stop();
    // Must come before the socket is aborted and the state is changed below: afterwards the test
    // would fail and the stamp could no longer be sent.
    if (isLoggedInState(link().state())) {
        logInfo("Saving lastSeen parameters");
        emit link().lastSeenStampDue();
    }
    if (m_hotKey)
        m_hotKey->unregister();
    m_klient->voip().hangUpAtExit();
    // The link is cut off from the socket's signals first; otherwise abort() would report a
    // disconnection and the link would handle it as a lost connection. That is also why the state
    // is set by hand afterwards.
    link().socket().disconnect(&link());
    link().socket().abort();
    link().setLinkState(LinkState::ROZLACZONY);
    if (m_tray)
        m_tray->hide();
}

void TOkno::closeWithoutQuestion()
{
    // The flag keeps shutDown() from running twice: a second request goes straight to close(). It
    // is set before close(), so closeEvent() finds it and does not ask.
    if (!m_closeAccepted) {
        logInfo("Zamknięcie na żądanie systemu");
        shutDown();
        m_closeAccepted = true;
    }
    close();
}

void TOkno::closeEvent(QCloseEvent *event)
{
    // The question is asked only while no close has been accepted. Refusing it ignores the event,
    // and the window stays open with its timers and link untouched.
    if (!m_closeAccepted && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closeAccepted = true;
    event->accept();
    // The debug window was handed in from outside, so it does not close along with this one and
    // needs its own call.
    if (TFormDebug *debug = m_startUp.debugWindow)
        debug->close();
    m_testCommands->close();
}

void TOkno::prepareSettings()
{
    RegistryToolbox user;
    RegistryToolbox machine(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine);
    // The copy is tried only when the user has no key yet and the machine has one, so existing
    // user settings are not overwritten. Having neither is no error; the message appears only when
    // the copy itself fails.
    if (!user.keyExists() && machine.keyExists() && !RegistryToolbox::copyMachineDefaults())
        MessageBoxService::ask(QCoreApplication::translate("TOkno", "Ostrel"),
                               QCoreApplication::translate("TOkno", "Bląd"), MessageBoxService::Icon::Error);
}

int TOkno::defaultLanguage()
{
    // The results are the language indexes stored under Keys::Language: 0 for Polish, 2 for
    // Russian and 1 for every other system language. A new index also needs the upper bound in
    // loadSettings() raised.
    switch (QLocale::system().language()) {
    case QLocale::Polish: return 0;
    case QLocale::Russian: return 2;
    default: return 1;
    }
}
