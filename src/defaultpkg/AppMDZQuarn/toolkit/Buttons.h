#pragma once

#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Boxes.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Softkeys.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The controls a screen paints and hit-tests in one pass: its softkeys as
// bars, as an icon or as a text button, and plain text buttons. A control
// posts its command when the finger lifts on it.
struct Buttons : Softkeys, Boxes {
    // One key for both bars, so a finger pressed on one and lifted on the
    // other activates the other.
    static constexpr int64_t SOFTKEY_KEY = defineElement(42, 162, 940, 444);
    static constexpr int64_t POINTER_BUTTON = defineElement(354, 678, 316, 46);
    static constexpr int LIST_SOFTKEYS = 0x1000000;
    static constexpr int POINTER_TEXT_BUTTON = 0x2000000;
    static constexpr int BUTTON_FONT = FontNames::BUTTON;
    static constexpr int PRESSED_BUTTON_FONT = FontNames::BUTTON_PRESSED;
    static constexpr int ICON_X = 8;
    static constexpr int ICON_Y = 716;
    static constexpr int ICON_EXTRA_WIDTH = 34;
    static constexpr int ICON_HEIGHT = 46;
    static constexpr int ZONE_X = -24;
    static constexpr int ZONE_Y = 695;
    static constexpr int ZONE_EXTRA_WIDTH = 98;
    static constexpr int ZONE_HEIGHT = 88;
    static constexpr int64_t SECTION_TITLE = defineElement(229, 124, 565, 528);
    static constexpr int64_t SECTION_BACKWARD = defineElement(115, 152, 44, 46);
    static constexpr int64_t SECTION_FORWARD = defineElement(865, 152, 44, 46);
    static constexpr int SECTION_TITLE_DX = -5;
    static constexpr int SECTION_ARROW_DX = 32; // each arrow stands this far further out
    static constexpr int SECTION_TITLE_FONT = FontNames::TITLE;
    static constexpr int TOP_CENTRED = 17;

    static bool paintButtons(int theme, bool raised) {
        return paintButtons(theme, false, nullptr, nullptr, false, raised);
    }
    static bool paintButtons(int theme, bool custom, Reference<String> primary, Reference<String> secondary,
                             bool asList, bool raised);
    static bool paintPointerStyleSoftkeys(bool asList, int theme, Reference<String> primaryLabel,
                                          Reference<String> secondaryLabel, int primaryCommand,
                                          int secondaryCommand, bool raised);
    static bool paintSoftkeysAsList(Reference<String> primaryLabel, Reference<String> secondaryLabel,
                                    int primaryCommand, int secondaryCommand, bool inactive, bool raised);
    static bool paintPointerIcon(int command, int s, int outfit);
    static bool paintButton(int theme, int64_t rect, int command, Reference<String> label);
    // A page screen's title with its page arrows; an arrow shows, and takes
    // taps, only where there is a page that way.
    static void paintSectionHeader(Reference<String> title, int page, int pageCount, bool touchable);
    static void paintSectionBackward(int page, Reference<CirrowGraphics> g, bool touchable);
    static void paintSectionForward(int page, int pageCount, Reference<CirrowGraphics> g, bool touchable);

    // Act-on-release; a lock-aware control lets go of its lock once no
    // finger is down.
    static int resolveReleaseButton(int64_t key, bool lockAware) {
        return PointerInput::resolvePointerActions(key, key, true, false, false, true, false, 0, lockAware);
    }
};

} // namespace defaultpkg::quarn
