#pragma once

#include "link/LinkIndicators.h"
#include "telephony/CallEvents.h"

#include <QObject>

class QAction;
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

signals:
    // A click on the icon or the menu's "Ostrel".
    void windowToggleRequested();
    void descriptionRequested();
    void phoneBookRequested();
    void connectionConsoleRequested();
    void operatorConsoleRequested();
    void closeRequested();

private:
    QSystemTrayIcon *m_tray = nullptr;
    QAction *m_connectionConsole = nullptr;
    QAction *m_operatorConsole = nullptr;
};
