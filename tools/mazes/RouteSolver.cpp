/*
 * Walks a maze depth first over cell bit sets, once in full to measure it and once in a shorter
 * form that only counts rescues. Walker tries each move that can still lead to the exit, hands
 * totals back up through Subtree and passes the player's chance of arriving down as an argument;
 * what concerns whole routes gathers in its result_. RescueCounter also drops branches that have
 * lost a civilian and stops early. In both, the visited set grows by one cell per step, which
 * bounds the recursion by the number of cells.
 */
#include "RouteSolver.h"

#include <bit>
#include <cmath>

namespace mazes {

namespace {

// Pulls multiply: a civilian straight ahead weighs 3 * 1.5 = 4.5 against 1 for a plain turn, and
// an exit straight ahead with someone still captive 1.5 * 0.1 = 0.15.
constexpr double CIVILIAN_PULL = 3.0;
constexpr double STRAIGHT_PULL = 1.5;
constexpr double EARLY_EXIT_PULL = 0.1;
// A ruinous move met on the first steps weighs more than one near the exit.
constexpr double EARLINESS_FADE = 0.1;

// A rescue that must sweep most of the floor is a long think even when few
// routes tempt; the weights place the three reference mazes as their values ask.
constexpr double RARITY_WEIGHT = 0.5;
constexpr double TEMPTATION_WEIGHT = 0.5;
constexpr double COVERAGE_WEIGHT = 16;

struct Subtree {
    uint64_t routes = 0;
    uint64_t fullRescues = 0;
    double success = 0;
};

class Walker {
public:
    explicit Walker(const MazeGraph& graph) : graph_(graph) {}

    RouteCount run() {
        path_.push_back(graph_.start);
        Subtree all = visit(graph_.start, 1u << graph_.start, 0, -1, LOCKED_INPUT_MS, 1.0);
        result_.routes = all.routes;
        result_.fullRescues = all.fullRescues;
        result_.naturalSuccess = all.success;
        int floor = std::popcount(graph_.reachableFrom(graph_.start, 0));
        // shortestRescueCells counts steps, so the start cell is added: 19 steps on a floor of 30
        // cells give 20 / 30. Without a rescue it stays 0 and the share means nothing, but
        // hardness returns before using it.
        result_.coverage = static_cast<double>(result_.shortestRescueCells + 1) / floor;
        return result_;
    }

private:
    Subtree visit(int cell, CellSet visited, int stepsTaken, int heading, int walkMs, double chance) {
        CellSet freed = visited & graph_.civilians;
        if (cell == graph_.exit) {
            result_.walkable |= visited;
            bool everyone = freed == graph_.civilians;
            // An empty bestRescue means none found yet, as path_ always holds at least the start.
            // Fastest and shortest are kept apart because a longer route with fewer turns can take
            // less time.
            if (everyone && (result_.bestRescue.empty() || walkMs < result_.bestRescueWalkMs)) {
                result_.bestRescueWalkMs = walkMs;
                result_.bestRescue = path_;
            }
            if (everyone && (result_.shortestRescueCells == 0 || stepsTaken < result_.shortestRescueCells))
                result_.shortestRescueCells = stepsTaken;
            return {1, everyone ? 1u : 0u, everyone ? 1.0 : 0.0};
        }
        struct Move {
            int cell;
            int heading;
            double pull;
            bool sensible;
            Subtree outcome;
        };
        Move moves[4];
        int count = 0;
        for (Direction d : DIRECTIONS) {
            int next = neighbour(cell, d);
            if (next < 0 || !(graph_.links[cell] >> next & 1) || (visited >> next & 1)) continue;
            // Leaving always counts as sensible, even with civilians left behind; the low pull for
            // an early exit deals with that. Any other move is sensible while each civilian is
            // either freed or still reachable.
            bool sensible = next == graph_.exit;
            if (next != graph_.exit) {
                CellSet reach = graph_.reachableFrom(next, visited);
                if (!(reach >> graph_.exit & 1)) continue;
                sensible = ((reach | visited) & graph_.civilians) == graph_.civilians;
            }
            double pull = 1;
            if (graph_.civilians >> next & 1) pull *= CIVILIAN_PULL;
            if (d == heading) pull *= STRAIGHT_PULL;
            if (next == graph_.exit && freed != graph_.civilians) pull *= EARLY_EXIT_PULL;
            moves[count++] = {next, d, pull, sensible, {}};
        }
        double sensiblePull = 0;
        for (int i = 0; i < count; ++i)
            if (moves[i].sensible) sensiblePull += moves[i].pull;
        Subtree here;
        for (int i = 0; i < count; ++i) {
            Move& m = moves[i];
            // The first step has no heading and costs a straight cell. Right, right, down from the
            // start takes 1300 + 100 + 100 + 265 = 1765 ms.
            int stepMs = (heading < 0 || m.heading == heading) ? STRAIGHT_CELL_MS : TURNING_CELL_MS;
            path_.push_back(m.cell);
            // Moves that are not sensible are still walked, since their routes count, but with
            // chance 0 they add nothing to success or temptations. The division is reached only
            // for a sensible move, so sensiblePull is above 0.
            double onward = m.sensible ? chance * m.pull / sensiblePull : 0;
            m.outcome =
                visit(m.cell, visited | 1u << m.cell, stepsTaken + 1, m.heading, walkMs + stepMs, onward);
            path_.pop_back();
            here.routes += m.outcome.routes;
            here.fullRescues += m.outcome.fullRescues;
            if (!m.sensible) continue;
            here.success += m.pull * m.outcome.success;
        }
        if (sensiblePull > 0) here.success /= sensiblePull;
        // Only a cell from which a full rescue is still possible can tempt the player away from
        // one. The weight fades with the steps taken: 1 at the start, 0.5 after ten.
        if (here.fullRescues > 0 && chance > 0) {
            double early = 1.0 / (1.0 + EARLINESS_FADE * stepsTaken);
            for (int i = 0; i < count; ++i)
                if (moves[i].sensible && moves[i].outcome.fullRescues == 0)
                    result_.temptations += chance * moves[i].pull / sensiblePull * early;
        }
        return here;
    }

