// The game's figures in a run of the whole game: launch to the first frame,
// the work of each loading state, peak memory, and the frames of the busiest
// scene, an orange glasshouse of six mazes at the hardest difficulty played
// to its end by the robot, chasers and banners included. Built twice: on the
// machine's GL (glorp-scene), and on a GL that does nothing (glorp-scene-own,
// with NullGL.cpp), where a frame's time is the game's own tick and paint and
// where the heap allocations of steady play are counted. It prints
// "name value" lines for bench/run-bench.sh.

#include "CountedHeap.h"
#include "Timing.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/Constants.h"
#include "robot/GameRobot.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

using defaultpkg::CCommands;
using defaultpkg::CStates;
using glorp_driver::GameDriver;
using glorp_robot::GameRobot;
using Game = defaultpkg::AppMDZQuarn;
using glorp_bench::processCpuMs;
using glorp_bench::wallMs;

constexpr int ORANGE = 2;
constexpr int HARDEST_DIFFICULTY = 4;
constexpr int LARGEST_ROOM = Game::MAX_NUM_LEVELS_IN_ROOM;
constexpr int ROOM_TRIES = 40;
constexpr int CLEAR_TRIES = 8;
// Play is steady from the second maze on, once the first has started the
// pools (sound players, path finding) that later mazes reuse, and from the
// second frame of a maze on, since the first builds it.
constexpr int WARM_UP_MAZES = 1;
constexpr int MAZE_SETTLING_FRAMES = 2;

const std::set<int> LOADING_STATES = {CStates::SPLASH_LOADING, CStates::MENU_LOADING, CStates::GAME_LOADING,
                                      CStates::RESTARTING};
const std::set<int> PLAY_STATES = {CStates::GAME, CStates::BANNERS, CStates::NEXT_LEVEL_CLOSE,
                                   CStates::SUCCESS_CLOSE};

bool chasersOut() {
    for (int level = 0; level < Game::roomNumLevels; ++level)
        for (int slot = Game::FIRST_CHASER_SLOT; slot <= Game::LAST_CHASER_SLOT; ++slot)
            if (Game::isInUse(level, slot)) return true;
    return false;
}

// What every frame of the run adds to the figures.
struct FrameFigures {
    double launchToFirstFrameMs = -1;
    std::map<int, double> worstLoadMs; // per loading state, its longest stay
    int state = CStates::NONE;
    double stateSinceMs = 0;
    double lastFrameEndMs = 0;

    bool measuringPlay = false;
    int playFrames = 0;
    int framesWithChasers = 0;
    int framesWithBanners = 0;
    double playCpuMs = 0;
    double playWallMs = 0;
    double worstPlayFrameMs = 0;
    int mazeOfLastFrame = -1;
    int mazesReached = 0;
    int framesInMaze = 0;
    long warmUpAllocations = 0;
    long steadyAllocations = 0;
    int steadyFramesAllocating = 0;
    double frameStartMs = 0;
    double cpuAtFrameStart = 0;
    long allocationsAtFrameStart = 0;

    void afterFrame(GameDriver& game, int newState) {
        double now = wallMs();
        if (launchToFirstFrameMs < 0 && game.lastFramePresented())
            launchToFirstFrameMs = glorp_bench::sinceLaunchMs();
        if (newState != state) {
            if (LOADING_STATES.count(state))
                worstLoadMs[state] = std::max(worstLoadMs[state], now - stateSinceMs);
            state = newState;
            stateSinceMs = lastFrameEndMs;
        }
        if (measuringPlay && PLAY_STATES.count(newState)) countPlayFrame(now);
        lastFrameEndMs = now;
    }

    void beforeFrame() {
        frameStartMs = wallMs();
        cpuAtFrameStart = processCpuMs();
        allocationsAtFrameStart = glorp_bench::heapAllocations();
    }

    void countPlayFrame(double now) {
        long allocations = glorp_bench::heapAllocations() - allocationsAtFrameStart;
        ++playFrames;
        playCpuMs += processCpuMs() - cpuAtFrameStart;
        playWallMs += now - frameStartMs;
        worstPlayFrameMs = std::max(worstPlayFrameMs, now - frameStartMs);
        if (chasersOut()) ++framesWithChasers;
        if (state == CStates::BANNERS) ++framesWithBanners;
        framesInMaze = Game::currentRoomLevel == mazeOfLastFrame ? framesInMaze + 1 : 0;
        mazeOfLastFrame = Game::currentRoomLevel;
        mazesReached = std::max(mazesReached, Game::currentRoomLevel + 1);
        // The results after the last maze are presentation, not play.
        bool playing =
            state == CStates::GAME && Game::levelOverType == Game::PLAYING && Game::floaterState == 0;
        if (!playing || allocations == 0) return;
        if (Game::currentRoomLevel < WARM_UP_MAZES || framesInMaze < MAZE_SETTLING_FRAMES) {
            warmUpAllocations += allocations;
        } else {
            steadyAllocations += allocations;
            ++steadyFramesAllocating;
        }
    }
};

