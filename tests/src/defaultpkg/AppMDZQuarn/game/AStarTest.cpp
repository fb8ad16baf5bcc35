#include "GameFixture.h"

#include <string>
#include <vector>

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;

class AStarTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        path = new Array<char>(30);
        Game::mc_pathTravelledLastCell[0] = -1;
    }

    // Waypoints as column-row pairs, e.g. "02 32".
    std::string route(int startCol, int startRow, int goalCol, int goalRow, int expectedResult = 1,
                      bool checkTravelled = false) {
        int result = Game::astar_findPath(0, startCol, startRow, goalCol, goalRow, path, checkTravelled);
        EXPECT_EQ(result, expectedResult);
        std::string out;
        for (int i = 0; i <= Game::storedPathLastIndex; ++i) {
            if (!out.empty()) out += ' ';
            out += std::to_string(static_cast<char>(path[i]) >> 4) + std::to_string(path[i] & 15);
        }
        return out;
    }

    void wallBetween(int col, int row, int nextCol, int nextRow) {
        int a = (2 * row + 1) * 13 + 2 * col + 1;
        int b = (2 * nextRow + 1) * 13 + 2 * nextCol + 1;
        Game::mazeData[0][(a + b) / 2] = nextRow == row ? u'|' : u'-';
    }

    ArrayReference<char> path;
};

TEST_F(AStarTest, OpenMazeRoutesFollowTheNeighbourOrderAndTieBreak) {
    setGrid(0, openMaze(0, 0, 5, 4));
    EXPECT_EQ(route(0, 0, 3, 2), "02 32");
    EXPECT_EQ(route(5, 4, 0, 0), "04 00");
    EXPECT_EQ(route(1, 3, 5, 3), "53"); // a straight run holds only the goal
    EXPECT_EQ(route(2, 2, 2, 2), "");   // start on the goal: found, nothing written
    EXPECT_EQ(Game::storedPathLastIndex, -1);
}

TEST_F(AStarTest, WallsAndTheTrailDecideWhatCanBeEntered) {
    setGrid(0, openMaze(0, 0, 5, 4));
    // A wall across the whole maze below row 1, open only at column 5.
    for (int col = 0; col < 5; ++col) wallBetween(col, 1, col, 2);
    // Both ways round tie at the gap; the first parent found stays.
    EXPECT_EQ(route(0, 0, 0, 4), "01 51 54 04");

    Game::mc_pathTravelled[0][0] = 0x51; // the hero has walked the gap
    Game::mc_pathTravelledLastCell[0] = 0;
    EXPECT_EQ(route(0, 0, 0, 4, 0, true), "");
    EXPECT_EQ(route(0, 0, 0, 4, 1, false), "01 51 54 04");

    // A goal sealed off by walls on every side.
    setGrid(0, openMaze(0, 0, 5, 4));
    wallBetween(2, 2, 3, 2);
    wallBetween(3, 2, 4, 2);
    wallBetween(3, 1, 3, 2);
    wallBetween(3, 2, 3, 3);
    EXPECT_EQ(route(0, 0, 3, 2, 0), "");
    EXPECT_EQ(Game::closedLast, 29); // every other cell was closed
}

TEST_F(AStarTest, RouteCostsCountEachTurnAndTheFirstMove) {
    setGrid(0, openMaze(0, 0, 5, 4));
    Game::astar_findPath(0, 0, 0, 5, 0, nullptr, false);
    EXPECT_EQ(Game::nodeG(Game::closedNodeList[Game::closedLast - 1]), 4 * 5 + 1);
    Game::astar_findPath(0, 0, 0, 3, 2, nullptr, false);
    EXPECT_EQ(Game::nodeG(Game::closedNodeList[Game::closedLast - 1]), 4 * 5 + 1 + 1);
}

TEST_F(AStarTest, TheCataloguesFirstMazeLeadsFromStartToExit) {
    Game::mazeString[0] = Game::levels[0];
    Game::rotateMazeData(0);
    Game::parseMazeData(0, 0, false, false, false);
    std::string way =
        route(Game::mazeStartCol[0], Game::mazeStartRow[0], Game::mazeEndCol[0], Game::mazeEndRow[0]);
    ASSERT_FALSE(way.empty());
    EXPECT_EQ(way.substr(way.size() - 2), "02");
}

} // namespace
