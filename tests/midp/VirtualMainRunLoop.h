#pragma once

#include "RunLoop.h"
#include "com/tallowmere/platform/TimerSuspension.h"
#include "java/util/TimerTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Puts the main run loop on a virtual clock for the length of a test.
class VirtualMainRunLoop : public ::testing::Test {
protected:
    static constexpr int64_t MS = 1'000'000;

    void SetUp() override {
        previousClock = &host::mainRunLoop().clock();
        host::mainRunLoop().setClock(clock);
    }
    void TearDown() override {
        com::tallowmere::platform::endIgnoringTimer();
        host::mainRunLoop().setClock(*previousClock);
    }

    static void runFor(int64_t milliseconds) { host::mainRunLoop().runFor(milliseconds * MS); }

    host::VirtualRunLoopClock clock;
    host::RunLoopClock* previousClock = nullptr;
};

// Notes the virtual time of each run, then does what the test asks of it.
class RecordingTask : public java::util::TimerTask {
public:
    RecordingTask(host::VirtualRunLoopClock& clock, bool* destroyed = nullptr)
        : clock(clock), destroyed(destroyed) {}
    ~RecordingTask() override {
        if (destroyed) *destroyed = true;
    }

    void run() override {
        runs.push_back(clock.nowNanoseconds() / 1000);
        if (onRun) onRun(*this);
    }

    host::VirtualRunLoopClock& clock;
    bool* destroyed;
    std::vector<int64_t> runs;
    std::function<void(RecordingTask&)> onRun;
};
