/*
 * Checks the table of mazes that registration fills, both against fixed figures and by solving
 * every maze. The fixture starts the static data, then registers the mazes, and releases the
 * static data after each test; registration needs the constants that the start creates. Tests read
 * a registered maze as a plain string, find its cells with one index formula, and pass it to an
 * exhaustive walk that counts routes or to a normaliser that exposes mirrored repeats.
 */
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/StaticData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace defaultpkg;
using com::tallowmere::memory::Reference;
using java::lang::String;
using quarn::Catalogue;
using Game = AppMDZQuarn;

// A text is 13 rows of 11 characters, 143 in all, with no line breaks. Cells sit at odd rows and
// columns, which gives 5 by 6, or 30; the characters between them are walls or openings, and those
// at even rows and columns are posts.
constexpr int COLUMNS = 11, ROWS = 13, CELL_COLUMNS = 5, CELL_ROWS = 6;

const std::string FIRST_TEXT =
    "+---+-----+|. .|E . .||   + +-+ ||2 . .|. .|| +---+   ||. . . . .|+-+       ||1 . W . "
    ".||       + ||. . . .|.|| +-----+ ||. . S 0 .|+---------+";
const std::string SECOND_TEXT =
    "+---------+|. . 0 . S|| +-+ +-+ +|.|V|.|W|.|| +-+ +-+ ||1 . 3 . 4|| +-+ +-+ ||.|W|.|V|."
    "|| +-+ +-+ ||. . 2 . .|+-------+ ||E . . . .|+---------+";
const std::string HARDEST_TEXT =
    "+---------+|. . S . .|| +   +-+ ||8|7 6 .|0|| + +   + ||. .|. . .|| +-+     ||. . 5 . "
    "1||   +-+   ||. . .|2 .|| +-+ +   ||9 E 4 . 3|+---------+";

// Keeps the low byte of each character, which is enough for the plain ASCII of the mazes.
std::string narrow(const Reference<String>& text) {
    std::string out;
    for (int i = 0; i < text->length(); ++i) out += static_cast<char>(text->charAt(i));
    return out;
}

// Index in the text of a cell numbered 0 to 29 row by row. Cell 7 is row 1, column 2, so it stands
// at 3 * 11 + 5 = 38.
int cellUnit(int cell) {
    return (2 * (cell / CELL_COLUMNS) + 1) * COLUMNS + 2 * (cell % CELL_COLUMNS) + 1;
}
bool isCivilian(char c) {
    return (c >= '0' && c <= '9') || c == '@';
}
// A '+' closes a passage as well as a bar does, since at least one maze has one standing between
// two cells.
bool closes(char c) {
    return c == '-' || c == '|' || c == '+';
}

// The hero's moves in a walled text: he enters no cell twice, never a block,
// and his walk ends on the exit.
struct Walk {
    // One bit for each cell that can be entered from this one; 30 cells fit in 32 bits.
    std::array<uint32_t, 30> links{};
    uint32_t civilians = 0;
    // The digit in the cell, or -1. An '@' is a civilian too but has no digit, so it puts no
    // demand on the order.
    std::array<int, 30> number{};
    int start = -1, exit = -1;
    // Each counter is a subset of the one before: walks that reach the exit, those that also meet
    // every civilian, and those that meet the digits in order as well.
    uint64_t routes = 0, rescues = 0, orderedRescues = 0;
    // Stays 0 until a full rescue is found.
    int fastestRescueMs = 0;

    explicit Walk(const std::string& t) {
        for (int cell = 0; cell < 30; ++cell) {
            char c = t[cellUnit(cell)];
            number[cell] = c >= '0' && c <= '9' ? c - '0' : -1;
            if (isCivilian(c)) civilians |= 1u << cell;
            if (c == 'S') start = cell;
            if (c == 'E') exit = cell;
            // A block gets no links out, and its neighbours get none into it, so no walk can touch
            // it.
            if (c == 'V' || c == 'W') continue;
            int col = cell % CELL_COLUMNS, row = cell / CELL_COLUMNS, k = cellUnit(cell);
            auto link = [&](bool inside, int next, int wall) {
                char n = t[cellUnit(next < 0 ? 0 : next)];
                if (inside && !closes(t[wall]) && n != 'V' && n != 'W') links[cell] |= 1u << next;
            };
            // The third argument is the character between the two cells: from cell 0 at index 12,
            // the way right crosses 13 and the way down crosses 23.
            link(col > 0, cell - 1, k - 1);
            link(col < CELL_COLUMNS - 1, cell + 1, k + 1);
            link(row > 0, cell - CELL_COLUMNS, k - COLUMNS);
            link(row < CELL_ROWS - 1, cell + CELL_COLUMNS, k + COLUMNS);
        }
        visit(start, 1u << start, true, -1, -1, 1300);
    }

