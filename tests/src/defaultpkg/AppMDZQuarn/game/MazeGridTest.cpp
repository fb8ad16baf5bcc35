/*
 * Follows the first catalogue maze from its stored text to the playing grid. rotateMazeData()
 * turns the text, then parseMazeData() applies the flips and the reversal, replaces the token
 * digits by '@' and fills in start, exit, token count, par time and difficulty. The tests compare
 * the result with literal mazes of 13 columns by 11 rows, 143 characters in one string.
 */
#include "GameFixture.h"

namespace {

// The catalogue's first maze as registered, and what it becomes.
const char* LANDSCAPE = "+-----------+"
                        "|. . . . . .|"
                        "| +     +-+ |"
                        "|.|. . . .|0|"
                        "| +-+  -  | |"
                        "|E .|.|W|.|S|"
                        "+-+ |  -  | |"
                        "|. .|. . .|.|"
                        "|   + +   + |"
                        "|. 2 .|1 . .|"
                        "+-----+-----+";

const char* FLIPPED_AND_REVERSED = "+-----------+"
                                   "|. . . . . .|"
                                   "| +-+     + |"
                                   "|@|. . . .|.|"
                                   "| |  -  +-+ |"
                                   "|E|.|W|.|. S|"
                                   "| |  -  | +-+"
                                   "|.|. . .|. .|"
                                   "| +   + +   |"
                                   "|. . @|. @ .|"
                                   "+-----+-----+";

class MazeGridTest : public GameFixture {
protected:
    // Parsing relies on the turned text, so the rotation has to come first; the level picks the
    // slot that receives the maze.
    void loadFirstMaze(int level) {
        Game::mazeString[level] = Game::levels[0];
        Game::rotateMazeData(level);
    }
    static std::string text(int level) {
        std::string out;
        for (int i = 0; i < Game::mazeString[level]->length(); ++i)
            out += static_cast<char>(Game::mazeString[level]->charAt(i));
        return out;
    }
};

TEST_F(MazeGridTest, TheFirstMazeTurnsAQuarterTurnAndParses) {
    Game::building_type = 1;
    loadFirstMaze(0);
    EXPECT_EQ(text(0), LANDSCAPE);

    Game::parseMazeData(0, 0, false, false, false);
    std::string expected = LANDSCAPE;
    for (char& c : expected)
        if (c >= '0' && c <= '9') c = '@';
    EXPECT_EQ(grid(0), expected);
    EXPECT_EQ(Game::tokenCount[0], 3);
    // Column and row are packed into one number, so 2 means column 0, row 2. Cell (c, r) lies at
    // grid place (2r + 1) * 13 + 2c + 1, which gives 66 for the exit and 76 for the start.
    EXPECT_EQ(Game::mazeEndCol[0] * 10 + Game::mazeEndRow[0], 2);
    EXPECT_EQ(Game::mazeStartCol[0] * 10 + Game::mazeStartRow[0], 52);
    EXPECT_EQ(grid(0)[66], 'E');
    EXPECT_EQ(grid(0)[76], 'S');
    // The centre of column 5 in 54-pixel cells, 297 pixels, with 12 fractional bits.
    EXPECT_EQ(Game::mazeStartX[0], (5 * 54 + 27) << 12);
    EXPECT_EQ(Game::mazeTime[0], Game::levelProperties[0] >> 16);
    EXPECT_EQ(Game::mazeDifficulty[0], Game::levelProperties[0] & 0xFFFF);
}

TEST_F(MazeGridTest, FlipsMirrorWallsAndReversalSwapsStartAndExit) {
    loadFirstMaze(1);
    Game::parseMazeData(1, 0, true, false, true);
    EXPECT_EQ(grid(1), FLIPPED_AND_REVERSED);
    // The column flip moves the start from column 5 to 0 and the exit from 0 to 5; the reversal
    // then swaps the two, so both end up where they were in the unflipped maze.
    EXPECT_EQ(Game::mazeStartCol[1] * 10 + Game::mazeStartRow[1], 52);
    EXPECT_EQ(Game::mazeEndCol[1] * 10 + Game::mazeEndRow[1], 2);

    // Both flips together are half a turn; walls keep their characters.
    loadFirstMaze(2);
    Game::parseMazeData(2, 0, true, true, false);
    std::string plain = LANDSCAPE;
    for (int i = 0; i < 143; ++i) {
        // Half a turn sends place i to 142 - i; the exit at 66 lands on 76.
        char expected = plain[142 - i];
        if (expected >= '0' && expected <= '9') expected = '@';
        ASSERT_EQ(grid(2)[i], expected) << "place " << i;
    }
}

TEST_F(MazeGridTest, GreenBuildingsHaveNoParTimes) {
    Game::building_type = 0;
    loadFirstMaze(0);
    Game::parseMazeData(0, 0, false, true, false);
    EXPECT_EQ(Game::mazeTime[0], -1);
    EXPECT_EQ(Game::mazeDifficulty[0], Game::levelProperties[0] & 0xFFFF);
    // The row flip alone maps grid row y to row 10 - y.
    for (int i = 0; i < 143; ++i) {
        // Place 14, row 1 and column 1, is thus compared with place 118, row 9 and column 1.
        char expected = LANDSCAPE[(10 - i / 13) * 13 + i % 13];
        if (expected >= '0' && expected <= '9') expected = '@';
        ASSERT_EQ(grid(0)[i], expected);
    }
}

} // namespace
