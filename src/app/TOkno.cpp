#include "TOkno.h"

#include "foundation/CallParameter.h"
#include "foundation/DiagnosticLog.h"
#include "GlobalHotKey.h"
#include "widgets/ListViewLayout.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/PendingCall.h"
#include "widgets/Pictures.h"
#include "foundation/RestartLock.h"
#include "foundation/SingleInstance.h"
#include "TFormDebug.h"
#include "TOknoInfo.h"
#include "TfrmInstalator.h"
#include "widgets/UstawBinder.h"
#include "consoles/UsersDirectory.h"
#include "notify/SoundPlayer.h"
#include "notify/SoundSettingsPage.h"
#include "WheelToArrowKeys.h"
#include "db/DbReconnectGate.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/TFormTestCTICommands.h"
#include "link/TOpisForm.h"
#include "link/UdpChannel.h"
#include "contacts/ContactBaseLoader.h"
#include "contacts/ContactActions.h"
#include "contacts/ContactListModel.h"
#include "contacts/TAddAForm.h"
#include "contacts/TfrmPhoneBook.h"
#include "contacts/NumberNames.h"
#include "notify/CallerIdentifier.h"
#include "notify/TfrmTrayPager.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/DialProcess.h"
#include "telephony/TWybieranieNumeru.h"
#include "telephony/TZamawianieNumeru.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QComboBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

const QColor TOkno::kPendingColour(255, 136, 136);

namespace {

// Shows the information tree's picture numbers as the drawn history icons.
class HistoryPictures : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DecorationRole) {
            const int picture = QIdentityProxyModel::data(index, InfoTree::ImageRole).toInt();
            return picture >= 3 && picture <= 5 ? QVariant(Pictures::historyIcon(picture)) : QVariant();
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

namespace {

const char *const kPendingProperty = "pending";

Pictures::Tray trayPicture(LinkIndicators::TrayImage image)
{
    switch (image) {
    case LinkIndicators::TrayImage::Disconnected: return Pictures::Tray::Disconnected;
    case LinkIndicators::TrayImage::Ringing: return Pictures::Tray::Ringing;
    case LinkIndicators::TrayImage::ExchangeLinkLost: return Pictures::Tray::ExchangeLinkLost;
    case LinkIndicators::TrayImage::Normal: break;
    }
    return Pictures::Tray::Normal;
}

bool isAddressKey(const QKeyEvent *key)
{
    // Only digits, the dot and backspace are typed into the address and port.
    if (key->key() == Qt::Key_Backspace)
        return true;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return true; // navigation and editing keys are not characters
    return text.size() == 1 && (text.at(0).isDigit() || text.at(0) == u'.');
}

} // namespace

TOkno::TOkno(const StartUp &startUp, QWidget *parent)
    : QWidget(parent)
    , m_startUp(startUp)
    , m_settings(std::make_unique<RegistryToolbox>())
    , m_link(std::make_unique<CtiLink>(m_infoTree))
    , m_ownPhones(std::make_unique<OwnPhonesModel>())
    , m_udp(std::make_unique<UdpChannel>(*m_link, m_infoTree))
    , m_login(std::make_unique<LoginSession>(*m_link, *m_settings, m_infoTree, *m_udp, *m_ownPhones))
    , m_usersDirectory(std::make_unique<UsersDirectory>(m_users, *m_link))
    , m_calls(std::make_unique<CallEvents>(*m_link, *m_udp, m_infoTree, *m_ownPhones, m_users))
    , m_callControl(std::make_unique<CallControl>(*m_link, *m_calls, *m_ownPhones))
{
    setObjectName(QStringLiteral("Okno"));
    m_startProcess = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    m_ownTelephoneCount = [this] { return m_ownPhones->count(); };

    // 1-2: the form, its components and the member objects.
    buildWindow();
    m_binder = std::make_unique<UstawBinder>(*m_settings, this);
    m_testCommands = new TFormTestCTICommands(m_link->protocol(), this);
    if (TFormDebug *debug = m_startUp.debugWindow) {
        debug->setCounters(&m_link->counters());
        connect(debug, &TFormDebug::testCommandsRequested, m_testCommands, [this] {
            m_testCommands->show();
            m_testCommands->raise();
        });
    }

    // 3: caption, the link state, the wheel hook, the exchange type.
    setWindowTitle(tr("Ostrel"));
    setWindowIcon(Pictures::applicationIcon());
    m_link->setLinkState(LinkState::INIT);
    qApp->installEventFilter(new WheelToArrowKeys(this));
    m_link->setExchangeType(-1);
    wireLink();

    // 5: the running instance takes second starts' command lines.
    if (SingleInstance *instance = m_startUp.instance) {
        connect(instance, &SingleInstance::argumentsReceived, this, &TOkno::receiveArguments);
        instance->listen();
    }

    // 6: small screens.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        if (screen->size().width() < 800 || screen->size().height() < 600)
            MessageBoxService::ask(tr("Ostrel"),
                                   tr("Zalecana jest praca z aplikacją przy rozdzielczości ekranu minimum 800x600."),
                                   MessageBoxService::Icon::Information);
    }

    // 7: the hot key Win+F11.
    m_hotKey = new GlobalHotKey(this);
    connect(m_hotKey, &GlobalHotKey::activated, this, &TOkno::toggleFromHotKey);
    m_hotKey->registerWinF11();

    // 8-9: the settings, the width, the version text.
    bindSettings();
    loadSettings();
    resize(448, height());

    // 10: the tray icon and the clocks.
    buildTray();
    m_zegar = new QTimer(this);
    m_zegar->setObjectName(QStringLiteral("Zegar"));
    m_zegar->setInterval(1000);
    connect(m_zegar, &QTimer::timeout, this, &TOkno::ZegarTimer);
    m_zegar->start();
    m_timerIkonka = new QTimer(this);
    m_timerIkonka->setObjectName(QStringLiteral("TimerIkonka"));
    m_timerIkonka->setInterval(700);
    connect(m_timerIkonka, &QTimer::timeout, this, &TOkno::TimerIkonkaTimer);
    m_timerIkonka->start();
    ZegarTimer();

    // 12: start-up is over.
    if (m_startUp.progressWindow)
        m_startUp.progressWindow->hide();

    // 16: the media player takes the first sound's file early, so the first sound is prompt.
    m_sounds->open(SoundPlayer::Connected);

    // 17: connect.
    m_link->GuzikPolaczClick();

    m_timerAfterStartup = new QTimer(this);
    m_timerAfterStartup->setObjectName(QStringLiteral("TimerAfterStartup"));
    m_timerAfterStartup->setSingleShot(true);
    m_timerAfterStartup->setInterval(3000);
    connect(m_timerAfterStartup, &QTimer::timeout, this, &TOkno::afterStartup);
    m_timerAfterStartup->start();

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { emit sessionEnding(); });
    m_started = true;
}

TOkno::~TOkno()
{
    storeListViews();
    if (m_startUp.debugWindow)
        m_startUp.debugWindow->setCounters(nullptr);
}

void TOkno::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildCallPanel());

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Zakladki"));
    m_numberNames = std::make_unique<NumberNames>(m_ownBase, m_centralBase);
    m_numberNames->userOfNumber = [this](const QString &number) {
        return m_usersDirectory->userNameOfNumber(number);
    };
    m_numberNames->loadBase = [this](ContactBase &base) {
        loadBase(base, &base == &m_centralBase ? m_centralModel : m_ownModel);
    };
    m_contactActions = new ContactActions({}, this);
    m_ownModel = new ContactListModel(m_ownBase, true, this);
    m_centralModel = new ContactListModel(m_centralBase, false, this);
    m_pages->addTab(buildContactPage(m_ownModel, m_lvKontaktyPriv, QStringLiteral("lvKontaktyPriv"),
                                     QStringLiteral("edBazaWlasnaSearch")),
                    tr("Baza własna"));
    m_pages->addTab(buildContactPage(m_centralModel, m_lvKontakty, QStringLiteral("lvKontakty"),
                                     QStringLiteral("edBazaCentralnaSearch")),
                    tr("Baza centralna"));
    m_pages->addTab(buildConfigPage(), tr("Konfiguracja CTI"));
    m_pages->addTab(buildNotificationPage(), tr("Powiadomienia"));
    m_sounds = std::make_unique<SoundPlayer>();
    m_soundPage = new SoundSettingsPage(*m_sounds, m_pages);
    m_pages->addTab(m_soundPage, tr("Dźwięki"));
    m_pages->addTab(buildAboutPage(), tr("O programie"));
    m_pages->setVisible(false);
    layout->addWidget(m_pages, 1);

    setMinimumWidth(448);
    resize(448, 300);
}

