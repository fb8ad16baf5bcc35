/*
 * Lets a run loop's time pass either by really waiting or by moving a counter straight to the
 * deadline.
 */
#include "RunLoopClock.h"

#include "SystemClock.h"

#include <algorithm>

namespace host {

int64_t SystemRunLoopClock::nowNanoseconds() {
    return monotonicNanoseconds();
}

void SystemRunLoopClock::waitUntil(int64_t deadline, const EventWait& waitForEvents) {
    if (waitForEvents) {
        // A deadline already past becomes 0, since a negative timeout would wait without limit.
        waitForEvents(deadline == NEVER ? -1 : std::max<int64_t>(deadline - nowNanoseconds(), 0));
    } else if (deadline != NEVER) {
        sleepUntilMonotonic(deadline);
    }
}

void VirtualRunLoopClock::waitUntil(int64_t deadline, const EventWait& waitForEvents) {
    // Polled before the jump, so handlers still read the old time.
    if (waitForEvents) waitForEvents(0);
    if (deadline != NEVER && deadline > now_) now_ = deadline;
}

void VirtualRunLoopClock::advance(int64_t nanoseconds) {
    if (nanoseconds > 0) now_ += nanoseconds;
}

} // namespace host
