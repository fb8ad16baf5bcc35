/*
 * Fires triggers at the engine's state machine and checks the state it lands in after each one,
 * along with a few of Game's static fields. A fixture copies the packed bundle to a place of its
 * own and starts the engine on it, then walk() takes a list of trigger and state pairs and fires
 * them in order. A second fixture adds the shared stretches of play: reaching a running game,
 * pausing it and ending a level. Both work on Game's statics, so every step starts from what the
 * step before left behind, and the order inside a journey matters.
 */
#include "FlowFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// The packed screen flow walked through the engine: each journey fires the
// triggers a player's touches and the screens would post, and the states
// follow one another as the player should see them.
namespace {

using defaultpkg::CCommands;
using defaultpkg::CEvents;
using defaultpkg::CStates;

// One move: the trigger to fire and the state expected once it has been handled. The field order
// matters, as the journeys fill it with bare braces.
struct Step {
    int trigger;
    int state;
};

class ScreenFlowTest : public EngineFixture {
protected:
    // The packed bundle, with the two property files that tests may change;
    // without its list of checksums, which would hold the changed ones back.
    void SetUp() override {
        EngineFixture::SetUp();
        // The iterator does not go down into folders, and copy() throws when the target already
        // exists, so the bundle must not hold files of these names before this loop.
        for (const auto& item : std::filesystem::directory_iterator(GLORP_PACKED_BUNDLE_DIR))
            if (item.path().filename() != host::BUNDLE_LIST_NAME)
                std::filesystem::copy(item.path(), bundle / item.path().filename().string());
        // The engine starts here, after the copy, so that it finds the bundle filled.
        Game::_initializeDatabase();
        // Every string is in the group that is always loaded; a word each stands in for them.
        for (int id = 0; id < defaultpkg::CStrings::COUNT; ++id)
            Game::_loadedStrings[id] = new java::lang::String(u"word", 4);
        // Text boxes lay their text out as their state is entered.
        Game::_initDefaultSystemFont();
        Game::_initOutfitSupport();
        Game::_initFontSupport();
        Game::_initStyleSupport();
        Game::_initComponentSupport();
        Game::hook_initialize();
        // Comes last, when strings, fonts, styles and components are set up. It leaves the engine
        // in START, where the launch test begins.
        Game::_initializeStateMachine();
    }

    // The tests' own settings: cheats and the more-games link on.
    void enableCheatsAndLink() {
        // Both calls change files and nothing else. Game::gmgSimpleEnabled follows when
        // initGetMoreGamesSimple() is run after this, so a test has to call that itself.
        writeBundleFile("vuvivoroz.cfg",
                        "MIDlet-Version: 1.0.0\nMIDlet-Data-Size: 4096\nEnable-Cheats: TRUE\n");
        writeBundleFile("get-more-games-simple.txt",
                        "GetMoreGamesSimpleEnabled=TRUE\nMenuItem-en=More games\nUrl-en=http://localhost/\n");
    }

    // Enters a state directly, without the triggers that normally lead there. A test that relies
    // on something set along the way has to set it by hand.
    static void at(int state) { Game::enterTarget(state); }

    // Fires each trigger and names the first step that ends anywhere else.
    static void walk(const std::vector<Step>& steps) {
        // Steps are counted from 0 in the failure message. A trigger that should change nothing is
        // written with the state the machine is already in, as RANKINGS with MAIN_MENU is below.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Game::_triggerNow(steps[i].trigger);
            // A failed ASSERT leaves walk() but not the test that called it, so the lines after
            // the walk still run and may report failures that follow from this one. The first
            // message is the one to read.
            ASSERT_EQ(Game::_currentState, steps[i].state)
                << "step " << i << ", trigger " << steps[i].trigger;
        }
    }
    // What a screen posted for itself is fired next, as the frame would.
    static void firePosted() { Game::_triggerNow(Game::_lastTrigger); }
};

