#include "robot/JourneyChecks.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
#include "defaultpkg/Constants.h"

// Long runs of the robot from a first launch, by touches alone, through as
// many glasshouses as a player needs to open the blue and orange ones. They take
// minutes even unsanitized, so only the release build has them.
namespace {

using defaultpkg::CStates;
using glorp_driver::GameDriver;
using glorp_robot::expectEveryFrameShown;
using glorp_robot::GameRobot;
using glorp_robot::JourneyTest;
using Game = defaultpkg::AppMDZQuarn;
using Choice = defaultpkg::quarn::BuildingChoice;

// Enough glasshouses for a robot that clears every maze to pass a rank
// total, with some to spare; the run stops there rather than play on for ever.
constexpr int MOST_GLASSHOUSES = 40;
// A second keeper is drawn at every glasshouse's end once both kinds are
// open, with odds that grow until one comes: surely within this many more.
constexpr int GLASSHOUSES_FOR_A_SECOND_KEEPER = 6;

class RobotRun : public JourneyTest {};

void playUntilBlueAndOrangeOpen(GameDriver& game, GameRobot& robot) {
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    ASSERT_TRUE(Choice::isLocked(1) && Choice::isLocked(2));
    ASSERT_TRUE(robot.playUpToRank(Game::RANK_TO_UNLOCK_LEVELS[2], MOST_GLASSHOUSES))
        << "state " << game.state() << ", rank " << Game::rankHistoryTotalMax << " after "
        << robot.buildingsPlayed() << " glasshouses";
}

TEST_F(RobotRun, AFirstLaunchPlaysOnUntilTheBlueAndOrangeGlasshousesOpenFailingPausingAndQuittingOnTheWay) {
    GameDriver game;
    GameRobot robot(game);
    ASSERT_NO_FATAL_FAILURE(playUntilBlueAndOrangeOpen(game, robot));
    EXPECT_FALSE(Choice::isLocked(1));
    EXPECT_FALSE(Choice::isLocked(2));
    EXPECT_GT(Game::building_blueBuildingsPlayed, 0) << "blue opens first and is offered once open";
    for (int state : {CStates::HELP, CStates::RETRY_OR_GIVE_UP, CStates::PAUSE_MENU, CStates::QUIT_QUESTION})
        EXPECT_TRUE(robot.seen().count(state)) << state;
    expectEveryFrameShown(robot);
}

TEST_F(RobotRun, OnceBlueAndOrangeAreOpenASecondKeeperSpeaksAfterAGlasshouse) {
    GameDriver game;
    GameRobot robot(game);
    int secondKeeper = -1;
    bool spokeWhileLocked = false;
    robot.onFrame = [&](int state) {
        bool second = state == CStates::SECOND_COMMENT_IN || state == CStates::CHOICE_SECOND_VOICE_IN;
        if (second && (Choice::isLocked(1) || Choice::isLocked(2))) spokeWhileLocked = true;
        if (state == CStates::SECOND_COMMENT_IN) secondKeeper = Game::comment_character;
    };
    ASSERT_NO_FATAL_FAILURE(playUntilBlueAndOrangeOpen(game, robot));
    for (int i = 0; i < GLASSHOUSES_FOR_A_SECOND_KEEPER && secondKeeper < 0; ++i)
        ASSERT_TRUE(robot.startChosenBuilding() && robot.playBuilding()) << "state " << game.state();
    ASSERT_GE(secondKeeper, 0);
    EXPECT_NE(secondKeeper, Game::comment_characterPrimary) << "the second keeper is another glasshouse's";
    EXPECT_FALSE(spokeWhileLocked) << "a second keeper speaks only once blue and orange are open";
    expectEveryFrameShown(robot);
}

} // namespace
