#include "defaultpkg/AppMDZQuarn/toolkit/Controls.h"

namespace defaultpkg::quarn {

void Controls::_drawCustomOutfit(int customId, Reference<CirrowGraphics> g, int x, int y, int w, int h,
                                 int frame) {
    if (customId == YELLOW_CHECK_BOX)
        drawCheckBox(CHECK_BOX_YELLOW, g, x, y, w, h, frame);
    else if (customId == WHITE_CHECK_BOX)
        drawCheckBox(CHECK_BOX_WHITE, g, x, y, w, h, frame);
}

// The box and its mark stand on a black copy of themselves one pixel lower.
void Controls::drawCheckBox(int color, Reference<CirrowGraphics> g, int x, int y, int w, int h, int checked) {
    g->setColor(SHADOW);
    g->drawRect(x, y + 1, w - 1, h - 1);
    if (checked) g->fillRect(x + 2, y + 3, w - 4, h - 5);
    g->setColor(color);
    g->drawRect(x, y, w - 1, h - 2);
    if (checked) g->fillRect(x + 2, y + 2, w - 4, h - 5);
}

} // namespace defaultpkg::quarn
