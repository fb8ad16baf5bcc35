/*
 * Measures a finished catalogue and prints the result as text for a person to judge. printProfile
 * walks the mazes once, adding each one's characters, graph and route count to running totals and
 * to the figures of its difficulty band, then prints the totals and a table with one line per band
 * that holds mazes. printSample draws a few mazes from each band next to their own figures. Both
 * place a maze by the difficulty limits in CataloguePlan.h, leave the entries unchanged and write
 * to the stream the caller passes in, without closing it.
 */
#include "CatalogueProfile.h"

#include "CataloguePlan.h"
#include "RouteSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace mazes {

namespace {

// Takes its own copy, so sorting leaves the caller's figures in their order. An even count yields
// the upper of the two middle values, not their mean: 4, 7, 9, 12 gives 9. An empty list gives a
// zero.
template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

// The map is sorted by key, so counts print in rising order. A value that no maze has is left out,
// not shown as 0.
void histogram(std::FILE* out, const char* title, const std::map<int, int>& h) {
    std::fprintf(out, "%s:", title);
    for (auto [k, n] : h) std::fprintf(out, " %d:%d", k, n);
    std::fprintf(out, "\n");
}

} // namespace

void printProfile(const std::vector<MazeEntry>& entries, std::FILE* out) {
    // An empty catalogue must stop here: the code below divides by the number of mazes and reads
    // the least and greatest elements of lists that would be empty.
    if (entries.empty()) {
        std::fprintf(out, "no mazes\n");
        return;
    }
    std::map<char, int> cells, vertical, horizontal, posts;
    std::map<int, int> civilians, blocks;
    std::vector<int> plainPerText, closedPerText;
    int blocksOuter = 0, openBlockTexts = 0, walledDash = 0, walledBar = 0;
    int startCorner = 0, exitCorner = 0, sameColumn = 0, sameRow = 0, across = 0, neighbours = 0;
    int offConvention = 0, outerLine = 0, pocketTexts = 0, closedPlain = 0, mostSprites = 0;
    std::set<std::string> keys;
    int twins = 0;
    struct BandFigures {
        std::vector<int> civilians, pars;
        std::vector<uint64_t> routes, rescues;
        std::vector<double> hardness;
        std::vector<double> parShare; // best walk with a look, as a share of par
        int withBlocks = 0, across = 0;
    };
    std::vector<BandFigures> bands(BAND_COUNT);
    std::vector<double> difficulties, parTimes;
    for (const MazeEntry& e : entries) {
        const std::string& t = e.text;
        // The same maze after walledText. Comparing the two place by place shows which walls
        // around blocks the text itself leaves open.
        std::string w = walledText(t);
        int plain = 0, closed = 0;
        for (int y = 0; y < TEXT_ROWS; ++y)
            for (int x = 0; x < TEXT_COLUMNS; ++x) {
                char c = t[textIndex(x, y)];
                bool inner = !onLeftOrRightEdge(x) && !onTopOrBottomEdge(y);
                if (isCellPlace(x, y)) {
                    ++cells[c];
                    plain += c == '.' || c == ' ';
                } else if (isPostPlace(x, y)) {
                    ++posts[c];
                    char expected = conventionalPost(t, x, y);
                    if (inner && c != expected) ++offConvention;
                    bool corner = onLeftOrRightEdge(x) && onTopOrBottomEdge(y);
                    // Outer posts, corners aside, where the convention asks for '+' but the text
                    // carries the outer line on. scatterOuterPosts in the designer writes these on
                    // purpose, so they are counted apart from the inner posts that break the
                    // convention.
                    if (!inner && !corner && expected == '+' && (c == '-' || c == '|')) ++outerLine;
                } else if (isVerticalWallPlace(x, y)) {
                    if (inner) ++vertical[c];
                    if (inner) closed += isClosedWallChar(c);
                    if (c != w[textIndex(x, y)]) ++walledBar;
                } else {
                    if (inner) ++horizontal[c];
                    if (inner) closed += isClosedWallChar(c);
                    if (c != w[textIndex(x, y)]) ++walledDash;
                }
            }
        plainPerText.push_back(plain);
        closedPerText.push_back(closed);
        if (w != t) ++openBlockTexts;
        MazeGraph g = MazeGraph::of(t);
        ++civilians[g.civilianCount];
        ++blocks[std::popcount(g.blocked)];
        // Clearing the lowest set bit each time visits each blocked cell once: binary 10100 gives
        // cells 2 and 4.
        for (CellSet b = g.blocked; b; b &= b - 1) blocksOuter += onOuterRing(std::countr_zero(b));
        startCorner += isCorner(g.start);
        exitCorner += isCorner(g.exit);
        bool col = cellColumn(g.start) == cellColumn(g.exit), row = cellRow(g.start) == cellRow(g.exit);
        sameColumn += col;
        sameRow += row;
        // Sharing neither column nor row is the same test the designer applies for
        // EndsPlacement::ACROSS.
        across += !col && !row;
        neighbours += cellDistance(g.start, g.exit) == 1;
        CellSet reach = g.reachableFrom(g.start, 0), floor = 0;
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            char c = t[textIndexOfCell(cell)];
            if (c == '.' || c == ' ') {
                floor |= 1u << cell;
                // A cell without links is shut on all four sides. Two pocket cells joined to each
                // other do have links, so they show up in pocketTexts but not here.
                if (!g.links[cell]) ++closedPlain;
            }
        }
        // A pocket is plain floor that cannot be reached from the start. Blocks, civilians and the
        // two ends are not in the floor set, so they cannot make a maze count here.
        if ((floor & reach) != floor) ++pocketTexts;
        mostSprites = std::max(mostSprites, staticSpriteCount(t));
        // The insert fails when an earlier maze gave the same key, so three mazes with one key
        // count as two twins.
        if (!keys.insert(mirrorKey(t)).second) ++twins;
        RouteCount rc = countRoutes(g);
        BandFigures& bf = bands[bandOfDifficulty(e.difficulty)];
        bf.civilians.push_back(g.civilianCount);
        bf.pars.push_back(e.parMs);
        bf.routes.push_back(rc.routes);
        bf.rescues.push_back(rc.fullRescues);
        bf.hardness.push_back(rc.hardness());
        // The cast keeps the fraction: 9000 ms of play against a par of 12000 gives 0.75. A value
        // above 1 means the par time is shorter than the quickest play worked out here.
        bf.parShare.push_back(static_cast<double>(quickestPlayMs(rc, g.civilianCount)) / e.parMs);
        bf.withBlocks += g.blocked != 0;
        bf.across += !col && !row;
        difficulties.push_back(e.difficulty);
        parTimes.push_back(e.parMs);
    }
    std::fprintf(out, "mazes %zu, mirror twins %d, most static sprites %d\n", entries.size(), twins,
                 mostSprites);
    std::fprintf(out, "cells:");
    for (auto [c, n] : cells) std::fprintf(out, " '%c' %d", c, n);
    std::fprintf(out, "\nplain cells per text %d to %d, median %d\n",
                 *std::min_element(plainPerText.begin(), plainPerText.end()),
                 *std::max_element(plainPerText.begin(), plainPerText.end()), median(plainPerText));
    histogram(out, "civilians per text", civilians);
    histogram(out, "blocked cells per text", blocks);
    std::fprintf(
        out,
        "blocked on the outer ring %d; texts with open block walls %d, walling closes %d ('-' %d, '|' %d)\n",
        blocksOuter, openBlockTexts, walledDash + walledBar, walledDash, walledBar);
    std::fprintf(
        out, "S on a corner %d, E on a corner %d; same column %d, same row %d, neither %d; neighbours %d\n",
        startCorner, exitCorner, sameColumn, sameRow, across, neighbours);
    std::fprintf(out, "inner vertical wall places:");
    for (auto [c, n] : vertical) std::fprintf(out, " '%c' %d", c, n);
    std::fprintf(out, "; horizontal:");
    for (auto [c, n] : horizontal) std::fprintf(out, " '%c' %d", c, n);
    std::fprintf(out, "\nclosed inner wall places per text %d to %d, median %d\n",
                 *std::min_element(closedPerText.begin(), closedPerText.end()),
                 *std::max_element(closedPerText.begin(), closedPerText.end()), median(closedPerText));
    std::fprintf(out, "posts:");
    for (auto [c, n] : posts) std::fprintf(out, " '%c' %d", c, n);
    std::fprintf(out, "; inner posts off the convention %d; outer posts written as a line %d\n",
                 offConvention, outerLine);
    std::fprintf(out, "texts with pockets %d, plain cells closed on four sides %d\n", pocketTexts,
                 closedPlain);
    double sum = std::accumulate(difficulties.begin(), difficulties.end(), 0.0);
    double mp = std::accumulate(parTimes.begin(), parTimes.end(), 0.0) / parTimes.size(),
           md = sum / difficulties.size();
    // Sums for the Pearson correlation: sxy adds the products of both deviations from their means,
    // sxx and syy the squares. The quotient printed below lies between -1 and 1, and is near 1
    // when par time rises steadily with difficulty.
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < difficulties.size(); ++i) {
        sxy += (difficulties[i] - md) * (parTimes[i] - mp);
        sxx += std::pow(difficulties[i] - md, 2);
        syy += std::pow(parTimes[i] - mp, 2);
    }
    std::set<int> distinctPars(parTimes.begin(), parTimes.end());
    // The average is cut to a whole number by integer division: a sum of 1005 over 2 mazes prints
    // 502.
    std::fprintf(
        out, "difficulty sum %.0f, average %d; par times %zu distinct, correlation with difficulty %.2f\n",
        sum, static_cast<int>(sum) / static_cast<int>(difficulties.size()), distinctPars.size(),
        sxy / std::sqrt(sxx * syy));
    std::fprintf(out,
                 "band   texts  civilians(range median mean)  blocks  across  par(min mean max)  "
                 "routes(median fewest)  rescues(median, most)  hardness(min max)  walk+look/par(max)\n");
    for (int b = 0; b < BAND_COUNT; ++b) {
        const BandFigures& f = bands[b];
        // A band without mazes has no least or greatest element to read and no count to divide by.
        if (f.civilians.empty()) continue;
        double meanCivilians =
            std::accumulate(f.civilians.begin(), f.civilians.end(), 0.0) / f.civilians.size();
        double meanPar = std::accumulate(f.pars.begin(), f.pars.end(), 0.0) / f.pars.size();
        // The limits in the first column come from the plan, the rest from the mazes found. The
        // 64-bit counts are cast because the type behind uint64_t differs between platforms, while
        // %llu needs unsigned long long.
        std::fprintf(
            out,
            "%4d-%-4d %4zu   %2d-%-2d %d %.1f               %3d    %3d   %5d %5.0f %5d   %10llu %4llu   "
            "%10llu %4llu   %6.2f %6.2f   %.2f\n",
            BANDS[b].lowestDifficulty, BANDS[b].highestDifficulty, f.civilians.size(),
            *std::min_element(f.civilians.begin(), f.civilians.end()),
            *std::max_element(f.civilians.begin(), f.civilians.end()), median(f.civilians), meanCivilians,
            f.withBlocks, f.across, *std::min_element(f.pars.begin(), f.pars.end()), meanPar,
            *std::max_element(f.pars.begin(), f.pars.end()),
            static_cast<unsigned long long>(median(f.routes)),
            static_cast<unsigned long long>(*std::min_element(f.routes.begin(), f.routes.end())),
            static_cast<unsigned long long>(median(f.rescues)),
            static_cast<unsigned long long>(*std::max_element(f.rescues.begin(), f.rescues.end())),
            *std::min_element(f.hardness.begin(), f.hardness.end()),
            *std::max_element(f.hardness.begin(), f.hardness.end()),
            *std::max_element(f.parShare.begin(), f.parShare.end()));
    }
}

