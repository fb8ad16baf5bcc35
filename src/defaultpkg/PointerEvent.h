/*
 * Keeps released pointer events on a singly linked free list. Allocation takes the head of that
 * list and refills it through clear, and constructs an event only when the list is empty.
 */
#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// One queued touch event. Events are pooled: a drag does not allocate.
class PointerEvent : public virtual java::lang::Object {
public:
    static constexpr int PRESSED = 1;
    static constexpr int DRAGGED = 2;
    static constexpr int RELEASED = 4;

    PointerEvent(int type, int x, int y) : type(type), x(x), y(y) {}
    GLORP_TYPE_RULE(java::lang::TypeRule<POINTER_EVENT_CLASS_ID, java::lang::Object>)

    virtual void clear(int newType, int newX, int newY);

    static com::tallowmere::memory::Reference<PointerEvent> _allocateEvent(int type, int x, int y);
    // Makes the event the new head, so it must not be on the chain already.
    static void _freeEvent(com::tallowmere::memory::Reference<PointerEvent> event);

    int type;
    int x;
    int y;
    // Link to the next free event; clear sets it to null when the event is handed out again.
    com::tallowmere::memory::Reference<PointerEvent> next;

    static inline com::tallowmere::memory::Reference<PointerEvent> _firstFreeEvent;
    static inline bool __initialized = false;
    static void __clinit();
    static void __clfinalize();
};

} // namespace defaultpkg
