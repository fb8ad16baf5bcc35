#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "javax/microedition/lcdui/Graphics.h"

#include <cstdint>

namespace defaultpkg::quarn {

// Element rectangles: x and y as signed 16 bits in the high half, width and
// height as unsigned 16 bits in the low half of one 64-bit value, so whole
// layouts are arrays of numbers.
struct Elements {
    // Where a text or a picture stands against its point: on it, or below
    // and right of it.
    static constexpr int ANCHOR_CENTRE =
        javax::microedition::lcdui::Graphics::HCENTER | javax::microedition::lcdui::Graphics::VCENTER;
    static constexpr int ANCHOR_TOP_LEFT =
        javax::microedition::lcdui::Graphics::TOP | javax::microedition::lcdui::Graphics::LEFT;

    static constexpr int64_t defineElement(int x, int y, int w, int h) {
        uint64_t high = uint64_t(uint32_t((x & 0xFFFF) << 16 | (y & 0xFFFF)));
        uint64_t low = uint64_t(uint32_t((w & 0xFFFF) << 16 | (h & 0xFFFF)));
        return int64_t(high << 32 | low);
    }
    static int elementX(int64_t e) { return int16_t(uint64_t(e) >> 48); }
    static int elementY(int64_t e) { return int16_t(uint64_t(e) >> 32); }
    static int elementWidth(int64_t e) { return int(uint64_t(e) >> 16 & 0xFFFF); }
    static int elementHeight(int64_t e) { return int(uint64_t(e) & 0xFFFF); }
    static int64_t offsetElement(int64_t e, int dx, int dy) {
        return defineElement(elementX(e) + dx, elementY(e) + dy, elementWidth(e), elementHeight(e));
    }
    // An inner rectangle of a list item layout, given in the frame of the
    // first item, moved to the item whose element is entered now.
    static int64_t resolveInnerListElement(int64_t item, int64_t inner) {
        return defineElement(elementX(inner),
                             elementY(inner) - elementY(item) + Application::graphics->getTranslateY(),
                             elementWidth(inner), elementHeight(inner));
    }

    static int abs(int a) { return a < 0 ? -a : a; }
    static int max(int a, int b) { return b < a ? a : b; }
    static int min(int a, int b) { return b < a ? b : a; }
    static int limitBetween(int v, int low, int high) { return v < low ? low : high < v ? high : v; }
};

} // namespace defaultpkg::quarn
