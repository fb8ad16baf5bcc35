#include "defaultpkg/PointerEvent.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;

void PointerEvent::clear(int newType, int newX, int newY) {
    type = newType;
    x = newX;
    y = newY;
    next = nullptr;
}

Reference<PointerEvent> PointerEvent::_allocateEvent(int type, int x, int y) {
    if (!_firstFreeEvent) return new PointerEvent(type, x, y);
    Reference<PointerEvent> event = _firstFreeEvent;
    _firstFreeEvent = event->next;
    event->clear(type, x, y);
    return event;
}

void PointerEvent::_freeEvent(Reference<PointerEvent> event) {
    event->next = _firstFreeEvent;
    _firstFreeEvent = event;
}

// The pool is a chain; letting go of it link by link keeps a long chain
// from unwinding through nested destructors.
static void emptyPool() {
    while (PointerEvent::_firstFreeEvent) {
        Reference<PointerEvent> head = PointerEvent::_firstFreeEvent;
        PointerEvent::_firstFreeEvent = head->next;
        head->next = nullptr;
    }
}

void PointerEvent::__clinit() {
    if (__initialized) return;
    __initialized = true;
    emptyPool();
}

void PointerEvent::__clfinalize() {
    emptyPool();
    __initialized = false;
}

} // namespace defaultpkg
