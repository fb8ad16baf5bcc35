// Designs the whole catalogue from one seed and writes it as the catalogue
// file; or reads that file back and prints what it holds.
//
//   maze-designer write <catalogue file> [seed]
//   maze-designer profile <catalogue file> [sample file]

#include "CataloguePlan.h"
#include "CatalogueProfile.h"
#include "MazeDesigner.h"
#include "MazeFile.h"
#include "MazeNames.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <thread>

using namespace mazes;

namespace {

// Used when the write command gets no seed. The one number feeds the planner's generator, the slot
// seeds and the name stream.
constexpr uint64_t DEFAULT_SEED = 20260417;
// A slot's hardness may lie between the curve's values this many ranks below and above its own:
// rank 100 looks at ranks 88 and 112.
constexpr int RANK_WINDOW = 12;
// The hardness curve starts here, at rank 1.
constexpr double EASIEST_HARDNESS = 3.0;
// Hardness at the band edges; the reference mazes fix the rest.
constexpr double BAND_1_FROM = 16.2;
constexpr double BAND_3_FROM = 21.5;
constexpr double BAND_4_FROM = 25.0;
// The margin designed mazes keep from the reference hardnesses and above a band edge, so that
// neighbours on two sides of a limit do not tie when sorted.
constexpr double EDGE = 0.02;
// Also the stride between design passes: pass r tries attempts r * 24 to r * 24 + 23, so passes do
// not share seeds.
constexpr int SEEDS_PER_SLOT = 24;
constexpr int SETTLING_ROUNDS = 40;
// Counted in reseeds. From here on a slot without a maze and without a quirk tries to trade its
// crowd.
constexpr int STUCK_AFTER = 8;
// The quickest play may take at most this share of the par: a quickest play of 8000 ms asks for a
// par of at least 10000.
constexpr double BEATABLE_SHARE = 0.8;
// A quirky maze keeps this many ranks away from a maze whose rank is fixed.
constexpr int QUIRK_RANK_DISTANCE = 8;
// The civilian counts: how much a band's mean, median and extremes weigh
// against their aims, how many swaps between bands are tried, and how many
// ranks a slot may stray when the larger crowds go to the harder places.
constexpr double MEAN_CROWD_WEIGHT = 40;
constexpr double MEDIAN_CROWD_WEIGHT = 4;
constexpr double EXTREME_CROWD_WEIGHT = 10;
constexpr int CROWD_SWAPS = 20000;
constexpr double CROWD_ORDER_JITTER = 20;
constexpr int MOST_CIVILIANS = int(MAZES_WITH_CIVILIANS.size()) - 1;
constexpr int MOST_BLOCKS = int(MAZES_WITH_BLOCKS.size()) - 1;
// The crowds the quirks need: a civilian without a number stands among
// exactly this many, a shared number among at least this many.
constexpr int UNNUMBERED_CIVILIAN_CROWD = 7;
constexpr int SHARED_NUMBER_CROWD = 4;
// A slot's seeds: the catalogue seed, the slot and the attempt spread by
// odd constants, then folded.
constexpr uint64_t CATALOGUE_SEED_SPREAD = 0x9E3779B97F4A7C15ull;
constexpr uint64_t SLOT_SEED_SPREAD = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t ATTEMPT_SEED_SPREAD = 0x94D049BB133111EBull;
constexpr int SEED_FOLD = 31;
// A stuck slot looks for a crowd to trade at this stride through the slots;
// after this many reseeds its hardness window widens to its band's side.
constexpr size_t TRADE_STRIDE = 7;
constexpr int WIDEN_AFTER_RESEEDS = 3;
// Par times: the milliseconds kept clear of a band's shortest and longest
// when a fixed maze holds them, and the search for the curve of the others.
constexpr int CLEAR_OF_SHORTEST_PAR_MS = 61;
constexpr int CLEAR_OF_LONGEST_PAR_MS = 53;
constexpr double FLATTEST_PAR_CURVE = 0.05;
constexpr double STEEPEST_PAR_CURVE = 20;
constexpr int PAR_CURVE_STEPS = 60;
constexpr double FAR = 1e9;
// Stands in for a zero span, so that mazes of equal hardness or equal need do not cause a division
// by zero.
constexpr double LEAST_SPAN = 1e-9;
// The names are drawn from a stream of their own, next to the catalogue's.
constexpr uint64_t NAME_SEED_OFFSET = 1;

// One place in the catalogue that no reference maze holds. The rank and band here are the planned
// ones; the rank that gets written comes from sorting the measured hardness of the finished mazes.
struct Slot {
    MazeOrder order;
    int rank = 0;
    int band = 0;
    int index = -1; // fixed catalogue index of a quirky maze
    // Empty until a design succeeds, and empty again when a later pass finds none; settle() takes
    // that as a failed design.
    std::optional<DesignedMaze> maze;
    // Redesign passes since the start or the last trade of crowds. It picks the range of seeds and
    // decides when the window widens.
    int reseeds = 0;
};

// A curve of straight pieces from rank to hardness. The points must be there and rise in rank,
// since at() takes the first one that is not below the rank asked for.
struct Anchors {
    std::vector<std::pair<double, double>> points; // rank, hardness

