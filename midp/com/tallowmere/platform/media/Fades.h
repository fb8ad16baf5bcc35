#pragma once

#include "RunLoop.h"

#include <cstdint>
#include <utility>

namespace com::tallowmere::platform::media {

// The one-second fades of the streamed players and of the mixer, stepped
// every tenth of a second by the main run loop. They do not ask whether
// timers are suspended, so a fade begun at a resign runs to its end.
struct Fades {
    static constexpr int64_t TICK_NANOSECONDS = 100'000'000;
    static constexpr double LENGTH_SECONDS = 1.0;
    enum Phase { NO_FADE = 0, FADING_IN = 1, FADING_OUT = 2 };

    static int64_t now() { return host::mainRunLoop().now(); }
    // Measured in whole nanoseconds, so that a tick a tenth of a second on
    // is exactly that.
    static double secondsSince(int64_t start) { return double(now() - start) / host::NANOSECONDS_PER_SECOND; }
    static host::RunLoopTimerId startTimer(host::RunLoop::Callback tick) {
        return host::mainRunLoop().addTimer(TICK_NANOSECONDS, TICK_NANOSECONDS, std::move(tick));
    }
    static void stopTimer(host::RunLoopTimerId& timer) {
        if (timer) host::mainRunLoop().cancelTimer(timer);
        timer = 0;
    }
};

// Which way a fade runs, since when, and the timer that steps it: the same
// for the streamed players and for the mixer; only what a step sets differs.
struct Fade {
    int phase = Fades::NO_FADE;
    // Run-loop time in nanoseconds.
    int64_t beganAt = 0;
    host::RunLoopTimerId timer = 0;

    // Starts a fade `way`, replacing one that runs the other way; false, and
    // nothing changes, while a fade already runs that way.
    bool begin(Fades::Phase way, host::RunLoop::Callback step) {
        if (phase == way) return false;
        phase = way;
        Fades::stopTimer(timer);
        beganAt = Fades::now();
        timer = Fades::startTimer(std::move(step));
        return true;
    }
    double elapsed() const { return Fades::secondsSince(beganAt); }
    // After a step: a fade that has run its length is over.
    void endIfDone(double secondsRun) {
        if (secondsRun >= Fades::LENGTH_SECONDS) end();
    }
    void end() {
        Fades::stopTimer(timer);
        phase = Fades::NO_FADE;
    }
};

} // namespace com::tallowmere::platform::media
