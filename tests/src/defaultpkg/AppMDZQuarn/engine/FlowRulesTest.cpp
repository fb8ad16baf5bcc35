/*
 * Calls the flow's numbered predicates and operations directly, without a database or a state
 * machine, and checks what they leave in the game's statics. An operation can raise a trigger
 * through _lastTrigger, which the tests set to -1 where they must tell a raised trigger from none.
 */
#include "FlowFixture.h"

namespace {

using defaultpkg::CEvents;

class FlowRulesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Game::hook_initialize();
    }
};

// The low seven bits pick the predicate, so 135 is predicate 7 negated, and a false answer for 128
// means that predicate 0 is true. Predicate 7 already holds when the total equals the threshold.
TEST_F(FlowRulesTest, TheHighBitNegatesAPredicate) {
    Game::selectedPage = 2;
    Game::rankHistoryTotalMax = Game::RANK_TO_UNLOCK_LEVELS[2] - 1;
    EXPECT_FALSE(Game::invokePredicate(7));
    EXPECT_TRUE(Game::invokePredicate(7 + 128));
    Game::rankHistoryTotalMax = Game::RANK_TO_UNLOCK_LEVELS[2];
    EXPECT_TRUE(Game::invokePredicate(7));
    EXPECT_FALSE(Game::invokePredicate(128));
    EXPECT_FALSE(Game::invokePredicate(4));
}

TEST_F(FlowRulesTest, SwitchingEasyModeOnAsksForItsExplanationOnce) {
    Game::performOperation(54);
    EXPECT_TRUE(Game::easyMode);
    EXPECT_EQ(Game::_lastTrigger, CEvents::EASY_MODE_ON);
    Game::_lastTrigger = -1;
    Game::performOperation(54);
    EXPECT_FALSE(Game::easyMode);
    EXPECT_EQ(Game::_lastTrigger, -1);
    EXPECT_TRUE(Game::isOptionsSaveRequired);
}

// The limit is strict: ages 2999 and 3000 raise nothing, 3001 raises DONE. The skip flag is tried
// at age 0, where the age alone would not end the outro.
TEST_F(FlowRulesTest, TheOutroEndsAfterThreeSecondsOrWhenSkipped) {
    Game::_entryTime = 1000;
    Game::_timeout = Game::NEVER;
    for (int age : {2999, 3000, 3001}) {
        Game::_lastTrigger = -1;
        Game::_clock->_time = 1000 + age;
        Game::performOperation(55);
        EXPECT_EQ(Game::_lastTrigger, age > 3000 ? CEvents::DONE : -1) << age;
    }
    Game::_lastTrigger = -1;
    Game::_clock->_time = 1000;
    Game::willSkipOutro = true;
    Game::performOperation(55);
    EXPECT_EQ(Game::_lastTrigger, CEvents::DONE);
}

TEST_F(FlowRulesTest, TheBuildingChoiceCyclesTheGameMusic) {
    for (auto [before, after] : {std::pair{54, 49}, std::pair{49, 50}}) {
        Game::gameSound = before;
        Game::performOperation(10);
        EXPECT_EQ(Game::gameSound, after);
    }
}

// The total was one below threshold 2 at the start and now stands on threshold 3, so this building
// passed both, and the difficulty becomes 3 and not 2.
TEST_F(FlowRulesTest, AfterABuildingTheHighestNewlyPassedThresholdsWin) {
    Game::easyMode = false;
    Game::rankHistory_totalMaxAtBuildingStart = Game::RANK_TO_UNLOCK_DIFFICULTY[2] - 1;
    Game::rankHistoryTotalMax = Game::RANK_TO_UNLOCK_DIFFICULTY[3];
    Game::building_lastSelectedDifficulty = 0;
    Game::building_defaultType = -1;
    Game::performOperation(32);
    EXPECT_EQ(Game::building_lastSelectedDifficulty, 3);
    EXPECT_EQ(Game::building_defaultType, 2) << "750 was passed on the way";
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 0);
}

// A played level stores a building seed: the entry equal to 77 goes back to -1, while 78 belongs
// to another building and stays.
TEST_F(FlowRulesTest, RestartingFreesOnlyTheLevelsOfThisBuilding) {
    Game::building_seed = 77;
    Game::levelPlayed[3] = 77;
    Game::levelPlayed[4] = 78;
    Game::gameState = 2;
    Game::performOperation(35);
    EXPECT_EQ(Game::levelPlayed[3], -1);
    EXPECT_EQ(Game::levelPlayed[4], 78);
    EXPECT_EQ(Game::building_seed, 77);
    EXPECT_EQ(Game::gameState, 0);
}

TEST_F(FlowRulesTest, ResettingTheGameRestoresBothDefaultsAndAsksForASave) {
    Game::isFirstPlay = false;
    Game::building_blueBuildingsPlayed = 5;
    Game::performOperation(60);
    EXPECT_TRUE(Game::isFirstPlay);
    EXPECT_EQ(Game::building_blueBuildingsPlayed, 0);
    EXPECT_TRUE(Game::isOptionsSaveRequired);
}

} // namespace