    // About 100 ms a cell straight on and 265 ms at a turn, after 1.3 s of locked input.
    void visit(int cell, uint32_t seen, bool inOrder, int lastNumber, int heading, int ms) {
        if (cell == exit) {
            ++routes;
            // The exit ends the walk even when someone is left behind, so such a walk counts as a
            // route but not as a rescue.
            if ((seen & civilians) != civilians) return;
            ++rescues;
            orderedRescues += inOrder;
            if (fastestRescueMs == 0 || ms < fastestRescueMs) fastestRescueMs = ms;
            return;
        }
        // Takes the unvisited neighbours one by one; o & (o - 1) clears the lowest set bit.
        // Passing the visited set by value undoes each step on return.
        for (uint32_t o = links[cell] & ~seen; o; o &= o - 1) {
            int next = std::countr_zero(o), way = next - cell;
            int n = number[next];
            // Equal digits count as in order, because some mazes carry the same digit twice: 1, 3,
            // 3, 4 passes, while 3 then 1 does not. Cells without a digit keep the last one met.
            visit(next, seen | 1u << next, inOrder && (n < 0 || n >= lastNumber), n < 0 ? lastNumber : n, way,
                  ms + (heading < 0 || way == heading ? 100 : 265));
        }
    }
};

// Gives the same key to mazes that differ only by mirroring, by swapping start and exit, or by
// which civilian has which digit. It builds all eight variants, four mirrorings each with and
// without the swap, and keeps the smallest string.
std::string mirrorKey(std::string t) {
    std::string best;
    for (int m = 0; m < 4; ++m)
        for (int swap = 0; swap < 2; ++swap) {
            std::string k(t.size(), ' ');
            for (int y = 0; y < ROWS; ++y)
                for (int x = 0; x < COLUMNS; ++x) {
                    char c = t[(m & 2 ? ROWS - 1 - y : y) * COLUMNS + (m & 1 ? COLUMNS - 1 - x : x)];
                    // Posts, digits and floor marks are levelled out, since they can be written
                    // differently without changing the maze. Mirroring maps even positions to even
                    // ones, as 10 and 12 are even, so posts land on posts.
                    if (x % 2 == 0 && y % 2 == 0) c = '+';
                    if (isCivilian(c)) c = '@';
                    if (c == '.') c = ' ';
                    if (swap && (c == 'S' || c == 'E')) c = c == 'S' ? 'E' : 'S';
                    k[y * COLUMNS + x] = c;
                }
            if (best.empty() || k < best) best = k;
        }
    return best;
}

// Gives every test a freshly registered catalogue. The played counts are set to nonzero values
// before registration, so that a test can see registration clear them.
class CatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        StaticData::__clinit();
        Game::building_greenBuildingsPlayed = 3;
        Game::building_orangeBuildingsPlayed = 4;
        Catalogue::initializeLevelStrings();
    }
    void TearDown() override { StaticData::__clfinalize(); }

    static std::string slot(int index) { return narrow(Game::levels[index]); }
};

