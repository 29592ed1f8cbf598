#include "TrayWiring.h"

#include "TOkno.h"
#include "TrayIcon.h"
#include "WindowLook.h"

#include "contacts/CallHistory.h"
#include "contacts/HistoryTab.h"
#include "link/CtiLink.h"
#include "telephony/CallEvents.h"

#include <QHash>

TrayIcon *TrayWiring::attach(TOkno &window)
{
    auto *tray = new TrayIcon(&window);
    QObject::connect(tray, &TrayIcon::windowToggleRequested, &window, &TOkno::toggleWindow);
    QObject::connect(tray, &TrayIcon::descriptionRequested, &window, &TOkno::editDescription);
    QObject::connect(tray, &TrayIcon::phoneBookRequested, &window, [&window] { window.Ksikatelefoniczna1Click(); });
    QObject::connect(tray, &TrayIcon::closeRequested, &window, &TOkno::Zamknij1Click);
    QObject::connect(tray, &TrayIcon::pageRequested, &window,
                     [&window](const QString &page) { showPage(window, page); });
    QObject::connect(&window.link(), &CtiLink::trayImageRequested, tray,
                     qOverload<LinkIndicators::TrayImage>(&TrayIcon::show));
    QObject::connect(&window.calls(), &CallEvents::trayImageRequested, tray,
                     qOverload<CallEvents::TrayImage>(&TrayIcon::show));
    return tray;
}

void TrayWiring::showPage(TOkno &window, const QString &page)
{
    window.show();
    window.raise();
    static const QHash<QString, CallHistory::SubPage> history{{QStringLiteral("tabIncoming"), CallHistory::Incoming},
                                                              {QStringLiteral("tabOutgoing"), CallHistory::Outgoing},
                                                              {QStringLiteral("tabSms"), CallHistory::Sms},
                                                              {QStringLiteral("tabMessages"), CallHistory::Messages}};
    if (const auto sub = history.constFind(page); sub != history.constEnd()) {
        window.look()->openPage(window.historyTab()->objectName());
        window.historyTab()->showSubPage(*sub);
        return;
    }
    window.look()->openPage(page);
}
