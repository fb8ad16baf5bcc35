#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// One level of the layout stack: where an element lies, what is clipped and
// how the drawing origin is moved, all in absolute canvas pixels. The mark
// says which save the level belongs to; prev links the level below, or the
// next boundary of the free pool.
class GraphicBoundary : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<GRAPHIC_BOUNDARY_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    virtual int getAreaX() { return areaX; }
    virtual int getAreaY() { return areaY; }
    virtual int getAreaWidth() { return areaWidth; }
    virtual int getAreaHeight() { return areaHeight; }
    virtual int getClipX() { return clipX; }
    virtual int getClipY() { return clipY; }
    virtual int getClipWidth() { return clipWidth; }
    virtual int getClipHeight() { return clipHeight; }
    virtual int getTranslateX() { return translateX; }
    virtual int getTranslateY() { return translateY; }
    virtual int getElementTranslateX() { return elementTranslateX; }
    virtual int getElementTranslateY() { return elementTranslateY; }
    virtual void _setArea(int x, int y, int width, int height, int elementX, int elementY);
    virtual void _setPrev(com::tallowmere::memory::Reference<GraphicBoundary> boundary) { prev = boundary; }
    virtual void _translate(int dx, int dy) {
        translateX += dx;
        translateY += dy;
    }
    virtual void _setClip(int x, int y, int width, int height);
    virtual void _clipRect(int x, int y, int width, int height);
    virtual void _mark(int id) { mark |= id; }
    virtual void _unmark() { mark = 0; }
    virtual bool _isMarked() { return mark != 0; }
    virtual int _getMark() { return mark; }
    virtual com::tallowmere::memory::Reference<GraphicBoundary> _prev() { return prev; }
    virtual void _reset();
    virtual com::tallowmere::memory::Reference<GraphicBoundary> _duplicate();
    virtual void _setAreaAndClip(int x, int y, int width, int height);

    int _convertRelXToAbsX(int x) const { return areaX + translateX + x; }
    int _convertRelYToAbsY(int y) const { return areaY + translateY + y; }

    // Copies area, clip and both translations; mark and prev stay.
    void copyPlacement(const GraphicBoundary& from);

    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
    int elementTranslateX = 0, elementTranslateY = 0;
    int translateX = 0, translateY = 0;
    int mark = 0;
    com::tallowmere::memory::Reference<GraphicBoundary> prev;
};

} // namespace defaultpkg
