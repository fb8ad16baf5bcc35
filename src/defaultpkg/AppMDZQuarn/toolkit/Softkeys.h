#pragma once

#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Frames.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The softkeys every screen ends its paint with, and the title line at the
// top: which commands the current state offers, their labels, the bars that
// slide in with each state, and where a touch on them posts its command.
struct Softkeys : Elements {
    static constexpr int FIRST_PLATFORM_COMMAND = 55;
    static constexpr int LABEL_FIELD = 1;
    enum Slot : int { PRIMARY = 0, SECONDARY = 1, SECONDARY_ALTERNATIVE = 2, PRIMARY_ALTERNATIVE = 4 };
    enum PointerResult : int { SHOW_PRESSED = 1, ACTIVATE = 2 };

    static constexpr int SOFTKEY_X = 354;
    static constexpr int SOFTKEY_WIDTH = 316;
    static constexpr int SOFTKEY_HEIGHT = 46;
    static constexpr int PRIMARY_Y = 628;
    static constexpr int SECONDARY_Y = 678;
    static constexpr int LABEL_MARGIN = 70; // the touch zone around a label; the bar is 5 px wider
    static constexpr int SOFTKEY_FONT = FontNames::BUTTON;
    static constexpr int SOFTKEY_PRESSED_INDEX = OutfitNames::BAR_BUTTON_PRESSED - OutfitNames::BAR_BUTTON;
    static constexpr int SLIDE_TIME = 200;
    static constexpr int SOFTKEY_SLIDE_DISTANCE = 92;
    static constexpr int SETTLED_DY = -100;
    static constexpr int RAISED_DY = -170;
    static constexpr int RAISED_DX = -50;

    static constexpr int64_t TITLE_LINE = defineElement(4, 2, 1016, 52);
    static constexpr int TITLE_LINE_DY = 8;
    static constexpr int TITLE_FONT = FontNames::TITLE;

    static int primaryCommand();
    static int secondaryCommand();
    // Null for an empty slot or a command without a label.
    static Reference<String> commandLabel(int command);

    // How far below its place a softkey bar is while it slides in.
    static int softkeySlideOffset();
    static int softkeyDx(bool raised) { return raised ? RAISED_DX : 0; }
    static int softkeyDy(bool raised) { return softkeySlideOffset() + (raised ? RAISED_DY : SETTLED_DY); }
    // The touch zone of softkey i: centred on its slot and just wide enough
    // for its label, or the whole slot when it has none.
    static int64_t softkeyZone(int i, Reference<String> label);
    // Posts the command of a softkey the pointer activated. An empty slot's
    // zone posts nothing, or a text box would page past its end.
    static void postSoftkey(int pointerResult, int command, bool inactive);
    static void drawSoftkeyBar(int i, Reference<String> label, bool pressed, int dx, int dy);

    static void paintTitleBarByTheme(Reference<String> title, int theme, int yOffset);
    static void drawTitleBar(int theme, Reference<String> title);
};

} // namespace defaultpkg::quarn
