/*
 * Checks how sprites aim, walk, hop, animate and turn. The set-up gives level 0 an open maze and
 * registers one sprite slot; a test then writes that sprite's position, angle, speed or tick
 * directly into the game's statics and makes a single call, so the outcome follows from those
 * values. Positions are pixels with 12 fractional bits, and a full turn is about 512 angle units.
 */
#include "GameFixture.h"

#include "defaultpkg/Outfit.h"

namespace {

// One cell of 54 pixels in fixed point: 54 * 4096 = 221184.
constexpr int CELL = 0x36000;

int centre(int cell) {
    return (cell * 54 + 27) << 12;
}

class MovementTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setGrid(0, openMaze(0, 0, 5, 4));
        Game::roomNumLevels = 1;
        Game::registerSlot(0, SLOT);
    }
    static void place(int x, int y) { Game::sprite_setPosition(0, SLOT, x, y); }
    static constexpr int SLOT = 20;
};

TEST_F(MovementTest, AnglesFollowTheArctangentFormula) {
    // Y grows downward, so {0, 9} points down. The formula is slightly off the exact quarters,
    // giving 129, 257 and 383 rather than 128, 256 and 384, and a zero vector yields 0.
    struct Case {
        int dx, dy, angle;
    } cases[] = {
        {5, 0, 0}, {7, 7, 64}, {0, 9, 129}, {0, -9, 383}, {-3, 0, 257}, {-4, -4, 320}, {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Game::angleTowards(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;

    // A target in the sprite's own cell is aimed at by the formula, from the position.
    place(centre(2), centre(2) - 0x1000);
    Game::movingSprite_changeDirectionTo(0, SLOT, 2, 2, 10);
    EXPECT_EQ(Game::movingSprite_angle[0][SLOT], 129);
    place(centre(2), centre(2));
    Game::movingSprite_changeDirectionTo(0, SLOT, 2, 2, 10);
    EXPECT_EQ(Game::movingSprite_angle[0][SLOT], 0);
    // Two cells straight down gives the exact 128, unlike the 129 that the formula gives within a
    // cell. The last argument is a speed in percent of a cell: 221184 * 10 / 100 = 22118.
    Game::movingSprite_changeDirectionTo(0, SLOT, 2, 4, 10);
    EXPECT_EQ(Game::movingSprite_angle[0][SLOT], 128);
    EXPECT_EQ(Game::movingSprite_speedTarget[0][SLOT], CELL * 10 / 100);
}

TEST_F(MovementTest, AWalkerArrivesWithinFortyPercentOfACell) {
    const int reach = CELL * 40 / 100;
    ASSERT_EQ(reach, 88473);
    Game::movingSprite_pathEndIndex[0][SLOT] = -1; // nothing more to walk
    // The limit itself counts as arrived, one unit more does not. A step of 1000 would close that
    // one unit, so the result also shows that the distance is judged before the sprite moves.
    for (int gap : {reach + 1, reach}) {
        place(centre(1), centre(1));
        Game::movingSprite_changeDirectionTo(0, SLOT, 1, 1, 10);
        Game::movingSprite_targetX[0][SLOT] = centre(1) + gap;
        Game::movingSprite_angle[0][SLOT] = 0;
        Game::movingSprite_speed[0][SLOT] = 1000;
        Game::movingSprite_pathCurrentIndex[0][SLOT] = 0;
        Game::movingSprite_moving(0, SLOT, 10);
        bool arrived = Game::movingSprite_pathCurrentIndex[0][SLOT] == 1;
        EXPECT_EQ(arrived, gap == reach) << gap;
    }
}

TEST_F(MovementTest, StepsStayInsideTheMazeAndDrawTowardTheLaneCentre) {
    // Leaving by one pixel stops the sprite; ending exactly on the far edge is allowed.
    place(0x1000 / 2, centre(2));
    Game::movingSprite_angle[0][SLOT] = 256;
    Game::movingSprite_speed[0][SLOT] = 0x1000;
    Game::movingSprite_speedTarget[0][SLOT] = 0x1000;
    Game::movingSprite_move(0, SLOT);
    EXPECT_EQ(Game::sprite_x[0][SLOT], 0x1000 / 2);
    EXPECT_EQ(Game::movingSprite_speed[0][SLOT], 0);
    EXPECT_EQ(Game::movingSprite_speedTarget[0][SLOT], 0);

    // Two pixels inside the edge with a speed of two pixels ends at exactly 324 pixels, six cells
    // of 54.
    place(Game::M_GRID_WIDTH - 0x2000, centre(2) + 1000);
    Game::movingSprite_angle[0][SLOT] = 0;
    Game::movingSprite_speed[0][SLOT] = 0x2000;
    Game::movingSprite_move(0, SLOT);
    EXPECT_EQ(Game::sprite_x[0][SLOT], 324 << 12);
    EXPECT_EQ(Game::sprite_y[0][SLOT], centre(2) + 700); // 70 % of the offset left
    EXPECT_EQ(Game::movingSprite_facing[0][SLOT], Game::FACING_RIGHT);
}

TEST_F(MovementTest, APushedSpriteHopsForTenTicks) {
    Game::sprite_setFlag(0, SLOT, Game::FLAG_PUSHED, true, false);
    Game::sprite_lastPushTick[0][SLOT] = 100;
    Game::gameTick = 105;
    // The hop peaks halfway, 5 ticks after the push, and is back at 0 after 10. The flag outlasts
    // it by a tick, since this height query itself clears it once more than 10 ticks have passed.
    EXPECT_EQ(Game::movingSprite_getHeightAdditionForPushed(0, SLOT, 40), 40);
    Game::gameTick = 110;
    EXPECT_EQ(Game::movingSprite_getHeightAdditionForPushed(0, SLOT, 40), 0);
    EXPECT_TRUE(Game::hasFlag(0, SLOT, Game::FLAG_PUSHED));
    Game::gameTick = 111;
    Game::movingSprite_getHeightAdditionForPushed(0, SLOT, 40);
    EXPECT_FALSE(Game::hasFlag(0, SLOT, Game::FLAG_PUSHED));
}

TEST_F(MovementTest, RandomAnimationStepsOnEvenTicksAndWraps) {
    using com::tallowmere::memory::Array;
    using com::tallowmere::memory::Reference;
    Game::_outfits = new Array<Reference<defaultpkg::Outfit>>(230);
    Game::_outfits[125] =
        new defaultpkg::Outfit(54, 54, 0, 0, 0, new Array<Reference<defaultpkg::OutfitFrame>>(3));
    Game::sprite_outfit[0][SLOT] = 125;
    ASSERT_EQ(Game::outfitFrameCount(125), 3);
    std::string frames;
    for (int tick = 0; tick < 8; ++tick) {
        Game::gameTick = tick;
        // With 256 passed, the frame steps at ticks 0, 2, 4 and 6: from 0 to 1, to 2, back to 0
        // after the third frame, and to 1.
        Game::sprite_tickAnimation(0, SLOT, 256);
        frames += static_cast<char>('0' + Game::sprite_frame[0][SLOT]);
    }
    EXPECT_EQ(frames, "11220011");
}

TEST_F(MovementTest, AChaserEnteringACellBumpsTheHeroBeforeACaptive) {
    Game::registerSlot(0, 0);
    Game::sprite_setPosition(0, 0, centre(3), centre(1));
    Game::sprite_outfit[0][SLOT] = Game::OUTFIT_CIVILIAN_CAPTIVE;
    place(centre(3), centre(1));
    // The chaser is placed last because entering the cell is what triggers the bump; hero and
    // captive must already be there.
    Game::registerSlot(0, 5);
    Game::sprite_setPosition(0, 5, centre(3), centre(1));
    EXPECT_TRUE(Game::hasFlag(0, 0, Game::FLAG_PUSHED));
    EXPECT_FALSE(Game::hasFlag(0, SLOT, Game::FLAG_PUSHED));
}

TEST_F(MovementTest, SlotsDecodeTheirCellByTruncation) {
    // One pixel left of the maze still gives column 0, as division truncates toward zero; a
    // rounding down would give -1.
    place(-0x1000, centre(1));
    EXPECT_EQ(Game::sprite_col[0][SLOT], 0);
    EXPECT_EQ(Game::sprite_get(0, 5, -1, -1, -1, -1, -1, -1), -1);
    // Stamping a bit that is already set keeps the change tick; clearing it stamps.
    Game::gameTick = 7;
    Game::sprite_setFlag(0, SLOT, Game::FLAG_CONFUSED, true, true);
    Game::gameTick = 9;
    Game::sprite_setFlag(0, SLOT, Game::FLAG_CONFUSED, true, true);
    EXPECT_EQ(Game::sprite_flagChangeTick[0][SLOT], 7);
    Game::sprite_setFlag(0, SLOT, Game::FLAG_CONFUSED, false, true);
    EXPECT_EQ(Game::sprite_flagChangeTick[0][SLOT], 9);
}

TEST_F(MovementTest, TheSidekickTurnsTheShorterWayASixteenthAtATime) {
    // Facings count sixteenths of a turn and wrap at 16. From 0 to 9 is seven steps down against
    // nine up, so 15 comes next; 15 to 1 goes up through 0. At exactly half a turn the direction
    // follows the sign of the difference: 0 to 8 goes up, 8 to 0 goes down.
    struct Case {
        int facing, wanted, next;
    } cases[] = {{0, 8, 1}, {8, 0, 7}, {0, 9, 15}, {15, 1, 0}, {0, 1, 1}};
    Game::building_type = 2;
    for (const Case& c : cases) {
        // The wanted facing is stored as one flag bit, shifted by its number, not as a value.
        Game::sprite_flags[0][1] = Game::FLAG_WANTED_FACING << c.wanted;
        Game::sprite_flagChangeTick[0][1] = 0;
        Game::movingSprite_facing[0][1] = static_cast<char>(c.facing);
        Game::zorbit_chargeTarget = -1;
        Game::zorbit_lastChargeTick = 0;
        Game::gameTick = 50; // within the calm after a charge: no new aim
        Game::zorbit_setFacing(0, 1, 0);
        EXPECT_EQ(Game::movingSprite_facing[0][1], c.next) << c.facing << " to " << c.wanted;
    }
}

} // namespace
