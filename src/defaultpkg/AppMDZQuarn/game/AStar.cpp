/*
 * Finds a route by keeping packed nodes in two fixed lists, open and closed, which all searches
 * share, so each search overwrites the last. astar_findPath puts the start in the open list, then
 * repeatedly closes the node with the lowest f and hands its four neighbours to processCell. Nodes
 * hold no parent link, only the direction of the move into them, and storePath follows those
 * directions back from the end to write the route. A full list ends the search early with a
 * partial route.
 */
#include "defaultpkg/AppMDZQuarn/game/AStar.h"

#include "defaultpkg/AppMDZQuarn/game/PathDrawing.h"
#include <algorithm>
#include <cstdlib>

namespace defaultpkg::quarn {

namespace {

// From a parent with g 8 entered going RIGHT, another step RIGHT gives 12 and a step DOWN gives
// 13. The start has direction NONE, so the first step costs 5 whichever way it goes.
int costInto(int64_t parent, int dir) {
    return AStar::nodeG(parent) + AStar::STEP_COST + (dir != AStar::nodeDir(parent) ? AStar::TURN_COST : 0);
}

} // namespace

int AStar::directionOf(int parentCol, int parentRow, int col, int row) {
    int horizontal = parentCol < col ? RIGHT : parentCol > col ? LEFT : NONE;
    int vertical = parentRow < row ? DOWN : parentRow > row ? UP : NONE;
    return std::abs(parentCol - col) < std::abs(parentRow - row) ? vertical : horizontal;
}

void AStar::initializeAStar() {
    openNodeList = new Array<int64_t>(LIST_CAPACITY);
    closedNodeList = new Array<int64_t>(LIST_CAPACITY);
}

int AStar::addNodeToOpenList(int parentIndex, int parentCol, int parentRow, int col, int row, int goalCol,
                             int goalRow) {
    // A return of 0 means the list is full, and processCell passes it on to stop the search.
    if (openLast >= LIST_CAPACITY) return 0;
    int dir = directionOf(parentCol, parentRow, col, row);
    int g = parentIndex < 0 ? 0 : costInto(closedNodeList[parentIndex], dir);
    // The estimate counts 1 for each cell while a step costs at least 4, so it can't exceed the
    // real cost.
    int h = std::abs(col - goalCol) + std::abs(row - goalRow);
    openNodeList[openLast++] = packNode(dir, h, g, col, row);
    return 1;
}

// Returns the node's index in the closed list, which its neighbours then use as their parent. When
// that list is full it returns -1 and leaves both lists unchanged.
int AStar::moveFromOpenListToClosedList(int openIndex) {
    if (closedLast >= LIST_CAPACITY) return -1;
    closedNodeList[closedLast] = openNodeList[openIndex];
    // The remaining open nodes keep their order: ties go to the latest added.
    int64_t* open = openNodeList.data();
    std::copy(open + openIndex + 1, open + openLast, open + openIndex);
    --openLast;
    return closedLast++;
}

int AStar::getNodeIndex(ArrayReference<int64_t> list, int count, int col, int row) {
    for (int i = count - 1; i >= 0; --i)
        if (nodeCol(list[i]) == col && nodeRow(list[i]) == row) return i;
    return -1;
}

int AStar::processCell(int level, int parentIndex, int parentCol, int parentRow, int col, int row,
                       int goalCol, int goalRow, bool checkTravelled) {
    if (getNodeIndex(closedNodeList, closedLast, col, row) >= 0) return 1;
    if (!PathDrawing::isFreeLane(level, parentCol, parentRow, col, row, true, checkTravelled)) return 1;
    int openIndex = getNodeIndex(openNodeList, openLast, col, row);
    if (openIndex < 0)
        return addNodeToOpenList(parentIndex, parentCol, parentRow, col, row, goalCol, goalRow);
    int64_t node = openNodeList[openIndex];
    int dir = directionOf(parentCol, parentRow, col, row);
    int g = costInto(closedNodeList[parentIndex], dir);
    // Only a strictly cheaper way in replaces the node. It keeps its place in the list and its h,
    // since the cell is the same.
    if (g < nodeG(node)) openNodeList[openIndex] = packNode(dir, nodeH(node), g, col, row);
    return 1;
}

int AStar::storePath(int, ArrayReference<byte> path, int startCol, int startRow, int endCol, int endRow) {
    int count = 0;
    int col = endCol;
    int row = endRow;
    int nextDir = -1;
    while (col != startCol || row != startRow) {
        int index = getNodeIndex(closedNodeList, closedLast, col, row);
        if (index < 0) return 0;
        int dir = nodeDir(closedNodeList[index]);
        // nextDir is the move that leaves this cell, so a cell is stored only where the direction
        // changes, or at the end. For (1,1) to (4,1) to (4,3) this writes 0x43, then 0x41, and the
        // swap below puts them in walking order. The start isn't stored, and column and row must
        // each fit in four bits.
        if (nextDir < 0 || dir != nextDir) {
            if (path) path[count] = static_cast<byte>(col << 4 | row);
            ++count;
        }
        nextDir = dir;
        switch (dir) {
        case LEFT:
            ++col;
            break;
        case RIGHT:
            --col;
            break;
        case UP:
            ++row;
            break;
        case DOWN:
            --row;
            break;
        default:
            return 0; // only the start node has no direction
        }
    }
    if (path) {
        for (int low = 0, high = count - 1; low < high; ++low, --high) {
            byte swap = path[low];
            path[low] = path[high];
            path[high] = swap;
        }
    }
    storedPathLastIndex = count - 1;
    return 1;
}

int AStar::astar_findPath(int level, int startCol, int startRow, int goalCol, int goalRow,
                          ArrayReference<byte> path, bool checkTravelled) {
    // A search that stores nothing leaves -1 here.
    storedPathLastIndex = -1;
    if (!openNodeList) initializeAStar();
    openLast = 0;
    closedLast = 0;
    addNodeToOpenList(-1, startCol, startRow, startCol, startRow, goalCol, goalRow);
    for (;;) {
        if (openLast == 0) return NO_ROUTE;
        int best = -1;
        int bestF = 0x7FFFFFFF;
        for (int i = openLast - 1; i >= 0; --i) {
            int f = nodeF(openNodeList[i]);
            if (f < bestF) {
                bestF = f;
                best = i;
            }
        }
        int64_t node = openNodeList[best];
        int col = nodeCol(node);
        int row = nodeRow(node);
        int closed = moveFromOpenListToClosedList(best);
        // With no room to close the best node, the route leads to the node closed last instead.
        if (closed < 0) {
            int64_t last = closedNodeList[closedLast - 1];
            return storePath(level, path, startCol, startRow, nodeCol(last), nodeRow(last)) ? PARTIAL_ROUTE
                                                                                            : NO_ROUTE;
        }
        // storePath's 1 and 0 have the same values as ROUTE_FOUND and NO_ROUTE.
        if (col == goalCol && row == goalRow) return storePath(level, path, startCol, startRow, col, row);
        const int neighbours[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& step : neighbours) {
            if (processCell(level, closed, col, row, col + step[0], row + step[1], goalCol, goalRow,
                            checkTravelled) == 0) {
                storePath(level, path, startCol, startRow, col, row);
                return PARTIAL_ROUTE;
            }
        }
    }
}

} // namespace defaultpkg::quarn