    double at(double rank) const {
        // Ranks outside the points get the nearest end's hardness, so callers may ask for rank
        // minus window: rank 5 asks for -7 and gets the value at rank 1.
        if (rank <= points.front().first) return points.front().second;
        for (size_t i = 1; i < points.size(); ++i)
            if (rank <= points[i].first) {
                auto [r0, h0] = points[i - 1];
                auto [r1, h1] = points[i];
                // Between (10, 4.0) and (20, 6.0), rank 15 gives 4.0 + 2.0 * 5 / 10 = 5.0.
                return h0 + (h1 - h0) * (rank - r0) / (r1 - r0);
            }
        return points.back().second;
    }
};

// Goes by way of the difficulty, so that a planned rank and a written difficulty cannot disagree
// about the band.
int bandOfRank(int rank) {
    return bandOfDifficulty(difficultyOfRank(rank));
}

// The reference mazes keep their difficulties, and so their ranks.
int givenRank(const GivenMaze& g) {
    // The top difficulty is a cap, so halving it would fall short of the top rank. Below the cap,
    // difficulty 40 is rank 20.
    return g.difficulty == HIGHEST_DIFFICULTY ? TOP_RANK : g.difficulty / 2;
}
// The planner relies on the order of the reference mazes: the first lies inside band 0, the second
// marks the edge between bands 1 and 2, the third is the hardest.
const int FIRST_GIVEN_RANK = givenRank(GIVEN_MAZES[0]);
const int SECOND_GIVEN_RANK = givenRank(GIVEN_MAZES[1]);

// The last rank of a band.
int lastRankOfBand(int band) {
    // Ranks count from 1, so the sum of the levels is itself the last rank: bands of 50 and 80
    // levels end at ranks 50 and 130.
    int rank = 0;
    for (int b = 0; b <= band; ++b) rank += BANDS[b].levels;
    return rank;
}
// Halfway between the last rank of a band and the first of the next.
double bandEdge(int band) {
    return lastRankOfBand(band) + 0.5;
}

// A fixed rank brings its own catalogue index, and so does a quirk. Final ranks drift from the
// planned ones, so quirks start some distance away to make a clash of the two indexes less likely.
bool nearFixedRank(int rank) {
    std::vector<int> ranks;
    for (const GivenMaze& g : GIVEN_MAZES) ranks.push_back(givenRank(g));
    for (const FixedRow& row : FIXED_ROWS) ranks.push_back(row.rank);
    for (int r : ranks)
        if (std::abs(r - rank) <= QUIRK_RANK_DISTANCE) return true;
    return false;
}

// Plans every slot's order, designs the mazes in parallel, redoes those that break a
// catalogue-wide rule, then gives out indexes, par times and names. The steps share slots_, whose
// positions also number finalRank_, so slots must not be added or moved after planSlots().
class CataloguePlanner {
public:
    // rng_ makes the draws that follow one another on the main thread. seed_ is kept beside it for
    // seeds that are computed from a slot number or an offset, whatever has been drawn before.
    explicit CataloguePlanner(uint64_t seed) : rng_(seed), seed_(seed) {}

    // Returns false, with entries untouched, when the rounds of settle() run out.
    bool run(std::vector<MazeEntry>& entries) {
        // Has to come first: the curve and the sides that planSlots() uses are built from these
        // measurements.
        measureGivenMazes();
        planSlots();
        designAll();
        if (!settle()) return false;
        entries = assemble();
        return true;
    }

private:
    void measureGivenMazes() {
        for (const GivenMaze& given : GIVEN_MAZES) {
            RouteCount count = countRoutes(MazeGraph::of(given.text));
            givenHardness_.push_back(count.hardness());
            // Kept for assemble(), which derives the lowest beatable par of a reference maze from
            // its routes.
            givenRoutes_.push_back(count);
        }
        double h0 = givenHardness_[0], h2 = givenHardness_[1], h204 = givenHardness_[2];
        // Points in rising rank, as Anchors needs. The second reference maze sets the hardness at
        // the edge between bands 1 and 2, half a rank off any real place.
        anchors_.points = {{1, EASIEST_HARDNESS}, {FIRST_GIVEN_RANK, h0},     {bandEdge(0), BAND_1_FROM},
                           {bandEdge(1), h2},     {bandEdge(2), BAND_3_FROM}, {bandEdge(3), BAND_4_FROM},
                           {TOP_RANK, h204}};
        std::printf("reference hardness: %.2f %.2f %.2f\n", h0, h2, h204);
    }

    // The band and side of the reference mazes a rank must fall in.
    std::pair<double, double> sideOfRank(int rank) const {
        double h0 = givenHardness_[0], h2 = givenHardness_[1], h204 = givenHardness_[2];
        // Slots below a reference maze stay easier than it and slots above stay harder. As long as
        // designs keep to their limits, sorting by hardness then leaves the planned number of
        // mazes below each reference maze, and that keeps its rank.
        if (rank < FIRST_GIVEN_RANK) return {0, h0 - EDGE};
        if (rank <= lastRankOfBand(0)) return {h0 + EDGE, BAND_1_FROM};
        if (rank <= lastRankOfBand(1)) return {BAND_1_FROM + EDGE, h2 - EDGE};
        if (rank <= lastRankOfBand(2)) return {h2 + EDGE, BAND_3_FROM};
        if (rank <= lastRankOfBand(3)) return {BAND_3_FROM + EDGE, BAND_4_FROM};
        return {BAND_4_FROM + EDGE, h204 - EDGE};
    }

