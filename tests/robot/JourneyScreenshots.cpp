// Plays the game by touches from a first launch, as the journeys do, and
// writes a picture of every state it shows to the folder given
// (build/screenshots by default), named by state number: the frame shown
// once the state has settled, or its last frame when it leaves sooner.

#include "robot/GameRobot.h"

#include "defaultpkg/Constants.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using defaultpkg::CCommands;
using defaultpkg::CStates;

// A second of a state is enough for its slides and fades to end.
constexpr int SETTLE_FRAMES = glorp_robot::GameRobot::SECOND;

struct Album {
    std::map<int, std::vector<uint8_t>> kept;
    std::map<int, int> framesIn;

    void look(glorp_driver::GameDriver& game, int state) {
        if (!game.lastFramePresented() || framesIn[state]++ > SETTLE_FRAMES) return;
        kept[state] = game.presentedFrame();
    }
    int write(const std::string& folder) const {
        int failed = 0;
        for (const auto& [state, frame] : kept) {
            char name[32];
            std::snprintf(name, sizeof name, "state-%03d.png", state);
            std::string path = folder + "/" + name;
            if (glorp_driver::GameDriver::savePng(path, frame))
                std::printf("%s\n", path.c_str());
            else
                ++failed;
        }
        return failed;
    }
};

// The journey: the menus, a garden with its tutorial, a dead end and its
// retry, the pause menu's answers, the options, help, about and rankings.
bool play(glorp_robot::GameRobot& robot) {
    auto menu = [&](int item, int state) { return robot.listItem(item) && robot.waitFor(state); };
    auto back = [&](int state) { return robot.command(CCommands::BACK) && robot.proceedTo({state}); };
    return robot.waitFor(CStates::MAIN_MENU) && menu(CCommands::HELP, CStates::HELP) &&
           back(CStates::MAIN_MENU) && menu(CCommands::ABOUT, CStates::ABOUT) && back(CStates::MAIN_MENU) &&
           menu(CCommands::OPTIONS, CStates::OPTIONS) &&
           menu(CCommands::EASY_MODE, CStates::EASY_MODE_EXPLAINED) && robot.command(CCommands::OK) &&
           robot.waitFor(CStates::OPTIONS) && menu(CCommands::RESET, CStates::RESET_QUESTION) &&
           robot.command(CCommands::YES) && robot.waitFor(CStates::OPTIONS) && back(CStates::MAIN_MENU) &&
           menu(CCommands::PLAY, CStates::CHOICE) && robot.command(CCommands::SELECT) &&
           robot.waitFor(CStates::CHOICE_CONFIRM) && robot.command(CCommands::YES) &&
           robot.proceedTo({CStates::GAME}) && robot.walkIntoDeadEnd() &&
           robot.proceedTo({CStates::RETRY_OR_GIVE_UP}) && robot.command(CCommands::RETRY) &&
           robot.proceedTo({CStates::GAME}) && robot.command(CCommands::PAUSE) &&
           robot.waitFor(CStates::PAUSE_MENU) && menu(CCommands::RESTART, CStates::RESTART_QUESTION) &&
           robot.command(CCommands::NO) && robot.waitFor(CStates::PAUSE_MENU) &&
           menu(CCommands::QUIT, CStates::QUIT_QUESTION) && robot.command(CCommands::NO) &&
           robot.waitFor(CStates::PAUSE_MENU) && menu(CCommands::RESUME, CStates::GAME) &&
           robot.playBuilding() && back(CStates::MAIN_MENU) &&
           menu(CCommands::RANKINGS, CStates::MENU_RANKS) && back(CStates::MAIN_MENU);
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "build/screenshots";
    std::filesystem::create_directories(folder);
    Album album;
    glorp_driver::GameDriver game;
    glorp_robot::GameRobot robot(game);
    robot.onFrame = [&](int state) { album.look(game, state); };
    bool played = play(robot);
    if (!played) std::fprintf(stderr, "screenshots: the journey stopped in state %d\n", game.state());
    return album.write(folder) == 0 && played ? 0 : 1;
}
