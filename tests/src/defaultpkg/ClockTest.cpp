/*
 * Checks a clock that counts the time its parent passes while it is running. Calls to start, pause
 * and update take in the parent's time, whereas getTime only returns the value computed last, so a
 * test moves the parent first and then makes one of those calls. The last test covers the class's
 * shared random generator instead.
 */
#include "defaultpkg/Clock.h"

#include "java/util/Random.h"

#include <gtest/gtest.h>

namespace {

using com::tallowmere::memory::Reference;
using defaultpkg::Clock;

// A parent clock is a time source that moves only when told: its last
// computed time is what its children read.
struct ChildClock : testing::Test {
    Reference<Clock> parent = new Clock(nullptr);
    Reference<Clock> child = new Clock(parent);
    void parentAt(int milliseconds) { parent->_time = milliseconds; }
};

TEST_F(ChildClock, ReadsZeroUntilStartedAndUpdated) {
    parentAt(1000);
    EXPECT_EQ(child->getTime(), 0);
    child->update();
    EXPECT_EQ(child->getTime(), 0);
    child->start();
    parentAt(1250);
    EXPECT_EQ(child->getTime(), 0);
    child->update();
    EXPECT_EQ(child->getTime(), 250);
}

TEST_F(ChildClock, PausingFreezesItAndResumingContinuesFromThere) {
    parentAt(1000);
    child->start();
    parentAt(1500);
    child->pause();
    EXPECT_EQ(child->getTime(), 500);
    parentAt(6500);
    child->update();
    child->update();
    EXPECT_EQ(child->getTime(), 500);
    child->start();
    EXPECT_EQ(child->getTime(), 500);
    parentAt(7000);
    child->update();
    // The 5000 spent paused are left out: 500 from before the pause plus 7000 - 6500 make 1000.
    EXPECT_EQ(child->getTime(), 1000);
}

TEST_F(ChildClock, PausingAClockThatIsNotRunningMakesNoJump) {
    parentAt(5000);
    child->pause();
    child->start();
    EXPECT_EQ(child->getTime(), 0) << "a stopped clock starts from 0";
    parentAt(5200);
    child->pause();
    parentAt(8000);
    // The first pause has already counted 5200 - 5000 = 200. This one finds the clock paused and
    // must neither add the time up to 8000 nor lose the 200.
    child->pause();
    child->start();
    EXPECT_EQ(child->getTime(), 200) << "the first pause's span is not lost";
}

TEST_F(ChildClock, StandsStillWhileItsParentDoes) {
    parentAt(300);
    child->start();
    child->update();
    child->update();
    EXPECT_EQ(child->getTime(), 0);
}

TEST_F(ChildClock, StopClearsTheTimesAndKeepsTheParent) {
    parentAt(100);
    child->start();
    parentAt(900);
    child->update();
    child->stop();
    EXPECT_EQ(child->getTime(), 0);
    EXPECT_EQ(child->_state, Clock::_STATE_STOPPED);
    EXPECT_EQ(child->_parent.get(), parent.get());
    child->start();
    parentAt(950);
    child->update();
    // Counting begins anew at the second start, 950 - 900 = 50; the 800 from before the stop are
    // gone.
    EXPECT_EQ(child->getTime(), 50);
}

TEST(ClockClass, TheInitialiserMakesOneSharedGeneratorUntilReleased) {
    Clock::__clinit();
    java::util::Random* generator = Clock::_Random.get();
    ASSERT_NE(generator, nullptr);
    Clock::__clinit();
    // Comparing addresses shows that a repeated call keeps the existing generator instead of
    // making another.
    EXPECT_EQ(Clock::_Random.get(), generator);
    Clock::__clfinalize();
    EXPECT_FALSE(Clock::_Random);
    EXPECT_FALSE(Clock::__initialized);
}

} // namespace
