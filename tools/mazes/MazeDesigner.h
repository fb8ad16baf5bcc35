#pragma once

// Designs one maze to order: walls laid as motifs (long walls, elbows, rooms,
// combs, closets), sometimes mirrored, then a start and an exit, then a route
// and the civilians along it, moved about until the maze is as hard as asked.

#include "RouteSolver.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace mazes {

enum class EndsPlacement { ACROSS, SAME_COLUMN, SAME_ROW };

// Small departures from the plain format that a few catalogue mazes carry.
enum class Quirk {
    NONE,
    UNNUMBERED_CIVILIAN, // an "@" at cell (3, 4) beside the numbered ones
    SHARED_NUMBER,       // two civilians share one number
    BLANK_POCKET,        // cells (1, 4) and (2, 4) walled off together, written blank
    HIDDEN_WALL,         // a "+" closes the wall below cell (3, 0) without a fence
    DOTTED_GAP_LOW,      // a "." opens the wall below cell (4, 3)
    DOTTED_GAP_HIGH,     // a "." opens the wall below cell (4, 1)
    LONE_DASH_POST,      // a "-" post at row 8, column 4 whose right wall only the block beside it closes
};

struct MazeOrder {
    uint64_t seed = 0;
    int civilians = 5;
    int blocked = 0;
    bool openBlockWalls = false; // leave the walls of blocks to registration
    bool pocket = false;
    EndsPlacement ends = EndsPlacement::ACROSS;
    Quirk quirk = Quirk::NONE;
    double lowestHardness = 0;
    double highestHardness = 100;
    double targetHardness = 10;
    int mostRescues = 1 << 30;
};

struct DesignedMaze {
    std::string text;
    RouteCount routes;
    double hardness = 0;
};

std::optional<DesignedMaze> designMaze(const MazeOrder& order);

// Numbers the digit civilians of a text in the order a route reaches them.
void numberCivilians(std::string& text, const std::vector<int>& route, Quirk quirk);

} // namespace mazes
