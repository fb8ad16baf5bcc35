#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"

#include "defaultpkg/CirrowGraphics.h"

#include <cstdlib>

namespace defaultpkg::quarn {

namespace {

// Taken in 64 bits: with no press seen the press position is the most
// negative int.
bool withinSlack(int a, int b) {
    return std::llabs(int64_t{a} - b) <= PointerInput::TAP_SLACK;
}

} // namespace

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
    latchPointerFrame();
}

void PointerInput::startPointerEdges() {
    forgetHeldTouches();
    for (auto& edge : pendingEdges)
        for (int& value : edge) value = 0;
    controlState = NO_POINTER;
    controlX = 0;
    controlY = 0;
}

void PointerInput::forgetHeldTouches() {
    pendingEdgeCount = 0;
    touchInPlay = false;
}

// Touches belong to the screen they were made on: play holds only its own,
// and lets them go as soon as another screen shows. A finger that came down
// elsewhere means nothing to play, not even when it lifts there.
void PointerInput::latchPointerFrame() {
    if (_currentState != CStates::GAME) {
        forgetHeldTouches();
        return;
    }
    if (_pState == PRESSED) touchInPlay = true;
    if (!touchInPlay || (_pState != PRESSED && _pState != RELEASED)) return;
    if (_pState == RELEASED) touchInPlay = false;
    if (pendingEdgeCount == PENDING_EDGE_CAPACITY) return;
    pendingEdges[pendingEdgeCount][0] = _pState;
    pendingEdges[pendingEdgeCount][1] = px;
    pendingEdges[pendingEdgeCount][2] = py;
    ++pendingEdgeCount;
}

void PointerInput::takePointerForTick() {
    if (pendingEdgeCount > 0) {
        controlState = pendingEdges[0][0];
        controlX = pendingEdges[0][1];
        controlY = pendingEdges[0][2];
        --pendingEdgeCount;
        for (int i = 0; i < pendingEdgeCount; ++i)
            for (int k = 0; k < 3; ++k) pendingEdges[i][k] = pendingEdges[i + 1][k];
        return;
    }
    // A press already handed to a step only holds from then on.
    controlState = touchInPlay && isPointerDown() ? DOWN : NO_POINTER;
    controlX = px;
    controlY = py;
}

void PointerInput::checkPointerAction(int64_t element, int trigger) {
    CirrowGraphics& g = *graphics;
    ElementScope zone(g, element);
    if (trigger == DISABLED_ZONE || !g.isInsideElement(px, py)) return;
    if (isPointerPressed()) {
        recordPress();
    } else if (isPointerReleased() && withinSlack(px, pointerPressX) && withinSlack(py, pointerPressY)) {
        _lastTrigger = trigger;
    }
}

// The press records what the element does; later frames answer for the
// element that holds the lock, and only while the pointer is over it.
int PointerInput::resolvePointerActions(int64_t element, int64_t actionElement, bool showPressed,
                                        bool actOnPress, bool actOnDown, bool actOnRelease,
                                        bool useActionElement, int margin, bool lockToElement) {
    if (lockToElement) {
        // A held button keeps the finger a little beyond its edge.
        if ((isPointerDown() || isPointerReleased()) && _pointerLockElement == element) margin += LOCK_MARGIN;
        if (!isPointerDown() && !isPointerReleased()) _pointerLockElement = 0;
    }
    if (!useActionElement) actionElement = 0;
    bool inside = graphics->isInsideElement(px, py, margin);
    bool locked = _pointerLockElement == element;
    int r = 0;
    if (inside && isPointerPressed()) {
        _pointerActOnRelease = actOnRelease;
        _pointerActOnDown = actOnDown;
        _pointerLockElement = element;
        _pointerActionLockElement = actionElement;
        _pointerActTime = 0;
        r = actOnPress ? DRAW_PRESSED | ACT_NOW : DRAW_PRESSED;
    } else if (inside && _pState == DOWN && locked) {
        if (_pointerActionLockElement != actionElement) _pointerActionLockElement = 0;
        if (showPressed || actOnDown || actOnRelease) r = DRAW_PRESSED;
        if (_pointerActOnDown) {
            if (_pointerActionLockElement == actionElement) r |= ACT_NOW;
            _fullRepaintInternal = true;
        }
    } else if (inside && isPointerReleased() && locked && _pointerActionLockElement == actionElement) {
        if (showPressed || actOnRelease) r = DRAW_PRESSED;
        if (_pointerActOnRelease) r |= ACT_NOW;
    }
    if (r & ACT_NOW) {
        int now = _clock->getTime();
        if (_pointerActOnDown && now - _pointerActTime < HOLD_REPEAT_MS)
            r &= ~ACT_NOW;
        else
            _pointerActTime = now;
        _fullRepaintInternal = true;
    }
    return r;
}

void PointerInput::resetPointerInput() {
    _pState = NO_POINTER;
    while (_firstUnhandledPointerEvent) dropFirstEvent();
    _pointerLockElement = 0;
    _pointerActionLockElement = 0;
    _pointerActOnRelease = false;
    _pointerActOnDown = false;
    _pointerActTime = 0;
    forgetHeldTouches();
}

void PointerInput::resetAllKeys() {
    for (int i = 0; i < KEY_SET_BYTES; ++i) _keyPresses[i] = 0;
}

} // namespace defaultpkg::quarn
