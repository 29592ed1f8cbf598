#pragma once

#include <vector>

class RegistryToolbox;

// The main window's height per page of its settings area, and the rules that
// turn a page choice or a drag of the resize bar into a window height. Every
// rule is measured from the settings area's top edge, which each look places
// differently (389 on the skinned face).
class PageHeights
{
public:
    // What a page shows, for its height.
    enum class Kind {
        List,          // a page with lists: the resize bar, a stored or default height
        Configuration, // the options tree decides
        Fixed,         // VoIP configuration, about, sounds: a page area of 180
        Calendar,      // a page area of 200, not stored
    };

    static constexpr int kSkinnedTop = 389;
    // A list page's default page area, and the one that replaces a height beyond the screen.
    static constexpr int kListArea = 190;
    static constexpr int kOversizeArea = 60;
    static constexpr int kFixedArea = 180;
    static constexpr int kCalendarArea = 200;
    static constexpr int kConfigurationMargin = 25;
    // The resize bar's least window height in the plain look, above the top.
    static constexpr int kPlainLeastArea = 47;
    // In the skinned look a bar dragged above the face's bottom snaps just below it.
    static constexpr int kSkinnedSnapArea = 5;

    explicit PageHeights(int pageCount = 0);

    int count() const { return int(m_heights.size()); }
    // 0 or less: no stored height.
    int at(int page) const;
    void set(int page, int height);
    // Moves every stored height by `delta` (switching looks keeps each page's area).
    void shift(int delta);

    // Reads "Wysokosc zakladki nr" + page in page order; at the first missing value
    // writes them all as they stand.
    void load(RegistryToolbox &store, int screenHeight);
    // Writes in page order, stopping at the first height below 0 or above the screen.
    void store(RegistryToolbox &store, int screenHeight) const;

    // The window's height when the page is chosen; `areaTop` is the settings
    // area's top edge, `treeHeight` the options tree's (configuration page).
    static int windowHeight(Kind kind, int stored, int areaTop, int screenHeight, int treeHeight);
    // The window's height while the resize bar is dragged.
    static int barDragHeight(int pointerY, int pressedY, int height, int screenClientHeight, int areaTop, bool skinned);

private:
    std::vector<int> m_heights;
};
