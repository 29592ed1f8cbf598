/*
 * Wraps the system tray icon: clicks and menu choices leave as signals, while pictures, item
 * visibility and balloons are set through methods. The link and the calls each have their own
 * state enum, and a pictureOf() overload maps each to the shared set of pictures. Both show()
 * overloads write the same icon, so the latest call wins. The page entries share one signal that
 * carries the page's name.
 */
#include "TrayIcon.h"

#include "foundation/LogInfo.h"
#include "widgets/Pictures.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// Looks the text up in the "TOkno" context, which has to match the one in the QT_TRANSLATE_NOOP
// markers. Without a translation the source text comes back.
QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

Pictures::Tray pictureOf(LinkIndicators::TrayImage image)
{
    // There is no default label, so a compiler can warn about an enumerator added later; the
    // return after the switch serves Normal.
    switch (image) {
    case LinkIndicators::TrayImage::Disconnected: return Pictures::Tray::Disconnected;
    case LinkIndicators::TrayImage::Ringing: return Pictures::Tray::Ringing;
    case LinkIndicators::TrayImage::ExchangeLinkLost: return Pictures::Tray::ExchangeLinkLost;
    case LinkIndicators::TrayImage::Normal: break;
    }
    return Pictures::Tray::Normal;
}

// The call states borrow the link's pictures: Event looks like Ringing and ServerLost like
// ExchangeLinkLost, while Application shows the normal icon.
Pictures::Tray pictureOf(CallEvents::TrayImage image)
{
    switch (image) {
    case CallEvents::TrayImage::Event: return Pictures::Tray::Ringing;
    case CallEvents::TrayImage::ServerLost: return Pictures::Tray::ExchangeLinkLost;
    case CallEvents::TrayImage::Normal:
    case CallEvents::TrayImage::Application: break;
    }
    return Pictures::Tray::Normal;
}

} // namespace

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_tray(new QSystemTrayIcon(Pictures::applicationIcon(), this))
{
    m_tray->setToolTip(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")));
    // Owned here: QSystemTrayIcon does not take its menu.
    auto *menu = new QMenu;
    m_menu = menu;
    menu->setObjectName(QStringLiteral("PopupMenuIkony"));
    // A menu's parent must be a widget and TrayIcon is none, so the menu is deleted through this
    // signal.
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    menu->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")), this, &TrayIcon::windowToggleRequested)
        ->setObjectName(QStringLiteral("Okno1"));
    m_operatorConsole =
        menu->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Konsola")), this, &TrayIcon::operatorConsoleRequested);
    m_operatorConsole->setObjectName(QStringLiteral("Konsola1"));
    // Hidden until setOperatorConsoleItemVisible() offers it.
    m_operatorConsole->setVisible(false);
    m_connectionConsole = menu->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Konsola połączeń")), this,
                                          &TrayIcon::connectionConsoleRequested);
    m_connectionConsole->setObjectName(QStringLiteral("Konsolapocze1"));
    m_connectionConsole->setVisible(false);
    menu->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Ustaw status")), this, &TrayIcon::descriptionRequested);
    menu->addSeparator();
    // The page name doubles as the action's object name, and the inner lambda copies it because it
    // runs long after this call. The texts are marked for translation at the calls, since the
    // extraction tool cannot see through the variable.
    const auto addPage = [this, menu](const char *text, const char *page) {
        const QString name = QLatin1String(page);
        menu->addAction(okno(text), this, [this, name] { emit pageRequested(name); })->setObjectName(name);
    };
    addPage(QT_TRANSLATE_NOOP("TOkno", "Połączenia przychodzące"), "tabIncoming");
    addPage(QT_TRANSLATE_NOOP("TOkno", "Połączenia wychodzące"), "tabOutgoing");
    addPage(QT_TRANSLATE_NOOP("TOkno", "Wiadomości SMS"), "tabSms");
    addPage(QT_TRANSLATE_NOOP("TOkno", "Wiadomości CTI"), "tabMessages");
    menu->addSeparator();
    menu->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Książka telefoniczna")), this, &TrayIcon::phoneBookRequested);
    addPage(QT_TRANSLATE_NOOP("TOkno", "Użytkownicy"), "tabUsers");
    addPage(QT_TRANSLATE_NOOP("TOkno", "Baza własna"), "TabBaza");
    addPage(QT_TRANSLATE_NOOP("TOkno", "Baza centralna"), "Baza_centralna");
    menu->addSeparator();
    menu->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Zamknij")), this, &TrayIcon::closeRequested);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the window. A context click is merely logged, as Qt opens the
        // menu given to setContextMenu() itself.
        if (reason == QSystemTrayIcon::Trigger) {
            logInfo("ikona: lewy guzik");
            emit windowToggleRequested();
        } else if (reason == QSystemTrayIcon::Context) {
            logInfo("ikona: prawy guzik");
        }
    });
    // Without a notification area the icon stays hidden, but the menu and the connections exist
    // all the same.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray->show();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::show(LinkIndicators::TrayImage image)
{
    m_tray->setIcon(Pictures::trayIcon(pictureOf(image)));
}

void TrayIcon::show(CallEvents::TrayImage image)
{
    m_tray->setIcon(Pictures::trayIcon(pictureOf(image)));
}

void TrayIcon::setOperatorConsoleItemVisible(bool visible)
{
    m_operatorConsole->setVisible(visible);
}

void TrayIcon::hide()
{
    m_tray->hide();
}

void TrayIcon::setConnectionConsoleItemVisible(bool visible)
{
    m_connectionConsole->setVisible(visible);
}

void TrayIcon::showBalloon(const QString &name, const QString &number)
{
    // On a platform without balloon messages the call does nothing.
    if (QSystemTrayIcon::supportsMessages())
        m_tray->showMessage(name, number, QSystemTrayIcon::Information, 5000);
}