TEST_F(ScreenFlowTest, LaunchGoesThroughTheSplashesToTheMainMenu) {
    EXPECT_EQ(Game::_currentState, CStates::START);
    walk({{CEvents::PLATFORM_READY, CStates::SPLASH_LOADING}, {CEvents::DONE, CStates::SPLASHES}});
    // No real platform start or splash display runs here, so the test sets both flags itself
    // before it reports the splashes as done.
    Game::_platformInitialized = true;
    Game::_splashScreensShown = true;
    // The failed optional start is a detour: OK on its notice returns to MENU_LOADING, and the
    // DONE that follows then opens the menu.
    walk({{CCommands::SPLASHES_DONE, CStates::SPLASHES_SHOWN},
          {CEvents::TIMEOUT, CStates::INTRO},
          {CEvents::DONE, CStates::INTRO_CLOSE},
          {CEvents::DONE, CStates::MENU_LOADING},
          {CEvents::OPTIONAL_INIT_FAILED, CStates::MORE_GAMES_UNAVAILABLE},
          {CCommands::OK, CStates::MENU_LOADING},
          {CEvents::DONE, CStates::MENU_OPENING},
          {CEvents::DONE, CStates::MAIN_MENU}});
    // By now the menu has been loaded once, and the flag has to remember it.
    EXPECT_TRUE(Game::menuAlreadyLoadedOnce);
}

TEST_F(ScreenFlowTest, TheMainMenuOpensItsPagesAndTakesThePlayerBack) {
    at(CStates::MAIN_MENU);
    // A page change leaves for a turning state and DONE brings the same page state back, so BACK
    // is tried after a turn and not just on a freshly opened page.
    walk({{CCommands::ABOUT, CStates::ABOUT_FADE_IN},
          {CEvents::DONE, CStates::ABOUT},
          {CEvents::PAGE_CHANGED, CStates::ABOUT_PAGE_TURN},
          {CEvents::DONE, CStates::ABOUT},
          {CCommands::BACK, CStates::MAIN_MENU},
          {CCommands::HELP, CStates::HELP_FADE_IN},
          {CEvents::DONE, CStates::HELP},
          {CEvents::PAGE_CHANGED, CStates::HELP_PAGE_TURN},
          {CEvents::DONE, CStates::HELP},
          {CCommands::BACK, CStates::MAIN_MENU}});
    // Rankings wait for a first glasshouse.
    walk({{CCommands::RANKINGS, CStates::MAIN_MENU}});
    // One played building is enough: the trigger that left the menu standing with none played now
    // opens the ranks.
    Game::building_greenBuildingsPlayed = 1;
    walk({{CCommands::RANKINGS, CStates::MENU_RANKS_IN},
          {CEvents::DONE, CStates::MENU_RANKS},
          {CCommands::BACK, CStates::MENU_RANKS_OUT},
          {CEvents::DONE, CStates::MAIN_MENU},
          {CCommands::EXIT, CStates::EXIT_FRAME},
          {CEvents::DONE, CStates::FAREWELL},
          {CEvents::DONE, CStates::NONE}});
}

TEST_F(ScreenFlowTest, OptionsSwitchEasyModeResetAndSaveOnTheWayOut) {
    at(CStates::MAIN_MENU);
    // Entered through the command and not with at(), so that the options are opened the way a
    // player opens them before the unchanged exit is tried.
    walk({{CCommands::OPTIONS, CStates::OPTIONS_FADE_IN}, {CEvents::DONE, CStates::OPTIONS}});
    // Leaving unchanged options saves nothing.
    walk({{CCommands::BACK, CStates::MAIN_MENU},
          {CCommands::OPTIONS, CStates::OPTIONS_FADE_IN},
          {CEvents::DONE, CStates::OPTIONS},
          {CCommands::EASY_MODE, CStates::OPTIONS}});
    // The command stays in OPTIONS but has already flipped the mode. The explanation is reached by
    // a second trigger, which the screen posts for itself.
    EXPECT_TRUE(Game::easyMode);
    firePosted();
    EXPECT_EQ(Game::_currentState, CStates::EASY_MODE_FADE_IN);
    // Both answers to the reset question come back through OPTIONS_FRAME_BACK; YES merely passes
    // RESET_DONE first. NO is tried before YES, so the mode is still on when the real reset comes.
    walk({{CEvents::DONE, CStates::EASY_MODE_EXPLAINED},
          {CCommands::OK, CStates::EASY_MODE_OUT},
          {CEvents::DONE, CStates::OPTIONS},
          {CCommands::RESET, CStates::RESET_FRAME_IN},
          {CEvents::DONE, CStates::RESET_QUESTION},
          {CCommands::NO, CStates::OPTIONS_FRAME_BACK},
          {CEvents::DONE, CStates::OPTIONS},
          {CCommands::RESET, CStates::RESET_FRAME_IN},
          {CEvents::DONE, CStates::RESET_QUESTION},
          {CCommands::YES, CStates::RESET_DONE},
          {CEvents::DONE, CStates::OPTIONS_FRAME_BACK}});
    // The reset has put easy mode back to off, which shows that YES did more than change screens.
    EXPECT_FALSE(Game::easyMode);
    // The same BACK that went straight to the menu with nothing changed now passes through a save.
    // The save is made to fail, and OK on the notice still leads to the menu.
    walk({{CEvents::DONE, CStates::OPTIONS},
          {CCommands::BACK, CStates::SETTINGS_SAVE_CLOSE},
          {CEvents::DONE, CStates::SAVING_SETTINGS},
          {CEvents::DONE_SAVE_FAILED, CStates::SETTINGS_NOT_SAVED},
          {CCommands::OK, CStates::MENU_OPENING},
          {CEvents::DONE, CStates::MAIN_MENU}});
}

