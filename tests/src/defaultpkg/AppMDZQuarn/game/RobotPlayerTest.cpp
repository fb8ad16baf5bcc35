/*
 * Plays rooms through RobotPlayer's touches and logic ticks and checks how they end. A test starts
 * from one catalogue maze laid out by hand or from a building made from a seed, type and band,
 * lets the robot drag a solved or a losing route, then runs frames until a condition holds or the
 * wait runs out. Game's state is static and outlives a room, so both ways of starting reset it
 * first. The outcome is read from levelOverType: -1 while the room still runs, 0 for success,
 * other values for a loss.
 */
#include "RobotPlayer.h"

namespace {

class RobotTest : public GameFixture {
protected:
    // A room of the one catalogue maze, laid out as room building lays out a first maze.
    static void singleMazeRoom(int level, int type) {
        Game::building_type = type;
        for (int i = 0; i < 588; ++i) Game::sprite_order[i] = -1;
        for (int l = 5; l >= 0; --l)
            for (int s = 97; s >= 0; --s) Game::sprite_reset(l, s, true, true);
        // addLevelToRoom appends at roomNumLevels, so the count must be zero for this maze to
        // become number 0; the position 0, 0 then lands at offset 2, 2.
        Game::currentRoomLevel = Game::roomNumLevels = Game::lastColDelta = Game::lastRowDelta = 0;
        Game::mazeString[0] = Game::levels[level];
        Game::rotateMazeData(0);
        Game::setMazeData(0, level, false, false, false);
        Game::addLevelToRoom(level, 0, 0);
        Game::addSurroundingTilesToRoomMap(true);
        Game::addSurroundingTilesToRoomMap(false);
        Game::addRoomBorderFences();
        Game::doInitializationsBeforeLevelStart();
        // State and clocks are set by hand because enterGame would call initRoom and build a room
        // from the seed over this one.
        Game::_currentState = RobotPlayer::GAME_STATE;
        Game::_entryTime = Game::_clock->_time;
        Game::_timeout = 0x7FFFFFFF;
    }

    // The band goes into all three difficulty slots, so it holds whichever type is asked for.
    // wipeState must come before enterGame, which restores a stored checkpoint whenever store_time
    // is not negative.
    static void startBuilding(int seed, int type, int band) {
        Game::building_type = type;
        Game::selectedPage = type;
        for (int t = 0; t < 3; ++t) Game::building_difficulty[t] = static_cast<char>(band);
        Game::building_seed = seed;
        Game::comment_characterPrimary = Game::comment_character = type;
        Game::wipeState();
        RobotPlayer::enterGame();
    }

