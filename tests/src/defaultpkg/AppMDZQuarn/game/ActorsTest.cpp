/*
 * Checks how chasers, the hero, civilians and the sidekick move, look and disappear, by calling
 * the per-tick functions with chosen ticks and clock values. The fixture gives each test an open
 * maze of six by five cells and empty sprite slots; the hero uses slot 0, the sidekick slot 1 and
 * civilians start at 18. Sprite state lives in static arrays indexed by level and slot, so a test
 * that reuses a slot frees it first. Positions and x and y offsets are fixed-point numbers with 12
 * fraction bits, while heights are whole pixels.
 */
#include "GameFixture.h"

#include <string>
#include <vector>

namespace {

// One maze cell: 54 pixels in fixed point, 54 << 12.
constexpr int CELL = 0x36000;

class ActorsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setGrid(0, openMaze(0, 0, 5, 4));
        Game::roomNumLevels = 1;
        Game::currentRoomLevel = 0;
        // Every slot free, as room building leaves them.
        for (int i = 0; i < defaultpkg::quarn::Sprites::ORDER_LENGTH; ++i) Game::sprite_order[i] = -1;
        for (int level = 0; level < 6; ++level)
            for (int slot = 0; slot < defaultpkg::quarn::Sprites::SLOT_COUNT; ++slot)
                Game::sprite_reset(level, slot, true, true);
    }
};

