#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/util/Timer.h"
#include "java/util/TimerTask.h"

namespace com::tallowmere::util {

// The engine's timer: releasing it stops every task scheduled through it.
class TlwTimer : public virtual java::lang::Object {
public:
    TlwTimer();
    ~TlwTimer() override = default;

    void schedule(memory::Reference<java::util::TimerTask> task, long long delay, long long period);

    // The only handle to the Timer.
    memory::Reference<java::util::Timer> timer;
};

} // namespace com::tallowmere::util
