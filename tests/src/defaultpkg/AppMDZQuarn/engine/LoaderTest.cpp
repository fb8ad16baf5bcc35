/*
 * Runs the game's resource loader through whole loads and checks the trigger, counters and flags
 * that each one leaves. A load is requested with a five-byte group mask, and the same request is
 * repeated tick after tick until it reports completion. The first fixture writes a database in
 * which each of groups 1 to 29 has its own bit and two custom resources belong to groups 20 and
 * 21. The second builds on it and reaches the loader through a state of the flow. The state lives
 * in statics of Game, so SetUp writes its files and database before it initialises the game.
 */
#include "FlowFixture.h"

namespace {

using com::tallowmere::memory::ArrayReference;
using defaultpkg::CEvents;

// Group g is bit g - 1 of the mask's first bytes, most significant byte first.
int64_t bitOf(int group) {
    // The first byte takes bits 32 to 39 and each later byte the eight bits below. Group 1 gives
    // bit 32, group 8 bit 39, group 9 drops to bit 24, and group 20 gives 32 - 16 + 3 = bit 19.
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
        // Row 0 keeps an empty mask, since group numbers start at 1 and bitOf(0) would not name a
        // bit of its own.
        std::vector<std::vector<int64_t>> masks(30, {0});
        for (int g = 1; g < 30; ++g) masks[g] = {bitOf(g)};
        masks[5] = {bitOf(5)};
        std::vector<TableSpec> tables = flow.tables();
        tables[defaultpkg::CTables::RESOURCE_GROUPS].rows = masks;
        TableSpec& custom = tables[defaultpkg::CTables::CUSTOM_RESOURCE_GROUPS];
        custom.rows.assign(12, {0});
        // Rows are indexed by custom resource and hold the group whose load runs it; the rows left
        // at 0 belong to none of the groups used here.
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
        // Gives up with -1 after 999 ticks, so a load that hangs fails its test instead of
        // blocking the run. Moving the start time back 100 ms per tick stands in for waiting.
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
    // Running the restart resource shows as the played count falling from 3 to 0, so the count
    // doubles as a probe for whether it ran.
    ticksToLoad({RESTART_GROUP});
    EXPECT_EQ(Game::building_greenBuildingsPlayed, 0);
    Game::building_greenBuildingsPlayed = 3;
    ticksToLoad({1});
    EXPECT_EQ(Game::building_greenBuildingsPlayed, 3) << "the merged union starts nothing";
}

TEST_F(LoaderTest, AFailedSaveTurnsDoneIntoSaveFailedOnce) {
    // The oversized figure makes the save fail, and a new Game is created after the file is
    // rewritten. Group 20 is the one that stores the options, so this load attempts a save.
    writeBundleFile("vuvivoroz.cfg", "MIDlet-Data-Size: 999999999999999");
    Game::Instance = new Game();
    ticksToLoad({OPTIONS_GROUP});
    EXPECT_EQ(Game::_lastTrigger, CEvents::DONE_SAVE_FAILED);
    // Reporting the failure also clears the flag, which is why the following load of group 1 ends
    // in a plain DONE.
    EXPECT_FALSE(Game::saveFailed);
    ticksToLoad({1});
    EXPECT_EQ(Game::_lastTrigger, CEvents::DONE);
}

TEST_F(LoaderTest, AClockSetBackDoesNotHoldTheLoadBack) {
    int tick = 0;
    bool done = false;
    while (!done && ++tick < 1000) {
        // Every tick finds the wall clock an hour before the load's start.
        Game::_groupsLoadStartTime = defaultpkg::Clock::getCurrentTime() + 3'600'000;
        done = Game::tickLoadingWithAdditionalOutfits(groups({1}), nullptr);
    }
    EXPECT_TRUE(done);
}

TEST_F(LoaderTest, TheMenuGroupJoinsOnlyUntilTheMenuWasLoaded) {
    Game::_currentState = 93;
    Game::menuAlreadyLoadedOnce = false;
    // Byte 2 of the mask covers groups 17 to 24; comparing that byte with a mask built from the
    // menu group alone shows that nothing else was added to it.
    EXPECT_EQ(Game::callbackGroups(groups({}))[2], groups({Game::MENU_GROUP})[2]);
    Game::menuAlreadyLoadedOnce = true;
    EXPECT_EQ(Game::callbackGroups(groups({}))[2], 0);
}

} // namespace

