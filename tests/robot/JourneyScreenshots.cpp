// Plays the game by touches from a first launch, as a new player would, and
// writes a picture of every screen it shows to the folder given
// (build/screenshots by default): state-NNN-<state>.png is the frame shown
// once the state has settled, or its last frame when it leaves sooner. The
// help's, the about screen's and the building choice's later pages follow
// their first, turned by their arrows, as help-page-02.png and so on. Once
// the rank opens every glasshouse and the sixth band, glasshouses of two,
// four and six mazes of each kind follow, as glasshouse-<kind>-<N>-mazes.png.

#include "robot/GameRobot.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"
#include "defaultpkg/Constants.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using defaultpkg::CCommands;
using defaultpkg::CStates;
using Game = defaultpkg::AppMDZQuarn;
using glorp_robot::GameRobot;
using Pages = defaultpkg::quarn::TextPages;

// A second of a state is enough for its slides and fades to end.
constexpr int SETTLE_FRAMES = GameRobot::SECOND;
// More than enough glasshouses to pass the rank that opens the six-maze band.
constexpr int MOST_GLASSHOUSES = 80;
// The band whose glasshouses hold the maze count, for two, four and six mazes.
const std::vector<std::pair<int, int>> MAZE_COUNT_BANDS = {{0, 2}, {2, 4}, {3, 6}};
const char* const KIND_NAMES[] = {"green", "blue", "orange"};
constexpr int GLASSHOUSE_TRIES = 10;
// Once blue and orange are open a second keeper may speak after a glasshouse,
// by a draw whose odds grow with every glasshouse: surely within this many.
constexpr int GLASSHOUSES_FOR_A_SECOND_KEEPER = 6;

// The states' names as the content names them: "CHOICE_FADE_IN = 12" in the
// [states] table becomes "choice-fade-in" for state 12.
std::map<int, std::string> readStateNames(const std::string& path) {
    std::map<int, std::string> names;
    std::ifstream in(path);
    bool inStates = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[")) inStates = line == "[states]";
        size_t equals = line.find(" = ");
        if (!inStates || equals == std::string::npos) continue;
        std::string name = line.substr(0, equals);
        for (char& c : name) c = c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
        names[std::stoi(line.substr(equals + 3))] = name;
    }
    return names;
}

class Album {
public:
    Album(std::string folder, std::map<int, std::string> names)
        : folder_(std::move(folder)), names_(std::move(names)) {}

    // A state keeps the frames of its first visit only, so that a short
    // state shown again does not trade its settled frame for a new start.
    void look(glorp_driver::GameDriver& game, int state) {
        if (state != current_) visited_.insert(std::exchange(current_, state));
        if (visited_.count(state) || !game.lastFramePresented() || framesIn_[state]++ > SETTLE_FRAMES) return;
        kept_[state] = game.presentedFrame();
    }
    // The frame on show now, under its own name.
    void keepNow(glorp_driver::GameDriver& game, const std::string& name) {
        if (game.lastFramePresented()) named_[name] = game.presentedFrame();
    }
    int write() const {
        int failed = 0;
        for (const auto& [state, frame] : kept_) {
            char number[16];
            std::snprintf(number, sizeof number, "%03d", state);
            auto name = names_.find(state);
            failed += !save("state-" + std::string(number) + "-" +
                                (name == names_.end() ? std::string("unnamed") : name->second),
                            frame);
        }
        for (const auto& [name, frame] : named_) failed += !save(name, frame);
        return failed;
    }

private:
    bool save(const std::string& name, const std::vector<uint8_t>& frame) const {
        std::string path = folder_ + "/" + name + ".png";
        bool saved = glorp_driver::GameDriver::savePng(path, frame);
        std::printf(saved ? "%s\n" : "could not write %s\n", path.c_str());
        return saved;
    }

    std::string folder_;
    std::map<int, std::string> names_;
    std::map<int, std::vector<uint8_t>> kept_;
    std::map<int, int> framesIn_;
    std::set<int> visited_;
    int current_ = CStates::NONE;
    std::map<std::string, std::vector<uint8_t>> named_;
};

// The pages of the paged screen on show, from its first, each kept once
// settled as <prefix>-<N> with N as wide as the page count; the first page is
// the state's own picture, so it is only waited on.
bool picturePages(GameRobot& robot, Album& album, const std::string& prefix, int pageCount) {
    int state = robot.driver().state();
    while (Game::selectedPage > 0)
        if (!robot.turnPage(false)) return false;
    int width = int(std::to_string(pageCount).size());
    for (int page = 1;; ++page) {
        robot.frames(SETTLE_FRAMES);
        if (robot.driver().state() != state) return false;
        char number[16];
        std::snprintf(number, sizeof number, "%0*d", width, page);
        if (page > 1) album.keepNow(robot.driver(), prefix + "-" + number);
        if (page == pageCount) return true;
        if (!robot.turnPage(true)) return false;
    }
}

