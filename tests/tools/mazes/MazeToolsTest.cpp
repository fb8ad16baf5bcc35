/*
 * Tests the maze tools on mazes held as flat text, mostly by changing single characters of the
 * given mazes. The text is checked against the maze rules, turned into a graph, and the solver
 * counts that graph's routes and measures its hardness. Designed mazes are put through the same
 * rules and solver, so the designer is not taken at its word. The catalogue tests write and read
 * entries, then expect particular messages for broken ones; the last test applies the solver to
 * the whole shipped catalogue.
 */
#include "CataloguePlan.h"
#include "MazeDesigner.h"
#include "MazeFile.h"
#include "RouteSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace mazes;

namespace {

// Starting point for the broken variants below. A text is 13 rows of 11 characters without line
// breaks: odd column and odd row is a cell, both even is a post, and the rest are the places for
// walls between cells.
const std::string FIRST = GIVEN_MAZES[0].text;

// Works on its own copy, so calls can be nested to change several places. Position (5, 6) is
// character 6 * 11 + 5 = 71.
std::string withChar(std::string text, int x, int y, char c) {
    return text.replace(y * TEXT_COLUMNS + x, 1, 1, c);
}

// Looks for part of a message, so a test passes even if other breaches are reported too. An empty
// list gives false.
bool mentions(const std::vector<std::string>& breaches, const std::string& words) {
    for (const std::string& b : breaches)
        if (b.find(words) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(RouteSolver, CountsTheRoutesOfTheThreeReferenceMazes) {
    struct Case {
        const char* text;
        uint64_t routes, fullRescues;
    } cases[] = {
        {GIVEN_MAZES[0].text, 56, 6},
        {GIVEN_MAZES[1].text, 11, 2},
        {GIVEN_MAZES[2].text, 882, 2},
    };
    for (const Case& c : cases) {
        MazeGraph graph = MazeGraph::of(c.text);
        RouteCount count = countRoutes(graph);
        EXPECT_EQ(count.routes, c.routes) << c.text;
        EXPECT_EQ(count.fullRescues, c.fullRescues) << c.text;
        // A second count, of full rescues alone, has to agree with the one from countRoutes.
        EXPECT_EQ(countRescues(graph, 1000), c.fullRescues) << c.text;
        // The fastest rescue starts on the start, ends on the exit and frees everyone.
        ASSERT_FALSE(count.bestRescue.empty());
        EXPECT_EQ(count.bestRescue.front(), graph.start);
        EXPECT_EQ(count.bestRescue.back(), graph.exit);
        CellSet walked = 0;
        // One bit for each cell; the 5 by 6 cells need 30 bits. A cell entered twice sets the same
        // bit again, so the number of bits falls below the length of the route.
        for (int cell : count.bestRescue) walked |= 1u << cell;
        EXPECT_EQ(std::popcount(walked), static_cast<int>(count.bestRescue.size())) << "a cell entered twice";
        // Every civilian's bit must be among the walked ones; other walked cells do not matter.
        EXPECT_EQ(walked & graph.civilians, graph.civilians);
    }
}

TEST(RouteSolver, RanksTheReferenceMazesAsTheirDifficultiesDo) {
    double h0 = countRoutes(MazeGraph::of(GIVEN_MAZES[0].text)).hardness();
    double h2 = countRoutes(MazeGraph::of(GIVEN_MAZES[1].text)).hardness();
    double h204 = countRoutes(MazeGraph::of(GIVEN_MAZES[2].text)).hardness();
    // Strictly rising: equal hardness would fail too. The three values come from places 0, 1 and 2
    // of GIVEN_MAZES.
    EXPECT_LT(h0, h2);
    EXPECT_LT(h2, h204);
}

TEST(MazeGrid, WalledTextClosesOnlyTheSidesOfBlocks) {
    std::string walled = walledText(FIRST);
    std::vector<int> changed;
    for (int i = 0; i < TEXT_LENGTH; ++i)
        if (walled[i] != FIRST[i]) changed.push_back(i);
    // These are the four sides of the cell at (5, 7): 71 is (5, 6) above, 81 and 83 are (4, 7) and
    // (6, 7) beside it, and 93 is (5, 8) below. Walls above and below are '-', those at the sides
    // '|'.
    EXPECT_EQ(changed, (std::vector<int>{71, 81, 83, 93}));
    EXPECT_EQ(walled[71], '-');
    EXPECT_EQ(walled[81], '|');
    // A text with nothing to close comes back unchanged.
    EXPECT_EQ(walledText(GIVEN_MAZES[1].text), GIVEN_MAZES[1].text);
}

TEST(MazeGrid, RuleBreachesNameWhatIsWrong) {
    for (const GivenMaze& g : GIVEN_MAZES) EXPECT_TRUE(ruleBreaches(g.text).empty()) << g.index;
    // Each variant is meant to break one rule. Where a piece is moved, the old place is cleared
    // first: the start leaves (5, 11) before it is put at (5, 5), or there would be two. The last
    // variant closes the right and lower sides of the exit's cell at (5, 1), which already has a
    // wall on its left.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {FIRST.substr(0, 142), "characters, not 143"},
        {withChar(FIRST, 9, 1, 'E'), "2 exits"},
        {withChar(withChar(FIRST, 5, 11, '.'), 5, 5, 'S'), "on an inner cell"},
        {withChar(FIRST, 10, 3, ' '), "outer wall"},
        {withChar(FIRST, 5, 3, 'x'), "cell holds 'x'"},
        {withChar(withChar(FIRST, 7, 11, '.'), 1, 7, '.'), "1 civilians, not"},
        {withChar(FIRST, 1, 3, '3'), "leave a gap"},
        {withChar(FIRST, 4, 2, '|'), "post '|'"},
        {withChar(withChar(FIRST, 6, 1, '|'), 5, 2, '-'), "exit cannot be reached"},
    };
    for (const Case& c : cases) EXPECT_TRUE(mentions(ruleBreaches(c.text), c.reason)) << c.reason;
}

TEST(MazeGrid, MirrorKeyMatchesMirroredTwinsOnly) {
    std::string twin = mirrored(FIRST, true, false);
    // Start and exit change places as well, so the key has to treat a maze walked backwards as the
    // same maze.
    for (char& c : twin) c = c == 'S' ? 'E' : c == 'E' ? 'S' : c;
    EXPECT_EQ(mirrorKey(twin), mirrorKey(FIRST));
    EXPECT_EQ(mirrorKey(mirrored(FIRST, true, true)), mirrorKey(FIRST));
    // One different wall is enough for another key.
    EXPECT_NE(mirrorKey(withChar(FIRST, 9, 2, '-')), mirrorKey(FIRST));
}

TEST(MazeGrid, StaticSpritesCountPiecesSharedPostsAndBlocks) {
    std::string open = GIVEN_MAZES[2].text;
    for (int y = 1; y < TEXT_ROWS - 1; ++y)
        for (int x = 1; x < TEXT_COLUMNS - 1; ++x)
            if (x % 2 == 0 || y % 2 == 0) open[y * TEXT_COLUMNS + x] = ' ';
    EXPECT_EQ(staticSpriteCount(open), 0);
    // Two pieces in a line share their middle post.
    std::string line = withChar(withChar(open, 3, 4, '-'), 5, 4, '-');
    // The pieces at (3, 4) and (5, 4) have posts at columns 2, 4 and 6: two pieces and three posts
    // make 5, where separate posts would make 6.
    EXPECT_EQ(staticSpriteCount(line), 5);
    // A block walls itself in: four pieces, four posts, one decoration.
    EXPECT_EQ(staticSpriteCount(withChar(open, 5, 5, 'W')), 9);
}

TEST(MazeFile, ReadsWhatItWritesAndPointsAtBadEntries) {
    std::vector<MazeEntry> entries(2);
    for (int i = 0; i < 2; ++i) {
        entries[i].index = i;
        entries[i].name = i == 0 ? "The First Glasshouse" : "Four Stone Jars";
        // The first label is not the one its name would give, so reading it back shows that the
        // label is stored and not derived again.
        entries[i].label = i == 0 ? "MAZE_EXAMPLE_0" : labelFromName(entries[i].name);
        entries[i].difficulty = GIVEN_MAZES[i].difficulty;
        entries[i].parMs = GIVEN_MAZES[i].parMs;
        entries[i].text = GIVEN_MAZES[i].text;
    }
    std::stringstream file;
    writeCatalogue(file, entries, "# two mazes\n");
    std::string written = file.str();
    CatalogueFile back = readCatalogue(file, "mazes.txt");
    EXPECT_TRUE(back.errors.empty());
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].label, "MAZE_EXAMPLE_0");
    EXPECT_EQ(back.entries[1].label, "FOUR_STONE_JARS");
    EXPECT_EQ(back.entries[1].text, GIVEN_MAZES[1].text);
    EXPECT_EQ(back.entries[1].parMs, 13772);

