/*
 * Pins numbers the screens are laid out by: the maze area, the iris outline and the digits of the
 * rank counter.
 */
#include "../game/GameFixture.h"

namespace {

class LayoutTest : public GameFixture {};

TEST_F(LayoutTest, TheMazeAreaSitsCentredAndLow) {
    EXPECT_EQ(Game::MAZE_BG_X_OFFSET, 350);
    EXPECT_EQ(Game::MAZE_BG_Y_OFFSET, 348);
    // 324 and 270 px times 4096, for six by five cells of 54 px; (1024 - 324) / 2 gives the 350
    // above.
    EXPECT_EQ(Game::M_GRID_WIDTH, 0x144000);
    EXPECT_EQ(Game::M_GRID_HEIGHT, 0x10E000);
    EXPECT_EQ(Game::MAZE_GRID_COLS * Game::MAZE_GRID_ROWS, 143);
}

// The points stand 256 apart round a square of 2048, and 512 angle units make a turn, so the angle
// restarts at the middle of the right side.
TEST_F(LayoutTest, TheIrisOutlineRunsClockwiseWithItsAngles) {
    struct Point {
        int k, x, y, angle;
    } points[] = {{0, 0, 0, 320},       {1, 256, 0, 331},    {4, 1024, 0, 383},
                  {9, 2048, 256, 459},  {12, 2048, 1024, 0}, {20, 1024, 2048, 129},
                  {23, 256, 2048, 181}, {28, 0, 1024, 257},  {31, 0, 256, 308}};
    for (const Point& p : points) {
        EXPECT_EQ(Game::iris_endX[p.k], p.x) << p.k;
        EXPECT_EQ(Game::iris_endY[p.k], p.y) << p.k;
        EXPECT_EQ(Game::iris_angle[p.k], p.angle) << p.k;
    }
}

TEST_F(LayoutTest, TheRankCounterKeepsFourDigits) {
    Game::updateRankCounter(12345);
    std::string digits;
    for (int i = 0; i < 4; ++i) digits += static_cast<char>(Game::rankCounter[i]);
    EXPECT_EQ(digits, "2345");
    // A shorter number must overwrite the old digits with zeros.
    Game::updateRankCounter(7);
    digits.clear();
    for (int i = 0; i < 4; ++i) digits += static_cast<char>(Game::rankCounter[i]);
    EXPECT_EQ(digits, "0007");
    EXPECT_EQ(Game::rankCounterValue, 7);
}

} // namespace