namespace {

using defaultpkg::CEvents;

constexpr int LOADING = 3;
constexpr int SOUND_GROUP = 22;
constexpr int A_SOUND = 23;

class LoadingStateTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // The shift binds tighter than the or, so the low byte holds the kind of state and the
        // bits above it the group: 3 | 22 << 8 is 5635.
        flow.states[40][2] = LOADING | SOUND_GROUP << 8;
        flow.transition(109, 1, 40);
        // The base class changed its own copy of the tables, so this fresh copy needs the group
        // masks filled in again before it replaces the database.
        std::vector<TableSpec> tables = flow.tables();
        std::vector<std::vector<int64_t>> masks(30, {0});
        for (int g = 1; g < 30; ++g) masks[g] = {bitOf(g)};
        tables[defaultpkg::CTables::RESOURCE_GROUPS].rows = masks;
        tables[defaultpkg::CTables::SOUND_GROUPS].rows[A_SOUND] = {SOUND_GROUP};
        writeDatabase(tables);
        Game::_initializeDatabase();
        // The state machine is set up last, after the database with state 40 and its transition
        // has been read.
        Game::_initializeStateMachine();
    }
    // The sound table names the sound, so that there is something to load.
    static void nameSound() {
        using defaultpkg::AudioFile;
        Game::_soundFiles[A_SOUND] =
            new AudioFile(A_SOUND, AudioFile::EFFECT, AudioFile::WAVE, 0, false, false, A_SOUND, 0);
    }
};

TEST_F(LoadingStateTest, ALoadingStateTicksTheLoaderOnItsGroupUntilDone) {
    Game::_triggerNow(1);
    int ticks = 0;
    // The increment sits in the condition, so a load that never reports DONE leaves ticks at
    // exactly 1000 and fails the check below.
    while (Game::_lastTrigger != CEvents::DONE && ++ticks < 1000) {
        Game::_groupsLoadStartTime -= 100;
        Game::_tickStateMachine();
    }
    EXPECT_LT(ticks, 1000);
    EXPECT_EQ(Game::_resourceLoadingState, 0);
    nameSound();
    Game::playSoundEffect(A_SOUND, 100);
    EXPECT_EQ(Requests::unloadedRequestCount, 0) << "its sounds may play";
}

// A request the flow has not loaded is counted and answered as missing.
TEST_F(LoadingStateTest, ARequestForSomethingNotLoadedIsCounted) {
    nameSound();
    Game::playSoundEffect(A_SOUND, 100);
    EXPECT_EQ(Requests::unloadedRequestCount, 1);
    EXPECT_EQ(Requests::firstUnloadedKind, Requests::SOUND);
    Game::_stringOffsets[7] = 10;
    // String 7 has an offset but no loaded text, so it raises the count to 2; string 8 has text
    // and leaves the count alone. The first id stays that of the sound.
    EXPECT_EQ(Requests::requestString(7), nullptr);
    Game::_loadedStrings[8] = defaultpkg::quarn::text(u"here");
    Game::_stringOffsets[8] = 20;
    EXPECT_NE(Requests::requestString(8), nullptr);
    EXPECT_EQ(Requests::unloadedRequestCount, 2);
    EXPECT_EQ(Requests::firstUnloadedId, A_SOUND);
    // The counters are static, so they are cleared here to keep these deliberate misses out of
    // later tests.
    Requests::forgetUnloadedRequests();
}

} // namespace
