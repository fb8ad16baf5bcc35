/*
 * Plays the game through a GameRobot, which touches the screen and waits for the state expected
 * next, on top of a GameDriver that runs the game. The robot's seen() tells which states were
 * passed on the way, while results are read straight from the game's static fields. Those fields
 * belong to the whole process, so tests that need several launches run each in a forked child, and
 * the launches share nothing but the documents folder. PlayReturnWatch hooks into the robot's
 * frames to check a rule throughout a journey.
 */
#include "robot/JourneyChecks.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
#include "defaultpkg/AppMDZQuarn/screens/ScreenTemplates.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"
#include "defaultpkg/Constants.h"
#include "support/ScratchFolder.h"

#include "BundleFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Whole journeys through the game from a first launch, by touches alone, on
// the packed bundle and on virtual time; every frame must have been shown.
namespace {

using defaultpkg::CCommands;
using defaultpkg::CStates;
using glorp_driver::GameDriver;
using glorp_robot::expectEveryFrameShown;
using glorp_robot::expectNoUnloadedRequests;
using glorp_robot::GameRobot;
using glorp_robot::JourneyTest;
using testing_support::ScratchFolder;
using Game = defaultpkg::AppMDZQuarn;
using Choice = defaultpkg::quarn::BuildingChoice;
using Elements = defaultpkg::quarn::Elements;
using Screens = defaultpkg::quarn::ScreenTemplates;
using Pages = defaultpkg::quarn::TextPages;
using Pointer = defaultpkg::quarn::PointerInput;

// From the main menu to the first glasshouse's first maze.
void startFirstGlasshouse(GameRobot& robot) {
    // A failed ASSERT leaves only this function, not the test that called it. The failure is
    // recorded and the caller goes on to its next step.
    ASSERT_TRUE(robot.listItem(CCommands::PLAY));
    ASSERT_TRUE(robot.startChosenBuilding());
}

// Runs one launch of the game in a child process, since a process holds one
// driver; true when the child's checks all held.
bool inOwnProcess(const std::function<bool()>& launch) {
    pid_t child = fork();
    if (child == 0) {
        bool held = launch();
        // Has to come before the exit status is worked out, so that a failure recorded here still
        // counts.
        expectNoUnloadedRequests();
        // Only the exit status reaches the parent, so failures recorded in the child are folded
        // into it. _Exit() skips exit handlers and destructors of static objects, which the child
        // has inherited from the test program. A failure recorded before the fork is inherited too
        // and makes the child report failure.
        std::_Exit(held && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // fork() gives -1 when it fails, and waitpid(-1) would wait for any child at all, so the sign
    // is checked first. A child that crashed was ended by a signal, WIFEXITED is then false, and
    // the launch counts as failed.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == EXIT_SUCCESS;
}

TEST_F(JourneyTest, AFirstLaunchPlaysTheFirstGlasshouseThroughTheTutorial) {
    GameDriver game;
    GameRobot robot(game);
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    // The wait above has run past these screens, so they can only be looked up among the states
    // seen.
    for (int splash : {CStates::SPLASHES, CStates::INTRO, CStates::MENU_OPENING})
        EXPECT_TRUE(robot.seen().count(splash)) << splash;
    startFirstGlasshouse(robot);
    ASSERT_TRUE(robot.playBuilding()) << "state " << game.state();
    EXPECT_TRUE(robot.seen().count(CStates::HELP));
    // After the last maze the way leads over the ranks back to the choice of buildings, where
    // playBuilding() ends.
    EXPECT_TRUE(robot.seen().count(CStates::RANKS_AFTER_BUILDING));
    EXPECT_EQ(game.state(), CStates::CHOICE);
    expectEveryFrameShown(robot);
}

TEST_F(JourneyTest, ADeadEndIsRetriedFromTheCheckpointAndThePauseMenuResumesRestartsAndQuits) {
    GameDriver game;
    GameRobot robot(game);
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    startFirstGlasshouse(robot);
    ASSERT_TRUE(robot.failAndRetry());

    // QUIT comes last because it leaves the maze, which the other two answers need to go on with.
    for (int answer : {CCommands::RESUME, CCommands::RESTART, CCommands::QUIT})
        ASSERT_TRUE(robot.pauseAndAnswer(answer)) << answer << " in " << game.state();
    expectEveryFrameShown(robot);
}

TEST_F(JourneyTest, TheMenusOptionsHelpAndAboutAreReachedAndLeftByTouch) {
    GameDriver game;
    GameRobot robot(game);
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    for (int page : {CCommands::HELP, CCommands::ABOUT}) {
        ASSERT_TRUE(robot.listItem(page));
        // The menu's command and the state it leads to are separate constants, so one has to be
        // mapped to the other.
        int shown = page == CCommands::HELP ? CStates::HELP : CStates::ABOUT;
        ASSERT_TRUE(robot.waitFor(shown));
        int first = Game::selectedPage;
        // A drag of 400 to the left, in steps, turns one page forward.
        robot.swipe({{700, 400}, {600, 400}, {450, 400}, {300, 400}});
        ASSERT_TRUE(robot.waitFor(shown));
        EXPECT_EQ(Game::selectedPage, first + 1) << page;
        // The arrows reach every page, and none shows past the last.
        int count = page == CCommands::HELP ? Pages::HELP_PAGES : Pages::ABOUT_PAGES;
        // The swipe has left the second page showing, so one turn back gives the first. From there
        // count - 1 turns reach the last page: with 4 pages, 3 turns end on index 3, and a further
        // turn must be refused without changing the page.
        ASSERT_TRUE(robot.turnPage(false)) << page;
        for (int next = 1; next < count; ++next) ASSERT_TRUE(robot.turnPage(true)) << page << " " << next;
        EXPECT_FALSE(robot.turnPage(true)) << page;
        EXPECT_EQ(Game::selectedPage, count - 1) << page;
        ASSERT_TRUE(robot.command(CCommands::BACK));
        ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    }

    ASSERT_TRUE(robot.listItem(CCommands::OPTIONS));
    ASSERT_TRUE(robot.waitFor(CStates::OPTIONS));
    // Kept for comparison, so the test holds whether the two settings start on or off.
    bool music = Game::_musicOn, effects = Game::_effectsOn;
    robot.listItem(CCommands::MUSIC);
    robot.listItem(CCommands::EFFECTS);
    EXPECT_NE(Game::_musicOn, music);
    EXPECT_NE(Game::_effectsOn, effects);
    ASSERT_TRUE(robot.listItem(CCommands::EASY_MODE));
    // Choosing easy mode does more than flip a setting: it leads to a page of its own that has to
    // be confirmed before the options return.
    ASSERT_TRUE(robot.waitFor(CStates::EASY_MODE_EXPLAINED));
    EXPECT_TRUE(Game::easyMode);
    ASSERT_TRUE(robot.command(CCommands::OK));
    ASSERT_TRUE(robot.waitFor(CStates::OPTIONS));
    ASSERT_TRUE(robot.listItem(CCommands::RESET));
    ASSERT_TRUE(robot.waitFor(CStates::RESET_QUESTION));
    ASSERT_TRUE(robot.command(CCommands::YES));
    ASSERT_TRUE(robot.waitFor(CStates::OPTIONS));
    // Easy mode was switched on just above, so false here shows that the reset really took it
    // back.
    EXPECT_FALSE(Game::easyMode);
    ASSERT_TRUE(robot.command(CCommands::BACK));
    ASSERT_TRUE(robot.proceedTo({CStates::MAIN_MENU}));
    // The settings are saved on the way from the options to the main menu, so the saving screen
    // must have been passed.
    EXPECT_TRUE(robot.seen().count(CStates::SAVING_SETTINGS));
    expectEveryFrameShown(robot);
}

TEST_F(JourneyTest, RanksAndOptionsSurviveARestartOfTheProgram) {
    // Made in the parent, so it outlives both children and carries the saves from one launch to
    // the next.
    ScratchFolder documents;
    ASSERT_TRUE(inOwnProcess([&] {
        GameDriver game(GLORP_PACKED_BUNDLE_DIR, documents.path());
        GameRobot robot(game);
        // The checks in these launches are EXPECTs because the lambda returns a bool, and a
        // failing ASSERT returns nothing, which would not compile here.
        EXPECT_TRUE(robot.waitFor(CStates::MAIN_MENU));
        startFirstGlasshouse(robot);
        EXPECT_TRUE(robot.playBuilding());
        EXPECT_TRUE(robot.command(CCommands::BACK));
        EXPECT_TRUE(robot.proceedTo({CStates::MAIN_MENU}));
        EXPECT_TRUE(robot.listItem(CCommands::OPTIONS));
        EXPECT_TRUE(robot.waitFor(CStates::OPTIONS));
        EXPECT_TRUE(robot.listItem(CCommands::EASY_MODE));
        EXPECT_TRUE(robot.waitFor(CStates::EASY_MODE_EXPLAINED));
        EXPECT_TRUE(robot.command(CCommands::OK));
        EXPECT_TRUE(robot.waitFor(CStates::OPTIONS));
        EXPECT_TRUE(robot.command(CCommands::BACK));
        // The launch has to get back to the main menu before the child ends, since the settings
        // are saved on that way.
        return robot.proceedTo({CStates::MAIN_MENU}) && robot.unshownStates().empty();
    }));
    ASSERT_TRUE(inOwnProcess([&] {
        GameDriver game(GLORP_PACKED_BUNDLE_DIR, documents.path());
        GameRobot robot(game);
        EXPECT_TRUE(robot.waitFor(CStates::MAIN_MENU));
        // This child was forked from a parent that never ran a game, so the values here and in the
        // next line can only have come from the saved files. One glasshouse was played, hence one
        // entry in the history.
        EXPECT_TRUE(Game::easyMode);
        EXPECT_EQ(Game::rankHistory_count, 1);
        // The rankings open only once a glasshouse has been played.
        EXPECT_TRUE(robot.listItem(CCommands::RANKINGS));
        EXPECT_TRUE(robot.waitFor(CStates::MENU_RANKS));
        EXPECT_TRUE(robot.command(CCommands::BACK));
        return robot.waitFor(CStates::MAIN_MENU);
    }));
}

// Saves that cannot be read back or written are told and play goes on.
TEST_F(JourneyTest, DamagedSavesAndAnUnwritableDocumentsFolderDoNotStopPlay) {
    ScratchFolder documents;
    ASSERT_TRUE(inOwnProcess([&] {
        GameDriver game(GLORP_PACKED_BUNDLE_DIR, documents.path());
        GameRobot robot(game);
        EXPECT_TRUE(robot.waitFor(CStates::MAIN_MENU));
        EXPECT_TRUE(robot.listItem(CCommands::OPTIONS));
        EXPECT_TRUE(robot.waitFor(CStates::OPTIONS));
        // Resetting and then leaving the options makes the launch write saves without playing,
        // which gives the next step files to damage.
        EXPECT_TRUE(robot.listItem(CCommands::RESET));
        EXPECT_TRUE(robot.waitFor(CStates::RESET_QUESTION));
        EXPECT_TRUE(robot.command(CCommands::YES));
        EXPECT_TRUE(robot.waitFor(CStates::OPTIONS));
        EXPECT_TRUE(robot.command(CCommands::BACK));
        return robot.proceedTo({CStates::MAIN_MENU});
    }));
    // With nothing saved, the loop below would damage nothing and the second launch would prove
    // nothing.
    ASSERT_FALSE(std::filesystem::is_empty(documents.path()));
    for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
        testing_support::writeWholeFile(entry.path().string(), "\x7f\x01garbage");
    ASSERT_TRUE(inOwnProcess([&] {
        GameDriver game(GLORP_PACKED_BUNDLE_DIR, documents.path());
        GameRobot robot(game);
        EXPECT_TRUE(robot.waitFor(CStates::MAIN_MENU));
        // Starting from the damaged files, the game must still get from the main menu through a
        // whole glasshouse.
        startFirstGlasshouse(robot);
        return robot.playBuilding() && robot.unshownStates().empty();
    }));
    // A folder under a plain file can never be made, not even by the superuser.
    testing_support::writeWholeFile(documents / "plain", "");
    ASSERT_TRUE(inOwnProcess([&] {
        // The saves are looked for below "plain", so the files left by the launches before play no
        // part here.
        GameDriver game(GLORP_PACKED_BUNDLE_DIR, documents / "plain/saves");
        GameRobot robot(game);
        EXPECT_TRUE(robot.waitFor(CStates::MAIN_MENU));
        startFirstGlasshouse(robot);
        bool played = robot.playBuilding();
        EXPECT_TRUE(robot.seen().count(CStates::PROGRESS_NOT_SAVED));
        return played && robot.unshownStates().empty();
    }));
}

// Watches every return to the game screen until a touch is made there:
// until then no step of the game may see a press or a release, and results
// that were being counted go on being counted.
class PlayReturnWatch {
public:
    // Both hooks keep a pointer to this object, so it must stay where it is and no frame may run
    // once it is gone. before() notes how things stand ahead of a frame, and after() judges what
    // the frame did.
    explicit PlayReturnWatch(GameRobot& robot) {
        robot.beforeFrame = [this] { before(); };
        robot.onFrame = [this](int state) { after(state); };
    }
    // Lets a test make sure that there were returns to watch, since without any the checks would
    // pass unused.
    int returns() const { return returns_; }

private:
    // How many frames after a return the results must still be counting. SECOND is a number of
    // frames too.
    static constexpr int RESULTS_FRAMES = GameRobot::SECOND / 3;

    void before() {
        // Compared in after() to tell whether the frame took a step of the game.
        stepBefore_ = Game::gameTick;
        if (Game::_currentState != CStates::GAME) {
            away_ = true;
            // Renewed before each frame spent away, so on the return it holds what was true just
            // before play came back.
            counting_ = Game::floaterState != Game::FLOATERS_OFF;
        } else if (Game::_firstUnhandledPointerEvent) {
            watching_ = false; // a touch made in play
        }
    }
    void after(int state) {
        if (state != CStates::GAME) return;
        // The change to play happens within a frame: before() still saw another screen, and
        // after() is given GAME. The first entry into play from the menus counts as a return as
        // well.
        if (away_) {
            away_ = false;
            watching_ = true;
            framesBack_ = 0;
            ++returns_;
        }
        if (!watching_) return;
        int seen = Pointer::controlState;
        // A frame without a step leaves an older controlState standing, which no step has acted
        // on, so only frames that moved the tick are judged.
        if (Game::gameTick != stepBefore_) {
            EXPECT_TRUE(seen != Pointer::PRESSED && seen != Pointer::RELEASED)
                << "return " << returns_ << " frame " << framesBack_ << " sees " << seen;
        }
        if (counting_ && framesBack_ < RESULTS_FRAMES) {
            EXPECT_NE(Game::floaterState, Game::FLOATERS_OFF) << "return " << returns_;
        }
        // Counts up only after the checks, so the first frame back is number 0 and the last one
        // checked is number SECOND.
        if (++framesBack_ > GameRobot::SECOND) watching_ = false;
    }

    // Set before a frame that starts outside play, cleared by the first frame that ends in it.
    bool away_ = false;
    // True from a return until a touch is made in play or the time is up.
    bool watching_ = false;
    bool counting_ = false;
    int stepBefore_ = 0;
    int framesBack_ = 0;
    int returns_ = 0;
};

// The tutorial's pages, the pause menu and its help pages, the notice of a
// failed save and the pause during the results are all left by taps.
TEST_F(JourneyTest, TouchesMadeOnOtherScreensNeverReachPlay) {
    ScratchFolder documents;
    testing_support::writeWholeFile(documents / "plain", "");
    // No folder can be made below a plain file, so saving fails and the notice of it becomes one
    // of the screens to be tapped away.
    GameDriver game(GLORP_PACKED_BUNDLE_DIR, documents / "plain/saves");
    GameRobot robot(game);
    // Set up before the first frame, so that no return is missed. Declared after the robot, it is
    // destroyed first, and no frame runs after that.
    PlayReturnWatch watch(robot);
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    startFirstGlasshouse(robot);
    ASSERT_TRUE(robot.waitFor(CStates::HELP));
    ASSERT_TRUE(robot.waitForMaze());

    ASSERT_TRUE(robot.command(CCommands::PAUSE));
    ASSERT_TRUE(robot.waitFor(CStates::PAUSE_MENU));
    // The help is opened from the pause menu this time, so BACK leads to the pause menu and not
    // into play.
    ASSERT_TRUE(robot.listItem(CCommands::PAUSE_HELP));
    ASSERT_TRUE(robot.waitFor(CStates::HELP));
    ASSERT_TRUE(robot.turnPage(true));
    ASSERT_TRUE(robot.command(CCommands::BACK));
    ASSERT_TRUE(robot.waitFor(CStates::PAUSE_MENU));
    ASSERT_TRUE(robot.listItem(CCommands::RESUME));
    ASSERT_TRUE(robot.proceedTo({CStates::GAME}));

    ASSERT_TRUE(robot.pauseAndAnswer(CCommands::RESTART));
    EXPECT_TRUE(robot.seen().count(CStates::PROGRESS_NOT_SAVED));

    // Stopping while the results are counted gives the check on floaterState in after() something
    // to hold on to.
    ASSERT_TRUE(robot.playRoomUntilResults());
    ASSERT_TRUE(robot.pauseAndAnswer(CCommands::RESUME));
    // Time without touches, so that the last return is watched too before the count is taken.
    robot.frames(GameRobot::SECOND);
    EXPECT_EQ(watch.returns(), 5);
    expectEveryFrameShown(robot);
}

// Worked out from the layout's own figures, so taps and swipes follow the element if it is moved
// or resized. Odd sizes round down.
std::pair<int, int> centreOf(int64_t zone) {
    return {Elements::elementX(zone) + Elements::elementWidth(zone) / 2,
            Elements::elementY(zone) + Elements::elementHeight(zone) / 2};
}

// A swipe across the card's page, to the next card (leftwards) or back.
void swipeCards(GameRobot& robot, bool toNext) {
    auto [x, y] = centreOf(Screens::PAGE_ZONE);
    // For the next card the finger goes from x to x - 50, x - 100 and x - 150, and for the one
    // before the same way to the right. The points between make it a drag and not one jump.
    int reach = toNext ? -150 : 150;
    robot.swipe({{x, y}, {x + reach / 3, y}, {x + 2 * reach / 3, y}, {x + reach, y}});
}

TEST_F(JourneyTest, TheBuildingChoiceTurnsCardsExplainsALockAndTheDifficultyAndStartsTheGlasshouse) {
    GameDriver game;
    GameRobot robot(game);
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    ASSERT_TRUE(robot.listItem(CCommands::PLAY));
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE));
    robot.frames(GameRobot::SECOND);
    ASSERT_EQ(Game::selectedPage, 0);
    // The explanation of the lock can only be reached from a locked card, so the second building
    // has to be locked to begin with.
    ASSERT_TRUE(Choice::isLocked(1)) << "a first launch has only the first building open";

    swipeCards(robot, true);
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE));
    robot.frames(GameRobot::SECOND);
    EXPECT_EQ(Game::selectedPage, 1);
    EXPECT_TRUE(robot.seen().count(CStates::CHOICE_PAGE_TURN));
    // The same zone that turns cards when swiped opens the explanation when tapped without moving.
    robot.tap(centreOf(Screens::PAGE_ZONE).first, centreOf(Screens::PAGE_ZONE).second);
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE_HELP));
    // Two explanations share the state CHOICE_HELP, and this flag tells them apart: false for the
    // lock, true for the difficulty.
    EXPECT_FALSE(Game::building_displayOrangeBarHelp) << "the lock is explained";
    ASSERT_TRUE(robot.primary());
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE));
    robot.frames(GameRobot::SECOND);
    // Back to the first card, the only one open, because the test ends by starting its glasshouse.
    swipeCards(robot, false);
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE));
    robot.frames(GameRobot::SECOND);
    ASSERT_EQ(Game::selectedPage, 0);

    int level = Game::building_difficulty[0];
    // There must be room to go up. At the highest level the tap below could not raise it by one.
    ASSERT_LT(level, Choice::highestLevel(0));
    robot.tap(Choice::difficultyButtonX(true), Choice::difficultyButtonY());
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE_HELP));
    EXPECT_TRUE(Game::building_displayOrangeBarHelp) << "the difficulty is explained";
    // One tap does both: it raises the level and brings up the explanation.
    EXPECT_EQ(Game::building_difficulty[0], level + 1);
    ASSERT_TRUE(robot.primary());
    ASSERT_TRUE(robot.waitFor(CStates::CHOICE));

    ASSERT_TRUE(robot.startChosenBuilding());
    // Starting the glasshouse must keep the level just chosen.
    EXPECT_EQ(Game::building_difficulty[0], level + 1);
    expectEveryFrameShown(robot);
}

