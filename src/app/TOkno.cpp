#include "TOkno.h"

#include "DiagnosticLog.h"
#include "LogInfo.h"
#include "Pictures.h"
#include "TFormDebug.h"
#include "link/TFormTestCTICommands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

const QColor TOkno::kPendingColour(255, 136, 136);

namespace {

const char *const kPendingProperty = "pending";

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

TOkno::TOkno(TFormDebug *debugWindow, QWidget *parent)
    : QWidget(parent)
    , m_settings(std::make_unique<RegistryToolbox>())
    , m_link(std::make_unique<CtiLink>(m_infoTree))
    , m_debug(debugWindow)
{
    setObjectName(QStringLiteral("Okno"));
    setWindowTitle(tr("Ostrel"));
    setWindowIcon(Pictures::applicationIcon());

    buildWindow();
    buildTray();
    wireLink();
    loadSettings();

    m_testCommands = new TFormTestCTICommands(m_link->protocol(), this);
    if (m_debug) {
        m_debug->setCounters(&m_link->counters());
        connect(m_debug, &TFormDebug::testCommandsRequested, m_testCommands, [this] {
            m_testCommands->show();
            m_testCommands->raise();
        });
    }

    m_zegar = new QTimer(this);
    m_zegar->setInterval(1000);
    connect(m_zegar, &QTimer::timeout, this, &TOkno::ZegarTimer);
    m_zegar->start();
    m_timerIkonka = new QTimer(this);
    m_timerIkonka->setInterval(700);
    connect(m_timerIkonka, &QTimer::timeout, this, &TOkno::TimerIkonkaTimer);
    m_timerIkonka->start();
    ZegarTimer();

    m_link->GuzikPolaczClick();
}

TOkno::~TOkno()
{
    if (m_debug)
        m_debug->setCounters(nullptr);
}

void TOkno::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildCallPanel());

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Zakladki"));
    m_pages->addTab(buildConfigPage(), tr("Konfiguracja CTI"));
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

    m_treeHistory = new QListView(panel);
    m_treeHistory->setObjectName(QStringLiteral("treeHistory"));
    m_treeHistory->setModel(&m_infoTree);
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

    form->addRow(tr("Adres serwera CTI"), m_ipSerwer);
    form->addRow(tr("Port TCP"), m_portTcp);
    form->addRow(tr("Login"), m_mojLogin);
    form->addRow(tr("Hasło"), m_mojPass);
    form->addRow(QString(), m_zmienHaslo);

    for (QLineEdit *field : {m_ipSerwer, m_portTcp, m_mojLogin, m_mojPass}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] { markPending(field); });
    }
    connect(m_ipSerwer, &QLineEdit::returnPressed, this, &TOkno::takeOverServer);
    connect(m_portTcp, &QLineEdit::returnPressed, this, &TOkno::takeOverPort);
    connect(m_mojLogin, &QLineEdit::returnPressed, this, &TOkno::takeOverLogin);
    connect(m_mojPass, &QLineEdit::returnPressed, this, &TOkno::takeOverPassword);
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
    menu->addAction(tr("Pokaż"), this, [this] {
        show();
        raise();
        activateWindow();
    });
    menu->addSeparator();
    menu->addAction(tr("Zamknij"), this, &QWidget::close);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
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
            [this](LinkIndicators::TrayImage image) { m_tray->setIcon(Pictures::trayIcon(image)); });
    connect(&m_infoTree, &InfoTree::showRequested, this, &TOkno::showInfoTree);
}

void TOkno::loadSettings()
{
    m_loadingSettings = true;
    RegistryToolbox &settings = *m_settings;
    logInfo("Otworzenie klucza %s", settings.keyPath());

    DiagnosticLog &log = DiagnosticLog::instance();
    log.setOn(settings.readInteger(QStringLiteral("WlacLogz"), 0) != 0);
    log.setFileOn(settings.readInteger(QStringLiteral("WlaczLog"), 0) != 0);
    log.setUdpOn(settings.readInteger(QStringLiteral("WlaczLogUDP"), 0) != 0);
    connect(&log, &DiagnosticLog::switchesChanged, this, &TOkno::storeLogSwitches);

    m_ipSerwer->setText(settings.readString(QStringLiteral("Serwer"), CtiLink::kDefaultServer));
    m_link->setServerAddress(m_ipSerwer->text());
    const int port = settings.readString(QStringLiteral("port_tcp"), QStringLiteral("1000")).toInt();
    m_link->setServerPort(port);
    m_portTcp->setText(QString::number(m_link->serverPort()));
    m_link->setCredentials(m_mojLogin->text(), m_mojPass->text());
    m_loadingSettings = false;
}

void TOkno::storeLogSwitches()
{
    // Switches changed in the debug window are kept for the next start.
    const DiagnosticLog &log = DiagnosticLog::instance();
    m_settings->writeInteger(QStringLiteral("WlacLogz"), DiagnosticLog::isOn() ? 1 : 0);
    m_settings->writeInteger(QStringLiteral("WlaczLog"), log.fileOn() ? 1 : 0);
    m_settings->writeInteger(QStringLiteral("WlaczLogUDP"), log.udpOn() ? 1 : 0);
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
}

void TOkno::takeOverPassword()
{
    clearPending(m_mojPass);
    m_link->setCredentials(m_link->login(), m_mojPass->text());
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
    const LinkIndicators::Panel panel = m_link->ZegarTimer();
    m_icoPol->setVisible(panel.connected && !panel.exchangeLinkLost);
    m_icoBrakSerwCentr->setVisible(panel.connected && panel.exchangeLinkLost);
    m_icoRoz->setVisible(panel.disconnected);
}

void TOkno::TimerIkonkaTimer()
{
    m_tray->setIcon(Pictures::trayIcon(m_link->TimerIkonkaTimer(false)));
}

void TOkno::toggleDebugWindow()
{
    if (!m_debug || !m_link->vendorNetworkMode())
        return;
    m_debug->setVisible(!m_debug->isVisible());
    if (m_debug->isVisible())
        m_debug->raise();
}

void TOkno::showInfoTree()
{
    m_treeHistory->scrollToTop();
    m_treeHistory->raise();
}

bool TOkno::eventFilter(QObject *watched, QEvent *event)
{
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

void TOkno::closeEvent(QCloseEvent *event)
{
    logInfo("FormCloseQuery");
    m_zegar->stop();
    m_timerIkonka->stop();
    m_link->keepAliveTimer().stop();
    m_link->socket().abort();
    m_link->setLinkState(LinkState::ROZLACZONY);
    m_tray->hide();
    event->accept();
    if (m_debug)
        m_debug->close();
}