void printSample(const std::vector<MazeEntry>& entries, std::FILE* out) {
    constexpr int PER_BAND = 12;
    for (int b = 0; b < BAND_COUNT; ++b) {
        std::vector<const MazeEntry*> band;
        for (const MazeEntry& e : entries)
            if (bandOfDifficulty(e.difficulty) == b) band.push_back(&e);
        // Sorting by difficulty lets evenly spaced positions stand for easy, middling and hard
        // mazes of the band.
        std::sort(band.begin(), band.end(), [](auto* x, auto* y) { return x->difficulty < y->difficulty; });
        std::fprintf(out, "==== difficulty %d to %d ====\n\n", BANDS[b].lowestDifficulty,
                     BANDS[b].highestDifficulty);
        // An empty band prints its heading alone. Without the test, band.size() - 1 would wrap
        // round to a huge number.
        for (int k = 0; k < PER_BAND && !band.empty(); ++k) {
            // Spreads the picks from the easiest to the hardest maze. With 100 mazes, k = 0, 1 and
            // 11 give positions 0, 9 and 99. A band smaller than PER_BAND repeats some: with 3
            // mazes, k = 0 to 5 all give the first.
            const MazeEntry& e = *band[k * (band.size() - 1) / (PER_BAND - 1)];
            RouteCount rc = countRoutes(MazeGraph::of(e.text));
            std::fprintf(out, "maze %d: %s  (difficulty %d, par %d ms)\n", e.index, e.name.c_str(),
                         e.difficulty, e.parMs);
            std::fprintf(out, "routes %llu, full rescues %llu, best walk %d ms, hardness %.2f\n",
                         static_cast<unsigned long long>(rc.routes),
                         static_cast<unsigned long long>(rc.fullRescues), rc.bestRescueWalkMs, rc.hardness());
            for (const std::string& row : textRows(e.text)) std::fprintf(out, "    %s\n", row.c_str());
            std::fprintf(out, "\n");
        }
    }
}

} // namespace mazes