// Every kind and difficulty open, as after many glasshouses played well.
constexpr int RANK_OF_A_SEASONED_PLAYER = 100'000;

// From the main menu into the orange glasshouse at the hardest difficulty,
// chosen on the building choice as a player with every kind open would.
bool startOrangeGlasshouse(GameRobot& robot) {
    if (!robot.waitFor(CStates::MAIN_MENU) || !robot.listItem(CCommands::PLAY) ||
        !robot.waitFor(CStates::CHOICE))
        return false;
    Game::rankHistoryTotalMax = RANK_OF_A_SEASONED_PLAYER;
    Game::selectedPage = ORANGE;
    Game::building_difficulty[ORANGE] = static_cast<char>(HARDEST_DIFFICULTY);
    return robot.command(CCommands::SELECT) && robot.waitFor(CStates::CHOICE_CONFIRM) &&
           robot.command(CCommands::YES) && robot.proceedTo({CStates::GAME});
}

// Restarts the glasshouse from the pause menu with the next seeds until its
// room holds six mazes.
bool restartIntoLargestRoom(GameRobot& robot, int& seed) {
    for (int tries = 0; tries < ROOM_TRIES; ++tries) {
        Game::building_seed = ++seed * 7919;
        if (!robot.command(CCommands::PAUSE) || !robot.waitFor(CStates::PAUSE_MENU) ||
            !robot.listItem(CCommands::RESTART) || !robot.waitFor(CStates::RESTART_QUESTION) ||
            !robot.command(CCommands::YES) || !robot.proceedTo({CStates::GAME}))
            return false;
        if (Game::roomNumLevels == LARGEST_ROOM) return Game::building_type == ORANGE;
    }
    return false;
}

// The chasers of the hardest difficulty sometimes catch the robot; it then
// retries from the checkpoint and the next six-maze room is played.
bool retryAfterCapture(GameRobot& robot) {
    return robot.proceedTo({CStates::RETRY_OR_GIVE_UP}) && robot.command(CCommands::RETRY) &&
           robot.proceedTo({CStates::GAME});
}

} // namespace

int main() {
    FrameFigures figures;
    int status = 0;
    {
        GameDriver game;
        GameRobot robot(game);
        robot.beforeFrame = [&] { figures.beforeFrame(); };
        robot.onFrame = [&](int state) { figures.afterFrame(game, state); };
        bool cleared = false;
        int seed = 0;
        for (int attempt = 0; attempt < CLEAR_TRIES && !cleared; ++attempt) {
            bool ready = attempt == 0 ? startOrangeGlasshouse(robot) : retryAfterCapture(robot);
            if (!ready || !restartIntoLargestRoom(robot, seed)) {
                std::fprintf(stderr, "scene: the largest orange room was not reached (state %d)\n",
                             game.state());
                return 1;
            }
            figures.measuringPlay = true;
            cleared = robot.playRoom();
            figures.measuringPlay = false;
        }
        if (!cleared) {
            std::fprintf(stderr, "scene: the robot cleared no room in %d tries\n", CLEAR_TRIES);
            status = 1;
        }
        for (int state : robot.unshownStates())
            std::fprintf(stderr, "scene: state %d left a frame unshown\n", state);
    }
    int frames = std::max(figures.playFrames, 1);
    std::printf("launch_to_first_frame_ms %.1f\n", figures.launchToFirstFrameMs);
    double worstLoad = 0;
    for (auto [state, ms] : figures.worstLoadMs) {
        std::printf("load_state_%d_ms %.1f\n", state, ms);
        worstLoad = std::max(worstLoad, ms);
    }
    std::printf("worst_load_ms %.1f\n", worstLoad);
    std::printf("scene_frames %d\n", figures.playFrames);
    std::printf("scene_mazes_reached %d\n", figures.mazesReached);
    std::printf("scene_frames_with_chasers %d\n", figures.framesWithChasers);
    std::printf("scene_frames_with_banners %d\n", figures.framesWithBanners);
    std::printf("scene_frame_cpu_ms %.3f\n", figures.playCpuMs / frames);
    std::printf("scene_frame_wall_ms %.3f\n", figures.playWallMs / frames);
    std::printf("scene_worst_frame_wall_ms %.3f\n", figures.worstPlayFrameMs);
    std::printf("warm_up_heap_allocations %ld\n", figures.warmUpAllocations);
    std::printf("steady_heap_allocations %ld\n", figures.steadyAllocations);
    std::printf("steady_frames_allocating %d\n", figures.steadyFramesAllocating);
    std::printf("peak_memory_mb %.1f\n", glorp_bench::peakMemoryMb());
    return status;
}