    RobotPlayer robot;
};

class EveryMaze : public RobotTest, public testing::WithParamInterface<int> {};

TEST_P(EveryMaze, IsWalkedWithEveryCivilianFreedWithinEightyPercentOfItsPar) {
    constexpr int SHARD = 64;
    // Shard 3 plays levels 192 to 255; the upper bound is cut at levelCount, and a shard that
    // begins beyond it plays nothing.
    for (int level = GetParam() * SHARD; level < std::min((GetParam() + 1) * SHARD, Game::levelCount);
         ++level) {
        singleMazeRoom(level, 1);
        int civilians = Game::tokenCount[0];
        ASSERT_TRUE(robot.playRoom()) << "maze " << level << " ended " << Game::levelOverType;
        EXPECT_EQ(Game::tokensCollected, civilians) << "maze " << level;
        int par = Game::mazeTime[0];
        EXPECT_LE(Game::levelFinishTime - Game::levelStartTime, par * 80 / 100) << "maze " << level;
        EXPECT_EQ(Game::speedRating, 4) << "maze " << level;
        EXPECT_EQ(Game::collectRating, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryMaze, testing::Range(0, 8));

class EveryKindAndBand : public RobotTest, public testing::WithParamInterface<int> {};

TEST_P(EveryKindAndBand, EndsInSuccessWhenPlayedWell) {
    // The parameter packs both choices: 13 is type 2 and band 3, and with it the first seed
    // becomes 24.
    int type = GetParam() / 5;
    int band = GetParam() % 5;
    for (int seed : {11, 2222, 33333}) {
        startBuilding(seed + GetParam(), type, band);
        int mazes = Game::roomNumLevels;
        ASSERT_TRUE(robot.playRoom())
            << "seed " << seed << " ended " << Game::levelOverType << " in maze " << Game::currentRoomLevel;
        EXPECT_EQ(Game::currentRoomLevel, mazes - 1);
        EXPECT_EQ(Game::speedRating, type == 0 ? -1 : 4);
        EXPECT_EQ(Game::collectRating, 4);
        EXPECT_TRUE(Game::hasFlag(mazes - 1, 0, Game::FLAG_INACTIVE));
        EXPECT_EQ(Game::_lastTrigger, 64);
    }
}

INSTANTIATE_TEST_SUITE_P(Buildings, EveryKindAndBand, testing::Range(0, 15));

// What the help and the README promise: drawing starts him, the finger still
// down, in the first maze and in each one he walks into.
TEST_F(RobotTest, GlorpSetsOffAsSoonAsTheFirstCellIsDrawn) {
    constexpr int SET_OFF_MS = 150; // he is walking a few ticks after the drag
    startBuilding(11, 1, 2);
    for (int maze = 0; maze < 2; ++maze) {
        int level = Game::currentRoomLevel;
        ASSERT_TRUE(robot.waitFor([&] { return Game::gameTick >= 40 && RobotPlayer::heroResting(level); }));
        auto corners = RobotPlayer::corners(RobotPlayer::solve(level));
        ASSERT_GE(corners.size(), 2u);
        int x = Game::sprite_x[level][0], y = Game::sprite_y[level][0];
        robot.frame(1, RobotPlayer::screenX(level, corners[0].first),
                    RobotPlayer::screenY(level, corners[0].second));
        int pressedAt = Game::gameClock->_time;
        int heldX = RobotPlayer::screenX(level, corners[1].first);
        int heldY = RobotPlayer::screenY(level, corners[1].second);
        robot.frame(2, heldX, heldY);
        // Each pass is one more tick with the finger held, for at most 150 ms worth of ticks, and
        // the loop stops once either coordinate changes. No release has been sent yet, so only the
        // drawing can have started him.
        for (int t = 0; t < SET_OFF_MS / RobotPlayer::TICK_MS && Game::sprite_x[level][0] == x &&
                        Game::sprite_y[level][0] == y;
             ++t)
            robot.frame(2, heldX, heldY);
        EXPECT_TRUE(Game::sprite_x[level][0] != x || Game::sprite_y[level][0] != y)
            << "maze " << maze << ": still after " << Game::gameClock->_time - pressedAt << " ms";
        robot.frame(4, heldX, heldY);
        if (maze == 1) break;
        // His first leg ends short of the exit or on it; playMaze waits for him to rest and solves
        // again from the cell he reached.
        ASSERT_TRUE(robot.playMaze());
        robot.tap(level + 1, Game::mazeStartCol[level + 1], Game::mazeStartRow[level + 1]);
        ASSERT_TRUE(robot.waitFor([&] { return Game::currentRoomLevel == level + 1; }));
    }
}

TEST_F(RobotTest, AWalkIntoACornerEndsInADeadEnd) {
    for (int type : {0, 1, 2}) {
        startBuilding(777 + type, type, 1);
        ASSERT_TRUE(robot.waitFor([] { return Game::gameTick >= 40; }));
        std::vector<RobotPlayer::Cell> route = RobotPlayer::deadEnd(0);
        ASSERT_FALSE(route.empty());
        robot.drag(0, RobotPlayer::corners(route));
        ASSERT_TRUE(robot.waitFor([] { return Game::levelOverType >= 0; }));
        EXPECT_EQ(Game::levelOverType, Game::DEAD_END);
        EXPECT_EQ(Game::_lastTrigger, 64);
        EXPECT_GE(Game::levelFinishTime, 0);
    }
}

TEST_F(RobotTest, AnIdleHeroIsCaughtInAnOrangeBuildingOnly) {
    startBuilding(4242, 1, 0);
    robot.idle(1500);
    EXPECT_EQ(Game::levelOverType, -1);
    // Chasers use slots 2 to 17, and none of these may be taken after 1500 idle ticks in a type 1
    // building.
    for (int s = 2; s <= 17; ++s) EXPECT_FALSE(Game::isInUse(0, s));

    startBuilding(4242, 2, 0);
    ASSERT_TRUE(robot.waitFor([] { return Game::levelOverType >= 0; }, 3000));
    EXPECT_EQ(Game::levelOverType, Game::CAUGHT);
    EXPECT_GT(Game::gameTime() - Game::levelStartTime, Game::chaserArrivalTime());
}

TEST_F(RobotTest, AHeroWaitingOnAMiddleExitIsCaught) {
    startBuilding(90210, 2, 2);
    // With two mazes or more the first exit is a middle one. The next start is never tapped, so
    // currentRoomLevel must still be 0 when he is caught.
    ASSERT_GE(Game::roomNumLevels, 2);
    ASSERT_TRUE(robot.playMaze());
    ASSERT_TRUE(robot.waitFor([] { return Game::levelOverType >= 0; }, 6000));
    EXPECT_EQ(Game::levelOverType, Game::CAUGHT);
    EXPECT_EQ(Game::currentRoomLevel, 0);
}

TEST_F(RobotTest, ATappedChaserIsKnockedOutAndRemoved) {
    startBuilding(90210, 2, 2);
    ASSERT_TRUE(robot.playMaze());
    int chaser = -1;
    // A chaser counts once it is more than 20 ticks old. With several ready the highest slot wins,
    // since the loop runs on to 17.
    ASSERT_TRUE(robot.waitFor([&] {
        for (int s = 2; s <= 17; ++s)
            if (Game::isInUse(0, s) && Game::gameTick - Game::chaser_creationTick[0][s - 2] > 20) chaser = s;
        return chaser >= 0;
    }));
    // Sprite position and anchor carry 12 fraction bits, so they are added before the shift to
    // keep the carry: 3000 + 2000 gives 1 pixel, while shifting each alone would give 0.
    int x = Game::MAZE_BG_X_OFFSET + Game::roomLevelColOffset[0] * 54 +
            ((Game::sprite_x[0][chaser] + Game::anchorX) >> 12);
    int y = Game::MAZE_BG_Y_OFFSET + Game::roomLevelRowOffset[0] * 54 +
            ((Game::sprite_y[0][chaser] + Game::anchorY) >> 12);
    robot.frame(1, x + 42, y - 20 - 42);
    robot.frame(4, x + 42, y - 20 - 42);
    ASSERT_EQ(Game::zorbit_chargeTarget, chaser);
    int frozenAt = Game::sprite_x[0][chaser];
    // The id tells this chaser from a later one in the same slot, so a change shows he is gone
    // even if the slot is taken again.
    int id = Game::sprite_randomId[0][chaser];
    ASSERT_TRUE(robot.waitFor([&] { return Game::hasFlag(0, chaser, Game::FLAG_KNOCKED_OUT); }, 100));
    EXPECT_GE(Game::gameTime() - Game::zorbit_chargeTargetTime, 1500);
    EXPECT_EQ(Game::sprite_x[0][chaser], frozenAt);
    ASSERT_TRUE(robot.waitFor([&] { return Game::sprite_randomId[0][chaser] != id; }, 100));
    EXPECT_EQ(Game::zorbit_chargeTarget, -1);
    EXPECT_EQ(Game::levelOverType, -1);
}

TEST_F(RobotTest, ARetryResumesAtTheCheckpointOfTheSameRoom) {
    startBuilding(8086, 1, 2);
    ASSERT_GE(Game::roomNumLevels, 3);
    std::vector<int> mazes;
    for (int i = 0; i < Game::roomNumLevels; ++i) mazes.push_back(Game::roomLevelNumber[i]);
    ASSERT_TRUE(robot.playMaze());
    robot.tap(1, Game::mazeStartCol[1], Game::mazeStartRow[1]);
    ASSERT_TRUE(robot.waitFor([] { return Game::currentRoomLevel == 1; }));
    // Read on entering maze 1: the failed walk and the idle frames after it must not count in the
    // resumed time.
    int storedTime = Game::gameTime();
    ASSERT_TRUE(robot.waitFor([] { return Game::gameTick >= 40 && RobotPlayer::heroResting(1); }));
    std::vector<RobotPlayer::Cell> route = RobotPlayer::deadEnd(1);
    ASSERT_FALSE(route.empty());
    robot.drag(1, RobotPlayer::corners(route));
    ASSERT_TRUE(robot.waitFor([] { return Game::levelOverType >= 0; }));
    ASSERT_EQ(Game::levelOverType, Game::DEAD_END);

    // The restart keeps the seed and hands back the mazes it had marked played.
    robot.idle(200);
    for (int i = 0; i < Game::levelCount; ++i)
        if (Game::levelPlayed[i] == Game::building_seed) Game::levelPlayed[i] = -1;
    // There is no wipeState here: enterGame rebuilds the room from the kept seed, then finds
    // store_time set and restores the hero to maze 1.
    RobotPlayer::enterGame();
    for (int i = 0; i < Game::roomNumLevels; ++i) EXPECT_EQ(Game::roomLevelNumber[i], mazes[i]);
    EXPECT_EQ(Game::currentRoomLevel, 1);
    EXPECT_EQ(Game::sprite_col[1][0], Game::mazeStartCol[1]);
    EXPECT_EQ(Game::sprite_row[1][0], Game::mazeStartRow[1]);
    EXPECT_EQ(Game::mc_pathTravelledLastCell[1], 0);
    EXPECT_LE(Game::gameTime() - storedTime, 33);
    EXPECT_TRUE(robot.playRoom());
}

TEST_F(RobotTest, RandomTouchesBreakNothing) {
    srand(5);
    for (int round = 0; round < 24; ++round) {
        // Rounds 0 to 14 meet each pairing of type and band once; round 7, for instance, is type
        // 1, band 2, seed 924.
        startBuilding(round * 131 + 7, round % 3, round % 5);
        for (int f = 0; f < 700 && Game::levelOverType < 0; ++f) {
            // Drags are three of the five entries, and up to three events are queued before a
            // frame reads them. Positions run from -40 to 1059 across and from -30 to 789 down, so
            // some fall at negative coordinates.
            const int events[] = {1, 2, 2, 2, 4};
            for (int n = rand() % 4; n > 0; --n)
                Game::_setPointer(rand() % 1100 - 40, rand() % 820 - 30, events[rand() % 5]);
            robot.endFrame(rand() % 4 == 0 ? rand() % 5 : 1); // frames run from none to four steps
        }
    }
    SUCCEED();
}

} // namespace