TEST_F(ActorsTest, ChasersKeepTheirKindThroughEmergenceAndSpeedUpBehindTheHero) {
    struct Case {
        int outfit, percent;
    } cases[] = {{144, 5}, {148, 7}, {152, 10}};
    for (const Case& c : cases) {
        int slot = Game::chaser_initialize(0, 2, 2, -1, c.outfit, 0);
        ASSERT_GE(slot, 0);
        // The kind is the distance from the first chaser outfit (0, 4 or 8) and is added to the
        // walking and the emerging outfits alike, so 132 becomes 136 for the second kind.
        int kind = c.outfit - Game::OUTFIT_CHASER;
        // Emerging: the walking outfit while it slides in, then the emerging one, then walking again.
        const int outfits[] = {144, 144, 144, 144, 144, 132, 132, 132, 144, 144};
        const int frames[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
        for (int age = 0; age < 10; ++age) {
            // Preset to 1 so that the zeros expected at the early ages must come from the call.
            Game::sprite_frame[0][slot] = 1;
            Game::checkEntryFrames_ink(0, slot, age);
            EXPECT_EQ(Game::sprite_outfit[0][slot], outfits[age] + kind) << c.outfit << " at " << age;
            EXPECT_EQ(Game::sprite_frame[0][slot], frames[age]) << c.outfit << " at " << age;
        }
        // Facing up at its start, it rises into its cell from below.
        Game::checkEntryFrames_ink(0, slot, 1);
        // One fifth of the way in after one tick, so four fifths of a cell remain.
        EXPECT_EQ(Game::movingSprite_yOffset[0][slot], CELL - CELL / 5);
        // The speed grows with each maze the chaser is behind and stops at three times its base:
        // 5, 10, 15, 15 for the first kind.
        for (int behind = 0; behind < 4; ++behind) {
            Game::currentRoomLevel = behind;
            EXPECT_EQ(Game::chaserPercent(0, slot), c.percent * (behind > 1 ? 3 : behind + 1));
        }
        Game::currentRoomLevel = 0;
        Game::sprite_reset(0, slot, false, false);
    }
}

TEST_F(ActorsTest, TheHeroDropsInByHisFacingAndLandsOnColouredFences) {
    Game::building_type = 1;
    Game::mazeStartCol[0] = 2;
    Game::mazeStartRow[0] = 4;
    // One fence stands in the landing cell and one in the far corner; the landing must colour the
    // first and leave the second.
    int near = Game::staticSprite_initialize(0, -1, 2, 4, Game::OUTFIT_FENCE, 0, 0, 0);
    int far = Game::staticSprite_initialize(0, -1, 5, 0, Game::OUTFIT_FENCE, 0, 0, 0);
    // Facing up he stays hidden until he lands at tick 37.
    Game::mc_initialize(0, 2, 4, true, true);
    ASSERT_EQ(Game::movingSprite_facing[0][0], Game::FACING_UP);
    // Cleared so that finding it set at tick 37 proves the landing raised it.
    Game::showEntrySplash = false;
    for (int tick = 0; tick <= 36; ++tick) {
        Game::checkEntryFrames_glorp(0, 0, tick);
        ASSERT_EQ(Game::sprite_outfit[0][0], Game::HIDDEN) << tick;
    }
    EXPECT_EQ(Game::sprite_outfit[0][near], Game::OUTFIT_FENCE);
    Game::checkEntryFrames_glorp(0, 0, 37);
    EXPECT_EQ(Game::sprite_outfit[0][0], Game::OUTFIT_HERO_ENTERING);
    EXPECT_EQ(Game::movingSprite_yOffset[0][0], CELL * 30 / 100);
    EXPECT_TRUE(Game::showEntrySplash);
    EXPECT_EQ(Game::sprite_outfit[0][near], Game::OUTFIT_FENCE_COLOURED + 1);
    EXPECT_EQ(Game::sprite_outfit[0][far], Game::OUTFIT_FENCE);
    Game::checkEntryFrames_glorp(0, 0, 38);
    EXPECT_EQ(Game::sprite_frame[0][0], 1);

    // Facing right he drops in from the left, from 56 pixels up.
    Game::sprite_reset(0, 0, true, true);
    Game::mc_initialize(0, 0, 2, true, true);
    ASSERT_EQ(Game::movingSprite_facing[0][0], Game::FACING_RIGHT);
    Game::checkEntryFrames_glorp(0, 0, 34);
    // The drop ends at tick 36. Two ticks earlier two thirds of it remain: 73728 of the half cell
    // sideways, and 37 of the 56 pixels in height.
    EXPECT_EQ(Game::movingSprite_xOffset[0][0], -(CELL / 2) * 2 / 3);
    EXPECT_EQ(Game::movingSprite_zCoord[0][0], 2 * 56 / 3);
    const int frames[] = {1, 1, 2};
    for (int tick = 36; tick <= 38; ++tick) {
        Game::checkEntryFrames_glorp(0, 0, tick);
        EXPECT_EQ(Game::movingSprite_zCoord[0][0], 0) << tick;
        EXPECT_EQ(Game::sprite_frame[0][0], frames[tick - 36]) << tick;
    }
}

TEST_F(ActorsTest, FreedCiviliansHopAtTheirOwnSpeed) {
    // The percentages repeat every five slots and agree with 10 + 2 * slot % 5: slot 19 gives 38 %
    // 5 = 3, hence 13.
    const int percents[] = {11, 13, 10, 12, 14, 11, 13, 10, 12, 14, 11, 13, 10, 12, 14, 11};
    for (int slot = 18; slot <= 33; ++slot)
        EXPECT_EQ(defaultpkg::quarn::Civilians::walkingPercent(slot), percents[slot - 18]) << slot;

    int slot = Game::civilian_initialize(0, 3, 3);
    ASSERT_EQ(slot, 18);
    Game::sprite_outfit[0][slot] = Game::OUTFIT_CIVILIAN_FREED;
    Game::sprite_randomId[0][slot] = 98; // no phase shift
    Game::movingSprite_pathEndIndex[0][slot] = -1;
    std::vector<int> heights;
    // At steps of 28 ms the heights follow n * (15 - n): step 3 gives 3 * 12 = 36, and the top of
    // 56 is reached at steps 7 and 8.
    for (int step = 0; step < 15; ++step) {
        setGameClock(28 * step);
        Game::civilian_tick(0, slot);
        heights.push_back(Game::movingSprite_zCoord[0][slot]);
    }
    EXPECT_EQ(heights, (std::vector<int>{0, 14, 26, 36, 44, 50, 54, 56, 56, 54, 50, 44, 36, 26, 14}));

    // Below 28 the frame is 1, from 28 to 43 it is 0. From 44 up the previous height decides: 3
    // while rising, 4 otherwise, and an unchanged height counts as not rising.
    struct Frame {
        int height, previous, frame;
    } frames[] = {{0, 14, 1}, {27, 14, 1}, {28, 14, 0}, {43, 36, 0}, {44, 36, 3}, {44, 50, 4}, {56, 56, 4}};
    for (const Frame& f : frames)
        EXPECT_EQ(Game::hopFrame(f.height, f.previous), f.frame) << f.height << " after " << f.previous;
}

TEST_F(ActorsTest, ACivilianLeavesTheLastMazeFasterSideways) {
    struct Case {
        int facing, goneAfter;
    } cases[] = {
        {Game::FACING_RIGHT, 5}, {Game::FACING_LEFT, 5}, {Game::FACING_UP, 6}, {Game::FACING_DOWN, 6}};
    Game::mazeEndCol[0] = 5;
    Game::mazeEndRow[0] = 4;
    // The centre of the exit cell in fixed point, 27 pixels being half a cell.
    Game::mazeEndX[0] = (5 * 54 + 27) << 12;
    Game::mazeEndY[0] = (4 * 54 + 27) << 12;
    for (const Case& c : cases) {
        int slot = Game::civilian_initialize(0, 5, 4);
        Game::sprite_outfit[0][slot] = Game::OUTFIT_CIVILIAN_FREED;
        Game::movingSprite_facing[0][slot] = static_cast<char>(c.facing);
        Game::gameTick = 100;
        Game::movingSprite_checkExit(0, slot, 5, 4);
        int ticks = 0;
        // The limit of 20 keeps a civilian that never leaves from hanging the test.
        while (Game::isInUse(0, slot) && ticks < 20) {
            Game::civilian_tick(0, slot);
            ++Game::gameTick;
            ++ticks;
        }
        // The first call runs at tick 100 itself, so six calls mean gone five ticks later.
        EXPECT_EQ(ticks - 1, c.goneAfter) << c.facing;
    }
}

// After the restore, maze 1 has an empty path and a trail of one cell, its start, packed as column
// and row: 2 << 4 | 3 = 0x23.
TEST_F(ActorsTest, TheCheckpointStartsTheEnteredMazeAfresh) {
    Game::wipeState();
    Game::currentRoomLevel = 1;
    Game::mazeStartCol[1] = 2;
    Game::mazeStartRow[1] = 3;
    for (int level : {0, 1}) {
        Game::mc_pathTravelledLastCell[level] = 3;
        Game::mc_uncommittedPathEndIndex[level] = 2;
        Game::movingSprite_pathEndIndex[level][0] = 4;
        for (int i = 0; i < 4; ++i) Game::mc_pathTravelled[level][i] = static_cast<char>(0x11 + i);
    }
    Game::mc_delayBeforeAutomaticMove = 1000;
    Game::storeState();
    // Changed after the checkpoint, so reading 3 again proves the value was restored.
    Game::mc_pathTravelledLastCell[0] = 7;
    Game::restoreState();

    EXPECT_EQ(Game::movingSprite_pathEndIndex[1][0], -1);
    EXPECT_EQ(Game::movingSprite_pathCurrentIndex[1][0], 0);
    EXPECT_EQ(Game::mc_uncommittedPathEndIndex[1], -1);
    EXPECT_EQ(Game::mc_pathTravelledLastCell[1], 0);
    EXPECT_EQ(Game::mc_pathTravelled[1][0], 0x23);
    EXPECT_EQ(Game::mc_pathTravelled[1][1], 0);
    EXPECT_EQ(Game::mc_delayBeforeAutomaticMove, 0);
    // The maze behind keeps its trail for the chasers still in it.
    EXPECT_EQ(Game::mc_pathTravelledLastCell[0], 3);
    EXPECT_EQ(Game::mc_pathTravelled[0][3], 0x14);
    EXPECT_EQ(Game::mc_uncommittedPathEndIndex[0], 2);
}

TEST_F(ActorsTest, AChargedChaserIsStruckThenRemoved) {
    Game::building_type = 2;
    Game::wipeState();
    Game::mc_initialize(0, 0, 2, true, true);
    Game::zorbit_initialize(0, 0, 2);
    ASSERT_TRUE(Game::isInUse(0, 1));
    int chaser = Game::chaser_initialize(0, 3, 2, -1, -1, 0);
    Game::zorbit_chargeTarget = chaser;
    Game::zorbit_chargeTargetLevel = 0;
    // The strike comes 1500 ms after this time and the removal 2000 ms after it. Once the chaser
    // is removed its knocked-out flag is gone too, which is why the last step expects both to be
    // false.
    Game::zorbit_chargeTargetTime = 1000;
    struct Step {
        int clock;
        bool struck, present;
    } steps[] = {{2499, false, true}, {2500, true, true}, {2999, true, true}, {3000, false, false}};
    for (const Step& s : steps) {
        setGameClock(s.clock);
        Game::zorbit_tick(0);
        EXPECT_EQ(Game::isInUse(0, chaser), s.present) << s.clock;
        EXPECT_EQ(Game::hasFlag(0, chaser, Game::FLAG_KNOCKED_OUT), s.struck) << s.clock;
    }
    EXPECT_EQ(Game::zorbit_chargeTarget, -1);
    EXPECT_EQ(Game::zorbit_chargeTargetLevel, -1);
}

TEST_F(ActorsTest, TheSidekickAimsFromAPointAboveItsHead) {
    Game::building_type = 2;
    Game::mc_initialize(0, 0, 2, true, true);
    Game::zorbit_initialize(0, 0, 2);
    int chaser = Game::chaser_initialize(0, 3, 2, -1, -1, 0);
    const int x = 100 << 12, y = 300 << 12;
    Game::sprite_x[0][1] = x;
    Game::sprite_y[0][1] = y;
    // Directions count in sixteenths of a turn, clockwise from above, and are taken from a point
    // 82 pixels above the sidekick's position. A target at that height is to the right (4) or left
    // (12), one at the sidekick's own position is below (8), and one 200 pixels up gives 15. A
    // target exactly on the point gives 4.
    struct Case {
        int dx, dy, facing; // the target's offset from the sidekick, in pixels
    } cases[] = {{0, -82, 4}, {100, -82, 4}, {0, 0, 8}, {0, -200, 15}, {-100, -82, 12}};
    for (const Case& c : cases) {
        Game::sprite_x[0][chaser] = x + (c.dx << 12);
        Game::sprite_y[0][chaser] = y + (c.dy << 12);
        // Cleared each time, so that the comparison sees a single wanted-facing bit and none from
        // the previous case.
        Game::sprite_flags[0][1] = 0;
        Game::zorbit_turnToSprite(1, 0, chaser, 0);
        EXPECT_EQ(Game::sprite_flags[0][1], Game::FLAG_WANTED_FACING << c.facing) << c.dx << "," << c.dy;
    }
}

} // namespace
