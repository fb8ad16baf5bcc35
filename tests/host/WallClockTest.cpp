#include "SystemClock.h"

#include <gtest/gtest.h>

namespace {

TEST(WallClock, FollowsTheChosenClockUntilGivenBack) {
    double virtualSeconds = 1000.5;
    host::useWallClock([&] { return virtualSeconds; });
    EXPECT_EQ(host::absoluteTime(), 1000.5);
    virtualSeconds = 1002;
    EXPECT_EQ(host::absoluteTime(), 1002);
    host::useWallClock(nullptr);
    // Some time after the start of 2026, whenever the test runs.
    EXPECT_GT(host::absoluteTime(), 25.0 * 365 * 24 * 3600);
}

} // namespace
