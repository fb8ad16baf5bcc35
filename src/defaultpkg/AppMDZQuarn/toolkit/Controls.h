#pragma once

#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg::quarn {

// The game's own drawn controls: the check boxes of the two custom outfits.
struct Controls : Elements {
    static constexpr int CHECK_BOX_YELLOW = 0xFFEE99;
    static constexpr int CHECK_BOX_WHITE = 0xFFFFFF;
    static constexpr int SHADOW = 0x000000;
    enum CustomOutfit : int { YELLOW_CHECK_BOX = 1, WHITE_CHECK_BOX = 2 };

    // Frame 0 is an empty box, any other a checked one.
    static void _drawCustomOutfit(int customId, Reference<CirrowGraphics> g, int x, int y, int w, int h,
                                  int frame);
    static void drawCheckBox(int color, Reference<CirrowGraphics> g, int x, int y, int w, int h, int checked);
};

} // namespace defaultpkg::quarn
