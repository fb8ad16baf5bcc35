/*
 * Makes its own Timer on construction and hands each task on to it with times unchanged.
 */
#include "com/tallowmere/util/TlwTimer.h"

namespace com::tallowmere::util {

TlwTimer::TlwTimer() : timer(new java::util::Timer()) {}

void TlwTimer::schedule(memory::Reference<java::util::TimerTask> task, long long delay, long long period) {
    timer->schedule(task, delay, period);
}

} // namespace com::tallowmere::util
