#include "GameFixture.h"

#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// Two open mazes side by side: the hero stands in the first, whose exit on
// the right-hand side leads straight into the start of the second.
class PathDrawingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setGrid(0, openMaze(1, 2, 5, 2));
        setGrid(1, openMaze(0, 2, 5, 4));
        Game::roomNumLevels = 2;
        Game::currentRoomLevel = 0;
        const Cell starts[] = {{1, 2}, {0, 2}}, exits[] = {{5, 2}, {5, 4}};
        for (int level = 0; level < 2; ++level) {
            Game::mazeStartCol[level] = starts[level].first;
            Game::mazeStartRow[level] = starts[level].second;
            Game::mazeEndCol[level] = exits[level].first;
            Game::mazeEndRow[level] = exits[level].second;
            Game::roomLevelColOffset[level] = 2 + 6 * level;
            Game::roomLevelRowOffset[level] = 2;
            Game::mc_uncommittedPathEndIndex[level] = -1;
            Game::mc_pathTravelledLastCell[level] = -1;
            Game::movingSprite_pathCurrentIndex[level][0] = 0;
            Game::movingSprite_pathEndIndex[level][0] = -1;
        }
        Game::sprite_col[0][0] = 1;
        Game::sprite_row[0][0] = 2;
    }

    static Cell lastPosition(int level) {
        auto [col, row] = Game::mc_getLastPosition(level, 0);
        return {col, row};
    }
    static std::vector<Cell> drawn(int level) {
        std::vector<Cell> cells;
        for (int i = 0; i <= Game::mc_uncommittedPathEndIndex[level]; ++i)
            cells.emplace_back(Game::pathCol(Game::mc_uncommittedPath[level][i]),
                               Game::pathRow(Game::mc_uncommittedPath[level][i]));
        return cells;
    }
};

// Drawing goes on from the last drawn cell, else from the end of the path
// the hero walks, else from the hero himself; in the maze ahead it starts
// from just outside, where the exit before it lies.
TEST_F(PathDrawingTest, DrawingGoesOnFromTheLastCellDrawnOrWalkedOrFromTheHero) {
    EXPECT_EQ(lastPosition(0), Cell(1, 2));
    Game::mc_addToUncommittedPath(0, 3, 2);
    EXPECT_EQ(drawn(0), (std::vector<Cell>{{2, 2}, {3, 2}}));
    EXPECT_EQ(lastPosition(0), Cell(3, 2));

    Game::mc_moveUncommitedPathToCommitedPath(0);
    EXPECT_EQ(lastPosition(0), Cell(3, 2));
    Game::mc_addToUncommittedPath(0, 3, 4);
    EXPECT_EQ(drawn(0), (std::vector<Cell>{{3, 3}, {3, 4}}));

    EXPECT_EQ(lastPosition(1), Cell(0, 2));
    Game::mc_addToUncommittedPath(1, 2, 2);
    EXPECT_EQ(drawn(1), (std::vector<Cell>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(lastPosition(1), Cell(2, 2));
}

} // namespace