// Registers twice, because a second run must start its count and sum from zero rather than add to
// the first.
TEST_F(CatalogueTest, RegistrationFillsTheTableAndTheFigures) {
    EXPECT_EQ(Game::levelCount, 503);
    ASSERT_EQ(Game::levels->length, 512);
    for (int i = 503; i < 512; ++i) EXPECT_FALSE(Game::levels[i]) << i;
    ASSERT_EQ(Game::levelProperties->length, 503);
    EXPECT_EQ(Game::mazeDifficultySum, 253500);
    // The average is cut to a whole number: 253500 / 503 is just under 504. That it equals the
    // number of mazes is chance.
    EXPECT_EQ(Game::mazeAvgDifficulty, 503);
    EXPECT_EQ(Game::mazeHighestDifficulty, 1000);
    EXPECT_EQ(Game::mazeLowestDifficulty, 2);
    EXPECT_EQ(Game::building_greenBuildingsPlayed + Game::building_blueBuildingsPlayed +
                  Game::building_orangeBuildingsPlayed,
              0);
    // A second run builds the same catalogue afresh. The first text is held
    // here, so a fresh one cannot reuse its address.
    com::tallowmere::memory::Reference<String> first = Game::levels[0];
    Catalogue::initializeLevelStrings();
    EXPECT_EQ(Game::levelCount, 503);
    EXPECT_EQ(Game::mazeDifficultySum, 253500);
    EXPECT_EQ(Game::mazeAvgDifficulty, 503);
    EXPECT_NE(Game::levels[0].get(), first.get());
    EXPECT_EQ(slot(0), narrow(Game::levels[0]));
}

TEST_F(CatalogueTest, TheGivenMazesAreRegisteredWithTheirBlocksWalled) {
    EXPECT_EQ(narrow(Game::L0_MAZE_EXAMPLE_0), FIRST_TEXT);
    EXPECT_EQ(narrow(Game::L2_FOUR_STONE_JARS), SECOND_TEXT);
    EXPECT_EQ(narrow(Game::L204_THE_MURK_KINGS_ORANGERY), HARDEST_TEXT);
    std::string walled = slot(0);
    std::vector<int> changed;
    for (int i = 0; i < 143; ++i)
        if (walled[i] != FIRST_TEXT[i]) changed.push_back(i);
    // The block 'W' of the first maze stands at 82, so the changed characters are those above
    // (71), left (81), right (83) and below (93).
    EXPECT_EQ(changed, (std::vector<int>{71, 81, 83, 93}));
    EXPECT_EQ(std::string() + walled[71] + walled[81] + walled[83] + walled[93], "-||-");
    EXPECT_EQ(narrow(Game::L0_MAZE_EXAMPLE_0), FIRST_TEXT) << "registration leaves the constant as written";
    // The blocks of this maze are already walled in its constant, so its text comes out unchanged.
    // The table must still hold a string of its own, as the differing addresses and the single
    // reference on each show.
    EXPECT_EQ(slot(2), SECOND_TEXT);
    EXPECT_NE(Game::levels[2].get(), Game::L2_FOUR_STONE_JARS.get());
    EXPECT_EQ(Game::L2_FOUR_STONE_JARS->referenceCount, 1);
    EXPECT_EQ(Game::levels[2]->referenceCount, 1);
}

