#include "robot/GameRobot.h"

#include "RobotPlayer.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
#include "defaultpkg/AppMDZQuarn/screens/ScreenTemplates.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/Constants.h"

namespace glorp_robot {

namespace {

using defaultpkg::CCommands;
using defaultpkg::CStates;
using defaultpkg::List;
using Game = defaultpkg::AppMDZQuarn;
using Elements = defaultpkg::quarn::Elements;
using Buttons = defaultpkg::quarn::Buttons;
using Screens = defaultpkg::quarn::ScreenTemplates;
using Choice = defaultpkg::quarn::BuildingChoice;
using com::tallowmere::memory::Reference;

// The frames a tap waits for its screen to answer.
constexpr int ANSWER_FRAMES = GameRobot::SECOND / 2;
// A screen that waits for no touch moves on within this time.
constexpr int SETTLE_FRAMES = 2 * GameRobot::SECOND;
// The game clock's ticks before a maze takes a route: its start animation.
constexpr int MAZE_READY_TICKS = 40;
constexpr int NO_LEVEL_OVER = -1;
constexpr int SUCCESS = 0;
// Well past the swipe a card needs.
constexpr int CARD_SWIPE = 150;

// The list's items are the painter's; the robot reads them as the painter
// lays them out.
struct ListView : List {
    static Reference<ListItem> first(List& list) { return list.*(&ListView::_first); }
    static int64_t element(List& list) { return list.*(&ListView::_element); }
};

int centreX(int64_t zone) {
    return Elements::elementX(zone) + Elements::elementWidth(zone) / 2;
}
int centreY(int64_t zone) {
    return Elements::elementY(zone) + Elements::elementHeight(zone) / 2;
}
int64_t moved(int64_t zone, int dx, int dy) {
    return Elements::offsetElement(zone, dx, dy);
}

// The icon's touch zone reaches past its left edge; its middle is inside for any icon.
int64_t iconZone() {
    return Elements::defineElement(Buttons::ICON_X, Buttons::ICON_Y, Buttons::ICON_EXTRA_WIDTH,
                                   Buttons::ICON_HEIGHT);
}

// Where to touch a softkey slot's bar, raised and then settled. A state shows
// its bars one way only, and a raised bar overlaps the other slot's settled
// one, so the touch goes where no placement of the other slot's bar lies.
std::vector<int64_t> softkeyZones(int slot, int command) {
    auto placed = [](int64_t zone, bool raised) {
        return moved(zone, Game::softkeyDx(raised), Game::softkeyDy(raised));
    };
    int64_t zone = Game::softkeyZone(slot, Game::commandLabel(command));
    int64_t other = Game::softkeyZone(1 - slot, nullptr);
    std::vector<int64_t> others{placed(other, true), placed(other, false)};
    std::vector<int64_t> places;
    for (bool raised : {true, false}) {
        int64_t bar = placed(zone, raised);
        int top = Elements::elementY(bar), bottom = top + Elements::elementHeight(bar);
        for (int64_t covered : others) {
            int coveredTop = Elements::elementY(covered);
            int coveredBottom = coveredTop + Elements::elementHeight(covered);
            if (coveredBottom <= top || coveredTop >= bottom) continue;
            // Keep the larger part of the bar that the other one leaves.
            if (coveredTop - top >= bottom - coveredBottom)
                bottom = coveredTop;
            else
                top = coveredBottom;
        }
        places.push_back(Elements::defineElement(Elements::elementX(bar), top, Elements::elementWidth(bar),
                                                 std::max(bottom - top, 1)));
    }
    return places;
}

bool inTutorial(int state) {
    return state == CStates::FIRST_HELP_FADE_IN || state == CStates::HELP ||
           state == CStates::HELP_PAGE_TURN || state == CStates::FIRST_HELP_TO_GAME;
}

} // namespace

bool GameRobot::frame() {
    if (beforeFrame) beforeFrame();
    if (!game_.frame()) return false;
    int state = game_.state();
    if (onFrame) onFrame(state);
    seen_.insert(state);
    if (!game_.lastFramePresented()) unshown_.insert(state);
    return true;
}

void GameRobot::frames(int count) {
    for (int i = 0; i < count && frame(); ++i) {}
}

bool GameRobot::waitFor(int state, int limit) {
    for (int i = 0; i < limit && game_.state() != state; ++i)
        if (!frame()) break;
    return game_.state() == state;
}

bool GameRobot::waitForChange(int limit) {
    int from = game_.state();
    for (int i = 0; i < limit && game_.state() == from; ++i)
        if (!frame()) break;
    return game_.state() != from;
}

bool GameRobot::proceedTo(const std::set<int>& states, int limit) {
    for (int made = 0; made < limit && !game_.ended(); made += SETTLE_FRAMES) {
        if (states.count(game_.state())) return true;
        if (waitForChange(SETTLE_FRAMES)) continue;
        if (!primary()) return false;
    }
    return states.count(game_.state()) != 0;
}

void GameRobot::tap(int x, int y) {
    game_.press(x, y);
    frame();
    game_.release(x, y);
    frame();
}

void GameRobot::swipe(const std::vector<std::pair<int, int>>& points) {
    game_.press(points.front().first, points.front().second);
    frame();
    for (const auto& [x, y] : points) {
        game_.drag(x, y);
        frame();
    }
    game_.release(points.back().first, points.back().second);
    frame();
}

bool GameRobot::tapUntilChange(int x, int y) {
    int from = game_.state();
    tap(x, y);
    return game_.state() != from || waitForChange(ANSWER_FRAMES);
}

bool GameRobot::tapPlaces(const std::vector<int64_t>& zones) {
    for (int64_t zone : zones)
        if (tapUntilChange(centreX(zone), centreY(zone))) return true;
    return false;
}

// A command shows as a text button, a softkey bar, the corner icon, or as
// the tap a text box or comment takes anywhere in its box.
bool GameRobot::command(int wanted) {
    frames(ANSWER_FRAMES); // screens slide and grow in before they take touches
    if (Game::primaryCommand() == wanted) {
        // A screen shows its softkeys as bars or as one text button, never both.
        int entry = Game::stateComponent(Game::_currentState);
        std::vector<int64_t> zones;
        if (entry & Buttons::LIST_SOFTKEYS)
            zones = softkeyZones(0, wanted);
        else if (entry & Buttons::POINTER_TEXT_BUTTON)
            zones = {Buttons::POINTER_BUTTON};
        zones.insert(zones.end(), {Screens::BOX_ZONE, Screens::PAGE_ZONE, iconZone()});
        return tapPlaces(zones);
    }
    if (Game::secondaryCommand() == wanted) {
        std::vector<int64_t> zones{iconZone()};
        for (int64_t zone : softkeyZones(1, wanted)) zones.push_back(zone);
        return tapPlaces(zones);
    }
    return listItem(wanted);
}

bool GameRobot::primary() {
    return command(Game::primaryCommand());
}

bool GameRobot::secondary() {
    return command(Game::secondaryCommand());
}

// An item that keeps its selection fires on the second tap: the first selects it.
bool GameRobot::listItem(int wanted) {
    frames(ANSWER_FRAMES);
    Reference<List> list = Game::_list;
    if (!list) return false;
    int64_t box = ListView::element(*list);
    // The painter stands a short list in the middle of its area and keeps that offset.
    int y = Elements::elementY(box) - list->getScrollOffset() + Game::listItemsOffset;
    for (Reference<List::ListItem> item = ListView::first(*list); item; item = item->_next) {
        if (item->_type == List::HIDDEN) continue;
        int command = item->_command & 0xFF;
        int h = Game::_getListItemHeight(item->_id, item->_type, command, item->_data, item->_selected);
        if (command == wanted) {
            int64_t row = Elements::defineElement(Elements::elementX(box), y, Elements::elementWidth(box), h);
            bool keeps = (Game::getNoSoftkeysLayout() & List::KEEP_SELECTION) != 0;
            if (keeps && !item->_selected) tapUntilChange(centreX(row), centreY(row));
            int from = game_.state();
            tap(centreX(row), centreY(row));
            frames(ANSWER_FRAMES);
            // A switch stays on its screen: the tap was taken when the state moved or the item was chosen.
            return game_.state() != from || item->_selected;
        }
        y += h;
    }
    return false;
}

// The arrows stand further out than their boxes, and lower, by the menus' offsets.
bool GameRobot::turnPage(bool forward) {
    int state = game_.state(), page = Game::selectedPage;
    int64_t arrow =
        forward ? moved(Buttons::SECTION_FORWARD, Buttons::SECTION_ARROW_DX, Game::SECTION_ARROW_Y_OFFSET)
                : moved(Buttons::SECTION_BACKWARD, -Buttons::SECTION_ARROW_DX, Game::SECTION_ARROW_Y_OFFSET);
    tap(centreX(arrow), centreY(arrow));
    bool turned = Game::selectedPage == page + (forward ? 1 : -1);
    return turned && (game_.state() != state || waitForChange(ANSWER_FRAMES)) && waitFor(state);
}

bool GameRobot::waitForMaze(int limit) {
    for (int i = 0; i < limit; ++i) {
        int state = game_.state();
        if (state == CStates::GAME) {
            int level = Game::currentRoomLevel;
            // A hero on a middle exit stays in motion there, waiting for the next maze's tap.
            bool ready = RobotPlayer::heroResting(level) || RobotPlayer::heroOnExit(level);
            if (Game::gameTick >= MAZE_READY_TICKS && ready) return true;
            if (!frame()) return false;
        } else if (inTutorial(state) && state != CStates::FIRST_HELP_TO_GAME) {
            // The tutorial's pages turn by taps once the first has been read.
            frames(SECOND + 1);
            tapUntilChange(centreX(Screens::PAGE_ZONE), centreY(Screens::PAGE_ZONE));
        } else if (!inTutorial(state)) {
            return false;
        } else if (!frame()) {
            return false;
        }
    }
    return false;
}

bool GameRobot::playMaze() {
    int level = Game::currentRoomLevel;
    std::vector<RobotPlayer::Cell> route = RobotPlayer::corners(RobotPlayer::solve(level));
    if (route.empty()) return false;
    std::vector<std::pair<int, int>> points;
    for (auto [col, row] : route)
        points.emplace_back(RobotPlayer::screenX(level, col), RobotPlayer::screenY(level, row));
    swipe(points);
    for (int i = 0; i < WAIT_LIMIT; ++i) {
        if (RobotPlayer::heroOnExit(level) || Game::levelOverType != NO_LEVEL_OVER) break;
        if (game_.state() != CStates::GAME) break;
        if (!frame()) return false;
    }
    return RobotPlayer::heroOnExit(level);
}

// The tutorial may stop a route before it is walked; after it the hero walks
// the rest, to the exit or short of it.
bool GameRobot::finishMaze(int level) {
    if (!waitForMaze(WAIT_LIMIT)) return Game::levelOverType == SUCCESS;
    return RobotPlayer::heroOnExit(level) || playMaze();
}

bool GameRobot::playRoom() {
    return playMazes([] { return false; }) && Game::levelOverType == SUCCESS;
}

bool GameRobot::playRoomUntilResults() {
    auto counting = [] { return Game::floaterState != Game::FLOATERS_OFF; };
    return playMazes(counting) && game_.state() == CStates::GAME && counting();
}

// Plays on until the game screen is left or `done` holds; false when a maze
// could not be played.
bool GameRobot::playMazes(const std::function<bool()>& done) {
    for (;;) {
        if (Game::levelOverType != NO_LEVEL_OVER) break;
        if (!waitForMaze(WAIT_LIMIT)) return Game::levelOverType == SUCCESS;
        int level = Game::currentRoomLevel;
        if (!playMaze() && !finishMaze(level)) return false;
        if (Game::isLastRoomLevel(level)) break;
        int next = level + 1;
        tap(RobotPlayer::screenX(next, Game::mazeStartCol[next]),
            RobotPlayer::screenY(next, Game::mazeStartRow[next]));
        for (int i = 0; i < WAIT_LIMIT && Game::currentRoomLevel != next; ++i)
            if (Game::levelOverType != NO_LEVEL_OVER || !frame()) return false;
    }
    for (int i = 0; i < 2 * WAIT_LIMIT && game_.state() == CStates::GAME && !done(); ++i)
        if (!frame()) break;
    return true;
}

bool GameRobot::walkIntoDeadEnd() {
    for (int attempt = 0; attempt < 2 && Game::levelOverType == NO_LEVEL_OVER; ++attempt) {
        // A route cut short by the tutorial goes on after it and may end the level while waited for.
        if (!waitForMaze(WAIT_LIMIT)) break;
        walkDeadEndRoute();
    }
    return Game::levelOverType != NO_LEVEL_OVER && Game::levelOverType != SUCCESS;
}

void GameRobot::walkDeadEndRoute() {
    int level = Game::currentRoomLevel;
    std::vector<RobotPlayer::Cell> route = RobotPlayer::corners(RobotPlayer::deadEnd(level));
    if (route.empty()) return;
    std::vector<std::pair<int, int>> points;
    for (auto [col, row] : route)
        points.emplace_back(RobotPlayer::screenX(level, col), RobotPlayer::screenY(level, row));
    swipe(points);
    for (int i = 0; i < 2 * WAIT_LIMIT && game_.state() == CStates::GAME; ++i)
        if (!frame()) break;
}

bool GameRobot::playBuilding() {
    for (;;) {
        if (!playRoom()) return false;
        if (!proceedTo({CStates::GAME, CStates::CHOICE, CStates::MAIN_MENU})) return false;
        if (game_.state() != CStates::GAME) {
            ++buildingsPlayed_;
            return true;
        }
    }
}

bool GameRobot::startChosenBuilding() {
    return waitFor(CStates::CHOICE) && command(CCommands::SELECT) && waitFor(CStates::CHOICE_CONFIRM) &&
           command(CCommands::YES) && proceedTo({CStates::GAME});
}

bool GameRobot::failAndRetry() {
    return walkIntoDeadEnd() && proceedTo({CStates::RETRY_OR_GIVE_UP}) && command(CCommands::RETRY) &&
           proceedTo({CStates::GAME});
}

bool GameRobot::pauseAndAnswer(int answer) {
    if (!command(CCommands::PAUSE) || !waitFor(CStates::PAUSE_MENU) || !listItem(answer)) return false;
    if (answer != CCommands::RESUME) {
        int question = answer == CCommands::RESTART ? CStates::RESTART_QUESTION : CStates::QUIT_QUESTION;
        if (!waitFor(question) || !command(CCommands::YES)) return false;
    }
    return proceedTo({answer == CCommands::QUIT ? CStates::MAIN_MENU : CStates::GAME});
}

bool GameRobot::playUpToRank(int rankTotal, int maxBuildings) {
    bool firstBuilding = listItem(CCommands::PLAY) && startChosenBuilding() && failAndRetry() &&
                         pauseAndAnswer(CCommands::RESUME) && playBuilding();
    bool quitOne = firstBuilding && startChosenBuilding() && pauseAndAnswer(CCommands::QUIT) &&
                   listItem(CCommands::PLAY) && waitFor(CStates::CHOICE);
    if (!quitOne) return false;
    while (Game::rankHistoryTotalMax < rankTotal) {
        if (buildingsPlayed_ >= maxBuildings || !startChosenBuilding() || !playBuilding()) return false;
    }
    return waitFor(CStates::CHOICE);
}

bool GameRobot::chooseCard(int page, int level) {
    for (int turns = 0; turns < Choice::BUILDING_PAGES && Game::selectedPage != page; ++turns) {
        if (!waitFor(CStates::CHOICE)) return false;
        frames(SECOND);
        int x = centreX(Screens::PAGE_ZONE), y = centreY(Screens::PAGE_ZONE);
        int reach = Game::selectedPage < page ? -CARD_SWIPE : CARD_SWIPE;
        swipe({{x, y}, {x + reach / 3, y}, {x + 2 * reach / 3, y}, {x + reach, y}});
    }
    for (int taps = 0; taps < Choice::LEVELS && Game::building_difficulty[page] != level; ++taps) {
        if (!waitFor(CStates::CHOICE)) return false;
        frames(SECOND);
        tap(Choice::difficultyButtonX(Game::building_difficulty[page] < level), Choice::difficultyButtonY());
        frames(ANSWER_FRAMES);
        // The first change ever has the bar explained.
        if (game_.state() != CStates::CHOICE && !(waitFor(CStates::CHOICE_HELP) && primary())) return false;
    }
    return waitFor(CStates::CHOICE) && Game::selectedPage == page && Game::building_difficulty[page] == level;
}

} // namespace glorp_robot
