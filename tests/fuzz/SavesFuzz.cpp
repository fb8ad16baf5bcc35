// Restores the two saved stores from arbitrary bytes. The first byte picks
// the store that gets them (the other one is absent); whatever they hold,
// the restore must leave every index the game uses in range, and the game
// must be able to save again afterwards.

#include "BundleFiles.h"
#include "DocumentFiles.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/StaticData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Game = defaultpkg::AppMDZQuarn;

constexpr int BUILDING_KINDS = 3;
constexpr int DIFFICULTIES = 5;
constexpr int HISTORY = 64;

std::string makeFolder(const char* what) {
    std::string pattern = (std::filesystem::temp_directory_path() / what).string() + "-XXXXXX";
    return mkdtemp(pattern.data());
}

struct Folders {
    std::string bundle = makeFolder("glorp-fuzz-bundle");
    std::string documents = makeFolder("glorp-fuzz-documents");
    // The game starts once; every restore replaces or defaults what it reads.
    Folders() {
        std::ofstream(bundle + "/vuvivoroz.cfg") << "MIDlet-Data-Size: 1000\n";
        host::useBundleDirectory(bundle);
        host::useDocumentsDirectory(documents);
        defaultpkg::StaticData::__clinit();
        Game::hook_initialize();
    }
};

void expect(bool holds) {
    if (!holds) std::abort();
}

void checkRanges() {
    expect(Game::building_type >= 0 && Game::building_type < BUILDING_KINDS);
    expect(Game::rankHistory_current >= 0 && Game::rankHistory_current < HISTORY);
    expect(Game::rankHistory_count >= 0);
    expect(Game::rankHistoryTotalMax >= 0 && Game::rankHistoryTotalMax <= Game::RANK_TOTAL_LIMIT);
    for (int i = 0; i < HISTORY; ++i) {
        int total = Game::rankHistoryGreen[i] + Game::rankHistoryBlue[i] + Game::rankHistoryOrange[i];
        expect(Game::rankHistoryGreen[i] >= 0 && Game::rankHistoryBlue[i] >= 0 &&
               Game::rankHistoryOrange[i] >= 0);
        expect(total <= Game::RANK_TOTAL_LIMIT);
    }
    for (int i = 0; i < BUILDING_KINDS; ++i)
        expect(Game::building_difficulty[i] >= 0 && Game::building_difficulty[i] < DIFFICULTIES);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folders folders;
    if (size == 0) return 0;
    const char* stores[] = {"gd", "gf"};
    std::string chosen = stores[data[0] & 1];
    for (const char* name : stores) std::filesystem::remove(folders.documents + "/vuvivoroz" + name + ".rs");
    std::ofstream(folders.documents + "/vuvivoroz" + chosen + ".rs", std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    Game::execute_restoreOptions();
    Game::execute_restoreGame();
    checkRanges();
    Game::execute_storeOptions();
    Game::execute_storeGame();
    return 0;
}