    const MazeGraph& graph_;
    RouteCount result_;
    std::vector<int> path_;
};

struct RescueCounter {
    const MazeGraph& graph;
    uint64_t limit;
    uint64_t found = 0;

    void visit(int cell, CellSet visited) {
        // Counting ends one past the limit, so a result of limit + 1 means "more than limit" and
        // anything lower is exact.
        if (found > limit) return;
        if (cell == graph.exit) {
            if ((visited & graph.civilians) == graph.civilians) ++found;
            return;
        }
        // Takes the open neighbours from the lowest bit up; options & (options - 1) clears the bit
        // just handled.
        for (CellSet options = graph.links[cell] & ~visited; options; options &= options - 1) {
            int next = std::countr_zero(options);
            CellSet after = visited | 1u << next;
            if (next != graph.exit) {
                CellSet reach = graph.reachableFrom(next, visited);
                if (!(reach >> graph.exit & 1)) continue;
                if (((reach | visited) & graph.civilians) != graph.civilians) continue;
            }
            visit(next, after);
        }
    }
};

} // namespace

double RouteCount::hardness() const {
    if (fullRescues == 0) return INFINITY;
    // The lower bound keeps the logarithm finite. With success 0.25, 64 routes, 4 rescues,
    // temptations 2 and coverage 0.75 the figure is 2 + 0.5 * 4 + 0.5 * 2 + 16 * 0.75 = 17.
    double surprise = -std::log2(std::max(naturalSuccess, 1e-9));
    double rarity = std::log2(static_cast<double>(routes) / static_cast<double>(fullRescues));
    return surprise + RARITY_WEIGHT * rarity + TEMPTATION_WEIGHT * temptations + COVERAGE_WEIGHT * coverage;
}

RouteCount countRoutes(const MazeGraph& graph) {
    return Walker(graph).run();
}

uint64_t countRescues(const MazeGraph& graph, uint64_t limit) {
    RescueCounter counter{graph, limit};
    counter.visit(graph.start, 1u << graph.start);
    return counter.found;
}

} // namespace mazes