    // Each case changes the first match of `from` in the good file. The text must occur there, or
    // replace throws. The extra space in the second case makes a row of 11 characters 12 long.
    struct Case {
        std::string from, to, error;
    } cases[] = {
        {"par: 13772\n", "", "maze 1: has no par time"},
        {"|E . .|", "|E . . |", "maze 0: row 1 has 12 characters, not 11"},
        {"|E . . . .|\n", "", "maze 1: has 12 rows, not 13"},
        {"difficulty: 502", "difficulty: many", "maze 1: difficulty is not a number"},
    };
    for (const Case& c : cases) {
        std::string broken = written;
        broken.replace(broken.find(c.from), c.from.size(), c.to);
        std::stringstream in(broken);
        CatalogueFile read = readCatalogue(in, "mazes.txt");
        EXPECT_TRUE(mentions(read.errors, c.error)) << c.error << "\n"
                                                    << (read.errors.empty() ? "" : read.errors[0]);
    }
}

TEST(MazeDesigner, DesignsToOrder) {
    MazeOrder order;
    // A fixed seed makes the design repeatable. The checks below measure the result against the
    // order instead of comparing it with one expected maze.
    order.seed = 7;
    order.civilians = 8;
    order.blocked = 2;
    order.ends = EndsPlacement::ACROSS;
    order.lowestHardness = 22;
    order.highestHardness = 26;
    order.targetHardness = 24;
    order.mostRescues = 4;
    std::optional<DesignedMaze> maze = designMaze(order);
    // Must stop the test here if no maze was found, as the lines below read through the optional.
    ASSERT_TRUE(maze);
    EXPECT_TRUE(ruleBreaches(maze->text).empty());
    MazeGraph graph = MazeGraph::of(maze->text);
    EXPECT_EQ(graph.civilianCount, 8);
    EXPECT_EQ(std::popcount(graph.blocked), 2);
    EXPECT_NE(cellColumn(graph.start), cellColumn(graph.exit));
    EXPECT_NE(cellRow(graph.start), cellRow(graph.exit));
    RouteCount count = countRoutes(graph);
    EXPECT_GE(count.hardness(), 22);
    EXPECT_LE(count.hardness(), 26);
    EXPECT_LE(count.fullRescues, 4u);
    // The digits count up along a full rescue.
    std::string numbers;
    // Collects the civilians' characters in the order the best rescue meets them, which has to be
    // the order of their numbers.
    for (int cell : maze->routes.bestRescue)
        if (isCivilianChar(maze->text[textIndexOfCell(cell)])) numbers += maze->text[textIndexOfCell(cell)];
    EXPECT_EQ(numbers, "01234567");
}

