#pragma once

// What the catalogue as a whole must hold: band sizes, the civilian and block
// counts per maze, the levels whose index, difficulty or par time is fixed,
// and the three mazes that came with the game.

#include "MazeDesigner.h"

#include <array>
#include <string>
#include <vector>

namespace mazes {

constexpr int CATALOGUE_SIZE = 503;
constexpr int BAND_COUNT = 5;
constexpr int HIGHEST_DIFFICULTY = 1000;

struct Band {
    int lowestDifficulty, highestDifficulty;
    int levels;
    double meanCivilians;
    int medianCivilians, fewestCivilians;
    int textsWithBlocks;
    int endsAcross;
    int shortestParMs, meanParMs, longestParMs;
};

constexpr std::array<Band, BAND_COUNT> BANDS = {{
    {0, 300, 150, 4.9, 5, 2, 33, 66, 6840, 12249, 14920},
    {301, 500, 100, 5.5, 5, 2, 15, 42, 10369, 15878, 19591},
    {501, 700, 100, 5.8, 6, 3, 16, 38, 11161, 16531, 23536},
    {701, 900, 100, 7.2, 8, 3, 16, 56, 11250, 18857, 27778},
    {901, 1000, 53, 8.3, 9, 3, 10, 36, 13845, 24746, 30000},
}};

// Mazes per civilian count, 2 to 10.
constexpr std::array<int, 11> MAZES_WITH_CIVILIANS = {0, 0, 2, 58, 85, 87, 72, 57, 68, 43, 31};
// Mazes per count of blocked cells, 0 to 8.
constexpr std::array<int, 9> MAZES_WITH_BLOCKS = {413, 37, 36, 6, 6, 1, 3, 0, 1};
constexpr int MAZES_WITH_OPEN_BLOCK_WALLS = 21;
constexpr int MAZES_WITH_POCKETS = 91;
// Of the mazes whose start and exit are not across, these share a column
// and the rest a row.
constexpr int SHARED_COLUMN_ENDS = 145;
// In the hardest band a maze keeps only a handful of full rescues among many tempting routes.
constexpr int HARDEST_BAND_RESCUES = 4;
// Par times at the top: a few levels get the whole half minute.
constexpr int LONGEST_PAR_MS = 30000;
constexpr int NEXT_LONGEST_PAR_MS = 29264;

inline int difficultyOfRank(int rank) {
    return std::min(2 * rank, HIGHEST_DIFFICULTY);
}
inline int bandOfDifficulty(int difficulty) {
    for (int b = 0; b < BAND_COUNT; ++b)
        if (difficulty <= BANDS[b].highestDifficulty) return b;
    return BAND_COUNT - 1;
}

struct GivenMaze {
    int index;
    const char* name;
    const char* label; // empty: made from the name
    int difficulty, parMs;
    const char* text;
};

constexpr std::array<GivenMaze, 3> GIVEN_MAZES = {{
    {0, "The First Glasshouse", "MAZE_EXAMPLE_0", 186, 12887,
     "+---+-----+|. .|E . .||   + +-+ ||2 . .|. .|| +---+   ||. . . . .|+-+       ||1 . W . .||       + ||. "
     ". . "
     ".|.|| +-----+ ||. . S 0 .|+---------+"},
    {2, "Four Stone Jars", "", 502, 13772,
     "+---------+|. . 0 . S|| +-+ +-+ +|.|V|.|W|.|| +-+ +-+ ||1 . 3 . 4|| +-+ +-+ ||.|W|.|V|.|| +-+ +-+ ||. "
     ". 2 "
     ". .|+-------+ ||E . . . .|+---------+"},
    {204, "The Murk King's Orangery", "", 1000, 30000,
     "+---------+|. . S . .|| +   +-+ ||8|7 6 .|0|| + +   + ||. .|. . .|| +-+     ||. . 5 . 1||   +-+   ||. "
     ". "
     ".|2 .|| +-+ +   ||9 E 4 . 3|+---------+"},
}};

// Levels whose hardness rank is fixed; a par time of 0 is left to the plan.
struct FixedRow {
    int index;
    int rank;
    int parMs;
};

constexpr FixedRow FIXED_ROWS[] = {
    {259, 1, 6840},    {351, 2, 8198},    {14, 3, 7822},     {502, 4, 8531},    {457, 150, 0},
    {214, 151, 0},     {238, 250, 0},     {1, 339, 19944},   {231, 350, 0},     {387, 351, 0},
    {152, 450, 0},     {96, 451, 0},      {205, 461, 30000}, {201, 474, 30000}, {222, 490, 30000},
    {434, 496, 30000}, {153, 498, 30000}, {63, 500, 30000},  {145, 501, 19471}, {198, 502, 26598},
};
// The reference maze of the hardest rank takes the last of the four shared top places.
constexpr int TOP_RANK = CATALOGUE_SIZE;

// Where the few quirky mazes stand in the catalogue.
struct QuirkRow {
    int index;
    Quirk quirk;
};

constexpr QuirkRow QUIRK_ROWS[] = {
    {7, Quirk::LONE_DASH_POST},   {23, Quirk::UNNUMBERED_CIVILIAN}, {76, Quirk::BLANK_POCKET},
    {130, Quirk::BLANK_POCKET},   {191, Quirk::SHARED_NUMBER},      {219, Quirk::SHARED_NUMBER},
    {479, Quirk::SHARED_NUMBER},  {493, Quirk::SHARED_NUMBER},      {252, Quirk::HIDDEN_WALL},
    {305, Quirk::DOTTED_GAP_LOW}, {341, Quirk::DOTTED_GAP_HIGH},
};

} // namespace mazes
