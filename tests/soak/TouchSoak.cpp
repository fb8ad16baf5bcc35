// The whole game under random touches, with the focus lost and regained now
// and then, for a number of frames: run by `make soak` under the sanitizers.
// A game that ends (a touch found the exit) starts again in a fresh process,
// so every run ends through the leak check. A state that random touches
// cannot leave for ten minutes of game time fails the run, and so does a game
// whose memory keeps growing once it has warmed up.
// touch-soak [frames] [seed]

#include "driver/GameDriver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int STUCK_MILLISECONDS = 10 * 60 * 1000;
constexpr int FRAMES_BETWEEN_PAUSES = 3000;
constexpr int PAUSE_MILLISECONDS = 2000;
constexpr int EXIT_STUCK = 3;
constexpr int EXIT_GROWING = 4;
// Growth is counted from the end of the warm-up to the end of the game; the
// soak script keeps the sanitizer's quarantine of freed memory small, so what
// remains is the game's own.
constexpr int WARM_UP_FRAMES = 10'000;
constexpr long GROWTH_ALLOWED_KB = 16 * 1024;

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One game from launch until it ends or has made `frames` frames; the
// frames it made go back through the exit status's pipe.
int playOneGame(int frames, unsigned seed, int report) {
    std::mt19937 random(seed);
    glorp_driver::GameDriver game;
    int made = 0;
    int state = game.state();
    int64_t stateSince = game.virtualMilliseconds();
    bool down = false;
    int x = 0, y = 0;
    long afterWarmUp = 0;
    while (made < frames && !game.ended()) {
        int dice = random() % 100;
        if (!down && dice < 20) {
            x = random() % glorp_driver::GameDriver::SURFACE_WIDTH;
            y = random() % glorp_driver::GameDriver::SURFACE_HEIGHT;
            game.press(x, y);
            down = true;
        } else if (down && dice < 50) {
            x = std::clamp(x + static_cast<int>(random() % 121) - 60, 0,
                           glorp_driver::GameDriver::SURFACE_WIDTH - 1);
            y = std::clamp(y + static_cast<int>(random() % 121) - 60, 0,
                           glorp_driver::GameDriver::SURFACE_HEIGHT - 1);
            game.drag(x, y);
        } else if (down && dice < 65) {
            game.release(x, y);
            down = false;
        }
        if (made % FRAMES_BETWEEN_PAUSES == FRAMES_BETWEEN_PAUSES - 1) {
            game.resignActive();
            game.runFor(PAUSE_MILLISECONDS);
            game.becomeActive();
        }
        if (!game.frame()) break;
        if (++made == WARM_UP_FRAMES) afterWarmUp = peakKilobytes();
        if (game.state() != state) {
            state = game.state();
            stateSince = game.virtualMilliseconds();
        } else if (game.virtualMilliseconds() - stateSince > STUCK_MILLISECONDS) {
            std::fprintf(stderr, "touch soak (seed %u): state %d not left for ten minutes\n", seed, state);
            return EXIT_STUCK;
        }
    }
    if (afterWarmUp > 0 && peakKilobytes() - afterWarmUp > GROWTH_ALLOWED_KB) {
        std::fprintf(stderr, "touch soak (seed %u): memory grew from %ld kB to %ld kB\n", seed, afterWarmUp,
                     peakKilobytes());
        return EXIT_GROWING;
    }
    if (write(report, &made, sizeof made) != sizeof made) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    long long frames = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    long long made = 0;
    int games = 0;
    while (made < frames) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return EXIT_FAILURE;
        unsigned gameSeed = seed * 1000003u + static_cast<unsigned>(games);
        int budget = static_cast<int>(std::min<long long>(frames - made, 200'000));
        pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            std::exit(playOneGame(budget, gameSeed, pipeEnds[1]));
        }
        close(pipeEnds[1]);
        int thisGame = 0;
        bool reported = read(pipeEnds[0], &thisGame, sizeof thisGame) == sizeof thisGame;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "touch soak: game %d (seed %u) failed with status %d\n", games, gameSeed,
                         status);
            return EXIT_FAILURE;
        }
        made += thisGame;
        ++games;
        std::printf("game %d: %d frames (%lld of %lld)\n", games, thisGame, made, frames);
        std::fflush(stdout);
    }
    std::printf("touch soak: %lld frames in %d games, no crash, leak or stuck state\n", made, games);
    return EXIT_SUCCESS;
}
