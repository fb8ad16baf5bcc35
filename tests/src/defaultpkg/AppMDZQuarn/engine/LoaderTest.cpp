#include "FlowFixture.h"

namespace {

using com::tallowmere::memory::ArrayReference;
using defaultpkg::CEvents;

// Group g is bit g - 1 of the mask's first bytes, most significant byte first.
int64_t bitOf(int group) {
    return int64_t{1} << (32 - 8 * ((group - 1) / 8) + (group - 1) % 8);
}

constexpr int STORE_OPTIONS = 3;
constexpr int RESTART_GAME = 7;
constexpr int OPTIONS_GROUP = 20;
constexpr int RESTART_GROUP = 21;

class LoaderTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        writeBundleFile("vuvivoroz.cfg", "MIDlet-Data-Size: 10");
        std::vector<std::vector<int64_t>> masks(30, {0});
        for (int g = 1; g < 30; ++g) masks[g] = {bitOf(g)};
        masks[5] = {bitOf(5)};
        std::vector<TableSpec> tables = flow.tables();
        tables[defaultpkg::CTables::RESOURCE_GROUPS].rows = masks;
        TableSpec& custom = tables[defaultpkg::CTables::CUSTOM_RESOURCE_GROUPS];
        custom.rows.assign(12, {0});
        custom.rows[STORE_OPTIONS] = {OPTIONS_GROUP};
        custom.rows[RESTART_GAME] = {RESTART_GROUP};
        writeDatabase(tables);
        Game::_initializeDatabase();
        Game::hook_initialize();
        Game::Instance = new Game();
    }
    void TearDown() override {
        Game::Instance = nullptr;
        FlowFixture::TearDown();
    }
    static ArrayReference<char> groups(std::initializer_list<int> numbers) {
        ArrayReference<char> mask = new com::tallowmere::memory::Array<char>(5);
        for (int g : numbers) Game::combineGroups(mask, g);
        return mask;
    }
    // Ticks until the load completes, the finishing phase seeing time pass.
    static int ticksToLoad(std::initializer_list<int> numbers) {
        for (int tick = 1; tick < 1000; ++tick) {
            Game::_groupsLoadStartTime -= 100;
            if (Game::tickLoadingWithAdditionalOutfits(groups(numbers), nullptr)) return tick;
        }
        return -1;
    }
};

TEST_F(LoaderTest, AnEmptyLoadStartsPreparesFinishesAndSaysDone) {
    int ticks = ticksToLoad({30 - 1});
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(Game::_progressStepCount, Game::EMPTY_LOAD_STEPS);
    EXPECT_EQ(Game::_lastTrigger, CEvents::DONE);
    EXPECT_EQ(Game::_resourceLoadingState, 0);
}

TEST_F(LoaderTest, CustomResourcesRunOnlyForTheGroupsAsGiven) {
    Game::building_greenBuildingsPlayed = 3;
    ticksToLoad({RESTART_GROUP});
    EXPECT_EQ(Game::building_greenBuildingsPlayed, 0);
    Game::building_greenBuildingsPlayed = 3;
    ticksToLoad({1});
    EXPECT_EQ(Game::building_greenBuildingsPlayed, 3) << "the merged union starts nothing";
}

TEST_F(LoaderTest, AFailedSaveTurnsDoneIntoSaveFailedOnce) {
    writeBundleFile("vuvivoroz.cfg", "MIDlet-Data-Size: 999999999999999");
    Game::Instance = new Game();
    ticksToLoad({OPTIONS_GROUP});
    EXPECT_EQ(Game::_lastTrigger, CEvents::DONE_SAVE_FAILED);
    EXPECT_FALSE(Game::saveFailed);
    ticksToLoad({1});
    EXPECT_EQ(Game::_lastTrigger, CEvents::DONE);
}

TEST_F(LoaderTest, TheMenuGroupJoinsOnlyUntilTheMenuWasLoaded) {
    Game::_currentState = 93;
    Game::menuAlreadyLoadedOnce = false;
    EXPECT_EQ(Game::callbackGroups(groups({}))[2], groups({Game::MENU_GROUP})[2]);
    Game::menuAlreadyLoadedOnce = true;
    EXPECT_EQ(Game::callbackGroups(groups({}))[2], 0);
}

} // namespace
