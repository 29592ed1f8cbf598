#pragma once

#include "link/LinkIndicators.h"

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code so they stay sharp at any scale.
namespace Pictures {

QIcon applicationIcon();
QIcon trayIcon(LinkIndicators::TrayImage image);
// The link indicators of the call panel.
QPixmap connectedIcon(int size = 16);
QPixmap disconnectedIcon(int size = 16);
QPixmap exchangeLinkLostIcon(int size = 16);
// The pictures of the history lines: 3 unanswered, 4 answered, 5 outgoing.
QIcon historyIcon(int picture);

} // namespace Pictures