TEST_F(ScreenFlowTest, TheMoreGamesLinkIsOffAsShippedAndTestsTurnItOn) {
    // Reads the whole copied file into one string. If the file could not be opened the string
    // would be empty, find() would give npos, and the check would fail as it should.
    std::ifstream shipped(bundle / "vuvivoroz.cfg");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(shipped), {}).find("Enable-Cheats: FALSE"),
              std::string::npos);
    Game::initGetMoreGamesSimple();
    EXPECT_FALSE(Game::gmgSimpleEnabled);
    // With the link off, the command must leave the menu where it is.
    at(CStates::MAIN_MENU);
    walk({{CCommands::MORE_GAMES, CStates::MAIN_MENU}});
    enableCheatsAndLink();
    // Read again, because the flag still holds what the first call found in the shipped file.
    Game::initGetMoreGamesSimple();
    EXPECT_TRUE(Game::gmgSimpleEnabled);
    walk({{CCommands::MORE_GAMES, CStates::MORE_GAMES_FADE},
          {CEvents::DONE, CStates::MORE_GAMES_LOADING},
          {CEvents::DONE, CStates::MORE_GAMES_QUESTION},
          {CCommands::NO, CStates::BACK_TO_MENU},
          {CEvents::DONE, CStates::MAIN_MENU}});
}

// Playing: from the main menu to a running glasshouse, the choice explaining
// a locked glasshouse and the difficulty bar on the way.
class GameFlowTest : public ScreenFlowTest {
protected:
    // Leaves the game running with gameState 1, the starting point for pause() and endLevel(). It
    // enters the main menu directly, so a test may call it a second time. The route holds just
    // while no second character speaks before the level.
    void play() {
        at(CStates::MAIN_MENU);
        walk({{CCommands::PLAY, CStates::PLAY_FRAME},
              {CEvents::DONE, CStates::CHOICE_FADE_IN},
              {CEvents::DONE, CStates::CHOICE},
              {CCommands::SELECT, CStates::CHOICE_CONFIRM_IN},
              {CEvents::DONE, CStates::CHOICE_CONFIRM},
              {CCommands::YES, CStates::CHOICE_TO_GAME},
              {CEvents::DONE, CStates::GAME_LOADING},
              {CEvents::DONE, CStates::GAME}});
        ASSERT_EQ(Game::gameState, 1);
    }
    // Needs a running game, since PAUSE is fired from GAME. gameState 2 is the paused value,
    // against 1 for running and 0 for no game in progress.
    static void pause() {
        walk({{CCommands::PAUSE, CStates::PAUSE_FADE_IN}, {CEvents::DONE, CStates::PAUSE_MENU}});
        ASSERT_EQ(Game::gameState, 2);
    }
    static void endLevel(int outcome) {
        // Set before the trigger, so that the outcome is known when the level is reported over.
        // The tests pass 0 for a success, and 1 or 2 for failures, which take the same route.
        Game::levelOverType = outcome;
        walk({{CEvents::LEVEL_OVER, CStates::BANNERS}});
    }
};

