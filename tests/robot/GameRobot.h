#pragma once

#include "driver/GameDriver.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace glorp_robot {

// A player of the whole game through the driver's touches alone. It finds
// where to touch from the boxes the screens paint their buttons, softkeys,
// list items, text boxes and mazes in, plays mazes with the rules-level
// solver, and notes every frame that was not shown.
class GameRobot {
public:
    static constexpr int SECOND = 34; // frames
    static constexpr int WAIT_LIMIT = 60 * SECOND;

    explicit GameRobot(glorp_driver::GameDriver& game) : game_(game) {}

    // One frame; false when the game made none.
    bool frame();
    void frames(int count);
    // Frames until the game shows `state`; false when it does not within the limit.
    bool waitFor(int state, int limit = WAIT_LIMIT);
    // Frames until a state other than the present one shows.
    bool waitForChange(int limit = WAIT_LIMIT);
    // Goes on through the screens that need no choice (timed screens wait,
    // comments, banners and notices take their primary command) until one
    // of `states` shows.
    bool proceedTo(const std::set<int>& states, int limit = 6 * WAIT_LIMIT);

    // A press and release at one point, a few frames apart.
    void tap(int x, int y);
    // A press, a move through the points and a release.
    void swipe(const std::vector<std::pair<int, int>>& points);
    // Touches the place where the current screen offers `command` until the
    // state changes; false when no place of it moved the state.
    bool command(int command);
    bool primary();
    bool secondary();
    // The list item of the current screen that holds `command`.
    bool listItem(int command);

    // Plays the current room to its end, maze after maze; true on success.
    bool playRoom();
    // Walks the current maze into a dead end; true when the level ended so.
    bool walkIntoDeadEnd();
    // Plays from the game screen until the garden is over and the building
    // choice or the menu shows again; true when the garden was cleared.
    bool playBuilding();

    // States seen, and those whose frames were not all shown.
    const std::set<int>& seen() const { return seen_; }
    const std::set<int>& unshownStates() const { return unshown_; }
    // Called after every frame made, with the game's state.
    std::function<void(int state)> onFrame;
    glorp_driver::GameDriver& driver() { return game_; }

private:
    bool tapUntilChange(int x, int y);
    bool tapPlaces(const std::vector<int64_t>& zones);
    bool playMaze();
    void walkDeadEndRoute();
    bool waitForRoom(int limit);

    glorp_driver::GameDriver& game_;
    std::set<int> seen_;
    std::set<int> unshown_;
};

} // namespace glorp_robot
