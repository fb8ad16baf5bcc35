#pragma once

#include "defaultpkg/AppMDZQuarn/catalogue/MazeConstantNames.h"
#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"

namespace defaultpkg::quarn {

// The built-in mazes: one constant per maze text as written (made from
// content/mazes.txt at build time), and their registration into the level
// table with the walls of blocks closed and a properties word per level.
struct Catalogue {
    static constexpr int CATALOGUE_SIZE = 503;
    static constexpr int LEVEL_TABLE_SLOTS = 512;
    static constexpr int NO_PROPERTIES = -1;

#define GLORP_DECLARE_MAZE_CONSTANT(index, constant) static inline Reference<String> constant;
    GLORP_EACH_MAZE_CONSTANT(GLORP_DECLARE_MAZE_CONSTANT)
#undef GLORP_DECLARE_MAZE_CONSTANT

    // The class initializer sets the texts in catalogue order across its
    // chunks 2 to 7; each chunk sets its own run.
    static void startMazeTextsOfChunk(int chunk);

    static void initializeLevelStrings();
    static void addLevel(int unused, Reference<String> text);
    static void resetLevelProperties();
    static void setLevelProperties();
    static void level(int index, int difficulty, int parMs);

    static void releaseHandles();
};

} // namespace defaultpkg::quarn