TEST_F(GameFlowTest, TheChoiceExplainsPagesLocksAndTheBarBeforeAGlasshouse) {
    at(CStates::MAIN_MENU);
    // A tap on a locked building and a move of the difficulty bar share the CHOICE_HELP states, so
    // both are walked there and back. BACK is tried from the confirmation and then from the choice
    // itself.
    walk({{CCommands::PLAY, CStates::PLAY_FRAME},
          {CEvents::DONE, CStates::CHOICE_FADE_IN},
          {CEvents::DONE, CStates::CHOICE},
          {CEvents::PAGE_CHANGED, CStates::CHOICE_PAGE_TURN},
          {CEvents::DONE, CStates::CHOICE},
          {CCommands::LOCKED_BUILDING_TAP, CStates::CHOICE_HELP_IN},
          {CEvents::DONE, CStates::CHOICE_HELP},
          {CCommands::OK, CStates::CHOICE_HELP_OUT},
          {CEvents::DONE, CStates::CHOICE},
          {CEvents::DIFFICULTY_MOVED, CStates::CHOICE_HELP_IN},
          {CEvents::DONE, CStates::CHOICE_HELP},
          {CCommands::OK, CStates::CHOICE_HELP_OUT},
          {CEvents::DONE, CStates::CHOICE},
          {CCommands::SELECT, CStates::CHOICE_CONFIRM_IN},
          {CEvents::DONE, CStates::CHOICE_CONFIRM},
          {CCommands::BACK, CStates::CHOICE_CONFIRM_OUT},
          {CEvents::DONE, CStates::CHOICE},
          {CCommands::BACK, CStates::BACK_TO_MENU},
          {CEvents::DONE, CStates::MAIN_MENU}});
    // A locked glasshouse's card answers its select with the reason.
    walk({{CCommands::PLAY, CStates::PLAY_FRAME},
          {CEvents::DONE, CStates::CHOICE_FADE_IN},
          {CEvents::DONE, CStates::CHOICE}});
    // Page 2 holds a locked building here, so SELECT leads to the help states and not to
    // CHOICE_CONFIRM_IN as it did above.
    Game::selectedPage = 2;
    walk({{CCommands::SELECT, CStates::CHOICE_HELP_IN}});
}

TEST_F(GameFlowTest, PauseResumesReadsHelpAndAsksBeforeARestartOrAQuit) {
    play();
    pause();
    // Resuming has to bring gameState back from 2 to 1, not just show the game's screen again.
    walk({{CCommands::RESUME, CStates::RESUME_FADE}, {CEvents::DONE, CStates::GAME}});
    EXPECT_EQ(Game::gameState, 1);
    pause();
    // HELP is the same state the main menu opens, but here it comes without a fade in and BACK
    // returns to the pause menu. Its way out depends on where it was opened from.
    walk({{CCommands::PAUSE_HELP, CStates::HELP},
          {CEvents::PAGE_CHANGED, CStates::HELP_PAGE_TURN},
          {CEvents::DONE, CStates::HELP},
          {CCommands::BACK, CStates::PAUSE_FADE_IN},
          {CEvents::DONE, CStates::PAUSE_MENU},
          {CCommands::RESTART, CStates::RESTART_FADE_IN},
          {CEvents::DONE, CStates::RESTART_QUESTION},
          {CCommands::NO, CStates::PAUSE_FADE_IN},
          {CEvents::DONE, CStates::PAUSE_MENU},
          {CCommands::RESTART, CStates::RESTART_FADE_IN},
          {CEvents::DONE, CStates::RESTART_QUESTION},
          {CCommands::YES, CStates::RESTARTING},
          {CEvents::DONE, CStates::SAVING_AFTER_RESTART},
          {CEvents::DONE, CStates::GAME}});
    EXPECT_EQ(Game::gameState, 1);
    pause();
    // Quitting saves first and then goes to the main menu, where gameState is 0 as no game is
    // left.
    walk({{CCommands::QUIT, CStates::QUIT_FADE_IN},
          {CEvents::DONE, CStates::QUIT_QUESTION},
          {CCommands::YES, CStates::QUITTING},
          {CEvents::DONE, CStates::SAVING_AFTER_QUIT},
          {CEvents::DONE, CStates::BACK_TO_MENU},
          {CEvents::DONE, CStates::MAIN_MENU}});
    EXPECT_EQ(Game::gameState, 0);
}

