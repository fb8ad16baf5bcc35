#pragma once

// A maze text as the catalogue stores it: 13 rows of 11 characters standing
// upright, 5 columns by 6 rows of cells with wall places and posts between.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace mazes {

constexpr int TEXT_COLUMNS = 11;
constexpr int TEXT_ROWS = 13;
constexpr int TEXT_LENGTH = TEXT_COLUMNS * TEXT_ROWS;
constexpr int CELL_COLUMNS = 5;
constexpr int CELL_ROWS = 6;
constexpr int CELL_COUNT = CELL_COLUMNS * CELL_ROWS;
constexpr int MIN_CIVILIANS = 2;
constexpr int MAX_CIVILIANS = 10;
// The level objects of a maze share 64 static sprite slots; the catalogue
// keeps a margin below that.
constexpr int MAX_STATIC_SPRITES = 59;

using CellSet = uint32_t;

enum Direction { LEFT, RIGHT, UP, DOWN };
constexpr std::array<Direction, 4> DIRECTIONS = {LEFT, RIGHT, UP, DOWN};

inline int cellId(int column, int row) {
    return row * CELL_COLUMNS + column;
}
inline int cellColumn(int cell) {
    return cell % CELL_COLUMNS;
}
inline int cellRow(int cell) {
    return cell / CELL_COLUMNS;
}
inline int textIndex(int x, int y) {
    return y * TEXT_COLUMNS + x;
}
inline int textIndexOfCell(int cell) {
    return textIndex(2 * cellColumn(cell) + 1, 2 * cellRow(cell) + 1);
}
// Cells stand at odd columns and rows of the text, posts at even ones, wall
// places between them.
inline bool isCellPlace(int x, int y) {
    return x % 2 == 1 && y % 2 == 1;
}
inline bool isPostPlace(int x, int y) {
    return x % 2 == 0 && y % 2 == 0;
}
inline bool isVerticalWallPlace(int x, int y) {
    return x % 2 == 0 && y % 2 == 1;
}
inline bool onLeftOrRightEdge(int x) {
    return x == 0 || x == TEXT_COLUMNS - 1;
}
inline bool onTopOrBottomEdge(int y) {
    return y == 0 || y == TEXT_ROWS - 1;
}
inline bool onOuterRing(int cell) {
    int c = cellColumn(cell), r = cellRow(cell);
    return c == 0 || r == 0 || c == CELL_COLUMNS - 1 || r == CELL_ROWS - 1;
}
inline bool isCorner(int cell) {
    int c = cellColumn(cell), r = cellRow(cell);
    return (c == 0 || c == CELL_COLUMNS - 1) && (r == 0 || r == CELL_ROWS - 1);
}
// Steps between two cells with every wall open.
inline int cellDistance(int a, int b) {
    return std::abs(cellColumn(a) - cellColumn(b)) + std::abs(cellRow(a) - cellRow(b));
}
// The neighbouring cell in a direction, or -1 beyond the outer wall.
int neighbour(int cell, Direction direction);
// Text index of the wall place on that side of a cell.
int wallPlace(int cell, Direction direction);

inline bool isCivilianChar(char c) {
    return (c >= '0' && c <= '9') || c == '@';
}
inline bool isBlockedChar(char c) {
    return c == 'V' || c == 'W';
}
inline bool isClosedWallChar(char c) {
    return c == '-' || c == '|' || c == '+';
}

// The walled text closes the four sides of every blocked cell, as the game
// sees it after registration.
std::string walledText(const std::string& text);

// What the hero can walk: the walled text read as a graph of cells.
struct MazeGraph {
    std::array<CellSet, CELL_COUNT> links{};
    CellSet blocked = 0;
    CellSet civilians = 0;
    int start = -1;
    int exit = -1;
    int civilianCount = 0;

    static MazeGraph of(const std::string& text);
    CellSet reachableFrom(int cell, CellSet avoid) const;
};

// Sprites the game builds for a maze before tidying them: one fence piece
// per closed inner wall, the posts at their ends, one decoration per block.
int staticSpriteCount(const std::string& text);

// A closed wall at a place of the text; beyond the text there is none.
bool wallClosedAt(const std::string& text, int x, int y);
// The post at (x, y) written after the fence convention: blank where no arm
// is closed, a straight run where only the two arms of one line are, a joint
// elsewhere.
char conventionalPost(const std::string& text, int x, int y);

// Every post written after the fence convention.
void writePosts(std::string& text);

// Reasons a text breaks the format, empty when it keeps every rule.
std::vector<std::string> ruleBreaches(const std::string& text);

// The text mirrored across its columns, its rows or both.
std::string mirrored(const std::string& text, bool columns, bool rows);
// Key equal for two texts that match when mirrored with start and exit
// exchanged, posts disregarded.
std::string mirrorKey(const std::string& text);

std::vector<std::string> textRows(const std::string& text);

} // namespace mazes
