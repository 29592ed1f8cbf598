/*
 * Keeps one height per page, exchanges the heights with the settings store, and works out window
 * heights from a page's kind or a drag. A height of 0 or less means none is stored, and
 * windowHeight then falls back to a default for list pages. The two window height calculations are
 * static and leave the kept heights alone.
 */
#include "PageHeights.h"

#include "foundation/LogInfo.h"
#include "foundation/RegistryToolbox.h"

#include <QString>

namespace {

QString valueName(int page)
{
    return QStringLiteral("Wysokosc zakladki nr") + QString::number(page);
}

} // namespace

PageHeights::PageHeights(int pageCount)
    : m_heights(size_t(qMax(0, pageCount)), 0)
{
}

int PageHeights::at(int page) const
{
    return page >= 0 && page < count() ? m_heights[size_t(page)] : 0;
}

void PageHeights::set(int page, int height)
{
    if (page >= 0 && page < count())
        m_heights[size_t(page)] = height;
}

void PageHeights::shift(int delta)
{
    // Unset pages stay unset, and the floor of 1 keeps a set one from turning into unset: 300
    // moved by -389 becomes 1.
    for (int &height : m_heights)
        if (height > 0)
            height = qMax(1, height + delta);
}

void PageHeights::load(RegistryToolbox &store, int screenHeight)
{
    for (int page = 0; page < count(); ++page) {
        if (!store.hasValue(valueName(page))) {
            logInfo("Tworzę klucz dla wysokości zakładek");
            this->store(store, screenHeight);
            return;
        }
        m_heights[size_t(page)] = store.readInteger(valueName(page), 0);
        logInfo("Ustawiam wysokośc zakładki nr. %u  na %u", unsigned(page), unsigned(m_heights[size_t(page)]));
    }
}

void PageHeights::store(RegistryToolbox &store, int screenHeight) const
{
    logInfo("Aktualizuję wysokości zakładek");
    for (int page = 0; page < count(); ++page) {
        const int height = m_heights[size_t(page)];
        if (height < 0 || height > screenHeight)
            return;
        store.writeInteger(valueName(page), height);
    }
}

int PageHeights::windowHeight(Kind kind, int stored, int areaTop, int screenHeight, int treeHeight)
{
    switch (kind) {
    case Kind::List:
        if (stored <= 0)
            return areaTop + kListArea;
        // With areaTop 389 and a screen of 1080, a stored 1061 gives 449, while 1060 is used as it
        // is.
        return stored > screenHeight - 20 ? areaTop + kOversizeArea : stored;
    case Kind::Configuration: return areaTop + treeHeight + kConfigurationMargin;
    case Kind::Fixed: return areaTop + kFixedArea;
    case Kind::Calendar: return areaTop + kCalendarArea;
    }
    return areaTop;
}

int PageHeights::barDragHeight(int pointerY, int pressedY, int height, int screenClientHeight, int areaTop,
                               bool skinned)
{
    // The window grows by the pointer's travel: pressed at 500, now at 530, a height of 600
    // becomes 630.
    int result = qMin(pointerY + height - pressedY, screenClientHeight);
    if (skinned) {
        if (result < areaTop)
            result = areaTop + kSkinnedSnapArea;
    } else {
        result = qMax(result, areaTop + kPlainLeastArea);
    }
    return result;
}
