#include "defaultpkg/Scrollable.h"

#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/CirrowGraphics.h"
#include "java/lang/Math.h"

#include <cmath>
#include <limits>

namespace defaultpkg {

using quarn::MainLoop;

namespace {

constexpr float NO_EASE = -std::numeric_limits<float>::infinity();
constexpr float SNAP = 0.1f;
constexpr float STOP_SPEED = 0.2f;
constexpr float FRICTION = 0.92f;
constexpr float FAST_OVERSHOOT = 1.5f;
constexpr float BRAKE = 0.4f;
constexpr float PULL_BACK = -0.3f;
constexpr float RUBBER_BAND = 3.0f;
// The fling velocity is given per tick of the main loop.
constexpr int VELOCITY_MS = MainLoop::TICK_MILLISECONDS;

} // namespace

void Scrollable::_initScrollable(int64_t element, int64_t forwardArrow, int64_t backwardArrow) {
    _element = element;
    _forwardArrow = forwardArrow;
    _backwardArrow = backwardArrow;
    _width = quarn::Elements::elementWidth(element);
    _height = quarn::Elements::elementHeight(element);
    _arrowScroll = 0;
    _dragging = false;
    _lastPointerY = 0;
    _velocity = _offset = _dragTarget = _dragVelocity = 0;
    _easeDistance = NO_EASE;
}

// New content also ends a running eased scroll, which would otherwise move
// the new content by the old one's distance.
void Scrollable::_initDragScrolling() {
    _easeDistance = NO_EASE;
    _dragging = false;
    _velocity = _offset = _dragTarget = _dragVelocity = 0;
    _lastPointerY = 0;
}

bool Scrollable::easing() const {
    return _easeDistance != NO_EASE;
}

// The scroll stops at the end; a negative distance is clamped as it runs.
void Scrollable::scrollPixels(int pixels, int durationMs) {
    float distance = float(pixels);
    if (_height + _offset + pixels > getTotalPixels()) distance = float(maxOffset()) - _offset;
    _easeDistance = distance;
    _easeStart = _offset;
    _velocity = 0;
    _easeDuration = durationMs;
    _easeStartTime = MainLoop::getGlobalTime();
}

// Only the start of a drag needs the element; the drag itself goes on when
// the finger leaves it. A touch stops a fling.
void Scrollable::_handleDragScroll(com::tallowmere::memory::Reference<CirrowGraphics> g) {
    if (getTotalPixels() < _height) return;
    // A drag still under way at a press lost its release to a pause.
    if (MainLoop::isPointerPressed()) _dragging = false;
    int now = MainLoop::getGlobalTime();
    int py = MainLoop::py;
    if (isDragging()) {
        if (MainLoop::isPointerDown() && !MainLoop::isPointerPressed()) {
            int diff = _lastPointerY - py;
            _dragTarget += float(diff);
            _dragVelocity = smoothedVelocity();
            _velocity = _dragVelocity;
            if (diff != 0) _lastDragTime = now;
        } else if (MainLoop::isPointerReleased()) {
            if (0 < _offset && _offset < float(maxOffset())) {
                // A clock that stood still or stepped back since the last
                // move gives no gap to divide by: that counts as one tick.
                int dt = now > _lastDragTime ? now - _lastDragTime : VELOCITY_MS;
                _velocity = smoothedVelocity() * VELOCITY_MS / float(dt);
            } else {
                _velocity = 0;
            }
            _dragging = false;
        }
    } else if (g->isInsideElement(MainLoop::px, py)) {
        if (MainLoop::isPointerPressed()) {
            _dragTarget = _offset;
            _pressY = py;
            _velocity = 0;
        } else if (MainLoop::isPointerDown() && std::abs(py - _pressY) > DRAG_THRESHOLD) {
            _dragging = true;
        }
    }
    // Every release ends a drag, also one that came back to the height of its press.
    if (MainLoop::isPointerReleased()) _dragging = false;
    _lastPointerY = py;
}

// A fast fling past an end is braked; a slow overshoot is pulled back by a
// share of its depth each frame.
void Scrollable::spring(float old, int max) {
    if (_dragging || easing()) return;
    if (old < 0)
        _velocity = _velocity < -FAST_OVERSHOOT ? _velocity * BRAKE : old * PULL_BACK;
    else if (old > float(max))
        _velocity = _velocity > FAST_OVERSHOOT ? _velocity * BRAKE : (old - float(max)) * PULL_BACK;
}

void Scrollable::ease(int max) {
    if (!easing()) return;
    int elapsed = std::min(MainLoop::getGlobalTime() - _easeStartTime, _easeDuration);
    float f = float(elapsed) / float(_easeDuration);
    double factor = (1 - std::sin(java::lang::Math::PI * f + java::lang::Math::PI / 2)) * 0.5;
    _offset = _easeStart + _easeDistance * float(factor);
    if (elapsed == _easeDuration) _easeDistance = NO_EASE;
    if (_offset < 0) _offset = 0;
    if (_offset > float(max)) _offset = float(max);
}

void Scrollable::handlePixelScroll() {
    if (getTotalPixels() < _height) return;
    int max = maxOffset();
    float old = _offset;
    spring(old, max);
    if (_velocity != 0) {
        _offset += _velocity;
        _velocity *= FRICTION;
        if (std::fabs(_velocity) < STOP_SPEED) _velocity = 0;
        if (-SNAP < _offset && _offset < SNAP) _offset = 0;
        if (-SNAP < _offset - float(max) && _offset - float(max) < SNAP) _offset = float(max);
    }
    ease(max);
    if (isDragging()) {
        if (_offset < 0)
            _offset /= RUBBER_BAND;
        else if (_offset > float(max))
            _offset = float(max) + (_offset - float(max)) / RUBBER_BAND;
    }
    if (_offset != old) _notifyPixelScroll(_offset > old ? 1 : -1);
}

// A held arrow stays held at the end of the content, and lets go as soon as
// the pointer no longer holds it.
void Scrollable::_handleArrowScroll(com::tallowmere::memory::Reference<CirrowGraphics> g, int dx, int dy) {
    int held = _arrowScroll;
    auto pressedOn = [&](int64_t arrow) {
        int64_t element = quarn::Elements::offsetElement(arrow, dx, dy);
        ElementScope scope(*g, element);
        return (MainLoop::resolvePointerActions(element, element, true, true, false, false) &
                MainLoop::DRAW_PRESSED) != 0;
    };
    int result = 0;
    if (pressedOn(_backwardArrow) && (canScrollBackward() || held == -1)) result = -1;
    if (pressedOn(_forwardArrow) && (canScrollForward() || held == 1)) result = 1;
    _arrowScroll = result;
}

} // namespace defaultpkg
