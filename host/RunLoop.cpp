#include "RunLoop.h"

#include <algorithm>

namespace host {

namespace {

// The first beat of a timer's rhythm that lies after `now`; the beats it
// missed are dropped.
int64_t nextBeat(int64_t due, int64_t interval, int64_t now) {
    int64_t beats = now >= due ? (now - due) / interval + 1 : 1;
    int64_t span = 0;
    if (__builtin_mul_overflow(beats, interval, &span)) return NEVER;
    return timeAfter(due, span);
}

} // namespace

void RunLoop::setClock(RunLoopClock& clock) {
    int64_t oldNow = now();
    clock_ = &clock;
    int64_t newNow = now();
    for (auto& timer : timers_) {
        if (timer->due != NEVER) timer->due = timeAfter(newNow, timer->due - oldNow);
    }
}

RunLoopTimerId RunLoop::addTimer(int64_t delayNanoseconds, int64_t intervalNanoseconds, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->id = ++lastId_;
    timer->due = timeAfter(now(), std::max<int64_t>(delayNanoseconds, 0));
    timer->interval = std::max<int64_t>(intervalNanoseconds, 0);
    timer->callback = std::move(callback);
    timers_.push_back(timer);
    return timer->id;
}

bool RunLoop::cancelTimer(RunLoopTimerId timer) {
    auto found =
        std::find_if(timers_.begin(), timers_.end(), [timer](auto& each) { return each->id == timer; });
    if (found == timers_.end()) return false;
    timers_.erase(found);
    return true;
}

bool RunLoop::isScheduled(RunLoopTimerId timer) const {
    return find(timer) != nullptr;
}

std::shared_ptr<RunLoop::Timer> RunLoop::find(RunLoopTimerId timer) const {
    for (auto& each : timers_) {
        if (each->id == timer) return each;
    }
    return nullptr;
}

void RunLoop::run() {
    runUntil(NEVER);
}

void RunLoop::runFor(int64_t durationNanoseconds) {
    runUntil(timeAfter(now(), std::max<int64_t>(durationNanoseconds, 0)));
}

// A quit is spent by the run it ends, never cleared on the way in: one asked
// for before the loop runs, as by an application that ends while it starts,
// ends the first run at once.
void RunLoop::runUntil(int64_t end) {
    while (true) {
        fireDueTimers();
        if (quitting_ || (end != NEVER && now() >= end)) break;
        int64_t wake = std::min(nextDue(), end);
        if (wake == NEVER && !waitForEvents_) break;
        clock_->waitUntil(wake, waitForEvents_);
        if (quitting_) break;
    }
    quitting_ = false;
}

// Only the timers due when the pass begins fire in it, in the order they fell
// due (ties in the order they were added); timers that callbacks add wait for
// the next pass, so outside events are never starved. The list of due timers
// keeps its room from pass to pass, so that a frame allocates nothing here;
// no callback runs the loop itself, so one list serves.
void RunLoop::fireDueTimers() {
    int64_t passTime = now();
    due_.clear();
    for (auto& timer : timers_) {
        if (timer->due <= passTime) due_.push_back(timer);
    }
    std::sort(due_.begin(), due_.end(),
              [](auto& a, auto& b) { return a->due != b->due ? a->due < b->due : a->id < b->id; });
    for (auto& timer : due_) {
        if (quitting_) break;
        if (isScheduled(timer->id)) fire(timer);
    }
    due_.clear();
}

// The timer is set for its next firing, or ended, before its callback runs,
// so that the callback may cancel it; `timer` keeps the callback alive until
// it returns.
void RunLoop::fire(const std::shared_ptr<Timer>& timer) {
    if (timer->interval > 0) {
        timer->due = nextBeat(timer->due, timer->interval, now());
    } else {
        cancelTimer(timer->id);
    }
    timer->callback();
}

int64_t RunLoop::nextDue() const {
    int64_t next = NEVER;
    for (auto& timer : timers_) next = std::min(next, timer->due);
    return next;
}

RunLoop& mainRunLoop() {
    // Never destroyed, so that timers cancelled while the program exits still
    // find their loop.
    static auto* systemClock = new SystemRunLoopClock();
    static auto* loop = new RunLoop(*systemClock);
    return *loop;
}

} // namespace host
