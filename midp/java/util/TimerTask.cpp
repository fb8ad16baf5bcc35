#include "java/util/TimerTask.h"

#include "java/util/Timer.h"

namespace java::util {

using com::tallowmere::memory::Reference;

bool TimerTask::cancel() {
    if (!timer) return false;
    // Cancelling drops the Timer's handle; ours keeps the task alive until
    // the Timer is done with it.
    Reference<TimerTask> self(this);
    bool cancelled = timer->cancelTask(self);
    timer = nullptr;
    return cancelled;
}

} // namespace java::util