// The menus' screens: help and about with all their pages, the options with
// easy mode explained and the reset asked for, then back to the main menu.
bool tourMenus(GameRobot& robot, Album& album) {
    auto menu = [&](int item, int state) { return robot.listItem(item) && robot.waitFor(state); };
    auto back = [&](int state) { return robot.command(CCommands::BACK) && robot.proceedTo({state}); };
    auto pages = [&](const std::string& prefix, int count) {
        return picturePages(robot, album, prefix, count);
    };
    return robot.waitFor(CStates::MAIN_MENU) && menu(CCommands::HELP, CStates::HELP) &&
           pages("help-page", Pages::HELP_PAGES) && back(CStates::MAIN_MENU) &&
           menu(CCommands::ABOUT, CStates::ABOUT) && pages("about-page", Pages::ABOUT_PAGES) &&
           back(CStates::MAIN_MENU) && menu(CCommands::OPTIONS, CStates::OPTIONS) &&
           menu(CCommands::EASY_MODE, CStates::EASY_MODE_EXPLAINED) && robot.command(CCommands::OK) &&
           robot.waitFor(CStates::OPTIONS) && menu(CCommands::RESET, CStates::RESET_QUESTION) &&
           robot.command(CCommands::YES) && robot.waitFor(CStates::OPTIONS) && back(CStates::MAIN_MENU);
}

// The pause menu's two questions, each answered no, and back to the game.
bool askAndDecline(GameRobot& robot) {
    for (auto [item, question] : {std::pair{CCommands::RESTART, CStates::RESTART_QUESTION},
                                  std::pair{CCommands::QUIT, CStates::QUIT_QUESTION}}) {
        if (!robot.command(CCommands::PAUSE) || !robot.waitFor(CStates::PAUSE_MENU) ||
            !robot.listItem(item) || !robot.waitFor(question) || !robot.command(CCommands::NO) ||
            !robot.waitFor(CStates::PAUSE_MENU) || !robot.listItem(CCommands::RESUME) ||
            !robot.waitFor(CStates::GAME))
            return false;
    }
    return true;
}

// Back to the building choice from a glasshouse under way, as a player who
// leaves it.
bool leaveGlasshouse(GameRobot& robot) {
    return robot.pauseAndAnswer(CCommands::QUIT) && robot.listItem(CCommands::PLAY) &&
           robot.waitFor(CStates::CHOICE);
}

// Each kind's glasshouses of two, four and six mazes, started from the choice
// and left once pictured; back at the choice. A glasshouse whose mazes did
// not all fit holds fewer, so it is left and started again, which draws
// another.
bool pictureGlasshouses(GameRobot& robot, Album& album) {
    for (int kind = 0; kind < int(std::size(KIND_NAMES)); ++kind) {
        for (auto [band, mazes] : MAZE_COUNT_BANDS) {
            for (int tries = 0;; ++tries) {
                if (!robot.chooseCard(kind, band) || !robot.startChosenBuilding() || !robot.waitForMaze())
                    return false;
                if (Game::roomNumLevels == mazes || tries == GLASSHOUSE_TRIES) break;
                if (!leaveGlasshouse(robot)) return false;
            }
            std::string name = "glasshouse-" + std::string(KIND_NAMES[kind]) + "-" +
                               std::to_string(int(Game::roomNumLevels)) + "-mazes";
            if (Game::roomNumLevels != mazes) {
                std::fprintf(stderr, "screenshots: no %s glasshouse of band %d held %d mazes\n",
                             KIND_NAMES[kind], band, mazes);
                name += "-band-" + std::to_string(band); // not to replace the band that gives this count
            }
            album.keepNow(robot.driver(), name);
            if (!leaveGlasshouse(robot)) return false;
        }
    }
    return true;
}

// Short glasshouses played on until a second keeper has spoken after one, so
// that its screens are pictured whatever the journey's earlier draws were.
bool hearSecondKeeper(GameRobot& robot) {
    auto heard = [&] { return robot.seen().count(CStates::SECOND_COMMENT_IN) != 0; };
    for (int i = 0; i < GLASSHOUSES_FOR_A_SECOND_KEEPER && !heard(); ++i)
        if (!robot.chooseCard(0, 0) || !robot.startChosenBuilding() || !robot.playBuilding()) return false;
    if (!heard()) std::fprintf(stderr, "screenshots: no second keeper spoke after a glasshouse\n");
    return robot.waitFor(CStates::CHOICE);
}

bool play(GameRobot& robot, Album& album) {
    auto menu = [&](int item, int state) { return robot.listItem(item) && robot.waitFor(state); };
    return tourMenus(robot, album) &&
           robot.playUpToRank(Game::RANK_TO_UNLOCK_DIFFICULTY[3], MOST_GLASSHOUSES) &&
           robot.startChosenBuilding() && askAndDecline(robot) && robot.playBuilding() &&
           robot.waitFor(CStates::CHOICE) &&
           picturePages(robot, album, "choice-page", Pages::BUILDING_PAGES) && hearSecondKeeper(robot) &&
           pictureGlasshouses(robot, album) && robot.command(CCommands::BACK) &&
           robot.proceedTo({CStates::MAIN_MENU}) && menu(CCommands::RANKINGS, CStates::MENU_RANKS) &&
           robot.command(CCommands::BACK) && robot.proceedTo({CStates::MAIN_MENU});
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "build/screenshots";
    std::filesystem::create_directories(folder);
    Album album(folder, readStateNames(GLORP_STATE_NAMES_FILE));
    glorp_driver::GameDriver game;
    GameRobot robot(game);
    robot.onFrame = [&](int state) { album.look(game, state); };
    bool played = play(robot, album);
    if (!played)
        std::fprintf(stderr, "screenshots: the journey stopped in state %d after %d glasshouses, rank %d\n",
                     game.state(), robot.buildingsPlayed(), int(Game::rankHistoryTotalMax));
    for (int state : robot.unshownStates())
        std::fprintf(stderr, "screenshots: state %d left a frame unshown\n", state);
    return album.write() == 0 && played ? 0 : 1;
}
