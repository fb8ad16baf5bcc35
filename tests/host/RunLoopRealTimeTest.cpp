/*
 * Runs the loop on the system's clock to check that it really sleeps between timers, and that a
 * wait set with setEventWait() is told how long it may block. The figures are bounds, not exact
 * times, because a busy machine may delay a thread.
 */
#include "RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// Times are in nanoseconds.
constexpr int64_t MS = 1'000'000;

// Only this thread's time counts: the loop runs here, and the sanitizers'
// own threads must not make a sleeping loop look busy.
int64_t processorNanoseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1'000'000'000LL + used.tv_nsec;
}

TEST(RunLoopRealTime, SleepsBetweenFirings) {
    constexpr int FIRINGS = 20;
    constexpr int64_t INTERVAL = 5 * MS;
    host::SystemRunLoopClock clock;
    host::RunLoop loop{clock};
    int firings = 0;
    loop.addTimer(0, INTERVAL, [&] {
        if (++firings == FIRINGS) loop.quit();
    });

    int64_t wallStart = clock.nowNanoseconds();
    int64_t processorStart = processorNanoseconds();
    // However busy the machine, the firings come long before this.
    loop.runFor(60'000 * MS);
    int64_t wall = clock.nowNanoseconds() - wallStart;
    int64_t processor = processorNanoseconds() - processorStart;

    ASSERT_EQ(firings, FIRINGS);
    // The first firing is due at once, so 20 firings span 19 intervals, at least 95 ms.
    EXPECT_GE(wall, (FIRINGS - 1) * INTERVAL) << "a repeating timer never fires more often than its interval";
    // For 95 ms of wall time that allows just under 32 ms of processor time.
    EXPECT_LT(processor, wall / 3) << "the loop spins instead of sleeping";
}

TEST(RunLoopRealTime, EventWaitIsGivenTheTimeToTheNextTimer) {
    host::SystemRunLoopClock clock;
    host::RunLoop loop{clock};
    std::vector<int64_t> timeouts;
    loop.setEventWait([&](int64_t timeout) {
        timeouts.push_back(timeout);
        std::this_thread::sleep_for(std::chrono::nanoseconds(timeout));
    });
    loop.addTimer(30 * MS, 0, [&] { loop.quit(); });
    loop.run();

    ASSERT_FALSE(timeouts.empty());
    // Some time passes between adding the timer and waiting, so the first timeout may fall short
    // of 30 ms.
    EXPECT_GT(timeouts.front(), 15 * MS);
    EXPECT_LE(timeouts.front(), 30 * MS);
    for (int64_t timeout : timeouts) EXPECT_GE(timeout, 0);
}

} // namespace
