// The robot plays buildings of every kind and band from replayable seeds,
// one after another in one process: each must end in success, and memory
// must not grow from building to building. Run by `make soak`;
// SOAK_BUILDINGS (1000) and SOAK_SEED (1) set the run.

#include "RobotPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/resource.h>

namespace {

constexpr int KINDS = 3;
constexpr int BANDS = 5;
// The first buildings warm the caches and pools; growth is counted after them.
constexpr int WARM_UP = 50;
constexpr long GROWTH_ALLOWED_KB = 4096;

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class BuildingSoak : public GameFixture {
protected:
    static void startBuilding(int seed, int type, int band) {
        Game::building_type = type;
        Game::selectedPage = type;
        for (int t = 0; t < KINDS; ++t) Game::building_difficulty[t] = static_cast<char>(band);
        Game::building_seed = seed;
        Game::comment_characterPrimary = Game::comment_character = type;
        Game::wipeState();
        RobotPlayer::enterGame();
    }
};

TEST_F(BuildingSoak, EveryBuildingEndsInSuccessAndMemoryStaysFlat) {
    int buildings = fromEnvironment("SOAK_BUILDINGS", 1000);
    std::mt19937 random(static_cast<unsigned>(fromEnvironment("SOAK_SEED", 1)));
    long afterWarmUp = 0;
    for (int i = 0; i < buildings; ++i) {
        int seed = static_cast<int>(random() & 0x7FFFFFFF);
        int type = static_cast<int>(random() % KINDS);
        int band = static_cast<int>(random() % BANDS);
        startBuilding(seed, type, band);
        RobotPlayer robot;
        ASSERT_TRUE(robot.playRoom()) << "building " << i << ": seed " << seed << ", kind " << type
                                      << ", band " << band << " ended " << Game::levelOverType;
        if (i == WARM_UP) afterWarmUp = peakKilobytes();
    }
    if (buildings > WARM_UP) {
        EXPECT_LE(peakKilobytes() - afterWarmUp, GROWTH_ALLOWED_KB);
    }
    std::printf("%d buildings played; peak memory %ld kB\n", buildings, peakKilobytes());
}

} // namespace
