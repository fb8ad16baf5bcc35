#pragma once

#include "RunLoopClock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

// Names a run-loop timer; 0 names none.
using RunLoopTimerId = uint64_t;

// Runs timers and outside events on the thread that calls run(). Between
// firings it waits on its clock, so an idle game costs no processor time.
class RunLoop {
public:
    using Callback = std::function<void()>;

    explicit RunLoop(RunLoopClock& clock) : clock_(&clock) {}
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // Timers already scheduled keep the time they had left.
    void setClock(RunLoopClock& clock);
    RunLoopClock& clock() const { return *clock_; }
    int64_t now() const { return clock_->nowNanoseconds(); }

    // The platform's event handling, which the loop runs while it waits;
    // an empty function removes it.
    void setEventWait(EventWait waitForEvents) { waitForEvents_ = std::move(waitForEvents); }

    // Fires `callback` after `delay`, then every `interval` when that is
    // positive. A repeating timer that falls behind fires once and keeps to
    // its own beat: the next firing is the first beat still ahead.
    RunLoopTimerId addTimer(int64_t delayNanoseconds, int64_t intervalNanoseconds, Callback callback);

    // Safe from inside any callback, that of the timer itself included.
    // False when the timer had already ended.
    bool cancelTimer(RunLoopTimerId timer);
    bool isScheduled(RunLoopTimerId timer) const;
    // How many timers are waiting to fire.
    size_t timerCount() const { return timers_.size(); }

    // Runs until quit(); also ends when no timer is left and there is no
    // event handling to wait for.
    void run();
    // Runs until quit() or until the clock has passed `duration`; timers due
    // by then have fired.
    void runFor(int64_t durationNanoseconds);
    // Ends run() or runFor() once the callback now running returns; asked
    // for while the loop is not running, it ends the next run at once.
    void quit() { quitting_ = true; }

private:
    struct Timer {
        RunLoopTimerId id = 0;
        int64_t due = 0;
        int64_t interval = 0;
        Callback callback;
    };

    void runUntil(int64_t end);
    void fireDueTimers();
    void fire(const std::shared_ptr<Timer>& timer);
    int64_t nextDue() const;
    std::shared_ptr<Timer> find(RunLoopTimerId timer) const;

    RunLoopClock* clock_;
    EventWait waitForEvents_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> due_;
    RunLoopTimerId lastId_ = 0;
    bool quitting_ = false;
};

// The run loop of the main thread, on the system clock until a test gives it
// a virtual one.
RunLoop& mainRunLoop();

} // namespace host
