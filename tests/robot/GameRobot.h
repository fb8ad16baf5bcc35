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
    // On a paged screen: touches its next or previous page arrow and waits
    // for the page turned to to show; false when the page did not turn.
    bool turnPage(bool forward);

    // Frames until the current maze is ready for a route, or its hero stands
    // on its exit, the tutorial's pages turned on the way; false when the
    // game screen is left first.
    bool waitForMaze(int limit = WAIT_LIMIT);
    // Plays the current room to its end, maze after maze; true on success.
    bool playRoom();
    // Plays the current room until its results are being counted over the
    // game screen; false when they never come.
    bool playRoomUntilResults();
    // Walks the current maze into a dead end; true when the level ended so.
    bool walkIntoDeadEnd();
    // Plays from the game screen until the building is over and the building
    // choice or the menu shows again; true when the building was cleared.
    bool playBuilding();

    // From the building choice: confirms the building on show and goes on to
    // its first room; false when the game screen does not come.
    bool startChosenBuilding();
    // From the game screen: walks into a dead end, and retries from the
    // checkpoint back to the game screen.
    bool failAndRetry();
    // From the game screen: pauses, and answers the pause menu with
    // `answer` (resume, restart or quit; the last two confirmed) until the
    // game screen, or after a quit the main menu, shows.
    bool pauseAndAnswer(int answer);

    // On the building choice: swipes the cards to `page` and moves its
    // difficulty to `level` with the slider's buttons, reading the bar's
    // explanation when it comes; false when either cannot be reached.
    bool chooseCard(int page, int level);

    // From the main menu of a first launch, the way a new player goes: the
    // first building through the tutorial, with a dead end retried and a
    // pause on the way; the next building quit from the pause menu; then
    // buildings of the kind the choice offers, until the best rank total
    // reaches `rankTotal`. Ends at the building choice; false when the game
    // stopped answering or `maxBuildings` were played first.
    bool playUpToRank(int rankTotal, int maxBuildings);
    // Buildings played to their end by this robot.
    int buildingsPlayed() const { return buildingsPlayed_; }

    // States seen, and those whose frames were not all shown.
    const std::set<int>& seen() const { return seen_; }
    const std::set<int>& unshownStates() const { return unshown_; }
    // Called before every frame is asked for, and after every frame made,
    // with the game's state.
    std::function<void()> beforeFrame;
    std::function<void(int state)> onFrame;
    glorp_driver::GameDriver& driver() { return game_; }

private:
    bool tapUntilChange(int x, int y);
    bool tapPlaces(const std::vector<int64_t>& zones);
    bool playMaze();
    bool playMazes(const std::function<bool()>& done);
    bool finishMaze(int level);
    void walkDeadEndRoute();

    glorp_driver::GameDriver& game_;
    std::set<int> seen_;
    std::set<int> unshown_;
    int buildingsPlayed_ = 0;
};

} // namespace glorp_robot