QWidget *TOkno::buildCallPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *title = new QHBoxLayout;
    m_nazwaProgramu = new QLabel(tr("Ostrel"), panel);
    m_nazwaProgramu->setObjectName(QStringLiteral("NazwaProgramu"));
    QFont titleFont = m_nazwaProgramu->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_nazwaProgramu->setFont(titleFont);
    m_nazwaProgramu->installEventFilter(this);
    title->addWidget(m_nazwaProgramu);
    title->addStretch(1);

    m_icoPol = new QLabel(panel);
    m_icoPol->setObjectName(QStringLiteral("IcoPol"));
    m_icoPol->setPixmap(Pictures::connectedIcon(18));
    m_icoPol->setToolTip(tr("Połączony z serwerem CTI"));
    m_icoRoz = new QLabel(panel);
    m_icoRoz->setObjectName(QStringLiteral("IcoRoz"));
    m_icoRoz->setPixmap(Pictures::disconnectedIcon(18));
    m_icoRoz->setToolTip(tr("Brak połączenia z serwerem CTI"));
    m_icoBrakSerwCentr = new QLabel(panel);
    m_icoBrakSerwCentr->setObjectName(QStringLiteral("IcoBrakSerwCentr"));
    m_icoBrakSerwCentr->setPixmap(Pictures::exchangeLinkLostIcon(18));
    m_icoBrakSerwCentr->setToolTip(tr("Brak połączenia pomiędzy serwerem a centralą"));
    // The three icons share one place; a fixed-size slot keeps the layout still while they blink.
    auto *indicator = new QWidget(panel);
    indicator->setFixedSize(20, 20);
    for (QLabel *icon : {m_icoPol, m_icoRoz, m_icoBrakSerwCentr}) {
        icon->setParent(indicator);
        icon->setGeometry(1, 1, 18, 18);
        icon->hide();
    }
    title->addWidget(indicator);
    layout->addLayout(title);

    auto *statusRow = new QHBoxLayout;
    m_statusLabel = new QLabel(panel);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    statusRow->addWidget(m_statusLabel, 1);
    m_guzikPolacz = new QPushButton(tr("Połącz"), panel);
    m_guzikPolacz->setObjectName(QStringLiteral("GuzikPolacz"));
    statusRow->addWidget(m_guzikPolacz);
    m_opcje = new QToolButton(panel);
    m_opcje->setObjectName(QStringLiteral("Opcje"));
    m_opcje->setText(tr("Opcje"));
    m_opcje->setCheckable(true);
    m_opcje->setToolTip(tr("Pokaż lub ukryj ustawienia"));
    statusRow->addWidget(m_opcje);
    layout->addLayout(statusRow);

    layout->addWidget(buildCallLabels(panel));
    layout->addWidget(buildNumberRow(panel));
    layout->addWidget(buildKeypad(panel));

    m_myOpisL = new QLabel(panel);
    m_myOpisL->setObjectName(QStringLiteral("MyOpisL"));
    m_myOpisL->setCursor(Qt::PointingHandCursor);
    m_myOpisL->installEventFilter(this);
    layout->addWidget(m_myOpisL);

    m_treeHistory = new QListView(panel);
    m_treeHistory->setObjectName(QStringLiteral("treeHistory"));
    // The lines' pictures (3, 4, 5) shown as icons.
    auto *pictures = new HistoryPictures(this);
    pictures->setSourceModel(&m_infoTree);
    m_treeHistory->setModel(pictures);
    m_treeHistory->setMinimumHeight(90);
    m_treeHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_treeHistory, 1);

    connect(m_guzikPolacz, &QPushButton::clicked, this, [this] { m_link->GuzikPolaczClick(); });
    connect(m_opcje, &QToolButton::toggled, this, [this](bool open) { m_pages->setVisible(open); });
    return panel;
}

QWidget *TOkno::buildConfigPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabKonfig"));
    auto *form = new QFormLayout(page);

    m_ipSerwer = new QLineEdit(page);
    m_ipSerwer->setObjectName(QStringLiteral("IPSerwer"));
    m_ipSerwer->setMaxLength(15);
    m_portTcp = new QLineEdit(page);
    m_portTcp->setObjectName(QStringLiteral("PortTCP"));
    m_portTcp->setMaxLength(5);
    m_mojLogin = new QLineEdit(page);
    m_mojLogin->setObjectName(QStringLiteral("MojLogin"));
    m_mojLogin->setMaxLength(32);
    m_mojPass = new QLineEdit(page);
    m_mojPass->setObjectName(QStringLiteral("MojPass"));
    m_mojPass->setMaxLength(32);
    m_mojPass->setEchoMode(QLineEdit::Password);
    m_zmienHaslo = new QPushButton(tr("Zmień hasło"), page);
    m_zmienHaslo->setObjectName(QStringLiteral("btnZmienHaslo"));
    m_zmienHaslo->setEnabled(false);
    m_potwWyl = new QCheckBox(tr("Potwierdzaj zamknięcie programu"), page);
    m_potwWyl->setObjectName(QStringLiteral("PotwWyl"));
    m_lvMojeTelefony = new QTreeView(page);
    m_lvMojeTelefony->setObjectName(QStringLiteral("lvMojeTelefony"));
    m_lvMojeTelefony->setModel(m_ownPhones.get());
    m_lvMojeTelefony->setRootIsDecorated(false);
    m_lvMojeTelefony->setMaximumHeight(90);
    m_jestOpis = new QCheckBox(page);
    m_jestOpis->setObjectName(QStringLiteral("JestOpis"));
    m_jestOpis->setVisible(false);
    m_comboBoxLang = new QComboBox(page);
    m_comboBoxLang->setObjectName(QStringLiteral("ComboBoxLang"));
    m_comboBoxLang->addItems({QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Русский")});
    m_buttonRestart = new QPushButton(tr("Uruchom ponownie"), page);
    m_buttonRestart->setObjectName(QStringLiteral("ButtonRestart"));
    // Shown on the vendor's own network only.
    m_btnInstalator = new QPushButton(tr("Polecany inst."), page);
    m_btnInstalator->setObjectName(QStringLiteral("btnInstalator"));
    m_btnInstalator->setVisible(false);
    m_chbKlientInstalator = new QCheckBox(tr("Pokazuj okno"), page);
    m_chbKlientInstalator->setObjectName(QStringLiteral("chbKlientInstalator"));
    m_chbKlientInstalator->setVisible(false);

    form->addRow(tr("Adres serwera CTI"), m_ipSerwer);
    form->addRow(tr("Port TCP"), m_portTcp);
    form->addRow(tr("Login"), m_mojLogin);
    form->addRow(tr("Hasło"), m_mojPass);
    form->addRow(QString(), m_zmienHaslo);
    form->addRow(tr("Moje telefony"), m_lvMojeTelefony);
    form->addRow(QString(), m_potwWyl);
    form->addRow(tr("Język"), m_comboBoxLang);
    form->addRow(QString(), m_buttonRestart);
    auto *installer = new QHBoxLayout;
    installer->addWidget(m_btnInstalator);
    installer->addWidget(m_chbKlientInstalator);
    installer->addStretch(1);
    form->addRow(installer);

    for (QLineEdit *field : {m_ipSerwer, m_portTcp, m_mojLogin, m_mojPass}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] { markPending(field); });
    }
    connect(m_ipSerwer, &QLineEdit::returnPressed, this, &TOkno::takeOverServer);
    connect(m_portTcp, &QLineEdit::returnPressed, this, &TOkno::takeOverPort);
    connect(m_mojLogin, &QLineEdit::returnPressed, this, &TOkno::takeOverLogin);
    connect(m_mojPass, &QLineEdit::returnPressed, this, &TOkno::takeOverPassword);
    connect(m_comboBoxLang, &QComboBox::activated, this, &TOkno::languageChosen);
    connect(m_buttonRestart, &QPushButton::clicked, this, &TOkno::ButtonRestartClick);
    connect(m_btnInstalator, &QPushButton::clicked, this, [this] { openInstallerWindow(false); });
    return page;
}