// The packed bundle with the tests' settings: the more-games link on, with an
// address of its own.
constexpr char MORE_GAMES_ADDRESS[] = "http://localhost/more-games";

// Without the list of checksums, which would hold the changed settings back.
void copyBundleWithTheLinkOn(const std::string& folder) {
    for (const auto& item : std::filesystem::directory_iterator(GLORP_PACKED_BUNDLE_DIR))
        if (item.path().filename() != host::BUNDLE_LIST_NAME)
            std::filesystem::copy(item.path(), folder + "/" + item.path().filename().string());
    std::filesystem::path settings = std::filesystem::path(folder) / "get-more-games-simple.txt";
    // A copy can carry over the permissions of its original, and a read-only file could not be
    // opened for writing. Removing it first lets the write make a new one, and does no harm if
    // there was none.
    std::filesystem::remove(settings);
    testing_support::writeWholeFile(settings.string(), std::string("GetMoreGamesSimpleEnabled=TRUE\n"
                                                                   "MenuItem-en=More games\nUrl-en=") +
                                                           MORE_GAMES_ADDRESS + "\n");
}

TEST_F(JourneyTest, WithTheLinkOnTheMoreGamesPageOpensOnlyOnceThePlayerConfirms) {
    // A bundle of its own for this test, so the packed one that the other tests run on stays
    // unchanged.
    ScratchFolder bundle;
    copyBundleWithTheLinkOn(bundle.path());
    GameDriver game(bundle.path());
    GameRobot robot(game);
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    ASSERT_TRUE(robot.listItem(CCommands::MORE_GAMES));
    ASSERT_TRUE(robot.waitFor(CStates::MORE_GAMES_QUESTION));
    // Refusing comes first, while the list of opened pages is still empty, so a page opened
    // without consent would show at once.
    ASSERT_TRUE(robot.command(CCommands::NO));
    ASSERT_TRUE(robot.waitFor(CStates::MAIN_MENU));
    EXPECT_TRUE(game.openedPages().empty());

    ASSERT_TRUE(robot.listItem(CCommands::MORE_GAMES));
    ASSERT_TRUE(robot.waitFor(CStates::MORE_GAMES_QUESTION));
    robot.command(CCommands::YES); // the game may end in this very tap
    // The game is asked whether it has ended before each step, so none is taken after the end. The
    // notice needs a tap to go on, other states just a frame. The limit keeps a game that never
    // ends from hanging the test.
    for (int i = 0; i < GameRobot::WAIT_LIMIT && !game.ended(); ++i)
        if (game.state() == CStates::MORE_GAMES_NOTICE ? !robot.primary() : !robot.frame()) break;
    EXPECT_TRUE(game.ended());
    // Exactly one page, although the question was put twice: the refusal added nothing and the
    // consent opened the address once.
    EXPECT_EQ(game.openedPages(), std::vector<std::string>{MORE_GAMES_ADDRESS});
    expectEveryFrameShown(robot);
}

} // namespace
