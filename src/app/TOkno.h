#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "db/S_USER.h"

class AboutPage;
class AutoHide;
class FastDialPanel;
class MainFace;
class SettingsArea;
class WindowLook;
class CallControl;
class CallEvents;
class CallPanel;
class ConfigPage;
class ContactActions;
class ContactBase;
class ContactTab;
class HistoryTab;
class VoiceMailIndicator;
class VoiceMailPage;
class MessageWindows;
class CtiLink;
class GlobalHotKey;
class InfoTree;
class Klient;
class KonsolaPolaczenWindowHost;
class LoginSession;
class NotificationsPage;
class NumberNames;
class OwnPhonesModel;
class QCheckBox;
class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeView;
class RegistryToolbox;
class RestartLock;
class Settings;
class SingleInstance;
class SoundPlayer;
class SoundSettingsPage;
class TFormDebug;
class TFormTestCTICommands;
class TOknoInfo;
class TfrmPhoneBook;
class TfrmTrayPager;
class TrayIcon;
class UdpChannel;
class UsersDirectory;
class UsersPage;
class UstawBinder;

// The main window: a thin shell around the headless client. It composes the
// pages (the call panel, the two contact tabs, the configuration, notification,
// sound and about pages), the tray icon and the windows the client asks for, and
// runs the program's start and end steps.
class TOkno : public QWidget
{
    Q_OBJECT
public:
    // The windows and locks that process start-up made before the main window.
    struct StartUp
    {
        // Value-initialised: every pointer not given is null.
        TFormDebug *debugWindow = nullptr;
        TOknoInfo *progressWindow = nullptr;
        SingleInstance *instance = nullptr;
        RestartLock *restartLock = nullptr;
    };

    TOkno();
    explicit TOkno(const StartUp &startUp, QWidget *parent = nullptr);
    ~TOkno() override;

    Klient &klient() { return *m_klient; }
    CtiLink &link();
    InfoTree &infoTree();
    RegistryToolbox &settings();
    Settings &typedSettings();
    UstawBinder &binder() { return *m_binder; }
    LoginSession &session();
    UdpChannel &udp();
    OwnPhonesModel &ownPhones();
    CallEvents &calls();
    CallControl &callControl();
    std::vector<S_USER> &users();
    UsersDirectory &usersDirectory();
    ContactBase &centralBase();
    ContactBase &ownBase();
    NumberNames &numberNames();
    ContactActions &contactActions();
    SoundPlayer &sounds() { return *m_sounds; }
    TfrmTrayPager *pager() const { return m_pager.get(); }
    // The connection console's window and the entries that show it.
    KonsolaPolaczenWindowHost *connectionConsole() const { return m_connectionConsole.get(); }

    // The pages.
    CallPanel *callPanel() const { return m_callPanel; }
    ContactTab *contactTab(bool central) const { return central ? m_centralTab : m_ownTab; }
    HistoryTab *historyTab() const { return m_historyTab; }
    VoiceMailPage *voiceMailPage() const { return m_voiceMailPage; }
    UsersPage *usersPage() const { return m_usersPage; }
    // The windows that show and write messages between users.
    MessageWindows *messageWindows() const { return m_messageWindows; }
    ConfigPage *configPage() const { return m_configPage; }
    NotificationsPage *notificationsPage() const { return m_notificationsPage; }
    SoundSettingsPage *soundPage() const { return m_soundPage; }
    QWidget *settingsArea() const;
    SettingsArea *pagesArea() const { return m_pages; }
    FastDialPanel *fastDial() const { return m_fastDial; }
    WindowLook *look() const { return m_look; }
    AutoHide *autoHide() const { return m_autoHide; }

    // What the tests and the tray reach through the window.
    QLineEdit *numberField() const;
    QWidget *keypad() const;
    QWidget *diallingWindow() const { return m_diallingWindow; }
    QWidget *orderWindow() const { return m_orderWindow; }
    QCheckBox *pagerOption() const;
    QCheckBox *hideAtUnansweredOption() const;
    QLineEdit *pagerTimeField() const;
    QCheckBox *copyClipOption() const;
    QCheckBox *noteOnCallOption() const;
    QLabel *panelLabel(const QString &name) const;
    QLabel *descriptionLabel() const;
    QTreeView *ownPhonesView() const;
    QPushButton *connectButton() const;
    QLabel *statusLabel() const;
    QLineEdit *serverField() const;
    QLineEdit *portField() const;
    QLineEdit *loginField() const;
    QLineEdit *passwordField() const;
    QCheckBox *confirmExit() const;
    QComboBox *languageBox() const;
    QListView *infoTreeView() const;
    QPushButton *installerButton() const;
    QCheckBox *installerOnCalls() const;
    QTimer *clock() const { return m_zegar; }
    TrayIcon *tray() const { return m_tray; }
    QTimer *trayBlink() const { return m_timerIkonka; }
    TFormTestCTICommands *testCommandsWindow() const { return m_testCommands; }
    // Whether the constructor has run to its end.
    bool isStarted() const { return m_started; }
    bool dopiszShowsNote() const;

