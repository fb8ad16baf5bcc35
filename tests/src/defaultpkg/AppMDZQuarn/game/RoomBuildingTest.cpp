/*
 * Builds rooms without running a frame and checks how their mazes lie together. The seeded tests
 * set type, band and seed, run initRoom and read back the chain of mazes, their offsets and their
 * fences. The map tests skip the seed and place mazes one by one with addLevelToRoom, ask
 * isRoomMapValid, and then have the surroundings tiled and compare the codes in roomMap. All of
 * this works on Game's static state, so a new hand-placed room begins by setting roomNumLevels to
 * 0.
 */
#include "GameFixture.h"

#include <cstdlib>
#include <vector>

namespace {

class RoomBuildingTest : public GameFixture {
protected:
    static void build(int seed, int type, int band) {
        Game::building_type = type;
        for (int t = 0; t < 3; ++t) Game::building_difficulty[t] = static_cast<char>(band);
        Game::building_seed = seed;
        Game::wipeState();
        Game::initRoom();
    }

    struct Snapshot {
        std::vector<int> levels, offsets;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot() {
        Snapshot s;
        for (int i = 0; i < Game::roomNumLevels; ++i) {
            s.levels.push_back(Game::roomLevelNumber[i]);
            // Packed as column times 100 plus row, so 8, 2 becomes 802; rows stay far below 100,
            // so two positions never share a number.
            s.offsets.push_back(Game::roomLevelColOffset[i] * 100 + Game::roomLevelRowOffset[i]);
            // One bit each: flipped columns 1, flipped rows 2, reversed path 4, so flipped rows
            // with a reversed path give 6.
            s.offsets.push_back(Game::roomLevelFlipCols[i] | Game::roomLevelFlipRows[i] << 1 |
                                Game::roomLevelReversePath[i] << 2);
        }
        return s;
    }
};

// Seeds in shards, so that the many rooms build side by side.
class EverySeed : public RoomBuildingTest, public testing::WithParamInterface<int> {};

TEST_P(EverySeed, GivesAChainOfAdjoiningMazesInBounds) {
    constexpr int SHARD = 250;
    const int mazesForBand[5] = {2, 3, 4, 6, 6};
    // Any 15 seeds in a row meet each pairing of type and band once: seed 7 is type 1, band 2,
    // built from 7 * 7919 = 55433.
    for (int seed = GetParam() * SHARD; seed < (GetParam() + 1) * SHARD; ++seed) {
        int type = seed % 3;
        int band = (seed / 3) % 5;
        build(seed * 7919, type, band);
        int n = Game::roomNumLevels;
        // A chain may end early where no maze fits on, but never before its second maze.
        ASSERT_GE(n, 2) << "seed " << seed;
        ASSERT_LE(n, mazesForBand[band]);
        if (band == 0) {
            ASSERT_EQ(n, 2);
        }
        for (int i = 0; i < n; ++i) {
            int ox = Game::roomLevelColOffset[i], oy = Game::roomLevelRowOffset[i];
            ASSERT_TRUE(ox >= 2 && ox <= 21 && oy >= 0 && oy <= 17) << "seed " << seed;
            for (int c = 0; c < 6; ++c)
                for (int r = 0; r < 5; ++r) ASSERT_EQ(Game::roomMap[ox + c][oy + r], 1) << "seed " << seed;
            if (i == 0) continue;
            // Starts and exits are local to their mazes, so the offsets are added first. An exit
            // at column 5 of a maze at offset 2 is room column 7; a start at column 0 of one at
            // offset 8 is column 8, so dc is 1. A sum of 1 means the cells share a side, not just
            // a corner.
            int dc = ox + Game::mazeStartCol[i] - (Game::roomLevelColOffset[i - 1] + Game::mazeEndCol[i - 1]);
            int dr = oy + Game::mazeStartRow[i] - (Game::roomLevelRowOffset[i - 1] + Game::mazeEndRow[i - 1]);
            ASSERT_EQ(std::abs(dc) + std::abs(dr), 1) << "seed " << seed << " maze " << i;
        }
        // The first maze never runs straight from start to exit.
        ASSERT_NE(Game::mazeStartCol[0], Game::mazeEndCol[0]);
        ASSERT_NE(Game::mazeStartRow[0], Game::mazeEndRow[0]);
        // The hero waits on the first start; an orange building brings the sidekick.
        ASSERT_EQ(Game::sprite_col[0][0], Game::mazeStartCol[0]);
        ASSERT_EQ(Game::isInUse(0, 1), type == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EverySeed, testing::Range(0, 8));

TEST_F(RoomBuildingTest, TheSameSeedBuildsTheSameRoomAndARetryToo) {
    build(424242, 1, 2);
    Snapshot first = snapshot();
    build(424242, 1, 2);
    EXPECT_EQ(snapshot(), first);

    // Every band-2 level played in earlier buildings: the build refreshes the band.
    for (int i = 0; i < Game::levelCount; ++i) Game::levelPlayed[i] = 77;
    Game::building_seed = 5150;
    Game::wipeState();
    Game::initRoom();
    Snapshot played = snapshot();
    // The hero walks the first two mazes; the retry returns them and rebuilds.
    for (int i = 0; i < 2; ++i) Game::levelPlayed[Game::roomLevelNumber[i]] = Game::building_seed;
    for (int i = 0; i < Game::levelCount; ++i)
        if (Game::levelPlayed[i] == Game::building_seed) Game::levelPlayed[i] = -1;
    // With no wipeState before it, this build starts from levelPlayed as the last one left it,
    // less the seed's own marks, and must still pick the same mazes in the same places.
    Game::initRoom();
    EXPECT_EQ(snapshot(), played);
}

TEST_F(RoomBuildingTest, FencesStayOpenOnlyWhereTheChainCrosses) {
    build(99, 0, 3);
    int n = Game::roomNumLevels;
    ASSERT_GE(n, 2);
    for (int level = 0; level < n; ++level) {
        for (int col = 0; col < 6; ++col) {
            for (int row = 0; row < 5; ++row) {
                for (bool vertical : {false, true}) {
                    // With three mazes, maze 0 may be open only at its exit, maze 1 at its start
                    // and exit, and maze 2 only at its start.
                    bool open = Game::isPathNeeded(level, col, row, vertical);
                    bool isExit = col == Game::mazeEndCol[level] && row == Game::mazeEndRow[level];
                    bool isStart = col == Game::mazeStartCol[level] && row == Game::mazeStartRow[level];
                    if (open) {
                        EXPECT_TRUE((isExit && level < n - 1) || (isStart && level > 0));
                    }
                }
            }
        }
    }
}

// A first maze at the room's corner and a second one placed after it.
class RoomMapTest : public RoomBuildingTest {
protected:
    static void placePair(int col, int row) {
        Game::roomNumLevels = 0;
        Game::addLevelToRoom(0, 0, 0);
        Game::addLevelToRoom(1, col, row);
    }
};

TEST_F(RoomMapTest, PlacementsShiftTheWholeRoomOnBothAxesAndStayInBounds) {
    struct Case {
        int col, row;
        int colDelta, rowDelta;
        bool valid;
    } cases[] = {
        {10, 10, 0, 0, true}, {1, 10, 2, 2, true},   {10, -3, 2, 5, true},
        {21, 17, 0, 0, true}, {22, 10, 0, 0, false}, {10, 18, 0, 0, false},
    };
    // A second maze too far left or up moves both mazes, on both axes: 10, -3 gives shifts of 2
    // and 5, so the second ends at 12, 2 and the first at 4, 7. Too far right or down is refused
    // without a shift, as at column 22 or row 18.
    for (const Case& c : cases) {
        placePair(c.col, c.row);
        EXPECT_EQ(Game::lastColDelta, c.colDelta) << c.col << "," << c.row;
        EXPECT_EQ(Game::lastRowDelta, c.rowDelta) << c.col << "," << c.row;
        EXPECT_EQ(Game::roomLevelColOffset[0], 2 + c.colDelta);
        EXPECT_EQ(Game::roomLevelRowOffset[0], 2 + c.rowDelta);
        EXPECT_EQ(Game::roomLevelColOffset[1], c.col + c.colDelta);
        EXPECT_EQ(Game::roomLevelRowOffset[1], c.row + c.rowDelta);
        EXPECT_EQ(Game::isRoomMapValid(), c.valid) << c.col << "," << c.row;
    }
}

TEST_F(RoomMapTest, GapsBetweenMazesAreRefusedTiledOrFilled) {
    constexpr int FIRST_GAP_COL = 8; // the first maze covers columns 2 to 7
    constexpr int MIDDLE_ROW = 4;
    struct Case {
        int gap;
        bool valid;
        std::vector<int> codes; // of the gap's columns on the mazes' middle row
    } cases[] = {
        {1, false, {}},
        {2, true, {-23, -24}},
        {3, true, {-23, -33, -24}},
        {4, true, {-23, -33, -33, -24}},
        {5, true, {-23, 0, 0, 0, -24}},
    };
    // A gap of 4 puts the second maze at column 12 and checks columns 8 to 11. The end columns get
    // the codes for lying beside a maze; one or two columns between them are filled with -33,
    // while the three inner columns of a gap of 5 stay 0.
    for (const Case& c : cases) {
        placePair(FIRST_GAP_COL + c.gap, 2);
        ASSERT_EQ(Game::isRoomMapValid(), c.valid) << "gap " << c.gap;
        if (!c.valid) continue;
        Game::addSurroundingTilesToRoomMap(true);
        for (int i = 0; i < c.gap; ++i)
            EXPECT_EQ(Game::roomMap[FIRST_GAP_COL + i][MIDDLE_ROW], c.codes[i])
                << "gap " << c.gap << " col " << i;
    }
    // A hole that mazes close in on every side is filled.
    Game::roomNumLevels = 0;
    // The six mazes leave columns 8 to 13, rows 7 to 11 open. The check covers columns 9 to 12,
    // rows 8 to 10, since the outer ring of the hole touches the mazes.
    for (auto [col, row] : {std::pair{2, 2}, {8, 2}, {14, 2}, {2, 7}, {14, 7}, {8, 12}})
        Game::addLevelToRoom(0, col, row);
    ASSERT_TRUE(Game::isRoomMapValid());
    Game::addSurroundingTilesToRoomMap(true);
    for (int col = 9; col <= 12; ++col)
        for (int row = 8; row <= 10; ++row) EXPECT_EQ(Game::roomMap[col][row], -33) << col << "," << row;
}

// Two beds that meet corner to corner across a walk one cell wide: each walk
// cell has one bed alongside and the other's corner beyond, and the kerb runs
// along the bed alongside.
TEST_F(RoomMapTest, BedsMeetingCornerToCornerKeepTheirKerbsAlongTheWalk) {
    constexpr int BELOW_A_BED = -22, ABOVE_A_BED = -21, RIGHT_OF_A_BED = -23, LEFT_OF_A_BED = -24;
    struct Cell {
        int col, row, code;
    };
    struct Case {
        int firstCol, firstRow, secondCol, secondRow;
        Cell cells[2];
    } cases[] = {
        {2, 2, 8, 8, {{7, 7, BELOW_A_BED}, {8, 7, ABOVE_A_BED}}},
        {8, 2, 2, 8, {{7, 7, ABOVE_A_BED}, {8, 7, BELOW_A_BED}}},
        {2, 2, 9, 7, {{8, 6, RIGHT_OF_A_BED}, {8, 7, LEFT_OF_A_BED}}},
        {9, 2, 2, 7, {{8, 6, LEFT_OF_A_BED}, {8, 7, RIGHT_OF_A_BED}}},
    };
    // In the first case the beds cover columns 2 to 7, rows 2 to 6 and columns 8 to 13, rows 8 to
    // 12, so the walk is row 7: cell 7, 7 lies under the first bed and cell 8, 7 over the second.
    // In the last two cases the walk is column 8 instead.
    for (const Case& c : cases) {
        Game::roomNumLevels = 0;
        Game::addLevelToRoom(0, c.firstCol, c.firstRow);
        Game::addLevelToRoom(1, c.secondCol, c.secondRow);
        ASSERT_TRUE(Game::isRoomMapValid());
        Game::addSurroundingTilesToRoomMap(true);
        for (const Cell& cell : c.cells)
            EXPECT_EQ(int(Game::roomMap[cell.col][cell.row]), cell.code)
                << "beds at " << c.firstCol << "," << c.firstRow << " and " << c.secondCol << ","
                << c.secondRow << ", cell " << cell.col << "," << cell.row;
    }
}

} // namespace
