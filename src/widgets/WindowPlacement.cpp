/*
 * Keeps the window's position in the settings store and does the geometry that holds windows
 * inside an area. Storing and restoring treat X and Y separately, except that a restore needs both
 * values present. The two rectangle helpers only compute and touch no stored state.
 */
#include "WindowPlacement.h"

#include "foundation/LogInfo.h"
#include "foundation/RegistryToolbox.h"

namespace {

const QString kX = QStringLiteral("PozycjaX");
const QString kY = QStringLiteral("PozycjaY");

} // namespace

void WindowPlacement::store(RegistryToolbox &store, QPoint topLeft, int referenceWidth, QSize screen)
{
    logInfo("Aktualizuję klucz pozycji okna");
    // A coordinate that fails its check is not written, so the value stored earlier stays.
    if (topLeft.x() >= 0 && topLeft.x() <= screen.width() - referenceWidth)
        store.writeInteger(kX, topLeft.x());
    if (topLeft.y() >= 0 && topLeft.y() < screen.height())
        store.writeInteger(kY, topLeft.y());
}

QPoint WindowPlacement::restore(RegistryToolbox &store, int referenceWidth, QSize screen)
{
    // One missing value is enough to replace both. On a screen 1920 wide with a reference width of
    // 400, X becomes 760.
    if (!store.hasValue(kX) || !store.hasValue(kY)) {
        logInfo("Tworzę klucz dla pozycji okna");
        const QPoint centred((screen.width() - referenceWidth) / 2, kDefaultTop);
        store.writeInteger(kX, centred.x());
        store.writeInteger(kY, centred.y());
        return centred;
    }
    int x = store.readInteger(kX, 0);
    logInfo("Ustawiam pozycję X okna na %u", unsigned(x));
    if (x < 0 || x > screen.width() - referenceWidth)
        x = 0;
    int y = store.readInteger(kY, 0);
    logInfo("Ustawiam pozycję Y okna na %u", unsigned(y));
    if (y < 0 || y > screen.height())
        y = 0;
    return {x, y};
}

QRect WindowPlacement::dragArea(const QRect &screen, int windowWidth, int width)
{
    // With a screen 1920 wide, a window of 500 and a width of 400, the area is 2020 wide, so the
    // left edge can reach 1520.
    return {screen.left(), screen.top(), screen.width() + (windowWidth - width), screen.height()};
}

QPoint WindowPlacement::centredInside(QSize size, QPoint centre, const QRect &area)
{
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(centre);
    frame.moveLeft(qBound(area.left(), frame.left(), area.right() - frame.width()));
    frame.moveTop(qBound(area.top(), frame.top(), area.bottom() - frame.height()));
    return frame.topLeft();
}