QWidget *TOkno::buildAboutPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabWersja"));
    auto *layout = new QVBoxLayout(page);
    auto *name = new QLabel(tr("Ostrel — klient CTI"), page);
    m_wersjaProgramu = new QLabel(tr("Wersja %1").arg(CtiLink::versionText()), page);
    m_wersjaProgramu->setObjectName(QStringLiteral("WersjaProgramu"));
    layout->addWidget(name);
    layout->addWidget(m_wersjaProgramu);
    layout->addStretch(1);
    return page;
}

void TOkno::buildTray()
{
    m_tray = new QSystemTrayIcon(Pictures::applicationIcon(), this);
    m_tray->setToolTip(tr("Ostrel"));
    auto *menu = new QMenu(this);
    menu->addAction(tr("Ostrel"), this, [this] {
        setVisible(!isVisible());
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
    menu->addAction(tr("Ustaw status"), this, &TOkno::editDescription);
    menu->addAction(tr("Książka telefoniczna"), this, [this] { Ksikatelefoniczna1Click(); });
    menu->addSeparator();
    menu->addAction(tr("Zamknij"), this, &TOkno::Zamknij1Click);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            setVisible(!isVisible());
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray->show();
}

void TOkno::wireLink()
{
    CtiLink &link = *m_link;
    link.protocol().setWindowCaption(windowTitle());
    link.setEditingConnectionFields([this] { return connectionFieldFocused(); });

    connect(&link, &CtiLink::statusTextChanged, m_statusLabel, &QLabel::setText);
    connect(&link, &CtiLink::connectButtonChanged, this, [this](const QString &caption, bool enabled) {
        m_guzikPolacz->setText(caption);
        m_guzikPolacz->setEnabled(enabled);
    });
    connect(&link, &CtiLink::passwordChangeEnabledChanged, m_zmienHaslo, &QWidget::setEnabled);
    connect(&link, &CtiLink::aboutToConnect, this, [this] {
        if (isPending(m_ipSerwer))
            takeOverServer();
        if (isPending(m_portTcp))
            takeOverPort();
        if (isPending(m_mojLogin))
            takeOverLogin();
        if (isPending(m_mojPass))
            takeOverPassword();
    });
    connect(&link, &CtiLink::trayImageRequested, this,
            [this](LinkIndicators::TrayImage image) { m_tray->setIcon(Pictures::trayIcon(trayPicture(image))); });
    connect(&m_infoTree, &InfoTree::showRequested, this, &TOkno::showInfoTree);
    connect(m_login.get(), &LoginSession::descriptionChanged, this, &TOkno::showDescription);
    connect(m_calls.get(), &CallEvents::panelChanged, this, &TOkno::refreshCallPanel);
    connect(m_calls.get(), &CallEvents::showWindowRequested, this, [this](bool activate) {
        show();
        raise();
        if (activate)
            activateWindow();
    });
    connect(m_calls.get(), &CallEvents::trayImageRequested, this, [this](CallEvents::TrayImage image) {
        using Tray = LinkIndicators::TrayImage;
        const Tray shown = image == CallEvents::TrayImage::Event        ? Tray::Ringing
                           : image == CallEvents::TrayImage::ServerLost ? Tray::ExchangeLinkLost
                                                                        : Tray::Normal;
        m_tray->setIcon(Pictures::trayIcon(trayPicture(shown)));
    });
    connect(m_calls.get(), &CallEvents::bringToFrontRequested, this, [this] {
        if (isVisible())
            raise();
    });
    connect(m_login.get(), &LoginSession::usersReset, this, [this] { m_usersDirectory->reset(); });
    connect(m_login.get(), &LoginSession::privilegesChanged, this, [this](int privileges) {
        for (QPushButton *button : m_centralEditButtons)
            button->setVisible(privileges & LoginSession::EditCentralContacts);
    });
    connect(m_login.get(), &LoginSession::contactsLoadDue, this, [this] {
        LoadCentralBase();
        LoadPrivateBase();
    });
    m_calls->hooks.playSound = [this](int sound) { m_sounds->play(sound); };
    m_calls->hooks.stopRinging = [this] { m_sounds->stopRinging(); };
    connect(&link, &CtiLink::soundRequested, this, [this](int sound) { m_sounds->play(sound); });
    m_identifier = new CallerIdentifier(m_ownBase, m_centralBase, m_calls->table(), this);
    m_identifier->sources.loadBase = [this](ContactBase &base) {
        &base == &m_centralBase ? LoadCentralBase() : LoadPrivateBase();
    };
    m_identifier->sources.copyToClipboard = [](const QString &number) {
        QGuiApplication::clipboard()->setText(number);
    };
    // The referrer's name: NameOfNumber limited to the users.
    m_calls->hooks.userNameOfNumber = [this](const QString &number) {
        return m_numberNames->NameOfNumber(number, true);
    };
    m_identifier->sources.userNameOfNumber = m_calls->hooks.userNameOfNumber;
    m_identifier->sources.noteOf = [this](const QString &contactId) { return contactNote(contactId); };
    m_identifier->sources.openNote = [this](const QString &contactId, const QString &, const QString &) {
        emit noteRequested(contactId);
    };
    m_identifier->sources.findUser = [this](const QString &number, CallerIdentifier::FoundUser &found) {
        const std::optional<UsersDirectory::Sighting> seen = m_usersDirectory->findByPhone(number);
        if (seen)
            found = {seen->user, seen->lastSeenDate, seen->lastSeenTime};
        return seen.has_value();
    };
    m_pagerOwner = std::make_unique<TfrmTrayPager>(*m_settings);
    m_pager = m_pagerOwner.get();
    connect(m_identifier, &CallerIdentifier::pagerUpdate, this, [this](const QString &number, const QString &text) {
        if (m_calls->options.pagerEnabled)
            m_pager->showCall(number, text);
    });
    connect(m_calls.get(), &CallEvents::pagerRequested, m_pager, &TfrmTrayPager::showCall);
    connect(m_calls.get(), &CallEvents::pagerCloseTimerRestart, m_pager, &TfrmTrayPager::restartClosing);
    m_calls->hooks.identify = [this](CallInfo &info, const QString &number, const QString &own, const QString &referrer) {
        bool newCall = m_calls->newCallFlag();
        const CallerIdentifier::Offer offer =
            m_identifier->identify(info, number, own, referrer, newCall, m_calls->direction());
        if (!newCall)
            m_calls->clearNewCallFlag();
        m_dopiszObraz->setEnabled(offer.addToDatabase);
        showDopiszPicture(offer.notePicture);
    };
    connect(m_login.get(), &LoginSession::dialRequested, this, &TOkno::dialRequested);
    connect(&link, &CtiLink::vendorNetworkModeChanged, this, [this](bool on) {
        m_btnInstalator->setVisible(on);
        m_chbKlientInstalator->setVisible(on);
        m_calls->options.installerOnCalls = on && m_chbKlientInstalator->isChecked();
    });
    connect(m_chbKlientInstalator, &QCheckBox::toggled, this, [this](bool on) {
        m_calls->options.installerOnCalls = on && m_link->vendorNetworkMode();
    });
    m_calls->hooks.openInstallerWindow = [this](const QString &number, const QString &name) {
        openInstallerWindow(true, number, name);
    };
    wireCallControl();
    m_calls->hooks.showPhoneBook = [this] { Ksikatelefoniczna1Click(true); };
    // A transaction that found no database: the notice goes to the top of the tree.
    connect(&DbReconnectGate::instance(), &DbReconnectGate::databaseMissing, this, [this] {
        m_infoTree.addTop(CtiLink::missingDatabaseText());
        m_infoTree.requestShow();
    });
}

void TOkno::bindSettings()
{
    UstawBinder &binder = *m_binder;
    if (TFormDebug *debug = m_startUp.debugWindow) {
        // The log switches; changed in the debug window, they are kept for the next start.
        binder.bindCheck(debug->wlaczLog(), QStringLiteral("WlacLogz"), {QStringLiteral("dla logowania"), {}});
        binder.bindCheck(debug->nagrywajInfo(), QStringLiteral("WlaczLog"),
                         {QStringLiteral("dla nagrywania logów"), {}});
        binder.bindCheck(debug->wlaczLogUdp(), QStringLiteral("WlaczLogUDP"),
                         {QStringLiteral("dla logowania UDP"), {}});
    }
    binder.bindCheck(m_chbKlientInstalator, QStringLiteral("sw_inst"),
                     {QStringLiteral("dla okna instalatora"), "Ustawiam okno instalatora na %u"});
    binder.bindCheck(m_potwWyl, QStringLiteral("PotwWyl"),
                     {QStringLiteral("dla potwierdzenia wyjścia"), "Ustawiam potwierdzenie wyjścia na %u"});
    // UstawLogin, UstawPassw: stored on Enter and on connect, when the value comes
    // into force; the password enciphered.
    binder.bindText(m_mojLogin, QStringLiteral("LoginDB"), {QStringLiteral("dla serwera"), "Ustawiam login na %s"},
                    UstawBinder::Store::OnRequest);
    const QByteArray key = m_login->cipherKey();
    binder.bindText(m_mojPass, QStringLiteral("PassDB"),
                    {QStringLiteral("dla serwera"), "Ustawiam Password na %s", true}, UstawBinder::Store::OnRequest,
                    {[key](const QString &text) { return PasswordCipher::encipher(text, key); },
                     [key](const QString &stored) { return PasswordCipher::decipher(stored, key); }});
    // UstawInfo: the description switch.
    binder.bindCheck(m_jestOpis, QStringLiteral("JestOpis"), {QStringLiteral("dla info"), "Ustawiam info na %u"});
    m_soundPage->bind(binder);
}

void TOkno::loadSettings()
{
    m_loadingSettings = true;
    RegistryToolbox &settings = *m_settings;
    if (!settings.isUsable()) {
        // Shown once; from here on nothing is read from or written to the store.
        MessageBoxService::ask(tr("Ostrel"), settings.errorText(), MessageBoxService::Icon::Error);
        settings.close();
    }
    logInfo("Otworzenie klucza %s", settings.keyPath());

    m_binder->loadAll();
    m_ipSerwer->setText(settings.readString(QStringLiteral("Serwer"), CtiLink::kDefaultServer));
    m_link->setServerAddress(m_ipSerwer->text());
    const int port = settings.readString(QStringLiteral("port_tcp"), QStringLiteral("1000")).toInt();
    m_link->setServerPort(port);
    m_portTcp->setText(QString::number(m_link->serverPort()));
    m_link->setCredentials(m_mojLogin->text(), m_mojPass->text());
    m_link->setVendorDomain(settings.readString(QStringLiteral("VendorDomain"), CtiLink::kDefaultVendorDomain));

    const QString description = settings.readString(QStringLiteral("OpisKlienta"), QString());
    showDescription(description, m_jestOpis->isChecked(), LoginSession::cutDescription(description, 30, 29));

    // What the call events do with the window; their controls come with the settings pages.
    CallEvents::Options &calls = m_calls->options;
    calls.powiadZdarz = settings.readInteger(QStringLiteral("PowiadZdarz"), 1) != 0;
    calls.showAtOutgoing = settings.readBool(QStringLiteral("ShowAtOutgoing"), false);
    calls.naWierzchu = settings.readInteger(QStringLiteral("NaWierzchu"), 0) != 0;
    calls.podnSluch = settings.readInteger(QStringLiteral("PodnSluchChBox"), 0) != 0;
    calls.showPhoneBook = settings.readBool(QStringLiteral("ShowPhoneBook"), false);
    calls.hideTrayAtUnanswered = settings.readBool(QStringLiteral("HideTrayAtUnanswered"), false);
    calls.pagerEnabled = settings.readInteger(QStringLiteral("TrayMessagesChBox"), 0) != 0;
    m_trayMessages->setChecked(calls.pagerEnabled);
    m_hideAtUnanswered->setChecked(calls.hideTrayAtUnanswered);
    m_trayHideTime->setText(QString::number(m_pager->hideTimeMs() / 1000));
    applyPagerOption(calls.pagerEnabled);
    m_copyClip->setChecked(settings.readBool(QStringLiteral("CopyEveryClipToClipboard"), false));
    m_wlNot->setChecked(settings.readInteger(QStringLiteral("WlNot"), 0) != 0);
    m_identifier->openNoteOnCall = m_wlNot->isChecked();
    // The look: the pager and the call windows follow it (the main window keeps its plain face).
    calls.skinLook = settings.readInteger(QStringLiteral("Skora"), 1) != 0;
    m_pager->setSkinLook(calls.skinLook);

    m_language = qBound(0, settings.readInteger(QStringLiteral("language"), defaultLanguage()), 2);
    m_comboBoxLang->setCurrentIndex(m_language);
    m_loadingSettings = false;
}


QWidget *TOkno::settingsArea() const
{
    return m_pages;
}

bool TOkno::isPending(const QLineEdit *field)
{
    return field->property(kPendingProperty).toBool();
}

void TOkno::markPending(QLineEdit *field)
{
    if (m_loadingSettings)
        return;
    field->setProperty(kPendingProperty, true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kPendingColour);
    field->setPalette(palette);
    // A new server or login means new users, contacts and phones.
    if (field != m_mojPass)
        emit m_link->listsReloadRequested();
}

void TOkno::clearPending(QLineEdit *field)
{
    field->setProperty(kPendingProperty, false);
    field->setPalette(QPalette());
}

void TOkno::takeOverServer()
{
    clearPending(m_ipSerwer);
    m_link->setServerAddress(m_ipSerwer->text());
    m_settings->writeString(QStringLiteral("Serwer"), m_ipSerwer->text());
}

void TOkno::takeOverPort()
{
    clearPending(m_portTcp);
    m_link->setServerPort(m_portTcp->text().toInt());
    m_portTcp->setText(QString::number(m_link->serverPort()));
    m_settings->writeString(QStringLiteral("port_tcp"), m_portTcp->text());
}

void TOkno::takeOverLogin()
{
    clearPending(m_mojLogin);
    m_link->setCredentials(m_mojLogin->text(), m_link->password());
    m_binder->ustaw(QStringLiteral("LoginDB"), 1);
}

void TOkno::takeOverPassword()
{
    clearPending(m_mojPass);
    m_link->setCredentials(m_link->login(), m_mojPass->text());
    m_binder->ustaw(QStringLiteral("PassDB"), 1);
}

QWidget *TOkno::buildCallLabels(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QVBoxLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    auto label = [box](const char *name, bool bold = false) {
        auto *l = new QLabel(box);
        l->setObjectName(QString::fromLatin1(name));
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.2);
            l->setFont(f);
        }
        l->hide();
        return l;
    };
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    m_imgDzwonek = label("imgDzwonek");
    m_imgDzwonek->setPixmap(Pictures::trayIcon(Pictures::Tray::Ringing).pixmap(20, 20));
    m_lblNumer = label("lblNumer", true);
    m_lblWlasny = label("lblWlasny");
    m_lblLinia = label("lblLinia");
    top->addWidget(m_imgDzwonek);
    top->addWidget(m_lblNumer);
    m_dopiszObraz = new QToolButton(box);
    m_dopiszObraz->setObjectName(QStringLiteral("DopiszObraz"));
    showDopiszPicture(false);
    m_dopiszObraz->setToolTip(tr("Dopisz numer do bazy danych"));
    m_dopiszObraz->setAutoRaise(true);
    m_dopiszObraz->hide();
    connect(m_dopiszObraz, &QToolButton::clicked, this, &TOkno::DopiszObrazClick);
    top->addWidget(m_dopiszObraz);
    top->addStretch(1);
    top->addWidget(m_lblWlasny);
    top->addWidget(m_lblLinia);
    grid->addLayout(top);
    m_lblNazwaClip = label("lblNazwaClip", true);
    m_lblAdres = label("lblAdres");
    m_lblOpis = label("lblOpis");
    m_lblOpis2 = label("lblOpis2");
    m_lblOczekuje = label("lblOczekuje");
    m_lblOczekuje->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    for (QLabel *l : {m_lblNazwaClip, m_lblAdres, m_lblOpis, m_lblOpis2, m_lblOczekuje})
        grid->addWidget(l);
    return box;
}

