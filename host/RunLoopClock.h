#pragma once

#include <cstdint>
#include <functional>

namespace host {

inline constexpr int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;

// A moment that never comes: waiting for it waits for outside events only.
inline constexpr int64_t NEVER = INT64_MAX;

// `span` after `time`, saturating at NEVER (and at the far past), so that an
// absurdly long delay waits for ever instead of wrapping into the past.
inline int64_t timeAfter(int64_t time, int64_t span) {
    int64_t sum = 0;
    if (__builtin_add_overflow(time, span, &sum)) return span > 0 ? NEVER : INT64_MIN;
    return sum;
}

// Handles outside events (input, window, lifecycle) for at most
// `timeoutNanoseconds`, returning as soon as it has handled some; a negative
// timeout waits for events however long that takes.
using EventWait = std::function<void(int64_t timeoutNanoseconds)>;

// The time a run loop reads and lets pass between its timers. Times are
// nanoseconds of a clock that never goes back.
class RunLoopClock {
public:
    virtual ~RunLoopClock() = default;

    virtual int64_t nowNanoseconds() = 0;

    // Lets time pass until `deadline` (or NEVER); with `waitForEvents` the
    // outside events that arrive meanwhile are handled and may end the wait
    // early.
    virtual void waitUntil(int64_t deadline, const EventWait& waitForEvents) = 0;
};

// The machine's monotonic clock; waiting sleeps the thread.
class SystemRunLoopClock : public RunLoopClock {
public:
    int64_t nowNanoseconds() override;
    void waitUntil(int64_t deadline, const EventWait& waitForEvents) override;
};

// Time that passes only when a run loop waits or a caller advances it, so
// that long stretches run in moments and every run repeats exactly. Waiting
// only polls the outside events; waiting for NEVER lets no time pass.
class VirtualRunLoopClock : public RunLoopClock {
public:
    explicit VirtualRunLoopClock(int64_t startNanoseconds = 0) : now_(startNanoseconds) {}

    int64_t nowNanoseconds() override { return now_; }
    void waitUntil(int64_t deadline, const EventWait& waitForEvents) override;

    // Time spent outside the run loop's waits, such as a slow frame.
    void advance(int64_t nanoseconds);

private:
    int64_t now_;
};

} // namespace host
