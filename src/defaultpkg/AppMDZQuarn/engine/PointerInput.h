#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"

namespace defaultpkg::quarn {

// Touches queued between frames and the pointer state each frame sees.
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

    static bool isPointerDown() { return _pState == PRESSED || _pState == DOWN; }
    static bool isPointerPressed() { return _pState == PRESSED; }
    static bool isPointerReleased() { return _pState == RELEASED; }

private:
    static int firstQueuedType() { return _firstUnhandledPointerEvent->type; }
    static void dropFirstEvent() { PointerEvent::_freeEvent(removeFirstUnhandledPointerEvent()); }
};

} // namespace defaultpkg::quarn
