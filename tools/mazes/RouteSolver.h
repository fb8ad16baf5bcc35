#pragma once

// Counts the routes a hero can walk through a maze: he enters no cell twice
// and stops at the exit, freeing every civilian whose cell he enters.

#include "MazeGrid.h"

#include <cstdint>

namespace mazes {

// Time a quick player needs, drawing as the hero walks: input is locked at
// the start of a building, a straight cell is quick, a turn costs a slowdown.
constexpr int LOCKED_INPUT_MS = 1300;
constexpr int STRAIGHT_CELL_MS = 100;
constexpr int TURNING_CELL_MS = 265;
// Besides walking, a quick player takes a look before the first stroke and a
// glance for every civilian.
constexpr int LOOK_MS = 1500;
constexpr int LOOK_MS_PER_CIVILIAN = 250;

struct RouteCount {
    uint64_t routes = 0;
    // Routes that free every civilian.
    uint64_t fullRescues = 0;
    // Chance that a player who moves by sight frees everyone: he never walks
    // into a visible dead end, likes a civilian next to him and going straight
    // on, and rarely leaves by the exit early.
    double naturalSuccess = 0;
    // Tempting moves: sensible-looking moves that keep the exit and everyone in
    // reach yet leave no full rescue, as often as the player above meets them,
    // the early ones weighing more.
    double temptations = 0;
    int bestRescueWalkMs = 0;
    int shortestRescueCells = 0;
    // Share of the reachable floor that the shortest full rescue walks.
    double coverage = 0;
    // Cells that some route enters; the rest of the floor is blind alleys.
    CellSet walkable = 0;
    // One fastest full rescue, the cells in walking order.
    std::vector<int> bestRescue;

    // One figure that orders mazes from a glance to a long think.
    double hardness() const;
};

RouteCount countRoutes(const MazeGraph& graph);
// The fastest full rescue with the looking it needs.
inline int quickestPlayMs(const RouteCount& count, int civilians) {
    return count.bestRescueWalkMs + LOOK_MS + LOOK_MS_PER_CIVILIAN * civilians;
}
// Enough for a generator to try a layout: stops counting once a limit is passed.
uint64_t countRescues(const MazeGraph& graph, uint64_t limit);

} // namespace mazes
