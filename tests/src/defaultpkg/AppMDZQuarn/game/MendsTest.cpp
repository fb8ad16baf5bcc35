#include "GameFixture.h"

namespace {

class MendsTest : public GameFixture {};

TEST_F(MendsTest, GameTimeRunsOnThroughStoresAndRestores) {
    Game::wipeState();
    setGameClock(10000);
    Game::storeState();
    setGameClock(15000);
    Game::restoreState();
    EXPECT_EQ(Game::gameTime(), 10000);
    // Playing on after the restore, the hero reaches the next maze.
    setGameClock(20000);
    EXPECT_EQ(Game::gameTime(), 15000);
    Game::storeState();
    EXPECT_EQ(Game::gameTime(), 15000);
    setGameClock(21000);
    EXPECT_EQ(Game::gameTime(), 16000);
    // A second failure restores the later checkpoint at the moment it was taken.
    setGameClock(40000);
    Game::restoreState();
    EXPECT_EQ(Game::gameTime(), 15000);
    Game::restoreState();
    EXPECT_EQ(Game::gameTime(), 15000);
}

TEST_F(MendsTest, EveryPressAndReleaseReachesOneStep) {
    using P = defaultpkg::quarn::PointerInput;
    Game::_currentState = defaultpkg::CStates::GAME;
    // A press in a frame that runs no step, then its release in another.
    Game::_pState = P::PRESSED;
    Game::px = 400;
    Game::py = 500;
    P::latchPointerFrame();
    Game::_pState = P::RELEASED;
    Game::px = 410;
    P::latchPointerFrame();
    // The next frame has no pointer and runs three steps.
    Game::_pState = P::NO_POINTER;
    P::latchPointerFrame();
    int seen[3];
    for (int& state : seen) {
        P::takePointerForTick();
        state = P::controlState;
    }
    EXPECT_EQ(seen[0], P::PRESSED);
    EXPECT_EQ(seen[1], P::RELEASED);
    EXPECT_EQ(P::controlX, 410);
    EXPECT_EQ(seen[2], P::NO_POINTER);
    // A press seen by the first step of its frame only holds in the next ones.
    Game::_pState = P::PRESSED;
    P::latchPointerFrame();
    P::takePointerForTick();
    EXPECT_EQ(P::controlState, P::PRESSED);
    P::takePointerForTick();
    EXPECT_EQ(P::controlState, P::DOWN);
}

TEST_F(MendsTest, ASecondInitialisationForgetsAPointerLeftMidTouch) {
    using P = defaultpkg::quarn::PointerInput;
    Game::_currentState = defaultpkg::CStates::GAME;
    Game::_pState = P::PRESSED;
    P::latchPointerFrame();
    P::takePointerForTick();
    Game::_pState = P::RELEASED;
    P::latchPointerFrame();
    defaultpkg::StaticData::__clfinalize();
    defaultpkg::StaticData::__clinit();
    EXPECT_EQ(P::pendingEdgeCount, 0);
    EXPECT_EQ(P::controlState, P::NO_POINTER);
}

TEST_F(MendsTest, TheFirstOutcomeOfALevelStands) {
    Game::building_type = 2;
    Game::building_seed = 31337;
    Game::wipeState();
    Game::initRoom();
    Game::_currentState = 33;
    Game::levelEnd(Game::DEAD_END, true);
    EXPECT_EQ(Game::fxCoolMessagesRunning, 1);
    Game::levelEnd(Game::CAUGHT, true);
    EXPECT_EQ(Game::levelOverType, Game::DEAD_END);
    EXPECT_EQ(Game::fxCoolMessagesRunning, 1);
    // A later post of the frame overwrote the end; the next step posts it again.
    Game::_lastTrigger = 12;
    Game::tickGame();
    EXPECT_EQ(Game::_lastTrigger, 64);
}

TEST_F(MendsTest, AHeroCrossingMazesWithoutASidekickCarriesNone) {
    Game::building_type = 1;
    Game::building_seed = 2024;
    Game::building_difficulty[1] = 1;
    Game::wipeState();
    Game::initRoom();
    ASSERT_GE(Game::roomNumLevels, 2);
    Game::moveIntoNextMaze(0);
    EXPECT_EQ(Game::currentRoomLevel, 1);
    EXPECT_FALSE(Game::isInUse(1, 1));
    EXPECT_GE(Game::store_time, 0);
}

} // namespace
