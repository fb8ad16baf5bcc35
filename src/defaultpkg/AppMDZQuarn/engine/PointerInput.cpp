#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"

#include "defaultpkg/AppMDZQuarn/game/PathDrawing.h"

namespace defaultpkg::quarn {

void PointerInput::_setPointer(int x, int y, int type) {
    if (_applicationSuperState == SUSPENDED) return;
    storePointerEvent(type, x, y);
}

void PointerInput::storePointerEvent(int type, int x, int y) {
    if (type == DOWN && _lastUnhandledPointerEvent && _lastUnhandledPointerEvent->type == DOWN) {
        _lastUnhandledPointerEvent->x = x;
        _lastUnhandledPointerEvent->y = y;
        return;
    }
    removeObsoleteEvents(type);
    Reference<PointerEvent> event = PointerEvent::_allocateEvent(type, x, y);
    if (_lastUnhandledPointerEvent)
        _lastUnhandledPointerEvent->next = event;
    else
        _firstUnhandledPointerEvent = event;
    _lastUnhandledPointerEvent = event;
}

// A new touch drops every queued touch from its press to its release; the
// drags and release of a touch whose press was already taken stay.
void PointerInput::removeObsoleteEvents(int type) {
    if (type != PRESSED) return;
    Reference<PointerEvent> kept;
    Reference<PointerEvent> keptTail;
    bool dropping = false;
    while (_firstUnhandledPointerEvent) {
        Reference<PointerEvent> event = removeFirstUnhandledPointerEvent();
        if (event->type == PRESSED) dropping = true;
        if (dropping) {
            if (event->type == RELEASED) dropping = false;
            PointerEvent::_freeEvent(event);
            continue;
        }
        if (keptTail)
            keptTail->next = event;
        else
            kept = event;
        keptTail = event;
    }
    _firstUnhandledPointerEvent = kept;
    _lastUnhandledPointerEvent = keptTail;
}

Reference<PointerEvent> PointerInput::removeFirstUnhandledPointerEvent() {
    Reference<PointerEvent> head = _firstUnhandledPointerEvent;
    if (!head) return head;
    _firstUnhandledPointerEvent = head->next;
    head->next = nullptr;
    if (!_firstUnhandledPointerEvent) _lastUnhandledPointerEvent = nullptr;
    return head;
}

void PointerInput::updatePointerStateAndConsumePointerEvent() {
    if (!_firstUnhandledPointerEvent) return;
    Reference<PointerEvent> event = removeFirstUnhandledPointerEvent();
    _pState = event->type;
    px = event->x;
    py = event->y;
    PointerEvent::_freeEvent(event);
}

void PointerInput::_updatePointerState() {
    int before = _pState;
    if (_pState == RELEASED) _pState = NO_POINTER;
    if (_pState == PRESSED) _pState = DOWN;
    if (_pState == NO_POINTER) {
        while (_firstUnhandledPointerEvent && firstQueuedType() != PRESSED) dropFirstEvent();
        updatePointerStateAndConsumePointerEvent();
    } else {
        while (_firstUnhandledPointerEvent && _pState == DOWN) {
            if (firstQueuedType() == PRESSED)
                dropFirstEvent();
            else
                updatePointerStateAndConsumePointerEvent();
        }
    }
    if (before != NO_POINTER || _pState != NO_POINTER) _fullRepaintInternal = true;
    // The game step sees each press and release once, however many steps the frame runs.
    PathDrawing::latchPointerFrame();
}

void PointerInput::resetPointerInput() {
    _pState = NO_POINTER;
    while (_firstUnhandledPointerEvent) dropFirstEvent();
    _pointerLockElement = 0;
    _pointerActionLockElement = 0;
    _pointerActOnRelease = false;
    _pointerActOnDown = false;
    _pointerActTime = 0;
    PathDrawing::pendingEdgeCount = 0;
}

void PointerInput::resetAllKeys() {
    for (int i = 0; i < KEY_SET_BYTES; ++i) _keyPresses[i] = 0;
}

} // namespace defaultpkg::quarn
