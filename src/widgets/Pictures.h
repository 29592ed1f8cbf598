#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code so they stay sharp at any scale.
namespace Pictures {

// The tray icon's faces: connected, disconnected, an event (a call), the exchange lost.
enum class Tray { Normal, Disconnected, Ringing, ExchangeLinkLost };

QIcon applicationIcon();
QIcon trayIcon(Tray image);
// The link indicators of the call panel.
QPixmap connectedIcon(int size = 16);
QPixmap disconnectedIcon(int size = 16);
QPixmap exchangeLinkLostIcon(int size = 16);
// The pictures of the history lines: 3 unanswered, 4 answered, 5 outgoing;
// 2 an outgoing call nobody answered (the connection console).
QIcon historyIcon(int picture);
// "Dopisz numer do bazy danych": a card with a plus.
QIcon addContactIcon();
// The same button for a number of an own contact: a note with its caption.
QPixmap notePicture(const QString &caption);
// The telephone of the pager and the call popup; `onDark` for a dark background.
QPixmap telephonePicture(int size, bool onDark = false);
// The close picture of the pager and the call popup.
QIcon closeIcon();
// The call popup's background for the skinned look: a rounded card on white, the
// colour that the window's outline leaves out. `ratio` 1 gives the outline's source.
QPixmap popupBackground(const QSize &size, qreal ratio);
// The pager's skin: a rounded note on white, likewise.
QPixmap pagerBackground(const QSize &size, qreal ratio);

} // namespace Pictures
