/*
 * Creates the tray icon of a window and connects it in both directions: tray signals call the
 * window, and the link's and the calls' states choose the tray picture. attach() also runs
 * attachPager(), which leads identified callers to the pager and the balloon. The window's client
 * and pager must exist before attach(), because their objects are connected at once. Page choices
 * made later in the menu arrive in showPage().
 */
#include "TrayWiring.h"

#include "TOkno.h"
#include "TrayIcon.h"
#include "WindowLook.h"

#include "contacts/CallHistory.h"
#include "contacts/HistoryTab.h"
#include "core/Klient.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "notify/CallerIdentifier.h"
#include "notify/TfrmTrayPager.h"
#include "telephony/CallEvents.h"

#include <QHash>
#include <QLabel>

TrayIcon *TrayWiring::attach(TOkno &window)
{
    // The window is the parent and deletes the tray, so the caller gets a pointer it does not own.
    auto *tray = new TrayIcon(&window);
    QObject::connect(tray, &TrayIcon::windowToggleRequested, &window, &TOkno::toggleWindow);
    QObject::connect(tray, &TrayIcon::descriptionRequested, &window, &TOkno::editDescription);
    // A lambda is needed because the signal has no argument for the slot's atCursor, and a direct
    // member connection would ignore its default. The book thus opens centred.
    QObject::connect(tray, &TrayIcon::phoneBookRequested, &window, [&window] { window.Ksikatelefoniczna1Click(); });
    QObject::connect(tray, &TrayIcon::closeRequested, &window, &TOkno::Zamknij1Click);
    QObject::connect(tray, &TrayIcon::pageRequested, &window,
                     [&window](const QString &page) { showPage(window, page); });
    // show() is overloaded, so qOverload has to name the version that takes this signal's enum.
    QObject::connect(&window.link(), &CtiLink::trayImageRequested, tray,
                     qOverload<LinkIndicators::TrayImage>(&TrayIcon::show));
    QObject::connect(&window.calls(), &CallEvents::trayImageRequested, tray,
                     qOverload<CallEvents::TrayImage>(&TrayIcon::show));
    attachPager(window, *tray);
    return tray;
}

// The pager beside the tray shows the identified caller, with the tray's balloon,
// while "Pokaż przy połączeniu przychodzącym" is on; it follows the look.
void TrayWiring::attachPager(TOkno &window, TrayIcon &tray)
{
    TfrmTrayPager *pager = window.pager();
    Klient &k = window.klient();
    // The pager is the context object, so this connection ends when it is destroyed. The option is
    // read at each update and a change applies from the next one; the balloon's title comes from
    // the panel's label, not from the signal's text.
    QObject::connect(&k.identifier(), &CallerIdentifier::pagerUpdate, pager,
                     [&window, &tray, pager](const QString &number, const QString &text) {
                         if (window.typedSettings().get(Keys::TrayMessagesChBox)) {
                             pager->showCall(number, text);
                             tray.showBalloon(window.panelLabel(QStringLiteral("lblNazwaClip"))->text(), number);
                         }
                     });
    // This route shows the pager without a balloon.
    QObject::connect(&k.calls(), &CallEvents::pagerRequested, pager, &TfrmTrayPager::showCall);
    QObject::connect(&k.calls(), &CallEvents::pagerCloseTimerRestart, pager, &TfrmTrayPager::restartClosing);
    // The signal reports settings by name, hence the filter. Only later changes arrive here; the
    // look at start-up is not set by this connection.
    QObject::connect(&k.settings(), &Settings::changed, pager, [&window, pager](const QString &name) {
        if (name == QLatin1String(Keys::Skora.name))
            pager->setSkinLook(window.typedSettings().get(Keys::Skora));
    });
}

void TrayWiring::showPage(TOkno &window, const QString &page)
{
    // Brings a hidden or covered window to the front first, so the chosen page is seen.
    window.show();
    window.raise();
    static const QHash<QString, CallHistory::SubPage> history{{QStringLiteral("tabIncoming"), CallHistory::Incoming},
                                                              {QStringLiteral("tabOutgoing"), CallHistory::Outgoing},
                                                              {QStringLiteral("tabSms"), CallHistory::Sms},
                                                              {QStringLiteral("tabMessages"), CallHistory::Messages}};
    // "tabSms" is found in the table, so the history tab opens and then its Sms sub-page.
    // "tabUsers" is not, and goes to openPage() under its own name. A new history sub-page
    // therefore needs an entry in this table besides its menu item.
    if (const auto sub = history.constFind(page); sub != history.constEnd()) {
        window.look()->openPage(window.historyTab()->objectName());
        window.historyTab()->showSubPage(*sub);
        return;
    }
    window.look()->openPage(page);
}