// The notice of a failed save is the glasshouse's own, without the options
// title, and each way from it goes where the save would have led.
TEST_F(GameFlowTest, AFailedSaveAfterAGlasshouseIsToldAsTheGlasshousesAndPlayGoesOn) {
    play();
    pause();
    // The same way out as a normal quit up to the save. OK on the notice leads to BACK_TO_MENU,
    // the state that a good save gives.
    walk({{CCommands::QUIT, CStates::QUIT_FADE_IN},
          {CEvents::DONE, CStates::QUIT_QUESTION},
          {CCommands::YES, CStates::QUITTING},
          {CEvents::DONE, CStates::SAVING_AFTER_QUIT},
          {CEvents::DONE_SAVE_FAILED, CStates::PROGRESS_NOT_SAVED},
          {CCommands::OK, CStates::BACK_TO_MENU},
          {CEvents::DONE, CStates::MAIN_MENU}});
    EXPECT_EQ(Game::gameState, 0);
    // A fresh game for the other case: after a restart, OK on the same notice leads into GAME. One
    // state thus has several ways out, chosen by what was being saved.
    play();
    pause();
    walk({{CCommands::RESTART, CStates::RESTART_FADE_IN},
          {CEvents::DONE, CStates::RESTART_QUESTION},
          {CCommands::YES, CStates::RESTARTING},
          {CEvents::DONE, CStates::SAVING_AFTER_RESTART},
          {CEvents::DONE_SAVE_FAILED, CStates::PROGRESS_NOT_SAVED},
          {CCommands::OK, CStates::GAME}});
    EXPECT_EQ(Game::gameState, 1);
}

TEST_F(GameFlowTest, TheFirstPlayStopsForTheTutorialAndGoesOn) {
    play();
    // Set after play(), which expects to end in GAME. With the flag on, the next DONE leaves GAME
    // for the help.
    Game::isFirstHelpMenu = true;
    walk({{CEvents::DONE, CStates::FIRST_HELP_FADE_IN}, {CEvents::DONE, CStates::HELP}});
    // The level is held as paused while the tutorial is read.
    EXPECT_EQ(Game::gameState, 2);
    // The tutorial's last tap takes the command of the second slot.
    EXPECT_EQ(Game::_currentCommands[1], CCommands::BACK);
    // BACK from HELP now takes a third way, into the level, beside the main menu and the pause
    // menu of the other tests.
    walk({{CEvents::PAGE_CHANGED, CStates::HELP_PAGE_TURN},
          {CEvents::DONE, CStates::HELP},
          {CCommands::BACK, CStates::FIRST_HELP_TO_GAME},
          {CEvents::DONE, CStates::GAME}});
    // The flag has been cleared, so a later DONE in the level does not open the tutorial again.
    EXPECT_FALSE(Game::isFirstHelpMenu);
    EXPECT_EQ(Game::gameState, 1);
}

TEST_F(GameFlowTest, ASuccessShowsCommentsAndRanksAndReturnsToTheChoice) {
    play();
    // Makes the current level the last of its building: with level number 0 the count becomes 1.
    // The success then leads on to the building's comment. The sum is an int, hence the cast to
    // the array's signed char.
    Game::building_levelCount[Game::building_type] =
        static_cast<signed char>(Game::currentLevel_levelNumberInSet + 1);
    endLevel(0);
    walk({{CEvents::DONE, CStates::SUCCESS_CLOSE},
          {CEvents::DONE, CStates::SAVING_AFTER_SUCCESS},
          {CEvents::DONE, CStates::COMMENT_FADE_IN},
          {CEvents::DONE, CStates::BUILDING_COMMENT},
          {CCommands::CONTINUE, CStates::COMMENT_TO_RANKS},
          {CEvents::DONE, CStates::RANKS_FADE_IN},
          {CEvents::DONE, CStates::RANKS_AFTER_BUILDING}});
    // Set by hand so that CONTINUE stops at a ranking comment before the choice comes back.
    Game::rankingCommentCandidate = defaultpkg::CStrings::RANKING_COMMENT_FIRST;
    walk({{CCommands::CONTINUE, CStates::RANKING_COMMENT},
          {CCommands::OK, CStates::RANKING_COMMENT_OUT},
          {CEvents::DONE, CStates::CHOICE_FADE_IN}});
    EXPECT_EQ(Game::gameState, 0);
}

