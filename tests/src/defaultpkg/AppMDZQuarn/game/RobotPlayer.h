#pragma once

#include "GameFixture.h"

#include <cstdlib>
#include <utility>
#include <vector>

// A player that knows the rules only through the pointer: it presses on the
// hero, drags to each corner of a route, releases, one event a frame, and
// taps the next maze's start from a middle exit. Each frame runs the logic
// ticks the main loop would and ages the effects as the painter does.
class RobotPlayer {
public:
    using Game = defaultpkg::AppMDZQuarn;
    using Cell = std::pair<int, int>;
    static constexpr int TICK_MS = Game::TICK_MILLISECONDS;
    static constexpr int GAME_STATE = 33;

    // Enters the game state as its operations do: room built, clocks on.
    static void enterGame() {
        Game::_currentState = GAME_STATE;
        Game::_entryTime = Game::_clock->_time;
        Game::_timeout = 0x7FFFFFFF;
        Game::initRoom();
        if (Game::store_time >= 0) Game::restoreState();
        Game::zorbit_lastChargeTick = Game::zorbit_chargeTarget = Game::zorbit_chargeTargetLevel =
            Game::zorbit_chargeTargetTick = -1;
    }

    // One frame: a touch event reaches the canvas (1 pressed, 2 dragged,
    // 4 released, 0 none), the frame takes its pointer state from the queue,
    // then runs its logic ticks.
    void frame(int event, int x, int y, int ticks = 1) {
        if (event != 0) Game::_setPointer(x, y, event);
        endFrame(ticks);
    }
    void endFrame(int ticks = 1) {
        Game::_updatePointerState();
        for (int i = 0; i < ticks; ++i) tick();
        endSpentEffects();
        ++frames;
    }
    void idle(int count = 1) {
        for (int i = 0; i < count; ++i) frame(0, Game::NO_POSITION, Game::NO_POSITION);
    }

    // The painter ends an effect once its time is up; the robot paints
    // nothing, so it ends them by the same measure.
    static void endSpentEffects() {
        if (!Game::fxType) return;
        int now = Game::effectClock();
        for (int slot = Game::EFFECT_SLOTS - 1; slot >= 0; --slot)
            if (Game::fxType[slot] > 0 &&
                Game::progressOf(slot, now) >= defaultpkg::quarn::EffectAgeing::FULL_PROGRESS)
                Game::endEffect(slot);
    }

    static void tick() {
        ++Game::tickNumber;
        Game::_clock->_time += TICK_MS;
        Game::tickGame();
        ++Game::gameTick;
        ++Game::gameTickAbsolute;
        Game::gameClock->_time += TICK_MS;
    }

    static int screenX(int level, int col) {
        return Game::MAZE_BG_X_OFFSET + Game::roomLevelColOffset[level] * 54 + (Game::anchorX >> 12) +
               col * 54 + 27;
    }
    static int screenY(int level, int row) {
        return Game::MAZE_BG_Y_OFFSET + Game::roomLevelRowOffset[level] * 54 + (Game::anchorY >> 12) +
               row * 54 + 27;
    }

    void drag(int level, const std::vector<Cell>& points) {
        if (points.empty()) return;
        frame(1, screenX(level, points[0].first), screenY(level, points[0].second));
        for (size_t i = 1; i < points.size(); ++i)
            frame(2, screenX(level, points[i].first), screenY(level, points[i].second));
        frame(4, screenX(level, points.back().first), screenY(level, points.back().second));
        idle();
    }
    void tap(int level, int col, int row) { drag(level, {{col, row}}); }

    // The cheapest simple route from the hero's cell to the exit that frees
    // every civilian, counting a stop at each turn; empty when there is none.
    static std::vector<Cell> solve(int level) {
        Search s(level);
        Cell from{Game::sprite_col[level][0], Game::sprite_row[level][0]};
        for (int i = 0; i < 143; ++i)
            if (Game::mazeData[level][i] == u'@') ++s.civilians;
        std::vector<Cell> route{from};
        s.visit(route, 1u << (from.first * 5 + from.second), 0, 0, 99);
        return s.best;
    }
    // A route that walks into a cell from which the exit can no longer be reached.
    static std::vector<Cell> deadEnd(int level) {
        Search s(level);
        s.wantDeadEnd = true;
        Cell from{Game::sprite_col[level][0], Game::sprite_row[level][0]};
        std::vector<Cell> route{from};
        s.visit(route, 1u << (from.first * 5 + from.second), 0, 0, 99);
        return s.best;
    }

