#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"

namespace defaultpkg::quarn {

// Touches queued between frames, the pointer state each frame sees, and
// the presses and releases held for the logic ticks.
struct PointerInput : Input, Application, StateMachine {
    static constexpr int NO_POINTER = 0;
    static constexpr int PRESSED = PointerEvent::PRESSED;
    static constexpr int DOWN = PointerEvent::DRAGGED;
    static constexpr int RELEASED = PointerEvent::RELEASED;

    static void _setPointer(int x, int y, int type);
    static void storePointerEvent(int type, int x, int y);
    static void removeObsoleteEvents(int type);
    static Reference<PointerEvent> removeFirstUnhandledPointerEvent();
    static void updatePointerStateAndConsumePointerEvent();
    static void _updatePointerState();
    static void resetPointerInput();
    static void resetAllKeys();
    static void resetAllActions() { _actions = 0; }

    // Presses and releases wait here until a logic tick has seen them: a
    // frame may run several ticks or none.
    static constexpr int PENDING_EDGE_CAPACITY = 8;
    static inline int pendingEdgeCount;
    static inline int pendingEdges[PENDING_EDGE_CAPACITY][3];
    // The touch under way began in play.
    static inline bool touchInPlay;
    // The pointer as the current logic tick sees it.
    static inline int controlState;
    static inline int controlX;
    static inline int controlY;
    // No press or release waits and no control is under way.
    static void startPointerEdges();
    static void forgetHeldTouches();
    static void latchPointerFrame();
    static void takePointerForTick();

    // Where and in which tick the touch that a screen follows came down.
    static void recordPress() {
        pointerPressX = px;
        pointerPressY = py;
        pointerPressTick = tickNumber;
    }

    static bool isPointerDown() { return _pState == PRESSED || _pState == DOWN; }
    static bool isPointerPressed() { return _pState == PRESSED; }
    static bool isPointerReleased() { return _pState == RELEASED; }

    // Touch zones tested while painting, against the current element. A tap
    // zone posts its trigger when a press and its release land inside.
    static constexpr int DISABLED_ZONE = -128;
    static constexpr int TAP_SLACK = 19;
    static constexpr int LOCK_MARGIN = 5;
    static constexpr int HOLD_REPEAT_MS = 501;
    enum PointerAction : int { DRAW_PRESSED = 1, ACT_NOW = 2 };
    static void checkPointerAction(int64_t element, int trigger);
    // Bit 0: draw the element pressed; bit 1: act now.
    static int resolvePointerActions(int64_t element, int64_t actionElement, bool showPressed,
                                     bool actOnPress, bool actOnDown, bool actOnRelease,
                                     bool useActionElement, int margin, bool lockToElement);
    static int resolvePointerActions(int64_t element, int64_t actionElement, bool showPressed,
                                     bool actOnPress, bool actOnDown, bool actOnRelease) {
        return resolvePointerActions(element, actionElement, showPressed, actOnPress, actOnDown, actOnRelease,
                                     false, 0, true);
    }

private:
    static int firstQueuedType() { return _firstUnhandledPointerEvent->type; }
    static void dropFirstEvent() { PointerEvent::_freeEvent(removeFirstUnhandledPointerEvent()); }
};

} // namespace defaultpkg::quarn
