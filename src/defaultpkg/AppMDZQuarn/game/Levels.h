#pragma once

#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg::quarn {

// The catalogue's tables, the mazes of the room as played, and the state
// of the current level.
struct Levels {
    static constexpr int NOT_SET = -1;
    static constexpr int PATH_COORDINATE_COUNT = 256;
    static constexpr int PAR_TIME_SHIFT = 16;
    static constexpr int DIFFICULTY_MASK = 0xFFFF;

    static inline Reference<String> EMPTY_STRING;
    static inline Array2<char16_t> mazeData; // per room level, its maze text as played
    static inline ArrayReference<char16_t> mazeDataOld;
    static inline ArrayReference<int> levelProperties; // per catalogue level, its properties word
    static inline int selectedLevel;
    static inline int tokensCollected; // civilians freed in the building
    static inline ArrayReference<int> tokenCount;
    static inline int tokenCount_max;
    static inline int levelCount;
    static inline ArrayReference<Reference<String>> levels;
    static inline ArrayReference<Reference<String>> mazeString;
    static inline Reference<java::lang::StringBuffer> mazeStringNew;
    static inline ArrayReference<int> mazeStartCol;
    static inline ArrayReference<int> mazeStartRow;
    static inline ArrayReference<int> mazeStartX;
    static inline ArrayReference<int> mazeStartY;
    static inline ArrayReference<int> mazeEndCol;
    static inline ArrayReference<int> mazeEndRow;
    static inline ArrayReference<int> mazeEndX;
    static inline ArrayReference<int> mazeEndY;
    static inline int levelStartTime;
    static inline int levelFinishTime;
    static inline int glorpExitTick;
    static inline int levelOverType; // 0 success, 1 dead end, 2 caught
    static inline int speedRating;
    static inline int collectRating;
    static inline int lastCivilianExitTime;
    static inline ArrayReference<int> mazeTime; // par times
    static inline ArrayReference<int> mazeDifficulty;
    static inline int mazeDifficultySum;
    static inline int mazeAvgDifficulty;
    static inline int mazeHighestDifficulty;
    static inline int mazeLowestDifficulty;
    static inline int currentLevel;
    static inline int currentLevel_levelNumberInSet;
    static inline bool currentLevel_flipCols;
    static inline bool currentLevel_flipRows;
    static inline bool currentLevel_reversePath;
    static inline ArrayReference<int> levelPlayed;
    static inline int spritesToResetCount;
    static inline ArrayReference<int> spritesToReset_temp;
    static inline int lastPathCoordinate;
    static inline ArrayReference<byte> pathCoordinates; // entry n + 1: cell of the civilian numbered n

    // A properties word holds a level's difficulty in its low half and its
    // par time in ms in the high.
    static int propertiesWord(int difficulty, int parMs) { return difficulty | (parMs << PAR_TIME_SHIFT); }
    static int difficultyOfWord(int word) { return word & DIFFICULTY_MASK; }
    static int parTimeOfWord(int word) { return word >> PAR_TIME_SHIFT; }

    static void startLevels();
    static void releaseHandles() {
        setNull(EMPTY_STRING, mazeData, mazeDataOld, levelProperties, tokenCount, levels, mazeString,
                mazeStringNew, mazeStartCol, mazeStartRow, mazeStartX, mazeStartY, mazeEndCol, mazeEndRow,
                mazeEndX, mazeEndY, mazeTime, mazeDifficulty, levelPlayed, spritesToReset_temp,
                pathCoordinates);
    }
};

} // namespace defaultpkg::quarn
