#pragma once

#include "robot/GameRobot.h"

#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"

#include <gtest/gtest.h>

// What every journey through the whole game must hold to.
namespace glorp_robot {

// The flow must never ask for a picture, string or sound it has not loaded.
inline void expectNoUnloadedRequests() {
    using Requests = defaultpkg::quarn::ResourcesInUse;
    EXPECT_EQ(Requests::unloadedRequestCount, 0)
        << "first: kind " << Requests::firstUnloadedKind << ", id " << Requests::firstUnloadedId;
}

inline void expectEveryFrameShown(const GameRobot& robot) {
    for (int state : robot.unshownStates()) ADD_FAILURE() << "state " << state << " left a frame unshown";
}

class JourneyTest : public testing::Test {
protected:
    void SetUp() override { defaultpkg::quarn::ResourcesInUse::forgetUnloadedRequests(); }
    void TearDown() override { expectNoUnloadedRequests(); }
};

} // namespace glorp_robot
