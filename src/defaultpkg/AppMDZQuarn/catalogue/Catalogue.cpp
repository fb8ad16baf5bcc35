/*
 * Builds the level table from the maze constants in two stages. The class initializer's chunks
 * first create the text of each constant; initializeLevelStrings then passes the constants in
 * index order through addLevel, which closes the walls of blocks in the shared buffer Text::sb and
 * stores the result. Both constant tables come from the same maze list, so a level's index finds
 * its text and its properties alike. The properties can be set only after the texts, because their
 * array is sized by the level count.
 */
#include "defaultpkg/AppMDZQuarn/catalogue/Catalogue.h"

#include "defaultpkg/AppMDZQuarn/catalogue/MazeTable.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"

#include <array>

namespace defaultpkg::quarn {

namespace {

struct MazeConstant {
    Reference<String>* constant;
    const char16_t* literal;
};

struct LevelRow {
    int difficulty;
    int parMs;
};

#define GLORP_MAZE_CONSTANT(index, constant, text, difficulty, parMs) {&Catalogue::constant, text},
constexpr MazeConstant MAZE_CONSTANTS[] = {GLORP_EACH_MAZE(GLORP_MAZE_CONSTANT)};
#undef GLORP_MAZE_CONSTANT

#define GLORP_LEVEL_ROW(index, constant, text, difficulty, parMs) {difficulty, parMs},
constexpr LevelRow LEVEL_PROPERTIES[] = {GLORP_EACH_MAZE(GLORP_LEVEL_ROW)};
#undef GLORP_LEVEL_ROW

static_assert(std::size(MAZE_CONSTANTS) == Catalogue::CATALOGUE_SIZE);

// The run of catalogue indexes that each chunk of the class initializer sets.
struct IndexRun {
    int first, end;
};
// Runs include first and leave out end: chunk 2 sets 0 to 49 and chunk 3 sets 50 to 149. Together
// they must cover 0 to 502 without a gap, or a constant stays null when the level table is built.
constexpr std::array<IndexRun, 9> MAZES_OF_CHUNK = {{
    {0, 0},
    {0, 0},
    {0, 50},
    {50, 150},
    {150, 250},
    {250, 350},
    {350, 450},
    {450, 503},
    {0, 0},
}};
// Must be no less than the longest run above, because the array it sizes is indexed without a
// range test.
constexpr int LONGEST_RUN = 100;

bool isCellPlace(int unit) {
    return unit / MazeGeometry::MAZE_TEXT_COLUMNS % 2 == 1 && unit % MazeGeometry::MAZE_TEXT_COLUMNS % 2 == 1;
}

bool isBlock(char16_t unit) {
    return unit == u'V' || unit == u'W';
}

} // namespace

void Catalogue::startMazeTextsOfChunk(int chunk) {
    IndexRun run = MAZES_OF_CHUNK[chunk];
    // Each new text is held here as well until the chunk is done, and let go
    // last made first.
    std::array<Reference<String>, LONGEST_RUN> made;
    for (int index = run.first; index < run.end; ++index) {
        Reference<String>& local = made[index - run.first];
        local = new String(MAZE_CONSTANTS[index].literal);
        *MAZE_CONSTANTS[index].constant = local;
    }
    for (int k = run.end - run.first - 1; k >= 0; --k) made[k] = nullptr;
}

void Catalogue::initializeLevelStrings() {
    Levels::levelCount = 0;
    Levels::levels = newArray<Reference<String>>(LEVEL_TABLE_SLOTS);
    for (const MazeConstant& maze : MAZE_CONSTANTS) addLevel(0, *maze.constant);
    resetLevelProperties();
    Levels::mazeDifficultySum = 0;
    setLevelProperties();
    // Whole-number division drops the fraction: a sum of 1000 over 503 levels gives 1.
    Levels::mazeAvgDifficulty = Levels::mazeDifficultySum / Levels::levelCount;
}

void Catalogue::addLevel(int, Reference<String> text) {
    // The catalogue never overfills the table; anything else is turned away
    // rather than written past its end.
    if (!Levels::levels || Levels::levelCount >= Levels::levels->length) return;
    java::lang::StringBuffer& buffer = *Text::sb;
    buffer.setLength(0);
    buffer.append(text);
    // Only a block standing on a cell has four sides to close.
    for (int k = buffer.length() - 1; k >= 0; --k) {
        // The first cell place is one full row plus one unit in, so the units before and above a
        // cell always exist. The test one row down keeps the write below inside the text and
        // covers the unit after the cell as well.
        if (!isCellPlace(k) || k + MazeGeometry::MAZE_TEXT_COLUMNS >= buffer.length() ||
            !isBlock(buffer.charAt(k)))
            continue;
        buffer.setCharAt(k + 1, u'|');
        buffer.setCharAt(k - 1, u'|');
        buffer.setCharAt(k - MazeGeometry::MAZE_TEXT_COLUMNS, u'-');
        buffer.setCharAt(k + MazeGeometry::MAZE_TEXT_COLUMNS, u'-');
    }
    Levels::levels[Levels::levelCount] = buffer.toString();
    ++Levels::levelCount;
}

void Catalogue::resetLevelProperties() {
    Buildings::building_greenBuildingsPlayed = 0;
    Buildings::building_blueBuildingsPlayed = 0;
    Buildings::building_orangeBuildingsPlayed = 0;
    Levels::levelProperties = newArray<int>(Levels::levelCount);
    for (int i = Levels::levelCount - 1; i >= 0; --i) Levels::levelProperties[i] = NO_PROPERTIES;
}

void Catalogue::setLevelProperties() {
    for (int index = 0; index < CATALOGUE_SIZE; ++index)
        level(index, LEVEL_PROPERTIES[index].difficulty, LEVEL_PROPERTIES[index].parMs);
}

void Catalogue::level(int index, int difficulty, int parMs) {
    Levels::levelProperties[index] = Levels::propertiesWord(difficulty, parMs);
    Levels::mazeDifficultySum += difficulty;
    // While both marks are NOT_SET, the first level sets both; difficulties 4, 2, 7 then leave 7
    // as highest and 2 as lowest.
    if (Levels::mazeHighestDifficulty == Levels::NOT_SET || difficulty > Levels::mazeHighestDifficulty)
        Levels::mazeHighestDifficulty = difficulty;
    if (Levels::mazeLowestDifficulty == Levels::NOT_SET || difficulty < Levels::mazeLowestDifficulty)
        Levels::mazeLowestDifficulty = difficulty;
}

void Catalogue::releaseHandles() {
    for (const MazeConstant& maze : MAZE_CONSTANTS) *maze.constant = nullptr;
}

} // namespace defaultpkg::quarn
