#pragma once

#include "java/lang/Runnable.h"

namespace java::util {

class Timer;

// Work that a Timer runs on the main run loop. A scheduled task is kept
// alive by its Timer until it is cancelled.
class TimerTask : public java::lang::Runnable {
public:
    TimerTask() = default;
    ~TimerTask() override = default;

    // False when the task was not scheduled.
    virtual bool cancel();

    void setTimer(Timer* owner) { timer = owner; }

    // The Timer that scheduled the task, or null; not counted.
    Timer* timer = nullptr;
};

} // namespace java::util
