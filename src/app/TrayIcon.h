#pragma once

#include "link/LinkIndicators.h"
#include "telephony/CallEvents.h"

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The program's icon in the notification area, its face (connected, ringing,
// the exchange lost, disconnected) and its menu.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void show(LinkIndicators::TrayImage image);
    void show(CallEvents::TrayImage image);
    void hide();
    // "Konsola" is offered while the exchange allows automatic dialling.
    void setOperatorConsoleItemVisible(bool visible);
    // "Konsola połączeń" is offered while the console is on in the skinned look.
    void setConnectionConsoleItemVisible(bool visible);
    // The caller's name and number in a balloon for five seconds.
    void showBalloon(const QString &name, const QString &number);
    QMenu *menu() const { return m_menu; }

signals:
    // A click on the icon or the menu's "Ostrel".
    void windowToggleRequested();
    void descriptionRequested();
    void phoneBookRequested();
    void connectionConsoleRequested();
    void operatorConsoleRequested();
    void closeRequested();
    // A history sub-page ("tabIncoming", "tabOutgoing", "tabSms", "tabMessages")
    // or a page of the settings area ("tabUsers", "TabBaza", "Baza_centralna").
    void pageRequested(const QString &page);

private:
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_connectionConsole = nullptr;
    QAction *m_operatorConsole = nullptr;
};
