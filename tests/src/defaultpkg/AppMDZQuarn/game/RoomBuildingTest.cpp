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
            s.offsets.push_back(Game::roomLevelColOffset[i] * 100 + Game::roomLevelRowOffset[i]);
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

} // namespace
