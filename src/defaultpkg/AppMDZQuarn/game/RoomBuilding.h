#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteSlots.h"

namespace defaultpkg::quarn {

// A building's room: its chain of mazes chosen from the seed, laid out on
// the room map, with the map's wall tiles around them.
struct RoomBuilding : SpriteSlots, Ranking, Persistence {
    static constexpr int FIRST_MAZE_OFFSET = 2; // free columns and rows kept left and above
    static constexpr int LEVEL_TRIES = 10;
    static constexpr int ORIENTATIONS = 8;
    static constexpr int MAX_COL_OFFSET = 21;
    static constexpr int MAX_ROW_OFFSET = 17;
    static constexpr int OUT_OF_BOUNDS = 9;
    static constexpr int FILLER = -33;
    static constexpr int INNER_LAST = -21;
    static constexpr int OUTER_FIRST = -12;
    static constexpr int OUTER_LAST = -1;
    static constexpr int CIVILIAN_COLOURS = 6;

    // The inner ring's tiles, named by where what the ring surrounds lies
    // from them: a side by its one neighbour there, an outer corner by its
    // diagonal neighbour alone, an inner corner by its diagonal neighbour
    // with both sides beside it.
    enum RingTile : int {
        SIDE_BELOW = -21,
        SIDE_ABOVE = -22,
        SIDE_LEFT = -23,
        SIDE_RIGHT = -24,
        OUTER_CORNER_DOWN_LEFT = -25,
        OUTER_CORNER_DOWN_RIGHT = -26,
        OUTER_CORNER_UP_LEFT = -27,
        OUTER_CORNER_UP_RIGHT = -28,
        INNER_CORNER_DOWN_LEFT = -29,
        INNER_CORNER_DOWN_RIGHT = -30,
        INNER_CORNER_UP_LEFT = -31,
        INNER_CORNER_UP_RIGHT = -32,
    };
    // The outer ring has the same tiles, around the inner ring.
    static constexpr int OUTER_FROM_INNER = 20;
    static constexpr int outerRing(int tile) { return tile + OUTER_FROM_INNER; }

    // The played-level table as it was before a building's first room was
    // built; a retry starts again from it, so it builds the same room.
    static inline int levelPlayedBeforeBuild[512];
    static inline bool levelPlayedBeforeBuildTaken;

    static void initRoom();
    static void chooseFirstLevelToRoom();
    static void chooseFollowingLevelsToRoom();
    static void loadLevel(int roomLevel);
    static void connectLevel(int levelNumber, bool flipCols, bool flipRows, bool reversePath);
    static void addLevelToRoom(int levelNumber, int col, int row);
    static void stampRoomMap();
    static bool isRoomMapValid();
    static void addBorderTiles(bool inner, int col, int row);
    static void addSurroundingTilesToRoomMap(bool inner);
    static bool isConnectedToSide(int col, int row, Array2<bool> visited);
    static bool isPathNeeded(int level, int col, int row, bool vertical);
    static void building_setBuildingProperties();
    static int roomMazeCount();

    static void keepLevelPlayedForRetry();
    static void forgetLevelPlayedForRetry() { levelPlayedBeforeBuildTaken = false; }
};

} // namespace defaultpkg::quarn
