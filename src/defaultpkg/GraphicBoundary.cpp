/*
 * Keeps the placement of a layout element: an area, a clip rectangle and translations. The area is
 * stored as given, while the clip can be narrowed step by step and never gets a negative size
 * through _setClip. Copies are taken from the free boundaries of LayoutStack.
 */
#include "defaultpkg/GraphicBoundary.h"

#include "defaultpkg/LayoutStack.h"

#include <algorithm>

namespace defaultpkg {

using com::tallowmere::memory::Reference;

void GraphicBoundary::_setArea(int x, int y, int width, int height, int elementX, int elementY) {
    areaX = x;
    areaY = y;
    areaWidth = width;
    areaHeight = height;
    elementTranslateX = elementX;
    elementTranslateY = elementY;
}

void GraphicBoundary::_setClip(int x, int y, int width, int height) {
    clipX = x;
    clipY = y;
    clipWidth = std::max(0, width);
    clipHeight = std::max(0, height);
}

// Rectangles that only touch still meet, leaving a clip of zero size at the
// shared edge rather than the empty clip at the origin.
void GraphicBoundary::_clipRect(int x, int y, int width, int height) {
    if (x + width < clipX || y + height < clipY || x > clipX + clipWidth || y > clipY + clipHeight) {
        _setClip(0, 0, 0, 0);
        return;
    }
    // Both far edges are worked out before clipX and clipY move, since they depend on the old
    // values. A clip from 0 to 10 cut by a rectangle at 5 of width 10 keeps x 5 and width 5.
    int right = std::min(x + width, clipX + clipWidth);
    int bottom = std::min(y + height, clipY + clipHeight);
    clipX = std::max(clipX, x);
    clipY = std::max(clipY, y);
    clipWidth = right - clipX;
    clipHeight = bottom - clipY;
}

void GraphicBoundary::_reset() {
    _setArea(0, 0, 0, 0, 0, 0);
    _setClip(0, 0, 0, 0);
    translateX = translateY = 0;
    mark = 0;
    prev = nullptr;
}

// Leaves mark and prev alone, so a copy does not take over the links of its source.
void GraphicBoundary::copyPlacement(const GraphicBoundary& from) {
    _setArea(from.areaX, from.areaY, from.areaWidth, from.areaHeight, from.elementTranslateX,
             from.elementTranslateY);
    _setClip(from.clipX, from.clipY, from.clipWidth, from.clipHeight);
    translateX = from.translateX;
    translateY = from.translateY;
}

Reference<GraphicBoundary> GraphicBoundary::_duplicate() {
    Reference<GraphicBoundary> copy = LayoutStack::_getFreeGraphicBoundary();
    copy->copyPlacement(*this);
    return copy;
}

// The element translation stays as it was, unlike with _setArea.
void GraphicBoundary::_setAreaAndClip(int x, int y, int width, int height) {
    areaX = x;
    areaY = y;
    areaWidth = width;
    areaHeight = height;
    _setClip(x, y, width, height);
}

} // namespace defaultpkg