TEST_F(CatalogueTest, PropertiesWordsCarryTheDifficultyRanking) {
    EXPECT_EQ(Game::levelProperties[0], 844562618);
    EXPECT_EQ(Game::levelProperties[259], 448266242);
    EXPECT_EQ(Game::levelProperties[204], 1966081000);
    EXPECT_EQ(Game::levelProperties[502], 559087624);
    // A parMs of 0 means that the par time is not checked. Those rows, with maze 2, stand on both
    // sides of each band's edge, such as 300 and 302.
    struct Row {
        int index, difficulty, parMs;
    } rows[] = {
        {0, 186, 12887},    {1, 678, 19944},   {2, 502, 13772},    {14, 6, 7822},     {63, 1000, 30000},
        {145, 1000, 19471}, {153, 996, 30000}, {198, 1000, 26598}, {201, 948, 30000}, {204, 1000, 30000},
        {205, 922, 30000},  {222, 980, 30000}, {259, 2, 6840},     {351, 4, 8198},    {434, 992, 30000},
        {502, 8, 8531},     {457, 300, 0},     {238, 500, 0},      {231, 700, 0},     {152, 900, 0},
        {214, 302, 0},      {2, 502, 0},       {387, 702, 0},      {96, 902, 0},
    };
    for (const Row& r : rows) {
        int word = Game::levelProperties[r.index];
        EXPECT_EQ(Game::difficultyOfWord(word), r.difficulty) << r.index;
        if (r.parMs) {
            EXPECT_EQ(Game::parTimeOfWord(word), r.parMs) << r.index;
        }
    }
    std::map<int, int> difficulties;
    std::array<int, 5> bands{};
    // The highest difficulty in each band, inclusive: 300 falls in the first band and 302 in the
    // second.
    std::array<int, 5> bandTops = {300, 500, 700, 900, 1000};
    std::array<std::pair<int, int>, 5> parRanges = {
        {{6840, 14920}, {10369, 19591}, {11161, 23536}, {11250, 27778}, {13845, 30000}}};
    std::array<std::pair<int, int>, 5> seenPars;
    // Each pair is a lowest and a highest par time, started beyond any real value so that the
    // first maze replaces both.
    seenPars.fill({1 << 30, 0});
    for (int i = 0; i < 503; ++i) {
        int word = Game::levelProperties[i];
        ASSERT_GT(word, 0) << i;
        int d = Game::difficultyOfWord(word), band = 0;
        ++difficulties[d];
        while (d > bandTops[band]) ++band;
        ++bands[band];
        seenPars[band].first = std::min(seenPars[band].first, Game::parTimeOfWord(word));
        seenPars[band].second = std::max(seenPars[band].second, Game::parTimeOfWord(word));
    }
    EXPECT_EQ(bands, (std::array<int, 5>{150, 100, 100, 100, 53}));
    EXPECT_EQ(seenPars, parRanges);
    // Each even difficulty from 2 to 998 belongs to one maze and 1000 to four, which makes 499 + 4
    // = 503. The size check that follows then rules out odd or out-of-range values, since they
    // would add keys.
    for (int d = 2; d <= 1000; d += 2) EXPECT_EQ(difficulties[d], d == 1000 ? 4 : 1) << d;
    EXPECT_EQ(difficulties.size(), 500u);
}

// Every maze of the table, as the game reads it: its counts, a route that
// frees everyone in the order of the digits, a par time that leaves a quick
// player time to look, and room for its fences.
TEST_F(CatalogueTest, EveryRegisteredMazeCanBeSolved) {
    std::map<int, int> civiliansPerText, blocksPerText;
    std::set<std::string> keys;
    for (int i = 0; i < Game::levelCount; ++i) {
        std::string t = slot(i);
        ASSERT_EQ(t.size(), 143u) << i;
        int civilians = 0, blocks = 0;
        for (int cell = 0; cell < 30; ++cell) {
            civilians += isCivilian(t[cellUnit(cell)]);
            blocks += t[cellUnit(cell)] == 'V' || t[cellUnit(cell)] == 'W';
        }
        ++civiliansPerText[civilians];
        ++blocksPerText[blocks];
        // The insertion reports false when the key is already there, that is, when an earlier maze
        // is the same one mirrored or reversed.
        EXPECT_TRUE(keys.insert(mirrorKey(t)).second) << "maze " << i << " repeats another, mirrored";

        Walk walk(t);
        ASSERT_GE(walk.start, 0) << i;
        EXPECT_GE(walk.rescues, 1u) << "maze " << i << " cannot free everyone";
        EXPECT_GE(walk.orderedRescues, 1u) << "maze " << i << ": no full rescue meets the digits in order";
        int difficulty = Game::difficultyOfWord(Game::levelProperties[i]);
        int parMs = Game::parTimeOfWord(Game::levelProperties[i]);
        if (difficulty > 900) {
            EXPECT_LE(walk.rescues, 4u) << i;
        }
        // Four fifths of the par must cover the fastest rescue, 1.5 s, and a quarter second for
        // each civilian. Maze 0 has a par of 12887 and three civilians: 10309 - 1500 - 750 leaves
        // at most 8059 ms for the walk.
        EXPECT_GE(parMs * 8 / 10, walk.fastestRescueMs + 1500 + 250 * civilians) << "maze " << i << " par";

        std::set<int> posts;
        int pieces = 0;
        for (int y = 1; y < ROWS - 1; ++y)
            for (int x = 1; x < COLUMNS - 1; ++x) {
                char c = t[y * COLUMNS + x];
                // An even sum of x and y is a cell or a post; only the places between two cells
                // can hold a piece of fence. The outer wall is left out by the loop's bounds.
                if ((x + y) % 2 == 0 || (c != '-' && c != '|')) continue;
                ++pieces;
                // Each piece adds the posts at its two ends, above and below for an upright one,
                // left and right otherwise. The set counts a shared post once, so a lone walled
                // block costs 4 pieces, 4 posts and itself: 9.
                posts.insert(x % 2 == 0 ? (y - 1) * COLUMNS + x : y * COLUMNS + x - 1);
                posts.insert(x % 2 == 0 ? (y + 1) * COLUMNS + x : y * COLUMNS + x + 1);
            }
        EXPECT_LE(pieces + static_cast<int>(posts.size()) + blocks, 59) << "maze " << i << " static sprites";
    }
    // Both tables add up to 503, so each maze is counted once in each.
    EXPECT_EQ(civiliansPerText,
              (std::map<int, int>{
                  {2, 2}, {3, 58}, {4, 85}, {5, 87}, {6, 72}, {7, 57}, {8, 68}, {9, 43}, {10, 31}}));
    EXPECT_EQ(blocksPerText,
              (std::map<int, int>{{0, 413}, {1, 37}, {2, 36}, {3, 6}, {4, 6}, {5, 1}, {6, 3}, {8, 1}}));

    struct Counted {
        int index;
        uint64_t routes, rescues;
    } given[] = {{0, 56, 6}, {2, 11, 2}, {204, 882, 2}};
    for (const Counted& g : given) {
        Walk walk(slot(g.index));
        EXPECT_EQ(walk.routes, g.routes) << g.index;
        EXPECT_EQ(walk.rescues, g.rescues) << g.index;
    }
}

