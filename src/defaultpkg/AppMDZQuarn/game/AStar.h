#pragma once

#include "defaultpkg/AppMDZQuarn/game/PathFinding.h"

#include <cstdint>

namespace defaultpkg::quarn {

// Routes through one maze: an A* search over its cells in which each step
// costs 4 and each turn 1 more, so straight routes win. A route is stored
// as its turning cells and the goal, in walking order.
struct AStar : PathFinding {
    static constexpr int LIST_CAPACITY = 256;
    static constexpr int STEP_COST = 4;
    static constexpr int TURN_COST = 1;

    enum Result { NO_ROUTE = 0, ROUTE_FOUND = 1, PARTIAL_ROUTE = 2 };
    // Directions of the move into a node.
    enum Direction { NONE = 0, DOWN = 1, LEFT = 2, UP = 4, RIGHT = 8 };

    static int astar_findPath(int level, int startCol, int startRow, int goalCol, int goalRow,
                              ArrayReference<byte> path, bool checkTravelled);
    static void initializeAStar();
    static int addNodeToOpenList(int parentIndex, int parentCol, int parentRow, int col, int row, int goalCol,
                                 int goalRow);
    static int moveFromOpenListToClosedList(int openIndex);
    static int getNodeIndex(ArrayReference<int64_t> list, int count, int col, int row);
    static int processCell(int level, int parentIndex, int parentCol, int parentRow, int col, int row,
                           int goalCol, int goalRow, bool checkTravelled);
    static int storePath(int level, ArrayReference<byte> path, int startCol, int startRow, int endCol,
                         int endRow);

    // The fields of a packed node.
    static int nodeDir(int64_t node) { return static_cast<int>(node & 0xF); }
    static int nodeH(int64_t node) { return static_cast<int>((node >> 4) & 0xFF); }
    static int nodeG(int64_t node) { return static_cast<int>((node >> 12) & 0xFF); }
    static int nodeF(int64_t node) { return static_cast<int>((node >> 20) & 0xFF); }
    static int nodeRow(int64_t node) { return static_cast<int>((node >> 28) & 0xFF); }
    static int nodeCol(int64_t node) { return static_cast<int>((node >> 36) & 0xFF); }
    static int64_t packNode(int dir, int h, int g, int col, int row) {
        return int64_t(dir & 0xF) | int64_t(h & 0xFF) << 4 | int64_t(g & 0xFF) << 12 |
               int64_t((g + h) & 0xFF) << 20 | int64_t(row & 0xFF) << 28 | int64_t(col & 0xFF) << 36;
    }
    static int directionOf(int parentCol, int parentRow, int col, int row);
};

} // namespace defaultpkg::quarn