TEST_F(GameFlowTest, AFailureOffersARetryFromTheCheckpointOrGivingUp) {
    play();
    // Outcome 1 is walked with a failed save and a retry, and outcome 2 further down with a good
    // save and giving up.
    endLevel(1);
    // The level no longer counts as running as soon as the banners show, before anything is saved.
    EXPECT_EQ(Game::gameState, 0);
    // After a failure, OK on the save notice goes to COMMENT_FADE_IN, just where the good save
    // leads in the second round.
    walk({{CEvents::DONE, CStates::SAVING_AFTER_FAILURE},
          {CEvents::DONE_SAVE_FAILED, CStates::PROGRESS_NOT_SAVED},
          {CCommands::OK, CStates::COMMENT_FADE_IN},
          {CEvents::DONE, CStates::COMMENT_AT_REST},
          {CCommands::OK, CStates::FAILURE_COMMENT_OUT},
          {CEvents::DONE, CStates::RETRY_OR_GIVE_UP},
          {CCommands::RETRY, CStates::GAME}});
    // RETRY puts the level back to running without passing through the choice, so it can be lost
    // again right away.
    EXPECT_EQ(Game::gameState, 1);
    endLevel(2);
    walk({{CEvents::DONE, CStates::SAVING_AFTER_FAILURE},
          {CEvents::DONE, CStates::COMMENT_FADE_IN},
          {CEvents::DONE, CStates::COMMENT_AT_REST},
          {CCommands::OK, CStates::FAILURE_COMMENT_OUT},
          {CEvents::DONE, CStates::RETRY_OR_GIVE_UP},
          {CCommands::GIVE_UP, CStates::GIVING_UP},
          {CEvents::DONE, CStates::CHOICE_FADE_IN}});
}

TEST_F(GameFlowTest, ASecondCharacterMaySpeakBeforeAndAfterAGlasshouse) {
    // High enough past ranks and a probability of 100 bring the second character in. YES then
    // leads to the two voice states before CHOICE_TO_GAME, which is why play() cannot be used
    // here.
    Game::rankHistoryTotalMax = 100000;
    Game::comment_characterSecondaryProbability = 100;
    at(CStates::MAIN_MENU);
    walk({{CCommands::PLAY, CStates::PLAY_FRAME},
          {CEvents::DONE, CStates::CHOICE_FADE_IN},
          {CEvents::DONE, CStates::CHOICE},
          {CCommands::SELECT, CStates::CHOICE_CONFIRM_IN},
          {CEvents::DONE, CStates::CHOICE_CONFIRM},
          {CCommands::YES, CStates::CHOICE_FIRST_VOICE_OUT},
          {CEvents::DONE, CStates::CHOICE_SECOND_VOICE_IN},
          {CEvents::DONE, CStates::CHOICE_SECOND_VOICE},
          {CCommands::OK, CStates::CHOICE_TO_GAME},
          {CEvents::DONE, CStates::GAME_LOADING},
          {CEvents::DONE, CStates::GAME}});
    Game::building_levelCount[Game::building_type] =
        static_cast<signed char>(Game::currentLevel_levelNumberInSet + 1);
    endLevel(0);
    walk({{CEvents::DONE, CStates::SUCCESS_CLOSE},
          {CEvents::DONE, CStates::SAVING_AFTER_SUCCESS},
          {CEvents::DONE, CStates::COMMENT_FADE_IN},
          {CEvents::DONE, CStates::BUILDING_COMMENT}});
    // Set again so that the second character's comment does not rest on whatever the first
    // appearance left in the field.
    Game::comment_characterSecondaryProbability = 100;
    // Without a second speaker, CONTINUE goes directly to COMMENT_TO_RANKS, as in the success
    // test. Here that state is reached after the extra comment.
    walk({{CCommands::CONTINUE, CStates::BUILDING_COMMENT_OUT},
          {CEvents::DONE, CStates::SECOND_COMMENT_IN},
          {CEvents::DONE, CStates::COMMENT_AT_REST},
          {CCommands::OK, CStates::COMMENT_TO_RANKS}});
}

TEST_F(GameFlowTest, EasyModeShowsNoRanksAfterAGlasshouse) {
    // Set before play(), so the whole level is played in easy mode.
    Game::easyMode = true;
    play();
    Game::building_levelCount[Game::building_type] =
        static_cast<signed char>(Game::currentLevel_levelNumberInSet + 1);
    endLevel(0);
    // The save and the building's comment stay as in normal play. CONTINUE then skips the rank
    // states and returns to the choice.
    walk({{CEvents::DONE, CStates::SUCCESS_CLOSE},
          {CEvents::DONE, CStates::SAVING_AFTER_SUCCESS},
          {CEvents::DONE, CStates::COMMENT_FADE_IN},
          {CEvents::DONE, CStates::BUILDING_COMMENT},
          {CCommands::CONTINUE, CStates::EASY_MODE_NO_RANKS},
          {CEvents::DONE, CStates::CHOICE_FADE_IN}});
}

} // namespace