TEST_F(CatalogueTest, TheOddMazesStandWhereTheyShould) {
    // A civilian marked without a digit, at row 4, column 3 of the cells.
    EXPECT_EQ(slot(23)[cellUnit(4 * 5 + 3)], '@');
    // Two neighbouring cells and the opening between them, all written as spaces; cells need not
    // hold a '.'.
    for (int index : {76, 130}) EXPECT_EQ(slot(index).substr(102, 3), "   ") << index;
    // A '+' between two cells, where a bar would be usual; it still closes the way.
    EXPECT_EQ(slot(252)[29], '+');
    // A floor mark in the opening between two cells, here and in the next maze; it must not be
    // taken for a wall.
    EXPECT_EQ(slot(305)[97], '.');
    EXPECT_EQ(slot(341)[53], '.');
    std::string written = narrow(Game::levels[7]);
    // A bar in the place of a post.
    EXPECT_EQ(written[8 * COLUMNS + 4], '-');
    for (int index : {191, 219, 479, 493}) {
        std::string t = slot(index);
        std::map<char, int> digits;
        for (int cell = 0; cell < 30; ++cell)
            if (t[cellUnit(cell)] >= '0' && t[cellUnit(cell)] <= '9') ++digits[t[cellUnit(cell)]];
        EXPECT_TRUE(std::any_of(digits.begin(), digits.end(), [](auto d) { return d.second == 2; })) << index;
    }
}

TEST_F(CatalogueTest, AFullTableTurnsFurtherLevelsAway) {
    // Sets the count to the table's length by hand; without a refusal the next level would be
    // written past the end.
    Game::levelCount = 512;
    Catalogue::addLevel(0, Game::L1_MOTHER_MURKS_RAIN_BARREL);
    EXPECT_EQ(Game::levelCount, 512);
}

// Stands outside the fixture because it starts and releases the static data itself.
TEST(CatalogueConstants, HoldTheirTextsFromStartToRelease) {
    StaticData::__clinit();
    EXPECT_EQ(Game::L0_MAZE_EXAMPLE_0->referenceCount, 1);
    EXPECT_EQ(Game::L0_MAZE_EXAMPLE_0->length(), 143);
    // A bare pointer that holds no reference, so it is good only for comparing addresses after the
    // second start replaces the string.
    String* before = Game::L0_MAZE_EXAMPLE_0.get();
    Game::__clinit();
    EXPECT_NE(Game::L0_MAZE_EXAMPLE_0.get(), before);
    EXPECT_EQ(narrow(Game::L0_MAZE_EXAMPLE_0), FIRST_TEXT);
    StaticData::__clfinalize();
    EXPECT_FALSE(Game::L0_MAZE_EXAMPLE_0);
    EXPECT_FALSE(Game::L204_THE_MURK_KINGS_ORANGERY);
}

} // namespace