    // The contact tabs' actions.
    void LoadCentralBase();
    void LoadPrivateBase();
    void openContactForm(bool central, bool edit);
    void btnUsunKontaktClick(bool central);
    void UsunWszystkoButClick();
    void Skopiujdobazylokalnej1Click(bool fromCentral);
    QStringList selectedContactIds(bool central) const;
    // Add or edit the contact of a number seen in a call or a list.
    void Dodajdobazy1Click(const QString &number, bool central);
    // "Dopisz numer do bazy danych" beside the current call's number.
    void DopiszObrazClick();
    // "Książka telefoniczna": centred on the screen, or at the mouse when the handset is lifted.
    void Ksikatelefoniczna1Click(bool atCursor = false);
    TfrmPhoneBook *phoneBook() const { return m_phoneBook; }
    // The own description editor (label MyOpisL, tray menu "Ustaw status").
    void editDescription();

    static bool isPending(const QLineEdit *field);
    void takeOverServer();
    void takeOverPort();
    void takeOverLogin();
    void takeOverPassword();
    // The one-second clock and the 700 ms tray blink.
    void ZegarTimer();
    void TimerIkonkaTimer();

    // Start-up parts of the window's life.
    void FormActivate();
    // A list view whose column layout is restored on the first activation and
    // stored when the window is destroyed.
    void registerListView(const QString &name, QHeaderView *header);
    void wireHistoryTab();
    void wireMessages();
    void wireUsers();

    // A second start's command line, handed over by the single-instance server.
    void receiveArguments(const QStringList &arguments);
    // "Uruchom ponownie": starts the program again with "--Restart" and closes.
    void ButtonRestartClick();
    // How a new process is started (tests replace it).
    void setProcessStarter(std::function<bool(const QString &, const QStringList &)> starter);
    // The vendor's installer window; `fromCall` with the caller of an answered call.
    void openInstallerWindow(bool fromCall, const QString &number = QString(), const QString &name = QString());

    // "Schowaj okno".
    void SchowajClick();
    // The tray icon's click: hides or shows the window.
    void toggleWindow();
    // The tray menu's "Zamknij".
    void Zamknij1Click();
    // The close query: false keeps the program running.
    bool FormCloseQuery();
    // The system ends the program (a termination signal): no question asked.
    void closeWithoutQuestion();
    // The number of own telephones (known after the login).
    void setOwnTelephoneCount(std::function<int()> count) { m_ownTelephoneCount = std::move(count); }
    // Whether the news thread is still fetching (the close then waits).
    void setNewsRunning(bool running) { m_newsRunning = running; }

    // Opens the settings store, copying the machine defaults into a new user's
    // key; shows the store's error once. Called before the windows are created.
    static void prepareSettings();
    // The language index: 0 Polish, 1 English, 2 Russian; by default from the locale.
    static int defaultLanguage();
    int language() const { return m_language; }

signals:
    // A number arrived to be dialled (the dialling window opens).
    void dialRequested(const QString &number);
    // Three seconds after start-up: the connection console and the calendar.
    void afterStartup();
    // The close query has been accepted: every part stops what it runs.
    void closing();
    // The desktop session ends.
    void sessionEnding();
    // The window is being destroyed; its client still exists.
    void destroying();
    // The note of an own-base contact is to be opened.
    void noteRequested(const QString &contactId);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildWindow();
    void wireVoip();
    void wireVoiceMail();
    void startClocks();
    void loadSettings();
    void wireClient();
    void wireCallWindows();
    void toggleDebugWindow();
    void languageChosen(int index);
    void shutDown();
    void storeListViews();

    StartUp m_startUp;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<UstawBinder> m_binder;
    std::unique_ptr<SoundPlayer> m_sounds;
    // Top-level for the whole run; deleted with the window.
    std::unique_ptr<TfrmTrayPager> m_pager;
    // Ends before the client whose settings it stores.
    std::unique_ptr<KonsolaPolaczenWindowHost> m_connectionConsole;
    CallPanel *m_callPanel = nullptr;
    SettingsArea *m_pages = nullptr;
    MainFace *m_face = nullptr;
    FastDialPanel *m_fastDial = nullptr;
    WindowLook *m_look = nullptr;
    AutoHide *m_autoHide = nullptr;
    ContactTab *m_ownTab = nullptr;
    ContactTab *m_centralTab = nullptr;
    ConfigPage *m_configPage = nullptr;
    NotificationsPage *m_notificationsPage = nullptr;
    SoundSettingsPage *m_soundPage = nullptr;
    AboutPage *m_aboutPage = nullptr;
    HistoryTab *m_historyTab = nullptr;
    VoiceMailPage *m_voiceMailPage = nullptr;
    VoiceMailIndicator *m_voiceMailIndicator = nullptr;
    UsersPage *m_usersPage = nullptr;
    MessageWindows *m_messageWindows = nullptr;
    TrayIcon *m_tray = nullptr;
    TfrmPhoneBook *m_phoneBook = nullptr;
    GlobalHotKey *m_hotKey = nullptr;
    TFormTestCTICommands *m_testCommands = nullptr;
    QPointer<QWidget> m_diallingWindow;
    QPointer<QWidget> m_orderWindow;
    QTimer *m_zegar = nullptr;
    QTimer *m_timerIkonka = nullptr;
    QTimer *m_timerAfterStartup = nullptr;
    bool m_activatedOnce = false;
    bool m_closeAccepted = false;
    bool m_newsRunning = false;
    bool m_started = false;
    int m_language = 0;
    std::vector<std::pair<QString, QHeaderView *>> m_listViews;
    std::function<bool(const QString &, const QStringList &)> m_startProcess;
    std::function<int()> m_ownTelephoneCount;
};