TEST(MazeFile, CatalogueBreachesStopTheBuild) {
    auto entryOf = [](int index, const std::string& text) {
        MazeEntry e;
        e.index = index;
        e.name = "Maze " + std::to_string(index);
        e.label = labelFromName(e.name);
        e.difficulty = 2;
        e.parMs = 9000;
        e.text = text;
        // Made-up line numbers that let a message be traced: entry 1 gets 1 + 6 = 7, the 7 in
        // "mazes.txt:7" below.
        e.line = 1 + 6 * index;
        return e;
    };
    CatalogueFile good;
    good.entries = {entryOf(0, GIVEN_MAZES[0].text), entryOf(1, GIVEN_MAZES[1].text)};
    EXPECT_TRUE(catalogueBreaches(good, "mazes.txt", 2).empty());

    // A civilian at the end of a blind alley can be reached but never left.
    std::string stranded = withChar(withChar(GIVEN_MAZES[0].text, 8, 11, '|'), 9, 11, '3');
    struct Case {
        std::vector<MazeEntry> entries;
        size_t mazes;
        const char* error;
    } cases[] = {
        {{entryOf(0, GIVEN_MAZES[0].text)}, 2, "holds 1 mazes, not 2"},
        {{entryOf(0, GIVEN_MAZES[0].text), entryOf(1, mirrored(GIVEN_MAZES[0].text, true, true))},
         2,
         "maze 1: is maze 0 mirrored"},
        {{entryOf(0, GIVEN_MAZES[0].text), entryOf(0, GIVEN_MAZES[1].text)}, 2, "maze 0: stands in place 1"},
        {{entryOf(0, stranded)}, 1, "no route frees every civilian"},
    };
    for (Case& c : cases) {
        CatalogueFile file;
        file.entries = c.entries;
        EXPECT_TRUE(mentions(catalogueBreaches(file, "mazes.txt", c.mazes), c.error)) << c.error;
    }
    // Starts from the good catalogue, so the par time of 40000 is the one thing changed.
    CatalogueFile tooLong = good;
    tooLong.entries[1].parMs = 40000;
    EXPECT_TRUE(
        mentions(catalogueBreaches(tooLong, "mazes.txt", 2), "mazes.txt:7: maze 1: par time does not fit"));
}

// The shipped catalogue: ranked by the solver's hardness, every maze sits at
// the difficulty its rank gives, the reference mazes included.
TEST(ShippedCatalogue, DifficultyFollowsMeasuredHardness) {
    const char* data = std::getenv("GLORP_TEST_DATA");
    // Has to stop the test, since building a string from a null pointer is undefined.
    ASSERT_NE(data, nullptr);
    std::ifstream in(std::string(data) + "/../../content/mazes.txt");
    ASSERT_TRUE(in);
    CatalogueFile file = readCatalogue(in, "mazes.txt");
    EXPECT_TRUE(catalogueBreaches(file, "mazes.txt", CATALOGUE_SIZE).empty());
    std::vector<std::pair<double, int>> byHardness;
    for (const MazeEntry& e : file.entries)
        byHardness.push_back({countRoutes(MazeGraph::of(e.text)).hardness(), e.difficulty});
    // Pairs are sorted by hardness and then by difficulty, so mazes of equal hardness stand with
    // the lower difficulty first.
    std::sort(byHardness.begin(), byHardness.end());
    // Ranks count from 1 and places in the vector from 0, hence the + 1: the easiest maze is rank
    // 1.
    for (size_t r = 0; r < byHardness.size(); ++r)
        EXPECT_EQ(byHardness[r].second, difficultyOfRank(static_cast<int>(r) + 1))
            << "hardness " << byHardness[r].first;
}