    void planSlots() {
        for (int rank = 1; rank <= CATALOGUE_SIZE; ++rank) {
            // These places belong to the reference mazes, so slots_ is shorter than the catalogue
            // and a slot's position is not its rank.
            if (rank == FIRST_GIVEN_RANK || rank == SECOND_GIVEN_RANK || rank == TOP_RANK) continue;
            Slot slot;
            slot.rank = rank;
            slot.band = bandOfRank(rank);
            auto [lo, hi] = sideOfRank(rank);
            // Right beside a reference maze the curve can come closer than EDGE to its hardness;
            // the clamp moves the target back onto the slot's own side.
            slot.order.targetHardness = std::clamp(anchors_.at(rank), lo, hi);
            // The window is cut to the side, so that a slot near a band edge cannot reach across
            // it.
            slot.order.lowestHardness = std::max(lo, anchors_.at(rank - RANK_WINDOW));
            slot.order.highestHardness = std::min(hi, anchors_.at(rank + RANK_WINDOW));
            if (slot.band == BAND_COUNT - 1) slot.order.mostRescues = HARDEST_BAND_RESCUES;
            slots_.push_back(slot);
        }
        // The order of these calls matters. Quirks come last because they choose slots by crowd,
        // blocks, open walls and pocket, and each call draws from rng_, so a new order gives
        // another catalogue for the same seed.
        allotCivilians();
        allotBlocks();
        allotEnds();
        allotPockets();
        allotQuirks();
    }

    // One band for each reference maze, in the order of GIVEN_MAZES.
    std::vector<int> givenBands() const {
        std::vector<int> bands;
        for (const GivenMaze& g : GIVEN_MAZES) bands.push_back(bandOfDifficulty(g.difficulty));
        return bands;
    }

