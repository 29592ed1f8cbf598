#pragma once

#include "link/LinkIndicators.h"
#include "telephony/CallEvents.h"

#include <QObject>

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

signals:
    // A click on the icon or the menu's "Ostrel".
    void windowToggleRequested();
    void descriptionRequested();
    void phoneBookRequested();
    void closeRequested();

private:
    QSystemTrayIcon *m_tray = nullptr;
};
