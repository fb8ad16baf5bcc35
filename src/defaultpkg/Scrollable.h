#pragma once

#include "defaultpkg/ClassRegistry.h"

#include <cstdint>

namespace defaultpkg {

class CirrowGraphics;

// The kinetic scrolling shared by the text box and the list: dragging with
// the finger, the fling after it lifts, a rubber band past either end with a
// spring back, and an eased scroll. Its steps run once per painted frame,
// so velocities are pixels per painted frame.
class Scrollable : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<SCROLLABLE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    static constexpr int DRAG_THRESHOLD = 5; // a tap may wander this far

    virtual int getVisiblePixels() = 0;
    virtual int getTotalPixels() = 0;
    virtual int getPositionPixels() = 0;
    virtual bool canScrollForward() = 0;
    virtual bool canScrollBackward() = 0;
    virtual void _notifyPixelScroll(int direction) = 0;
    virtual int _getPrimaryCommand() = 0;

    void _initScrollable(int64_t element, int64_t forwardArrow, int64_t backwardArrow);
    int getHeight() const { return _height; }
    bool isDragging() const { return _dragging && _pressY != _lastPointerY; }
    void _initDragScrolling();
    int getScrollOffset() const { return int(_offset + 0.5f); }
    void setScrollOffset(int pixels) { _offset = float(pixels); }
    void acceleratePixelScroll(float delta) { _velocity += delta; }
    void scrollPixels(int pixels, int durationMs);
    // The caller has entered the widget's element as it stands on screen.
    void _handleDragScroll(com::tallowmere::memory::Reference<CirrowGraphics> g);
    void handlePixelScroll();
    // Which arrow holds the widget scrolling: -1 backward, 1 forward, 0 none.
    void _handleArrowScroll(com::tallowmere::memory::Reference<CirrowGraphics> g, int dx, int dy);

    int _width = 0;
    int _height = 0;
    int64_t _element = 0;
    int64_t _forwardArrow = 0;
    int64_t _backwardArrow = 0;
    int _actionTime = 0;
    int _arrowScroll = 0;
    bool _dragging = false;
    float _offset = 0;
    float _dragTarget = 0;
    float _dragVelocity = 0;
    float _velocity = 0;
    int _lastPointerY = 0;
    int _pressY = 0;
    float _easeDistance = 0;
    float _easeStart = 0;
    int _easeStartTime = 0;
    int _easeDuration = 0;
    int _lastDragTime = 0;

private:
    int maxOffset() { return getTotalPixels() - _height; }
    float smoothedVelocity() const { return (_dragVelocity * 0.6f + (_dragTarget - _offset) * 0.4f) * 0.5f; }
    bool easing() const;
    void spring(float old, int max);
    void ease(int max);
};

} // namespace defaultpkg
