// Kills a saving process at random moments, over and over, and checks that
// each store it leaves is one whole save: the one before or a newer one,
// never a mixture and never lost. Run by `make soak`: save-kill-soak [kills] [seed]

#include "BundleFiles.h"
#include "DocumentFiles.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/StaticData.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Game = defaultpkg::AppMDZQuarn;

constexpr int HISTORY = 64;
constexpr int LONGEST_WAIT_US = 30000;

std::string makeFolder(const char* what) {
    std::string pattern = (std::filesystem::temp_directory_path() / what).string() + "-XXXXXX";
    return mkdtemp(pattern.data());
}

// Every field a save writes for generation k holds k, so a store mixed from
// two saves shows at once.
void markGeneration(int k) {
    Game::rankHistoryTotalMax = k;
    Game::rankHistoryTotalMaxPrev = k;
    for (int i = 0; i < HISTORY; ++i) Game::rankHistoryGreen[i] = k;
    Game::building_greenBuildingsPlayed = k;
    for (int i = 0; i < Game::levelCount; ++i) Game::levelPlayed[i] = k;
}

// The generation a store holds: 0 before its first record (a store is made
// empty, then given its record), -1 when its fields disagree.
int generationOf(const std::string& store, int first, bool (*same)(int)) {
    constexpr std::uintmax_t EMPTY_STORE = 1;
    if (!std::filesystem::exists(store) || std::filesystem::file_size(store) <= EMPTY_STORE) return 0;
    return same(first) ? first : -1;
}

bool optionsAre(int k) {
    bool same = Game::rankHistoryTotalMaxPrev == k;
    for (int i = 0; i < HISTORY; ++i) same = same && Game::rankHistoryGreen[i] == k;
    return same;
}

bool gameFileIs(int k) {
    bool same = true;
    for (int i = 0; i < Game::levelCount; ++i) same = same && Game::levelPlayed[i] == k;
    return same;
}

void restore() {
    Game::execute_restoreOptions();
    Game::execute_restoreGame();
}

[[noreturn]] void saveForever() {
    restore();
    for (int k = Game::rankHistoryTotalMax + 1;; ++k) {
        markGeneration(k);
        Game::execute_storeOptions();
        Game::execute_storeGame();
    }
}

} // namespace

int main(int argc, char** argv) {
    int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    std::string bundle = makeFolder("glorp-soak-bundle");
    std::string documents = makeFolder("glorp-soak-documents");
    std::ofstream(bundle + "/vuvivoroz.cfg") << "MIDlet-Data-Size: 1000\n";
    host::useBundleDirectory(bundle);
    host::useDocumentsDirectory(documents);
    defaultpkg::StaticData::__clinit();
    Game::hook_initialize();
    Game::Instance = new Game();

    std::mt19937 random(seed);
    int options = 0;
    int gameFile = 0;
    for (int round = 0; round < kills; ++round) {
        pid_t child = fork();
        if (child == 0) saveForever();
        usleep(random() % LONGEST_WAIT_US);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        restore();
        int nowOptions = generationOf(documents + "/vuvivorozgd.rs", Game::rankHistoryTotalMax, optionsAre);
        int nowGameFile =
            generationOf(documents + "/vuvivorozgf.rs", Game::building_greenBuildingsPlayed, gameFileIs);
        if (nowOptions < options || nowGameFile < gameFile) {
            std::fprintf(stderr, "kill %d (seed %u): options %d after %d, game file %d after %d\n", round,
                         seed, nowOptions, options, nowGameFile, gameFile);
            return 1;
        }
        options = nowOptions;
        gameFile = nowGameFile;
    }
    std::printf("%d kills during saves: every store whole; last generations %d and %d\n", kills, options,
                gameFile);
    Game::Instance = nullptr;
    defaultpkg::StaticData::__clfinalize();
    std::filesystem::remove_all(bundle);
    std::filesystem::remove_all(documents);
    return 0;
}
