#pragma once

#include "defaultpkg/ClassRegistry.h"

#include <cstdint>

namespace java::util {
class Random;
}

namespace defaultpkg {

class ClockExtension;

// A pausable millisecond stopwatch. With a parent it counts the parent's
// time as of the parent's last update, without one the wall clock.
class Clock : public virtual java::lang::Object {
public:
    explicit Clock(com::tallowmere::memory::Reference<Clock> parent);
    ~Clock() override = default;

    GLORP_TYPE_RULE(java::lang::TypeRule<CLOCK_CLASS_ID, java::lang::Object>)

    void start();
    void pause();
    void update();
    void stop();
    int getTime() const { return _time; }

    static int64_t getCurrentTime();
    static int nextRandomInt();

    static constexpr int _STATE_STOPPED = 0;
    static constexpr int _STATE_RUNNING = 1;
    static constexpr int _STATE_PAUSED = 2;

    int _time = 0;
    int64_t _pausedTime = 0;
    int64_t _pauseStartTime = 0;
    int64_t _startTime = 0;
    int _state = _STATE_STOPPED;
    com::tallowmere::memory::Reference<Clock> _parent;

    static com::tallowmere::memory::Reference<java::util::Random> _Random;
    static com::tallowmere::memory::Reference<ClockExtension> _clockExtension;
    static inline bool __initialized = false;
    static void __clinit();
    static void __clfinalize();

private:
    int64_t now() const;
    void computeTime(int64_t now);
};

} // namespace defaultpkg

namespace defaultpkg {

// Registered with the clock; never instantiated.
class ClockExtension : public virtual java::lang::Object {
public:
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
