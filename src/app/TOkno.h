#pragma once

#include "foundation/InfoTree.h"
#include "foundation/RegistryToolbox.h"
#include "contacts/ContactBase.h"
#include "db/S_USER.h"
#include "link/CtiLink.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CallEvents;
class ContactActions;
class ContactListModel;
class TfrmPhoneBook;
class NumberNames;
class QTableView;
class CallControl;
class CallerIdentifier;
class TfrmTrayPager;
class UsersDirectory;
class SoundPlayer;
class SoundSettingsPage;
class GlobalHotKey;
class LoginSession;
class OwnPhonesModel;
class QTreeView;
class UdpChannel;
class QCheckBox;
class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolButton;
class RestartLock;
class SingleInstance;
class TFormDebug;
class TFormTestCTICommands;
class TOknoInfo;
class UstawBinder;

// The main window: the call panel with the link indicators and the information
// tree, the connect button, and the settings area. It composes the headless
// link and models, shows what they report and forwards the user's actions.
class TOkno : public QWidget
{
    Q_OBJECT
public:
    // The windows and locks that process start-up made before the main window.
    struct StartUp
    {
        // Value-initialised: every pointer not given is null.
        TFormDebug *debugWindow;
        TOknoInfo *progressWindow;
        SingleInstance *instance;
        RestartLock *restartLock;
    };

    explicit TOkno(const StartUp &startUp = StartUp{}, QWidget *parent = nullptr);
    ~TOkno() override;

    CtiLink &link() { return *m_link; }
    InfoTree &infoTree() { return m_infoTree; }
    RegistryToolbox &settings() { return *m_settings; }
    UstawBinder &binder() { return *m_binder; }
    LoginSession &session() { return *m_login; }
    UdpChannel &udp() { return *m_udp; }
    OwnPhonesModel &ownPhones() { return *m_ownPhones; }
    CallEvents &calls() { return *m_calls; }
    CallControl &callControl() { return *m_callControl; }
    // The number field and the keypad (its keys by object name: Key1 ... KeyBack, KeyDial, KeyHold, KeyOnOff, KeyRedial).
    QLineEdit *numberField() const { return m_edtNumer; }
    QWidget *keypad() const { return m_keypad; }
    QWidget *diallingWindow() const;
    QWidget *orderWindow() const { return m_orderWindow; }
    TfrmTrayPager *pager() const { return m_pager; }
    // The pager's options on the "Powiadomienia" page.
    QCheckBox *pagerOption() const { return m_trayMessages; }
    QCheckBox *hideAtUnansweredOption() const { return m_hideAtUnanswered; }
    QLineEdit *pagerTimeField() const { return m_trayHideTime; }
    QCheckBox *copyClipOption() const { return m_copyClip; }
    QCheckBox *noteOnCallOption() const { return m_wlNot; }
    SoundPlayer &sounds() { return *m_sounds; }
    SoundSettingsPage *soundPage() const { return m_soundPage; }
    std::vector<S_USER> &users() { return m_users; }
    UsersDirectory &usersDirectory() { return *m_usersDirectory; }
    ContactBase &centralBase() { return m_centralBase; }
    ContactBase &ownBase() { return m_ownBase; }
    NumberNames &numberNames() { return *m_numberNames; }
    // LoadCentralBase, LoadPrivateBase: read a base and refresh its list.
    void LoadCentralBase();
    void LoadPrivateBase();
    // The contact tabs' actions on the selected rows of a list.
    void openContactForm(bool central, bool edit);
    void btnUsunKontaktClick(bool central);
    void UsunWszystkoButClick();
    void Skopiujdobazylokalnej1Click(bool fromCentral);
    QStringList selectedContactIds(bool central) const;
    // Add or edit the contact of a number seen in a call or a list.
    void Dodajdobazy1Click(const QString &number, bool central);
    // "Dopisz numer do bazy danych" beside the current call's number.
    void DopiszObrazClick();
    // Whether that button shows the note picture (the number is an own contact's).
    bool dopiszShowsNote() const { return m_dopiszNote; }
    // "Książka telefoniczna": centred on the screen, or at the mouse when the handset is lifted.
    void Ksikatelefoniczna1Click(bool atCursor = false);
    TfrmPhoneBook *phoneBook() const { return m_phoneBook; }
    ContactActions &contactActions();
    // The call panel's labels, by object name (lblNumer, lblNazwaClip, ...).
    QLabel *panelLabel(const QString &name) const;
    QLabel *descriptionLabel() const { return m_myOpisL; }
    QTreeView *ownPhonesView() const { return m_lvMojeTelefony; }
    // The own description editor (label MyOpisL, tray menu "Ustaw status").
    void editDescription();