    static std::vector<Cell> corners(const std::vector<Cell>& route) {
        std::vector<Cell> out{route.front()};
        for (size_t i = 1; i + 1 < route.size(); ++i) {
            bool turns = (route[i - 1].first == route[i].first) != (route[i].first == route[i + 1].first);
            if (turns) out.push_back(route[i]);
        }
        if (route.size() > 1) out.push_back(route.back());
        return out;
    }

    static bool heroResting(int level) {
        return Game::isInUse(level, 0) && Game::movingSprite_speed[level][0] < 1 &&
               Game::movingSprite_pathEndIndex[level][0] < Game::movingSprite_pathCurrentIndex[level][0] &&
               Game::mc_uncommittedPathEndIndex[level] < 0;
    }
    static bool heroOnExit(int level) {
        return Game::isInUse(level, 0) && Game::sprite_col[level][0] == Game::mazeEndCol[level] &&
               Game::sprite_row[level][0] == Game::mazeEndRow[level];
    }

    // Waits up to the given number of frames for a condition; true when it came.
    template <class Condition>
    bool waitFor(Condition done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            idle();
        }
        return done();
    }

    // Plays the current maze to its exit; false when the route could not be walked.
    bool playMaze() {
        int level = Game::currentRoomLevel;
        if (!waitFor([&] { return Game::gameTick >= 40 && heroResting(level); })) return false;
        std::vector<Cell> route = solve(level);
        if (route.empty()) return false;
        drag(level, corners(route));
        return waitFor([&] { return heroOnExit(level) || Game::levelOverType >= 0; }) && heroOnExit(level);
    }

    // Plays every maze of the room; true when the room ended in success.
    bool playRoom() {
        for (;;) {
            int level = Game::currentRoomLevel;
            if (!playMaze()) return false;
            if (Game::isLastRoomLevel(level)) break;
            tap(level + 1, Game::mazeStartCol[level + 1], Game::mazeStartRow[level + 1]);
            if (!waitFor([&] { return Game::currentRoomLevel == level + 1 || Game::levelOverType >= 0; }))
                return false;
            if (Game::levelOverType >= 0) return false;
        }
        waitFor([] { return Game::levelOverType >= 0; }, 6000);
        return Game::levelOverType == 0;
    }

    int frames = 0;

private:
    struct Search {
        explicit Search(int level) : level(level) {}
        int level;
        int civilians = 0;
        bool wantDeadEnd = false;
        std::vector<Cell> best;
        int bestCost = 1 << 30;
        long budget = 400000;

        bool open(Cell a, Cell b) const {
            return Game::isFreeLane(level, a.first, a.second, b.first, b.second, true, false);
        }
        bool isExit(Cell c) const {
            return c.first == Game::mazeEndCol[level] && c.second == Game::mazeEndRow[level];
        }
        bool holdsCivilian(Cell c) const {
            return Game::mazeData[level][(2 * c.second + 1) * 13 + 2 * c.first + 1] == u'@';
        }
        bool exitReachable(unsigned walked, Cell from) const {
            std::vector<Cell> todo{from};
            unsigned seen = walked;
            while (!todo.empty()) {
                Cell c = todo.back();
                todo.pop_back();
                if (isExit(c)) return true;
                for (Cell n : neighbours(c)) {
                    unsigned bit = 1u << (n.first * 5 + n.second);
                    if ((seen & bit) || !open(c, n)) continue;
                    seen |= bit;
                    todo.push_back(n);
                }
            }
            return false;
        }
        static std::vector<Cell> neighbours(Cell c) {
            std::vector<Cell> out;
            const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            for (const auto& s : steps) {
                Cell n{c.first + s[0], c.second + s[1]};
                if (n.first >= 0 && n.first < 6 && n.second >= 0 && n.second < 5) out.push_back(n);
            }
            return out;
        }
        void visit(std::vector<Cell>& route, unsigned walked, int freed, int cost, int dir) {
            if (--budget < 0 || cost >= bestCost) return;
            Cell here = route.back();
            if (wantDeadEnd && route.size() > 1 && !isExit(here) && !exitReachable(walked, here)) {
                bestCost = cost;
                best = route;
                return;
            }
            if (isExit(here)) {
                if (!wantDeadEnd && freed == civilians) {
                    bestCost = cost;
                    best = route;
                }
                return;
            }
            for (Cell n : neighbours(here)) {
                int d = (n.first - here.first) + 3 * (n.second - here.second);
                unsigned bit = 1u << (n.first * 5 + n.second);
                if ((walked & bit) || !open(here, n)) continue;
                route.push_back(n);
                visit(route, walked | bit, freed + (holdsCivilian(n) ? 1 : 0), cost + 4 + (d != dir ? 6 : 0),
                      d);
                route.pop_back();
            }
        }
    };
};
