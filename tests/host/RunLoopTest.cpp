/*
 * Checks the firing, cancelling and quitting of timers and a change of clock on virtual time, so
 * that firing times can be compared exactly. Callbacks run inside run() or runFor() and note the
 * loop's time in milliseconds, and the tests compare that list afterwards.
 */
#include "RunLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t MS = 1'000'000;

struct VirtualLoop : ::testing::Test {
    host::VirtualRunLoopClock clock;
    // Built from the clock, so the clock has to be declared before it: members are initialised in
    // the order of their declaration.
    host::RunLoop loop{clock};
    std::vector<int64_t> fired;

    host::RunLoop::Callback record() {
        return [this] { fired.push_back(loop.now() / MS); };
    }
};

TEST(RunLoop, TimersFireOnTheirBeat) {
    struct Case {
        int64_t delay, interval, runFor;
        std::vector<int64_t> fired;
    };
    const Case cases[] = {
        {5, 0, 100, {5}},               // one-shot
        {0, 0, 100, {0}},               // one-shot, due at once
        {-5, 0, 100, {0}},              // a delay in the past means now
        {3, -1, 100, {3}},              // no positive interval: once
        {10, 10, 40, {10, 20, 30, 40}}, // a firing due at the end still happens
        {0, 7, 20, {0, 7, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " interval " << c.interval);
        // Starting away from zero shows that a delay counts from the moment the timer is added,
        // not from the clock's zero.
        host::VirtualRunLoopClock clock(12345 * MS);
        host::RunLoop loop{clock};
        std::vector<int64_t> fired;
        int64_t start = loop.now();
        loop.addTimer(c.delay * MS, c.interval * MS, [&] { fired.push_back((loop.now() - start) / MS); });
        loop.runFor(c.runFor * MS);
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(VirtualLoop, LateTimerFiresOnceAndKeepsItsBeat) {
    loop.addTimer(10 * MS, 10 * MS, [&] {
        fired.push_back(loop.now() / MS);
        if (fired.size() == 3) clock.advance(95 * MS); // a stall past nine beats
    });
    loop.runFor(145 * MS);
    // The stall moves the clock from 30 to 125, past the beats from 40 to 120. They are made up by
    // a single firing at 125, and the next comes at 130, on the old beat, not at 135.
    EXPECT_EQ(fired, (std::vector<int64_t>{10, 20, 30, 125, 130, 140}));
}

TEST_F(VirtualLoop, CallbacksCancelThemselvesAndEachOther) {
    // The callbacks hold these by reference and read them when they fire, after addTimer() has
    // filled them in.
    host::RunLoopTimerId self = 0, victim = 0, oneShot = 0;
    // Each starts as the opposite of what is expected, so a callback that never ran would fail the
    // test.
    bool cancelledSelf = false, cancelledOneShot = true;
    self = loop.addTimer(10 * MS, 10 * MS, [&] {
        fired.push_back(loop.now() / MS);
        // A repeating timer is still scheduled while its callback runs, so cancelling it from
        // there succeeds.
        if (fired.size() == 2) cancelledSelf = loop.cancelTimer(self);
    });
    // Due in the same pass as its killer, but scheduled after it.
    loop.addTimer(15 * MS, 0, [&] { loop.cancelTimer(victim); });
    victim = loop.addTimer(15 * MS, 0, [] { FAIL() << "a cancelled timer fired"; });
    oneShot = loop.addTimer(1 * MS, 0, [&] { cancelledOneShot = loop.cancelTimer(oneShot); });

    loop.runFor(100 * MS);

    EXPECT_EQ(fired, (std::vector<int64_t>{10, 20}));
    EXPECT_TRUE(cancelledSelf);
    EXPECT_FALSE(cancelledOneShot) << "a one-shot has ended by the time it fires";
    EXPECT_FALSE(loop.isScheduled(self));
    EXPECT_FALSE(loop.cancelTimer(self));
}

TEST_F(VirtualLoop, QuitEndsTheRunAndAnEmptyLoopEndsByItself) {
    loop.addTimer(10 * MS, 10 * MS, [&] {
        fired.push_back(loop.now() / MS);
        if (fired.size() == 3) loop.quit();
    });
    // Without a time limit, only quit() can end this run, as the timer repeats.
    loop.run();
    EXPECT_EQ(loop.now(), 30 * MS);

    host::VirtualRunLoopClock otherClock;
    host::RunLoop idle{otherClock};
    idle.addTimer(5 * MS, 0, [] {});
    // Once the one-shot has fired no timer is left, and run() returns with the clock at 5 ms.
    idle.run();
    EXPECT_EQ(otherClock.nowNanoseconds(), 5 * MS);
}

// As when the application ends itself while it starts: that run ends before
// any timer fires, and the run after it goes on as usual.
TEST_F(VirtualLoop, AQuitBeforeTheRunEndsThatRunAtOnce) {
    loop.addTimer(0, 10 * MS, record());
    loop.quit();
    loop.runFor(100 * MS);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(loop.now(), 0);
    loop.runFor(20 * MS);
    EXPECT_EQ(fired, (std::vector<int64_t>{0, 10, 20}));
}

TEST_F(VirtualLoop, NewClockKeepsTheTimeLeft) {
    loop.addTimer(50 * MS, 0, record());
    loop.runFor(20 * MS);
    host::VirtualRunLoopClock later(1000 * MS);
    loop.setClock(later);
    loop.runFor(100 * MS);
    // 20 of the 50 ms had passed on the old clock. The remaining 30 count from the new clock's
    // 1000.
    EXPECT_EQ(fired, (std::vector<int64_t>{1030}));
}

} // namespace