    // Civilian counts: the exact count of mazes per number, shared out so that
    // each band comes near its mean, median and smallest count.
    void allotCivilians() {
        // Holds one count per slot, counts[i] for slots_[i], so MAZES_WITH_CIVILIANS has to add up
        // to the whole catalogue. From here on counts are just swapped, which keeps the exact
        // totals.
        std::vector<int> counts;
        std::array<int, MOST_CIVILIANS + 1> left = MAZES_WITH_CIVILIANS;
        std::vector<int> bands = givenBands();
        std::vector<std::vector<int>> fixedByBand(BAND_COUNT);
        for (size_t g = 0; g < GIVEN_MAZES.size(); ++g) {
            int n = MazeGraph::of(GIVEN_MAZES[g].text).civilianCount;
            // The reference mazes use up part of the totals, and they weigh in the figures of
            // their band too.
            --left[n];
            fixedByBand[bands[g]].push_back(n);
        }
        for (int n = 0; n <= MOST_CIVILIANS; ++n)
            for (int k = 0; k < left[n]; ++k) counts.push_back(n);
        std::shuffle(counts.begin(), counts.end(), rng_);
        // How far a band is from its aims with the present counts, reference mazes included. Zero
        // is a perfect fit.
        auto cost = [&](int band) {
            std::vector<int> all = fixedByBand[band];
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].band == band) all.push_back(counts[i]);
            std::sort(all.begin(), all.end());
            double mean = std::accumulate(all.begin(), all.end(), 0.0) / all.size();
            const Band& b = BANDS[band];
            // A mean that is off by 0.5 costs 40 * 0.25 = 10, as much as a smallest count that is
            // off by one.
            double c = MEAN_CROWD_WEIGHT * std::pow(mean - b.meanCivilians, 2) +
                       MEDIAN_CROWD_WEIGHT * std::pow(all[all.size() / 2] - b.medianCivilians, 2);
            // Each band is also drawn towards holding one maze with the largest crowd there is.
            c += EXTREME_CROWD_WEIGHT * std::abs(all.front() - b.fewestCivilians) +
                 EXTREME_CROWD_WEIGHT * (MOST_CIVILIANS - all.back());
            return c;
        };
        std::array<double, BAND_COUNT> costs;
        for (int b = 0; b < BAND_COUNT; ++b) costs[b] = cost(b);
        std::uniform_int_distribution<size_t> any(0, slots_.size() - 1);
        for (int step = 0; step < CROWD_SWAPS; ++step) {
            size_t i = any(rng_), j = any(rng_);
            int bi = slots_[i].band, bj = slots_[j].band;
            // Such a swap would change no band's figures.
            if (bi == bj || counts[i] == counts[j]) continue;
            std::swap(counts[i], counts[j]);
            double ci = cost(bi), cj = cost(bj);
            // Just these two bands have changed, so comparing their costs is enough. Swaps that
            // leave the cost equal are kept too, which lets the search move on across level
            // ground.
            if (ci + cj <= costs[bi] + costs[bj]) {
                costs[bi] = ci;
                costs[bj] = cj;
            } else {
                std::swap(counts[i], counts[j]);
            }
        }
        // Within a band the harder places take the larger crowds, loosely.
        std::normal_distribution<double> jitter(0, CROWD_ORDER_JITTER);
        for (int band = 0; band < BAND_COUNT; ++band) {
            std::vector<size_t> members;
            std::vector<int> bandCounts;
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].band == band) {
                    members.push_back(i);
                    bandCounts.push_back(counts[i]);
                }
            std::vector<std::pair<double, size_t>> order;
            // Sorts by rank plus noise, then deals out the band's counts from small to large. If
            // ranks 10 and 30 come out as 35 and 28, rank 30 gets the smaller crowd.
            for (size_t i : members) order.push_back({slots_[i].rank + jitter(rng_), i});
            std::sort(order.begin(), order.end());
            std::sort(bandCounts.begin(), bandCounts.end());
            for (size_t k = 0; k < order.size(); ++k) slots_[order[k].second].order.civilians = bandCounts[k];
        }
    }

    // Taking the first few of the result is a random choice without repeats. The numbers are
    // positions in slots_.
    std::vector<size_t> shuffledSlotsOfBand(int band) {
        std::vector<size_t> members;
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].band == band) members.push_back(i);
        std::shuffle(members.begin(), members.end(), rng_);
        return members;
    }

    void allotBlocks() {
        std::array<int, MOST_BLOCKS + 1> left = MAZES_WITH_BLOCKS;
        std::vector<int> bands = givenBands();
        std::array<int, BAND_COUNT> quota{};
        // The quotas less the reference mazes must match the number of counts gathered below,
        // because each quota place takes one count.
        for (int b = 0; b < BAND_COUNT; ++b) quota[b] = BANDS[b].textsWithBlocks;
        int openLeft = MAZES_WITH_OPEN_BLOCK_WALLS;
        for (size_t g = 0; g < GIVEN_MAZES.size(); ++g) {
            std::string text = GIVEN_MAZES[g].text;
            int n = std::popcount(MazeGraph::of(text).blocked);
            --left[n];
            if (n > 0) --quota[bands[g]];
            // A text that walledText() would change has open walls at a block, so it uses up one
            // of the open ones.
            if (walledText(text) != text) --openLeft;
        }
        std::vector<int> counts;
        // Starts at one block: slots that get no count here keep the order's default.
        for (int n = 1; n <= MOST_BLOCKS; ++n)
            for (int k = 0; k < left[n]; ++k) counts.push_back(n);
        std::shuffle(counts.begin(), counts.end(), rng_);
        std::vector<size_t> blocked;
        for (int band = 0; band < BAND_COUNT; ++band) {
            std::vector<size_t> members = shuffledSlotsOfBand(band);
            for (int k = 0; k < quota[band]; ++k) {
                slots_[members[k]].order.blocked = counts.back();
                counts.pop_back();
                blocked.push_back(members[k]);
            }
        }
        // Collected band by band, so without this shuffle the open walls would gather in the
        // lowest bands.
        std::shuffle(blocked.begin(), blocked.end(), rng_);
        // One of the open ones is the maze whose lone post leans on its block.
        for (int k = 0; k < openLeft - 1; ++k) slots_[blocked[k]].order.openBlockWalls = true;
    }

    void allotEnds() {
        std::vector<int> bands = givenBands();
        std::array<int, BAND_COUNT> across{};
        for (int b = 0; b < BAND_COUNT; ++b) across[b] = BANDS[b].endsAcross;
        int sameColumn = SHARED_COLUMN_ENDS;
        for (size_t g = 0; g < GIVEN_MAZES.size(); ++g) {
            MazeGraph graph = MazeGraph::of(GIVEN_MAZES[g].text);
            // Ends in one row use up nothing, as SAME_ROW is what remains once the other two kinds
            // are given out.
            if (cellColumn(graph.start) == cellColumn(graph.exit))
                --sameColumn;
            else if (cellRow(graph.start) != cellRow(graph.exit))
                --across[bands[g]];
        }
        // Ends across are counted per band, but shared columns over the whole catalogue, so the
        // leftovers of all bands are pooled and shuffled before the split.
        std::vector<size_t> rest;
        for (int band = 0; band < BAND_COUNT; ++band) {
            std::vector<size_t> members = shuffledSlotsOfBand(band);
            for (size_t k = 0; k < members.size(); ++k) {
                if (static_cast<int>(k) < across[band])
                    slots_[members[k]].order.ends = EndsPlacement::ACROSS;
                else
                    rest.push_back(members[k]);
            }
        }
        std::shuffle(rest.begin(), rest.end(), rng_);
        for (size_t k = 0; k < rest.size(); ++k)
            slots_[rest[k]].order.ends =
                static_cast<int>(k) < sameColumn ? EndsPlacement::SAME_COLUMN : EndsPlacement::SAME_ROW;
    }

    void allotPockets() {
        int wanted = MAZES_WITH_POCKETS;
        for (const GivenMaze& g : GIVEN_MAZES) {
            MazeGraph graph = MazeGraph::of(g.text);
            // One bit per cell, blocks taken out. The shift needs fewer cells than an unsigned has
            // bits; 5 by 6 makes 30.
            CellSet floor = ((1u << CELL_COUNT) - 1) & ~graph.blocked;
            // Floor that cannot be reached from the start is a pocket, so this reference maze uses
            // up one.
            if ((graph.reachableFrom(graph.start, 0) & floor) != floor) --wanted;
        }
        // This quirk accounts for a pocket of its own. It is taken off the total here, and
        // allotQuirks() gives it a slot without an ordered pocket.
        for (const QuirkRow& q : QUIRK_ROWS)
            if (q.quirk == Quirk::BLANK_POCKET) --wanted;
        std::vector<size_t> all(slots_.size());
        std::iota(all.begin(), all.end(), 0);
        std::shuffle(all.begin(), all.end(), rng_);
        for (int k = 0; k < wanted; ++k) slots_[all[k]].order.pocket = true;
    }

    void allotQuirks() {
        // Each row takes the first slot in a fresh random order that suits it, and that slot then
        // carries the row's catalogue index.
        for (const QuirkRow& q : QUIRK_ROWS) {
            std::vector<size_t> all(slots_.size());
            std::iota(all.begin(), all.end(), 0);
            std::shuffle(all.begin(), all.end(), rng_);
            for (size_t i : all) {
                Slot& s = slots_[i];
                // An index already set means the slot has a quirk; a slot takes one at most.
                if (s.index >= 0 || nearFixedRank(s.rank)) continue;
                bool fits = true;
                switch (q.quirk) {
                case Quirk::UNNUMBERED_CIVILIAN:
                    fits = s.order.civilians == UNNUMBERED_CIVILIAN_CROWD && !s.order.pocket;
                    break;
                case Quirk::SHARED_NUMBER:
                    fits = s.order.civilians >= SHARED_NUMBER_CROWD;
                    break;
                case Quirk::LONE_DASH_POST:
                    // The post leans on a block, so there must be one, and its walls must not be
                    // ordered open as well.
                    fits = s.order.blocked >= 1 && !s.order.openBlockWalls && !s.order.pocket;
                    break;
                case Quirk::BLANK_POCKET:
                    fits = !s.order.pocket;
                    break;
                default:
                    fits = !s.order.pocket;
                    break;
                }
                if (!fits) continue;
                s.index = q.index;
                s.order.quirk = q.quirk;
                break;
            }
        }
    }

    uint64_t slotSeed(size_t slot, int attempt) const {
        // Unsigned arithmetic wraps, which is fine for a seed. The result depends on the catalogue
        // seed, slot and attempt alone, so it does not matter which thread gets to a slot first.
        uint64_t x = seed_ * CATALOGUE_SEED_SPREAD + slot * SLOT_SEED_SPREAD + attempt * ATTEMPT_SEED_SPREAD;
        // Folds the high bits into the low ones.
        x ^= x >> SEED_FOLD;
        return x;
    }

    void designSlot(size_t i) {
        Slot& s = slots_[i];
        for (int attempt = 0; attempt < SEEDS_PER_SLOT; ++attempt) {
            // With 2 reseeds the attempts run from 48 to 71, beyond those of earlier passes.
            s.order.seed = slotSeed(i, s.reseeds * SEEDS_PER_SLOT + attempt);
            // Replaces the former maze even when the design fails, so after a pass without success
            // the slot is empty.
            s.maze = designMaze(s.order);
            if (s.maze) return;
        }
    }

    void designAll(const std::vector<size_t>& which) {
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        // hardware_concurrency() may return 0 when the number is not known.
        unsigned threads = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                // The atomic counter hands each position of the list to one worker, and a worker
                // stops once it draws a number past the end. Slow slots thus hold up just the
                // worker that has them.
                for (size_t k; (k = next++) < which.size();) designSlot(which[k]);
            });
        for (std::thread& w : workers) w.join();
    }

    void designAll() {
        std::vector<size_t> all(slots_.size());
        std::iota(all.begin(), all.end(), 0);
        designAll(all);
    }

    // Redesigns whatever breaks a catalogue-wide rule: a failed design, a
    // mirror twin, a quirky maze on a fixed rank.
    bool settle() {
        for (int round = 0; round < SETTLING_ROUNDS; ++round) {
            std::vector<size_t> redo;
            // Starts with the reference mazes, so a designed twin of one of them is redone. Of two
            // designed twins the earlier slot keeps its maze.
            std::set<std::string> keys;
            for (const GivenMaze& g : GIVEN_MAZES) keys.insert(mirrorKey(g.text));
            for (size_t i = 0; i < slots_.size(); ++i) {
                if (!slots_[i].maze) {
                    redo.push_back(i);
                    continue;
                }
                if (!keys.insert(mirrorKey(slots_[i].maze->text)).second) redo.push_back(i);
            }
            // Ranks cover just the mazes that exist, so they are provisional while a design is
            // missing. The round that returns true has none missing.
            rankSlots();
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].maze && slots_[i].index >= 0 && isFixedRank(finalRank_[i])) redo.push_back(i);
            std::printf("round %d: %zu to redesign", round, redo.size());
            for (size_t i : redo)
                std::printf(" (rank %d, %d civilians, %d blocks, open %d, pocket %d, quirk %d%s)",
                            slots_[i].rank, slots_[i].order.civilians, slots_[i].order.blocked,
                            slots_[i].order.openBlockWalls, slots_[i].order.pocket,
                            static_cast<int>(slots_[i].order.quirk), slots_[i].maze ? "" : ", no design");
            std::printf("\n");
            if (redo.empty()) return true;
            // A list of its own, because the trades below append to redo and that could invalidate
            // a loop over it.
            std::vector<size_t> stuck;
            for (size_t i : redo)
                if (!slots_[i].maze && slots_[i].reseeds >= STUCK_AFTER && slots_[i].index < 0)
                    stuck.push_back(i);
            for (size_t i : stuck) {
                // Trade crowds with a neighbour of the same band: the band keeps its counts.
                for (size_t j = 0; j < slots_.size(); ++j) {
                    // Slot 10 looks at 11, 18, 25 and so on, round the end. The walk meets every
                    // slot as long as their number is not a multiple of the stride.
                    size_t other = (i + 1 + j * TRADE_STRIDE) % slots_.size();
                    Slot& a = slots_[i];
                    Slot& b = slots_[other];
                    // The partner must have a larger crowd, which also rules out the slot itself,
                    // and no quirk, since quirks were chosen to fit their crowd.
                    if (b.band != a.band || b.index >= 0 || b.order.civilians <= a.order.civilians) continue;
                    std::swap(a.order.civilians, b.order.civilians);
                    a.reseeds = b.reseeds = 0;
                    // The partner's maze was built for its old crowd, so it has to be redesigned
                    // as well.
                    redo.push_back(other);
                    break;
                }
            }
            for (size_t i : redo) {
                // Moves on to new seeds; without this the next pass would try the same ones again.
                ++slots_[i].reseeds;
                if (slots_[i].reseeds > WIDEN_AFTER_RESEEDS) {
                    // Widen to the whole side of the band when the rank window is too tight.
                    auto [lo, hi] = sideOfRank(slots_[i].rank);
                    // The target stays as it was, and the wider limits still keep the slot in its
                    // band and on its side of the reference mazes.
                    slots_[i].order.lowestHardness = lo;
                    slots_[i].order.highestHardness = hi;
                }
            }
            designAll(redo);
        }
        return false;
    }

    bool isFixedRank(int rank) const {
        for (const FixedRow& row : FIXED_ROWS)
            if (row.rank == rank) return true;
        return false;
    }

    // Sorts the designed and the reference mazes together by measured hardness; the place in that
    // order, counted from 1, is the rank. settle() and assemble() both call it because redesigns
    // change the order.
    void rankSlots() {
        std::vector<std::pair<double, int>> order; // hardness, slot or -1 - given
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].maze) order.push_back({slots_[i].maze->hardness, static_cast<int>(i)});
        // Reference mazes go in as negative numbers, 0 as -1 and 2 as -3; taking the number from
        // -1 again gives back the index.
        for (size_t g = 0; g < GIVEN_MAZES.size(); ++g)
            order.push_back({givenHardness_[g], -1 - static_cast<int>(g)});
        std::stable_sort(order.begin(), order.end());
        // Rank 0 stays with slots that have no maze.
        finalRank_.assign(slots_.size(), 0);
        givenRank_.assign(GIVEN_MAZES.size(), 0);
        for (size_t r = 0; r < order.size(); ++r) {
            int who = order[r].second;
            if (who >= 0)
                finalRank_[who] = static_cast<int>(r) + 1;
            else
                givenRank_[-1 - who] = static_cast<int>(r) + 1;
        }
    }

    // A catalogue entry in the making, with the figures that setParTimes() needs but the file does
    // not hold.
    struct Level {
        MazeEntry entry;
        double hardness;
        int rank;
        int lowestParMs;
        int civilians;
        // Set when the par comes from a table; setParTimes() then counts it in the band's mean but
        // leaves it alone.
        bool parFixed = false;
    };

    static int lowestPar(const RouteCount& routes, int civilians) {
        // Rounded up so that the share still holds: 8001 / 0.8 = 10001.25 becomes 10002.
        return static_cast<int>(std::ceil(quickestPlayMs(routes, civilians) / BEATABLE_SHARE));
    }

    std::vector<MazeEntry> assemble() {
        rankSlots();
        // Indexed by catalogue index, so walking through it at the end gives the entries in
        // catalogue order.
        std::vector<Level> levels(CATALOGUE_SIZE);
        std::vector<bool> taken(CATALOGUE_SIZE, false), slotPlaced(slots_.size(), false);
        std::map<int, int> indexOfRank;
        for (const FixedRow& row : FIXED_ROWS) indexOfRank[row.rank] = row.index;
        auto place = [&](int index, Level level) {
            level.entry.index = index;
            levels[index] = level;
            taken[index] = true;
        };
        for (size_t g = 0; g < GIVEN_MAZES.size(); ++g) {
            const GivenMaze& given = GIVEN_MAZES[g];
            Level level{{},  givenHardness_[g], givenRank_[g], 0, MazeGraph::of(given.text).civilianCount,
                        true};
            level.entry.name = given.name;
            // An empty label means that it is made from the name.
            level.entry.label = *given.label ? given.label : labelFromName(given.name);
            level.entry.text = given.text;
            level.entry.difficulty = given.difficulty;
            level.entry.parMs = given.parMs;
            level.lowestParMs = lowestPar(givenRoutes_[g], level.civilians);
            place(given.index, level);
        }
        auto levelOfSlot = [&](size_t i) {
            const Slot& s = slots_[i];
            Level level{{}, s.maze->hardness, finalRank_[i], 0, s.order.civilians, false};
            level.entry.text = s.maze->text;
            // Uses the final rank, not the planned one, so the difficulty matches the maze's true
            // place.
            level.entry.difficulty = difficultyOfRank(finalRank_[i]);
            level.lowestParMs = lowestPar(s.maze->routes, s.order.civilians);
            return level;
        };
        for (size_t i = 0; i < slots_.size(); ++i) {
            int index = slots_[i].index;
            auto fixed = indexOfRank.find(finalRank_[i]);
            // A fixed rank decides the index ahead of a quirk. settle() has made sure that no slot
            // has both.
            if (fixed != indexOfRank.end()) index = fixed->second;
            if (index < 0) continue;
            place(index, levelOfSlot(i));
            slotPlaced[i] = true;
        }
        std::vector<int> freeIndexes;
        for (int index = 0; index < CATALOGUE_SIZE; ++index)
            if (!taken[index]) freeIndexes.push_back(index);
        // Slots run in order of planned rank; without the shuffle the free places would fill up
        // from easy to hard.
        std::shuffle(freeIndexes.begin(), freeIndexes.end(), rng_);
        size_t next = 0;
        for (size_t i = 0; i < slots_.size(); ++i)
            if (!slotPlaced[i]) place(freeIndexes[next++], levelOfSlot(i));
        // Has to come before setParTimes(), which needs to know the fixed pars to spread the
        // others around them. A row whose par is zero leaves it open.
        for (const FixedRow& row : FIXED_ROWS)
            if (row.parMs) {
                levels[row.index].entry.parMs = row.parMs;
                levels[row.index].parFixed = true;
            }
        setParTimes(levels);
        std::mt19937_64 nameRng(seed_ + NAME_SEED_OFFSET);
        std::set<std::string> names;
        for (const GivenMaze& g : GIVEN_MAZES) names.insert(g.name);
        std::vector<MazeEntry> entries;
        for (Level& level : levels) {
            // Just the reference mazes have a name by now.
            if (level.entry.name.empty()) {
                level.entry.name = nameMaze(nameRng, names);
                level.entry.label = labelFromName(level.entry.name);
            }
            entries.push_back(level.entry);
        }
        return entries;
    }

    // Par times rise with the band and, inside it, with hardness and the
    // length of the best walk; every one leaves a quick player time in hand.
    void setParTimes(std::vector<Level>& levels) {
        for (int band = 0; band < BAND_COUNT; ++band) {
            const Band& b = BANDS[band];
            std::vector<Level*> open;
            double fixedSum = 0;
            int members = 0;
            bool shortestTaken = false, longestTaken = false;
            for (Level& level : levels) {
                if (bandOfDifficulty(level.entry.difficulty) != band) continue;
                ++members;
                if (level.parFixed) {
                    fixedSum += level.entry.parMs;
                    shortestTaken |= level.entry.parMs == b.shortestParMs;
                    longestTaken |= level.entry.parMs == b.longestParMs;
                } else {
                    open.push_back(&level);
                }
            }
            // With a fixed maze on the shortest par the others start a little above it: 20000
            // becomes 20061.
            double lo = shortestTaken ? b.shortestParMs + CLEAR_OF_SHORTEST_PAR_MS : b.shortestParMs;
            double hi = longestTaken
                            ? (b.longestParMs == LONGEST_PAR_MS ? NEXT_LONGEST_PAR_MS
                                                                : b.longestParMs - CLEAR_OF_LONGEST_PAR_MS)
                            : b.longestParMs;
            size_t n = open.size();
            // Spreads n values from lo to hi along a power curve. With lo 10000, hi 20000 and n 3
            // the middle one is 15000 for gamma 1 and 12500 for gamma 2. A single value sits at
            // hi.
            auto valuesFor = [&](double gamma) {
                std::vector<double> v(n);
                for (size_t k = 0; k < n; ++k)
                    v[k] = lo + (hi - lo) * std::pow(n > 1 ? double(k) / (n - 1) : 1.0, gamma);
                return v;
            };
            // What the open mazes must add up to for the band to meet its mean: a mean of 30000
            // over 10 mazes with 50000 fixed leaves 250000.
            double target = b.meanParMs * members - fixedSum;
            double g0 = FLATTEST_PAR_CURVE, g1 = STEEPEST_PAR_CURVE;
            for (int it = 0; it < PAR_CURVE_STEPS; ++it) {
                // Halves the range by ratio, not by difference; the first try is sqrt(0.05 * 20) =
                // 1, a straight line. A larger gamma lowers the sum, so a sum above the target
                // raises the lower end. A target out of reach ends at one limit.
                double g = std::sqrt(g0 * g1);
                std::vector<double> v = valuesFor(g);
                (std::accumulate(v.begin(), v.end(), 0.0) > target ? g0 : g1) = g;
            }
            std::vector<double> values = valuesFor(std::sqrt(g0 * g1));
            double lowHard = FAR, highHard = -FAR, lowNeed = FAR, highNeed = -FAR;
            for (Level* l : open) {
                lowHard = std::min(lowHard, l->hardness);
                highHard = std::max(highHard, l->hardness);
                lowNeed = std::min<double>(lowNeed, l->lowestParMs);
                highNeed = std::max<double>(highNeed, l->lowestParMs);
            }
            // Hardness and lowest par are each scaled to 0..1 within the band's open mazes and
            // count equally, so the key runs from 0 to 2.
            auto key = [&](const Level* l) {
                return (l->hardness - lowHard) / std::max(LEAST_SPAN, highHard - lowHard) +
                       (l->lowestParMs - lowNeed) / std::max(LEAST_SPAN, highNeed - lowNeed);
            };
            std::sort(open.begin(), open.end(), [&](Level* a, Level* c) { return key(a) < key(c); });
            // Both lists rise, so the smallest key gets the shortest par.
            for (size_t k = 0; k < n; ++k) open[k]->entry.parMs = static_cast<int>(std::lround(values[k]));
            for (Level* l : open)
                if (l->entry.parMs < l->lowestParMs) {
                    std::printf("par of maze %d raised from %d to %d\n", l->entry.index, l->entry.parMs,
                                l->lowestParMs);
                    // The band's upper limit wins over the beatable par; a maze still short of it
                    // is reported by the loop below.
                    l->entry.parMs = std::min(static_cast<int>(hi), l->lowestParMs);
                }
        }
        for (const Level& l : levels)
            if (l.entry.parMs < l.lowestParMs)
                std::printf("warning: maze %d has par %d below its beatable %d\n", l.entry.index,
                            l.entry.parMs, l.lowestParMs);
    }

    // Every draw moves it on, so an added draw changes all later choices for a given seed.
    std::mt19937_64 rng_;
    uint64_t seed_;
    Anchors anchors_;
    std::vector<double> givenHardness_;
    std::vector<RouteCount> givenRoutes_;
    std::vector<Slot> slots_;
    // Filled by rankSlots(): the first runs parallel to slots_, the second to GIVEN_MAZES. Both
    // are out of date after a redesign until it runs again.
    std::vector<int> finalRank_, givenRank_;
};