    QPushButton *connectButton() const { return m_guzikPolacz; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLineEdit *serverField() const { return m_ipSerwer; }
    QLineEdit *portField() const { return m_portTcp; }
    QLineEdit *loginField() const { return m_mojLogin; }
    QLineEdit *passwordField() const { return m_mojPass; }
    QCheckBox *confirmExit() const { return m_potwWyl; }
    QComboBox *languageBox() const { return m_comboBoxLang; }
    QListView *infoTreeView() const { return m_treeHistory; }
    QWidget *settingsArea() const;
    QTimer *clock() const { return m_zegar; }
    // Whether the constructor has run to its end.
    bool isStarted() const { return m_started; }
    QTimer *trayBlink() const { return m_timerIkonka; }
    TFormTestCTICommands *testCommandsWindow() const { return m_testCommands; }

    // The colour of a field whose value is not yet in force.
    static const QColor kPendingColour;
    static bool isPending(const QLineEdit *field);

    // Enter in a connection field takes its value over and saves it.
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

    // A second start's command line, handed over by the single-instance server.
    void receiveArguments(const QStringList &arguments);
    // "Uruchom ponownie": starts the program again with "--Restart" and closes.
    void ButtonRestartClick();
    // How a new process is started (tests replace it).
    void setProcessStarter(std::function<bool(const QString &, const QStringList &)> starter);
    // The vendor's installer window; `fromCall` with the caller of an answered call.
    void openInstallerWindow(bool fromCall, const QString &number = QString(), const QString &name = QString());
    QPushButton *installerButton() const { return m_btnInstalator; }
    QCheckBox *installerOnCalls() const { return m_chbKlientInstalator; }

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

signals:
    // A number arrived to be dialled (the dialling window opens).
    void dialRequested(const QString &number);
    // Three seconds after start-up: the connection console and the calendar.
    void afterStartup();
    // The close query has been accepted: every part stops what it runs.
    void closing();
    // The desktop session ends.
    void sessionEnding();
    // The note of an own-base contact is to be opened.
    void noteRequested(const QString &contactId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildWindow();
    QWidget *buildCallPanel();
    QWidget *buildConfigPage();
    QWidget *buildAboutPage();
    QWidget *buildNotificationPage();
    void applyPagerOption(bool on);
    void buildTray();
    void bindSettings();
    void loadSettings();
    void wireLink();
    void markPending(QLineEdit *field);
    void clearPending(QLineEdit *field);
    bool connectionFieldFocused() const;
    void toggleDebugWindow();
    void toggleFromHotKey();
    void showInfoTree();
    void languageChosen(int index);
    void showDescription(const QString &text, bool on, const QString &label);
    void refreshCallPanel();
    void showDopiszPicture(bool note);
    void shutDown();
    QString contactNote(const QString &contactId) const;
    QWidget *buildCallLabels(QWidget *parent);
    QWidget *buildNumberRow(QWidget *parent);
    QWidget *buildKeypad(QWidget *parent);
    void wireCallControl();
    QWidget *buildContactPage(ContactListModel *model, QTableView *&view, const QString &viewName,
                              const QString &searchName);
    int loadBase(ContactBase &base, ContactListModel *model);
    void storeListViews();

    StartUp m_startUp;
    InfoTree m_infoTree;
    std::unique_ptr<RegistryToolbox> m_settings;
    std::unique_ptr<CtiLink> m_link;
    std::unique_ptr<UstawBinder> m_binder;
    std::unique_ptr<OwnPhonesModel> m_ownPhones;
    std::unique_ptr<UdpChannel> m_udp;
    std::unique_ptr<LoginSession> m_login;
    std::vector<S_USER> m_users;
    std::unique_ptr<UsersDirectory> m_usersDirectory;
    std::unique_ptr<CallEvents> m_calls;
    std::unique_ptr<CallControl> m_callControl;
    CallerIdentifier *m_identifier = nullptr;
    // Top-level for the whole run; deleted with the window.
    std::unique_ptr<TfrmTrayPager> m_pagerOwner;
    TfrmTrayPager *m_pager = nullptr;
    std::unique_ptr<SoundPlayer> m_sounds;
    SoundSettingsPage *m_soundPage = nullptr;
    ContactBase m_centralBase{QStringLiteral("0")};
    ContactBase m_ownBase;
    std::unique_ptr<NumberNames> m_numberNames;
    ContactListModel *m_centralModel = nullptr;
    ContactListModel *m_ownModel = nullptr;
    QTableView *m_lvKontakty = nullptr;
    QTableView *m_lvKontaktyPriv = nullptr;
    ContactActions *m_contactActions = nullptr;
    TfrmPhoneBook *m_phoneBook = nullptr;
    QList<QPushButton *> m_centralEditButtons;
    GlobalHotKey *m_hotKey = nullptr;
    TFormTestCTICommands *m_testCommands = nullptr;
    bool m_loadingSettings = false;
    bool m_dopiszNote = false;
    bool m_activatedOnce = false;
    bool m_closeAccepted = false;
    bool m_newsRunning = false;
    int m_language = 0;
    std::vector<std::pair<QString, QHeaderView *>> m_listViews;
    std::function<bool(const QString &, const QStringList &)> m_startProcess;
    std::function<int()> m_ownTelephoneCount;

    QLabel *m_nazwaProgramu = nullptr;
    QLabel *m_wersjaProgramu = nullptr;
    QLabel *m_icoPol = nullptr;
    QLabel *m_icoRoz = nullptr;
    QLabel *m_icoBrakSerwCentr = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_myOpisL = nullptr;
    QLabel *m_lblNumer = nullptr;
    QLabel *m_lblNazwaClip = nullptr;
    QLabel *m_lblWlasny = nullptr;
    QLabel *m_lblLinia = nullptr;
    QLabel *m_lblAdres = nullptr;
    QLabel *m_lblOpis = nullptr;
    QLabel *m_lblOpis2 = nullptr;
    QLabel *m_lblOczekuje = nullptr;
    QLabel *m_imgDzwonek = nullptr;
    QToolButton *m_dopiszObraz = nullptr;
    QTreeView *m_lvMojeTelefony = nullptr;
    QLineEdit *m_edtNumer = nullptr;
    QWidget *m_numberRow = nullptr;
    QWidget *m_keypad = nullptr;
    QPointer<QWidget> m_diallingWindow;
    QPointer<QWidget> m_orderWindow;
    QCheckBox *m_jestOpis = nullptr;
    QPushButton *m_guzikPolacz = nullptr;
    QToolButton *m_opcje = nullptr;
    QListView *m_treeHistory = nullptr;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_ipSerwer = nullptr;
    QLineEdit *m_portTcp = nullptr;
    QLineEdit *m_mojLogin = nullptr;
    QLineEdit *m_mojPass = nullptr;
    QCheckBox *m_potwWyl = nullptr;
    QCheckBox *m_trayMessages = nullptr;
    QCheckBox *m_hideAtUnanswered = nullptr;
    QLineEdit *m_trayHideTime = nullptr;
    QCheckBox *m_copyClip = nullptr;
    QCheckBox *m_wlNot = nullptr;
    QComboBox *m_comboBoxLang = nullptr;
    QPushButton *m_zmienHaslo = nullptr;
    QPushButton *m_buttonRestart = nullptr;
    QPushButton *m_btnInstalator = nullptr;
    QCheckBox *m_chbKlientInstalator = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QTimer *m_zegar = nullptr;
    QTimer *m_timerIkonka = nullptr;
    QTimer *m_timerAfterStartup = nullptr;
    bool m_started = false;
};