QWidget *TOkno::buildContactPage(ContactListModel *model, QTableView *&view, const QString &viewName,
                                 const QString &searchName)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *search = new QLineEdit(page);
    search->setObjectName(searchName);
    search->setMaxLength(63);
    search->setPlaceholderText(tr("Szukaj"));
    search->setClearButtonEnabled(true);
    view = new QTableView(page);
    view->setObjectName(viewName);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setSectionsMovable(true);
    // A width of 0 hides a column ("Pokazywane pola bazy danych").
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setColumnWidth(ContactBase::Id, 0);
    const bool central = model == m_centralModel;
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Dod&aj"), page);
    auto *edit = new QPushButton(tr("&Edytuj"), page);
    auto *remove = new QPushButton(tr("&Usuń"), page);
    for (QPushButton *button : {add, edit, remove})
        buttons->addWidget(button);
    connect(add, &QPushButton::clicked, this, [this, central] { openContactForm(central, false); });
    connect(edit, &QPushButton::clicked, this, [this, central] { openContactForm(central, true); });
    connect(remove, &QPushButton::clicked, this, [this, central] { btnUsunKontaktClick(central); });
    if (central) {
        m_centralEditButtons = {add, edit, remove};
        for (QPushButton *button : m_centralEditButtons)
            button->setVisible(false);
    } else {
        auto *removeAll = new QPushButton(tr("Usuń wszystko"), page);
        buttons->addWidget(removeAll);
        connect(removeAll, &QPushButton::clicked, this, &TOkno::UsunWszystkoButClick);
    }
    buttons->addStretch(1);
    layout->addWidget(search);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);
    connect(search, &QLineEdit::textChanged, model, &ContactListModel::setFilter);
    connect(view, &QTableView::doubleClicked, this, [this, central] {
        const bool mayEdit = !central || m_login->hasPrivilege(LoginSession::EditCentralContacts);
        openContactForm(central, mayEdit);
    });
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTableView::customContextMenuRequested, this, [this, view, central](const QPoint &at) {
        QMenu menu;
        const QStringList selected = selectedContactIds(central);
        const ContactBase &base = central ? m_centralBase : m_ownBase;
        const S_CONTACT *contact =
            selected.isEmpty() ? nullptr : &base.contacts()[size_t(base.indexOfId(selected.first()))];

        // "Praca: 0221234567" ... or "Praca: <brak>", disabled.
        QMenu *dial = menu.addMenu(tr("Wybierz numer"));
        const std::pair<QString, QString> numbers[] = {
            {tr("Praca: "), contact ? contact->phone : QString()},
            {tr("Dom: "), contact ? contact->home : QString()},
            {tr("Komórkowy: "), contact ? contact->mobile : QString()}};
        for (const auto &[caption, number] : numbers) {
            QAction *item = dial->addAction(caption + (number.isEmpty() ? tr("<brak>") : number));
            item->setEnabled(!number.isEmpty());
            connect(item, &QAction::triggered, this,
                    [this, number, name = contact ? (contact->firstName + u' ' + contact->name).trimmed() : QString()] {
                        m_callControl->dialFromList(number, name);
                    });
        }
        dial->setEnabled(contact != nullptr);
        QMenu *order = menu.addMenu(tr("Zamów połączenie"));
        for (const auto &[caption, number] : numbers) {
            QAction *item = order->addAction(caption + (number.isEmpty() ? tr("<brak>") : number));
            item->setEnabled(!number.isEmpty());
            connect(item, &QAction::triggered, this, [this, number] { m_callControl->order(number); });
        }
        order->setEnabled(contact != nullptr);
        QAction *note = menu.addAction(tr("Notatka"));
        note->setEnabled(contact != nullptr);
        if (contact)
            connect(note, &QAction::triggered, this, [this, id = contact->id] { emit noteRequested(id); });

        QAction *copy = central ? menu.addAction(tr("Skopiuj do bazy własnej"))
                                : menu.addAction(tr("Dopisz do bazy centralnej"));
        copy->setEnabled(contact && (central || m_login->hasPrivilege(LoginSession::EditCentralContacts)));
        connect(copy, &QAction::triggered, this, [this, central] { Skopiujdobazylokalnej1Click(central); });

        // MenuChooseFieldsClick: a shown column gets width 0, a hidden one 50.
        QMenu *fields = menu.addMenu(tr("Pokazywane pola bazy danych"));
        for (int column = ContactBase::Group; column < ContactBase::ColumnCount; ++column) {
            QAction *item = fields->addAction(view->model()->headerData(column, Qt::Horizontal).toString());
            item->setCheckable(true);
            item->setChecked(view->columnWidth(column) > 0);
            connect(item, &QAction::triggered, view, [view, column] {
                view->setColumnWidth(column, view->columnWidth(column) > 0 ? 0 : 50);
            });
        }
        menu.exec(view->viewport()->mapToGlobal(at));
    });
    QHeaderView *header = view->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, [header, model](int column) {
        // A column sorted ascending turns descending; any other becomes ascending.
        const bool ascending =
            !(header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder);
        header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        model->sortBy(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    registerListView(viewName, header);
    return page;
}

int TOkno::loadBase(ContactBase &base, ContactListModel *model)
{
    const CtiLink::DatabaseAccess &db = m_link->database();
    const int status = ContactBaseLoader::load(base, db.host, db.name, db.user, db.password);
    if (status == 0 && model) {
        // The list keeps its sort column and filter across loads.
        QTableView *view = model == m_centralModel ? m_lvKontakty : m_lvKontaktyPriv;
        const QHeaderView *header = view->horizontalHeader();
        if (header->sortIndicatorSection() >= 0)
            base.sort(ContactBase::Column(header->sortIndicatorSection()),
                      header->sortIndicatorOrder() == Qt::AscendingOrder);
        model->refresh();
    }
    return status;
}

ContactActions &TOkno::contactActions()
{
    const CtiLink::DatabaseAccess &db = m_link->database();
    m_contactActions->setDatabase({db.host, db.name, db.user, db.password});
    return *m_contactActions;
}

QStringList TOkno::selectedContactIds(bool central) const
{
    QTableView *view = central ? m_lvKontakty : m_lvKontaktyPriv;
    const ContactBase &base = central ? m_centralBase : m_ownBase;
    QStringList ids;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        ids.append(base.row(index.row()).id);
    return ids;
}

void TOkno::openContactForm(bool central, bool edit)
{
    ContactBase &base = central ? m_centralBase : m_ownBase;
    const QStringList selected = selectedContactIds(central);
    const bool view = central && !m_login->hasPrivilege(LoginSession::EditCentralContacts);
    if ((edit || view) && selected.isEmpty()) {
        if (edit)
            MessageBoxService::ask(tr("Ostrel"), tr("Zaznacz najpierw kontakt do edycji"),
                                   MessageBoxService::Icon::Information);
        return;
    }
    const TAddAForm::Mode mode = view ? TAddAForm::Mode::View : edit ? TAddAForm::Mode::Edit : TAddAForm::Mode::Add;
    auto *form = new TAddAForm(base, contactActions(), mode, this);
    if (mode != TAddAForm::Mode::Add)
        form->setContact(base.contacts()[size_t(base.indexOfId(selected.first()))]);
    ContactListModel *model = central ? m_centralModel : m_ownModel;
    connect(form, &QDialog::accepted, model, &ContactListModel::refresh);
    connect(form, &TAddAForm::dialRequested, this, &TOkno::dialRequested);
    form->show();
}

void TOkno::btnUsunKontaktClick(bool central)
{
    const QStringList ids = selectedContactIds(central);
    if (ids.isEmpty()) {
        MessageBoxService::ask(tr("Ostrel"), tr("Zaznacz najpierw kontakt do usunięcia"),
                               MessageBoxService::Icon::Information);
        return;
    }
    if (ids.size() > 1 &&
        MessageBoxService::ask(tr("Ostrel"), tr("Zaznaczonych rekordów: %1. Usunąć?").arg(ids.size()),
                               MessageBoxService::Icon::Question,
                               MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    const int failures = contactActions().remove(central ? m_centralBase : m_ownBase, ids);
    (central ? m_centralModel : m_ownModel)->refresh();
    if (failures > 0)
        MessageBoxService::ask(tr("Ostrel"), tr("Wystąpiły błędy przy próbie usuwania kontaktów"),
                               MessageBoxService::Icon::Warning);
}

void TOkno::UsunWszystkoButClick()
{
    if (MessageBoxService::ask(tr("Uwaga"), tr("Usunąć wszystkie rekordy?"), MessageBoxService::Icon::Question,
                               MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    const QString failure = contactActions().removeAll(m_ownBase);
    m_ownModel->refresh();
    if (!failure.isEmpty())
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}

void TOkno::Skopiujdobazylokalnej1Click(bool fromCentral)
{
    const QStringList ids = selectedContactIds(fromCentral);
    if (ids.isEmpty())
        return;
    ContactBase &target = fromCentral ? m_ownBase : m_centralBase;
    if (!target.isLoaded())
        loadBase(target, fromCentral ? m_ownModel : m_centralModel);
    QProgressDialog progress(tr("Kopiowanie kontaktów..."), QString(), 0, int(ids.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    const QString failure = contactActions().copy(fromCentral ? m_centralBase : m_ownBase, target, ids,
                                                  [&progress](int done, int) { progress.setValue(done); });
    progress.close();
    (fromCentral ? m_ownModel : m_centralModel)->refresh();
    if (!failure.isEmpty())
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}

void TOkno::Ksikatelefoniczna1Click(bool atCursor)
{
    if (!m_phoneBook) {
        m_phoneBook = new TfrmPhoneBook(m_ownBase, m_centralBase, this);
        m_phoneBook->loadBase = [this](ContactBase &base) {
            base.isLoaded() ? void() : (&base == &m_centralBase ? LoadCentralBase() : LoadPrivateBase());
        };
        m_phoneBook->userPhones = [this] {
            m_usersDirectory->ensureLoaded();
            std::vector<PhoneBook::UserPhone> phones;
            for (const UsersDirectory::Phone &phone : m_usersDirectory->phones()) {
                const S_USER *owner = m_usersDirectory->user(phone.userId);
                phones.push_back({phone.userId, owner ? owner->userName : QString(),
                                  owner ? owner->userLastName : QString(), phone.number});
            }
            return phones;
        };
        connect(m_phoneBook, &TfrmPhoneBook::dialRequested, this,
                [this](const QString &number, const QString &description) {
                    m_callControl->dialFromList(number, description);
                });
        m_phoneBook->setPage(m_settings->readInteger(QStringLiteral("PhoneBookPage"), 0));
    }
    const bool autoHide = m_settings->readInteger(QStringLiteral("Ukrywaj"), 1) != 0;
    m_phoneBook->setAutoHide(autoHide ? m_settings->readInteger(QStringLiteral("CzasWyswietlaniaKsiazki"), 15) : 0);
    if (m_phoneBook->isVisible()) {
        m_phoneBook->raise();
        m_phoneBook->activateWindow();
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        QRect frame(QPoint(0, 0), m_phoneBook->size());
        frame.moveCenter(atCursor ? QCursor::pos() : area.center());
        // Kept inside the work area.
        frame.moveLeft(qBound(area.left(), frame.left(), area.right() - frame.width()));
        frame.moveTop(qBound(area.top(), frame.top(), area.bottom() - frame.height()));
        m_phoneBook->move(frame.topLeft());
    }
    m_phoneBook->refill();
    m_phoneBook->show();
    m_phoneBook->raise();
}

void TOkno::LoadCentralBase()
{
    loadBase(m_centralBase, m_centralModel);
}

void TOkno::LoadPrivateBase()
{
    m_ownBase.setOwner(m_link->ownUserId());
    loadBase(m_ownBase, m_ownModel);
}

QLabel *TOkno::panelLabel(const QString &name) const
{
    return findChild<QLabel *>(name);
}

void TOkno::refreshCallPanel()
{
    const CallEvents::Panel &panel = m_calls->panel();
    const CallInfo &info = m_calls->callInfo();
    const bool information = panel.mode == CallEvents::PanelMode::CallInformation;
    auto show = [](QLabel *label, const QString &text, bool visible) {
        label->setText(text);
        label->setVisible(visible && !text.isEmpty());
    };
    show(m_lblNumer, info[CallInfo::Number], information && panel.numberVisible);
    show(m_lblNazwaClip, info[CallInfo::Name], information && panel.nameVisible);
    // The own telephone only matters to a user with two or more of them.
    const bool showOwn = m_ownPhones->count() >= 2 && !m_calls->options.voipMode;
    show(m_lblWlasny, info[CallInfo::OwnNumber].isEmpty() ? QString() : QStringLiteral("-> ") + info[CallInfo::OwnNumber],
         information && showOwn);
    show(m_lblLinia, info[CallInfo::Line], information && panel.lineVisible);
    show(m_lblAdres, info.address(), information);
    show(m_lblOpis, info.descriptionLabel(), information);
    m_lblOpis->setToolTip(info[CallInfo::Description]);
    show(m_lblOpis2, info[CallInfo::SecondDescription], information);
    show(m_lblOczekuje, panel.waiting, panel.waitingVisible);
    m_dopiszObraz->setVisible(!m_lblNumer->isHidden());
}

QWidget *TOkno::buildNotificationPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QFormLayout(page);
    m_trayMessages = new QCheckBox(tr("Pokaż przy połączeniu przychodzącym"), page);
    m_trayMessages->setObjectName(QStringLiteral("TrayMessagesChBox"));
    m_hideAtUnanswered = new QCheckBox(tr("Schowaj po czasie także przy połączeniu nieodebranym"), page);
    m_hideAtUnanswered->setObjectName(QStringLiteral("HideTrayAtUnanswered"));
    m_trayHideTime = new QLineEdit(page);
    m_trayHideTime->setObjectName(QStringLiteral("TrayHideTime"));
    m_trayHideTime->setValidator(new QIntValidator(0, 3600, m_trayHideTime));
    m_trayHideTime->setMaximumWidth(60);
    layout->addRow(m_trayMessages);
    layout->addRow(m_hideAtUnanswered);
    layout->addRow(tr("Czas wyświetlania (s)"), m_trayHideTime);
    m_wlNot = new QCheckBox(tr("Otwórz notatkę przy połączeniu"), page);
    m_wlNot->setObjectName(QStringLiteral("WlNot"));
    layout->addRow(m_wlNot);
    connect(m_wlNot, &QCheckBox::toggled, this, [this](bool on) {
        m_identifier->openNoteOnCall = on;
        if (!m_loadingSettings)
            m_settings->writeInteger(QStringLiteral("WlNot"), on ? 1 : 0);
    });
    m_copyClip = new QCheckBox(tr("Kopiuj wszystkie CLIPy do schowka"), page);
    m_copyClip->setObjectName(QStringLiteral("CopyEveryClipToClipboard"));
    layout->addRow(m_copyClip);
    connect(m_copyClip, &QCheckBox::toggled, this, [this](bool on) {
        m_identifier->copyEveryClip = on;
        if (!m_loadingSettings)
            m_settings->writeBool(QStringLiteral("CopyEveryClipToClipboard"), on);
    });

    connect(m_trayMessages, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loadingSettings)
            return;
        m_settings->writeInteger(QStringLiteral("TrayMessagesChBox"), on ? 1 : 0);
        applyPagerOption(on);
    });
    connect(m_hideAtUnanswered, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loadingSettings)
            return;
        m_settings->writeBool(QStringLiteral("HideTrayAtUnanswered"), on);
        m_calls->options.hideTrayAtUnanswered = on;
    });
    connect(m_trayHideTime, &QLineEdit::returnPressed, this, [this] {
        m_pager->setHideTimeSeconds(m_trayHideTime->text().toInt());
        m_trayHideTime->setText(QString::number(m_pager->hideTimeMs() / 1000));
    });
    return page;
}

// Without the pager its two options mean nothing: unchecked and disabled.
void TOkno::applyPagerOption(bool on)
{
    m_calls->options.pagerEnabled = on;
    if (!on)
        m_hideAtUnanswered->setChecked(false);
    m_hideAtUnanswered->setEnabled(on);
    m_trayHideTime->setEnabled(on);
}

QWidget *TOkno::buildNumberRow(QWidget *parent)
{
    m_numberRow = new QWidget(parent);
    auto *row = new QHBoxLayout(m_numberRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_edtNumer = new QLineEdit(m_numberRow);
    m_edtNumer->setObjectName(QStringLiteral("edtNumer"));
    m_edtNumer->setPlaceholderText(tr("Numer do wybrania"));
    row->addWidget(m_edtNumer, 1);
    auto *dial = new QToolButton(m_numberRow);
    dial->setObjectName(QStringLiteral("btnWybierz"));
    dial->setText(tr("Wybierz"));
    connect(dial, &QToolButton::clicked, this, [this] { m_callControl->enter(); });
    row->addWidget(dial);
    auto *keypad = new QToolButton(m_numberRow);
    keypad->setObjectName(QStringLiteral("btnKlawiatura"));
    keypad->setText(tr("Klawiatura"));
    keypad->setCheckable(true);
    connect(keypad, &QToolButton::toggled, this, [this](bool on) { m_keypad->setVisible(on); });
    row->addWidget(keypad);
    return m_numberRow;
}

QWidget *TOkno::buildKeypad(QWidget *parent)
{
    m_keypad = new QWidget(parent);
    m_keypad->setObjectName(QStringLiteral("Keypad"));
    auto *grid = new QGridLayout(m_keypad);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    const QString keys[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                            QStringLiteral("9"), QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("#")};
    auto addKey = [this, grid](const QString &name, const QString &caption, int row, int column) {
        auto *button = new QToolButton(m_keypad);
        button->setObjectName(name);
        button->setText(caption);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(button, row, column);
        return button;
    };
    for (int i = 0; i < 12; ++i) {
        QToolButton *button = addKey(QStringLiteral("Key") + keys[i], keys[i], i / 3, i % 3);
        connect(button, &QToolButton::clicked, this, [this, k = keys[i]] { m_callControl->key(k); });
    }
    QToolButton *pause = addKey(QStringLiteral("KeyPause"), QStringLiteral(","), 0, 3);
    connect(pause, &QToolButton::clicked, this, [this] { m_callControl->key(QStringLiteral(",")); });
    QToolButton *back = addKey(QStringLiteral("KeyBack"), QStringLiteral("←"), 1, 3);
    connect(back, &QToolButton::clicked, this, [this] { m_callControl->key(QStringLiteral("BACK")); });
    QToolButton *redial = addKey(QStringLiteral("KeyRedial"), tr("Redial"), 2, 3);
    connect(redial, &QToolButton::clicked, this, [this] { m_callControl->redialKey(); });

    // The toggles: their state is their pressed position.
    QToolButton *dial = addKey(QStringLiteral("KeyDial"), tr("Przełącz"), 3, 3);
    dial->setToolTip(tr("Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer"));
    QToolButton *hold = addKey(QStringLiteral("KeyHold"), tr("Hold"), 4, 0);
    QToolButton *onOff = addKey(QStringLiteral("KeyOnOff"), tr("ON/OFF"), 4, 1);
    for (QToolButton *toggle : {dial, hold, onOff})
        toggle->setCheckable(true);
    connect(dial, &QToolButton::toggled, m_callControl.get(), &CallControl::setDialKey);
    connect(m_callControl.get(), &CallControl::dialKeyChanged, dial, &QToolButton::setChecked);
    connect(hold, &QToolButton::toggled, m_callControl.get(), &CallControl::setHoldKey);
    connect(onOff, &QToolButton::toggled, m_callControl.get(), &CallControl::setOnOffKey);
    connect(m_callControl.get(), &CallControl::onOffKeyChanged, onOff, [onOff](bool down) {
        const QSignalBlocker quiet(onOff);
        onOff->setChecked(down);
    });
    m_keypad->hide();
    return m_keypad;
}

QWidget *TOkno::diallingWindow() const
{
    return m_diallingWindow;
}

void TOkno::wireCallControl()
{
    CallControl &control = *m_callControl;
    m_calls->hooks.dialogOpen = [this] { return m_callControl->dialling() != nullptr; };
    m_calls->hooks.cancelOrderDialog = [this] { m_callControl->cancelOrder(); };
    connect(this, &TOkno::dialRequested, &control, [this](const QString &number) { m_callControl->dial(number); });

    connect(m_edtNumer, &QLineEdit::textEdited, &control, [this](const QString &text) {
        const QString kept = m_callControl->edit(text);
        if (kept != text)
            m_edtNumer->setText(kept);
    });
    connect(m_edtNumer, &QLineEdit::returnPressed, &control, &CallControl::enter);
    connect(&control, &CallControl::numberTextChanged, this, [this](const QString &text) {
        if (m_edtNumer->text() != text)
            m_edtNumer->setText(text);
        m_edtNumer->end(false);
    });
    connect(&control, &CallControl::numberFieldFocusRequested, this, [this] {
        m_numberRow->show();
        m_edtNumer->setFocus();
    });
    connect(m_calls.get(), &CallEvents::panelChanged, this,
            [this] { m_numberRow->setVisible(!m_calls->panel().numberFieldHidden); });

    connect(&control, &CallControl::diallingOpened, this, [this](DialProcess *process) {
        auto *window = new TWybieranieNumeru(*process, *m_settings);
        m_diallingWindow = window;
        window->show();
    });
    connect(&control, &CallControl::orderOpened, this, [this](const QString &number, const QString &description) {
        auto *window = new TZamawianieNumeru(*m_callControl, number, description);
        m_orderWindow = window;
        window->move(geometry().topLeft() + QPoint(50, 50));
        window->show();
    });

    // "Zadzwoń" on a line of the information tree.
    m_treeHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeHistory, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_treeHistory->indexAt(at);
        if (!index.isValid())
            return;
        QMenu menu;
        const QString text = index.data().toString();
        menu.addAction(tr("Zadzwoń"), this, [this, text] { m_callControl->dialHistoryNode(text); });
        menu.exec(m_treeHistory->viewport()->mapToGlobal(at));
    });
}

// Keys typed on the window outside its edit fields go to the keypad.
void TOkno::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    static const QString keys = QStringLiteral("0123456789*#,p");
    if (event->key() == Qt::Key_Backspace) {
        m_callControl->key(QStringLiteral("BACK"), true);
        return;
    }
    if (text.size() == 1 && keys.contains(text)) {
        m_callControl->key(text, true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TOkno::Dodajdobazy1Click(const QString &number, bool central)
{
    if (number.size() < 2 || number.size() > 63)
        return;
    ContactBase &base = central ? m_centralBase : m_ownBase;
    if (!base.isLoaded())
        central ? LoadCentralBase() : LoadPrivateBase();
    const bool mayEdit = !central || m_login->hasPrivilege(LoginSession::EditCentralContacts);
    const S_CONTACT *found = base.findByNumber(number);
    TAddAForm::Mode mode = found ? (mayEdit ? TAddAForm::Mode::Edit : TAddAForm::Mode::View) : TAddAForm::Mode::Add;
    if (!found && !mayEdit)
        return;
    auto *form = new TAddAForm(base, contactActions(), mode, this);
    if (found)
        form->setContact(*found);
    else
        form->prefillNumber(number);
    connect(form, &QDialog::accepted, central ? m_centralModel : m_ownModel, &ContactListModel::refresh);
    connect(form, &TAddAForm::dialRequested, this, &TOkno::dialRequested);
    form->show();
}

// The note kept with a contact, empty when it has none.
QString TOkno::contactNote(const QString &contactId) const
{
    QStringList lines;
    InterfaceDB facade = m_link->databaseFacade();
    facade.SetStringList(&lines);
    facade.WyswietlBazeDB(QStringLiteral("CONTACTPRIV"), QStringLiteral(" NOTE"), QStringLiteral("idCONTACTPRIV "),
                          contactId);
    return lines.value(0);
}

// The button beside the call's number: a note for an own contact, else "add".
void TOkno::showDopiszPicture(bool note)
{
    m_dopiszNote = note;
    if (note) {
        const QPixmap picture = Pictures::notePicture(tr("NOTATKA"));
        m_dopiszObraz->setIcon(QIcon(picture));
        m_dopiszObraz->setIconSize(picture.deviceIndependentSize().toSize());
    } else {
        m_dopiszObraz->setIcon(Pictures::addContactIcon());
        m_dopiszObraz->setIconSize(QSize(18, 18));
    }
}

void TOkno::DopiszObrazClick()
{
    QString number = m_calls->callInfo()[CallInfo::Number];
    if (number.isEmpty() && m_infoTree.rowCount() > 0)
        number = m_infoTree.text(0).section(u',', 0, 0);
    if (number.size() < 2)
        return;
    if (!m_ownBase.isLoaded())
        LoadPrivateBase();
    if (const S_CONTACT *contact = m_ownBase.findByNumber(number)) {
        emit noteRequested(contact->id);
        return;
    }
    Dodajdobazy1Click(number, false);
}

void TOkno::showDescription(const QString &text, bool on, const QString &label)
{
    m_jestOpis->setChecked(on);
    m_myOpisL->setText(on ? label : QString());
    m_myOpisL->setToolTip(on ? text : tr("Kliknij, aby ustawić opis"));
    if (!on || text.isEmpty())
        m_myOpisL->setText(tr("(brak opisu)"));
}

void TOkno::editDescription()
{
    TOpisForm form(this);
    form.setDescription(m_login->description(), m_login->descriptionOn());
    if (form.exec() != QDialog::Accepted)
        return;
    // A refused update keeps the previous text and switch.
    m_login->updateDescription(form.text(), form.isOn());
}

bool TOkno::connectionFieldFocused() const
{
    if (!m_pages->isVisible())
        return false;
    for (const QLineEdit *field : {m_ipSerwer, m_portTcp, m_mojLogin, m_mojPass})
        if (field->hasFocus())
            return true;
    return false;
}

void TOkno::ZegarTimer()
{
    m_imgDzwonek->setVisible(m_calls->ringTick());
    const LinkIndicators::Panel panel = m_link->ZegarTimer();
    m_icoPol->setVisible(panel.connected && !panel.exchangeLinkLost);
    m_icoBrakSerwCentr->setVisible(panel.connected && panel.exchangeLinkLost);
    m_icoRoz->setVisible(panel.disconnected);
}

void TOkno::TimerIkonkaTimer()
{
    m_tray->setIcon(Pictures::trayIcon(trayPicture(m_link->TimerIkonkaTimer(m_calls->ringIndicatorCountdown() > 0))));
}

void TOkno::toggleDebugWindow()
{
    TFormDebug *debug = m_startUp.debugWindow;
    if (!debug || !m_link->vendorNetworkMode())
        return;
    debug->setVisible(!debug->isVisible());
    if (debug->isVisible())
        debug->raise();
}

void TOkno::toggleFromHotKey()
{
    setVisible(!isVisible());
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TOkno::showInfoTree()
{
    m_treeHistory->scrollToTop();
    m_treeHistory->raise();
}

bool TOkno::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_myOpisL && event->type() == QEvent::MouseButtonRelease) {
        editDescription();
        return true;
    }
    if (watched == m_nazwaProgramu && event->type() == QEvent::MouseButtonDblClick) {
        toggleDebugWindow();
        return true;
    }
    if ((watched == m_ipSerwer || watched == m_portTcp) && event->type() == QEvent::KeyPress) {
        if (!isAddressKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TOkno::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}

void TOkno::FormActivate()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    for (const auto &[name, header] : m_listViews)
        ListViewLayout::restore(*header, name, *m_settings);
}

void TOkno::registerListView(const QString &name, QHeaderView *header)
{
    m_listViews.emplace_back(name, header);
}

void TOkno::storeListViews()
{
    for (const auto &[name, header] : m_listViews)
        ListViewLayout::store(*header, name, *m_settings);
}

void TOkno::receiveArguments(const QStringList &arguments)
{
    logInfo("Parametry przekazane przez drugie uruchomienie: %s", arguments.mid(1).join(u' '));
    PendingCall::set(CallParameter::scanNumber(arguments));
    if (!PendingCall::isPending())
        return;
    const QString number = PendingCall::take();
    if (m_ownTelephoneCount() > 0) {
        emit dialRequested(number);
        return;
    }
    MessageBoxService::ask(tr("Ostrel"),
                           tr("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem serwera CTI"),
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
        if (!m_startProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("--Restart")})) {
            logInfo("Nie można uruchomić programu ponownie");
            QCoreApplication::exit(1);
        }
    }
    close();
}

void TOkno::languageChosen(int index)
{
    if (index == m_language)
        return;
    const auto answer = MessageBoxService::ask(tr("Zmiana języka"), tr("Wymagane ponowne uruchomienie, kontunuować?"),
                                               MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo);
    if (answer != MessageBoxService::Answer::Yes) {
        const QSignalBlocker blocker(m_comboBoxLang);
        m_comboBoxLang->setCurrentIndex(m_language);
        return;
    }
    m_language = index;
    m_settings->writeInteger(QStringLiteral("language"), index);
    ButtonRestartClick();
}

void TOkno::openInstallerWindow(bool fromCall, const QString &number, const QString &name)
{
    const CtiLink::DatabaseAccess &db = m_link->database();
    auto *window = new TfrmInstalator(
        *m_settings, {db.host, db.name, db.user, db.password, m_link->ownUserIdNumber()}, fromCall, this);
    if (fromCall)
        window->setCaller(number, name);
    window->show();
}

void TOkno::Zamknij1Click()
{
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
    if (m_potwWyl->isChecked()) {
        const auto answer = MessageBoxService::ask(tr("Potwierdzenie zamknięcia"), tr("Czy chcesz wyjść z programu?"),
                                                   MessageBoxService::Icon::Question,
                                                   MessageBoxService::Buttons::YesNo);
        if (answer != MessageBoxService::Answer::Yes)
            return false;
    }
    shutDown();
    return true;
}

// The steps of every end of the program, asked or not.
void TOkno::shutDown()
{
    emit closing();
    if (m_phoneBook) {
        m_phoneBook->close();
        if (!m_settings->writeInteger(QStringLiteral("PhoneBookPage"), m_phoneBook->page()))
            qDebug("Failed to set data for PhoneBookPage");
    }

    // A termination signal may arrive while start-up still runs (a box of the
    // settings' load is open): what does not exist yet has nothing to stop.
    m_link->keepAliveTimer().stop();
    for (QTimer *timer : {m_zegar, m_timerIkonka, m_timerAfterStartup})
        if (timer)
            timer->stop();
    if (isLoggedInState(m_link->state())) {
        logInfo("Saving lastSeen parameters");
        emit m_link->lastSeenStampDue();
    }
    if (m_hotKey)
        m_hotKey->unregister();
    m_link->socket().disconnect(m_link.get());
    m_link->socket().abort();
    m_link->setLinkState(LinkState::ROZLACZONY);
    if (m_tray)
        m_tray->hide();
}

void TOkno::closeWithoutQuestion()
{
    if (!m_closeAccepted) {
        logInfo("Zamknięcie na żądanie systemu");
        shutDown();
        m_closeAccepted = true;
    }
    close();
}

void TOkno::closeEvent(QCloseEvent *event)
{
    if (!m_closeAccepted && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closeAccepted = true;
    event->accept();
    if (TFormDebug *debug = m_startUp.debugWindow)
        debug->close();
    m_testCommands->close();
}

void TOkno::prepareSettings()
{
    RegistryToolbox user;
    RegistryToolbox machine(RegistryToolbox::kClientKey, RegistryToolbox::Root::LocalMachine);
    if (!user.keyExists() && machine.keyExists() && !RegistryToolbox::copyMachineDefaults())
        MessageBoxService::ask(QCoreApplication::translate("TOkno", "Ostrel"),
                               QCoreApplication::translate("TOkno", "Bląd"), MessageBoxService::Icon::Error);
}

int TOkno::defaultLanguage()
{
    switch (QLocale::system().language()) {
    case QLocale::Polish: return 0;
    case QLocale::Russian: return 2;
    default: return 1;
    }
}
