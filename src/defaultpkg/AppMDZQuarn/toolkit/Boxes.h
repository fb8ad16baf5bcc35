#pragma once

#include "defaultpkg/AppMDZQuarn/toolkit/Frames.h"
#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"
#include "defaultpkg/Scrollable.h"

#include <cstdint>

namespace defaultpkg::quarn {

// Whole text boxes and list boxes as the screens show them: the frame
// behind, the scroll indicator beside, the arrows, and the content.
struct Boxes : Frames, ListItems {
    static constexpr int64_t ALERT_BOX = defineElement(139, 277, 746, 226);
    static constexpr int ALERT_TEXT_BOX = 5;
    static constexpr int HIGHLIGHTED_BOXES[] = {3, 5};
    static constexpr int INDICATOR_DX = 60; // the indicator stands this far right of its box
    static constexpr int NARROW_INDICATOR_WIDTH = 8;
    static constexpr int NARROW_INDICATOR_SHORTER = 20;
    static constexpr int NARROW_INDICATOR_GAP = 3;
    static constexpr int WIDE_INDICATOR_WIDTH = 10;
    static constexpr int WIDE_INDICATOR_PERCENT = 65;
    static constexpr int WIDE_INDICATOR_GAP = 1;
    static constexpr int TRACK_ALPHA = 0xBB;
    static constexpr int THUMB_ALPHA = 0x88;
    enum ListSlot : int { BOX_SLOT = 0, FRAME_SLOT = 1, VISIBLE_SLOT = 2, INDICATOR_SLOT = 17 };
    enum IndicatorStyle : int { TRACK_STYLE = 0, THUMB_STYLE = 1 };

    static void paintTextBox(int theme, Reference<TextBox> box, int64_t rect, int dx, int dy, int slide,
                             bool);
    static void paintTextBox(int theme, int64_t rect, int64_t, int64_t, int slide);
    static void paintPlatformAlertBox(int theme);
    static void paintListBoxBackground(int layout, int theme);
    static void paintListBox(int theme, int layout, int itemsOffset);
    // Where the current list's first item stands when painted with no offset.
    static int listTop(int layout);
    // True when the content needs no scrolling, and then nothing is drawn.
    static bool paintScrollIndicator(Reference<Scrollable> s, int64_t rect, bool horizontal, bool, int,
                                     bool track, bool thumb, bool);
    static void paintScrollIndicator(Reference<TextBox> box, int dx, int dy, bool wide, bool track,
                                     bool thumb);
    static void drawListScrollArrow(bool pressed, int direction);
    static void _paintTextBoxBackwardArrow(Reference<CirrowGraphics> g, bool pressed, bool hidden);
    static void _paintTextBoxForwardArrow(Reference<CirrowGraphics> g, bool pressed, bool hidden);
    // The states whose line boxes show their arrows.
    static bool showsTextBoxArrows(int state);
};

} // namespace defaultpkg::quarn
