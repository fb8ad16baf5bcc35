#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/util/TimerTask.h"

#include <cstdint>

namespace java::util {

// Runs tasks on the main run loop. Each scheduled task has a run-loop timer
// of its own that polls five times a period; the first poll at or after the
// task's due time runs it, and it is due again nine tenths of a period after
// that run.
class Timer : public java::lang::Object {
public:
    // One scheduled task. Not a counted object: only its Timer holds it.
    class TimerNode {
    public:
        virtual ~TimerNode() = default;

        com::tallowmere::memory::Reference<TimerTask> task;
        TimerNode* next = nullptr;
        Timer* owner = nullptr;
        // Milliseconds, kept to 32 bits.
        int period = 0;
        // False for a task that runs once; it stops polling after its run.
        bool repeats = false;
        // The run-loop timer that polls for this node; 0 once it has stopped.
        uint64_t platformTimer = 0;
        // Run-loop time, in nanoseconds, from which a poll runs the task.
        int64_t nextDue = 0;
    };

    Timer() = default;
    ~Timer() override;

    virtual void cancel();
    // Runs `task` once, `delay` milliseconds from now.
    virtual void schedule(com::tallowmere::memory::Reference<TimerTask> task, long long delay);
    // Runs `task` every `period` milliseconds, the first time after `delay`.
    virtual void schedule(com::tallowmere::memory::Reference<TimerTask> task, long long delay,
                          long long period);

    // Unschedules the first node holding `task`; false when there was none.
    bool cancelTask(com::tallowmere::memory::Reference<TimerTask> task);
    void removeTask(TimerNode* node);

    // Scheduled tasks in scheduling order; the Timer owns the nodes.
    TimerNode* head = nullptr;

private:
    TimerNode* append(com::tallowmere::memory::Reference<TimerTask> task, long long delay,
                      long long pollPeriod, bool repeats);
};

// A poll of a node's run-loop timer.
void timerExecuted(Timer::TimerNode* node);

} // namespace java::util