// The 503 and 1000 in this text are written out and do not follow the constants.
const char* PREAMBLE =
    "# The maze catalogue of Glorpland 2: 503 mazes in catalogue order.\n"
    "#\n"
    "# Each maze stands upright, 5 cells wide and 6 high: \".\" floor, \"S\" start, \"E\" exit,\n"
    "# digits the civilians in the order the designed route frees them (\"@\" one without a\n"
    "# number), \"V\" and \"W\" blocks, \"|\" and \"-\" walls, posts between them.\n"
    "# difficulty is the maze's place among all 503 by hardness, times two (at most 1000);\n"
    "# par is the time in milliseconds against which the player's speed is measured.\n"
    "# Written by tools/mazes (maze-designer write); the build turns it into the game's tables.\n";

} // namespace

// Exit codes: 0 for success, 1 when the work failed, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s write <catalogue file> [seed] | profile <catalogue file> [sample file]\n",
                     argv[0]);
        return 2;
    }
    std::string command = argv[1], path = argv[2];
    if (command == "write") {
        uint64_t seed = argc > 3 ? std::stoull(argv[3]) : DEFAULT_SEED;
        std::vector<MazeEntry> entries;
        // The output file is opened after this, so a seed that does not settle leaves an existing
        // catalogue as it was.
        if (!CataloguePlanner(seed).run(entries)) {
            std::fprintf(stderr, "the catalogue did not settle; try another seed\n");
            return 1;
        }
        std::ofstream out(path);
        writeCatalogue(out, entries, PREAMBLE);
        // A failed open shows up here as well, because the stream keeps its error state.
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
        std::printf("wrote %zu mazes to %s\n", entries.size(), path.c_str());
        return 0;
    }
    if (command == "profile") {
        std::ifstream in(path);
        CatalogueFile file = readCatalogue(in, path);
        // Errors do not stop the profile: the entries that were read are still printed, and the
        // exit code reports the errors at the end.
        for (const std::string& e : file.errors) std::fprintf(stderr, "%s\n", e.c_str());
        printProfile(file.entries, stdout);
        if (argc > 3) {
            std::FILE* sample = std::fopen(argv[3], "w");
            if (!sample) return 1;
            printSample(file.entries, sample);
            std::fclose(sample);
        }
        return file.errors.empty() ? 0 : 1;
    }
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 2;
}
