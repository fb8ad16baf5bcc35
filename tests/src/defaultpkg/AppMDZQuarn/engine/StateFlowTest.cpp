/*
 * Drives the engine's state machine through small tables that each test writes into flow before
 * start() enters state 109. _triggerNow() takes a transition at once, trigger() posts one for
 * later, and _tickStateMachine() handles timeouts, tick operations and the component's primary
 * command. Results are read back from static Game fields such as _currentState, _lastState and
 * _currentCommands. NEXT_LEVEL serves as a counter: each run adds one to
 * currentLevel_levelNumberInSet, so the tests can tell how often an operation ran. The later tests
 * attach a list to a state and check how it shares the command slots.
 */
#include "FlowFixture.h"

namespace {

using defaultpkg::CCommands;
using defaultpkg::CEvents;
using defaultpkg::CTransitions;

// Operations and predicates with effects a test can watch.
constexpr int IGNORE_PAUSE = 6;
constexpr int NEXT_LEVEL = 31;
constexpr int ALWAYS = 0;
constexpr int NEVER = 4;
constexpr int IN_EASY_MODE = 35;
// Or-ed onto a predicate number to turn its answer round, so IN_EASY_MODE | NOT holds while easy
// mode is off.
constexpr int NOT = 0x80;

class StateFlowTest : public FlowFixture {};

TEST_F(StateFlowTest, StartsInTheInitialStateRunningItsEntry) {
    flow.state(109, NEXT_LEVEL, 0);
    start();
    EXPECT_EQ(Game::_currentState, 109);
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 1);
    EXPECT_EQ(Game::_lastState[109], 0);
    EXPECT_TRUE(Game::_fullRepaintInternal);
}

// The return value is 1 when a row was taken and 0 when there is no row or its predicate fails.
// _triggerNow() also empties the slot that trigger() filled, even when it takes nothing. A CONSUME
// row counts as taken but leaves the state as it is.
TEST_F(StateFlowTest, TriggersFollowPredicatesAndOperations) {
    flow.transition(109, 1, 10);
    flow.transition(109, 2, 11, NEVER);
    flow.transition(109, 3, 12, IN_EASY_MODE | NOT, NEXT_LEVEL);
    flow.transition(109, 4, CTransitions::CONSUME);
    start();
    Game::trigger(2);
    EXPECT_EQ(Game::_triggerNow(2), 0);
    EXPECT_EQ(Game::_lastTrigger, -1);
    EXPECT_EQ(Game::_triggerNow(9), 0) << "no row";
    EXPECT_EQ(Game::_triggerNow(4), 1);
    EXPECT_EQ(Game::_currentState, 109);
    EXPECT_EQ(Game::_triggerNow(3), 1);
    EXPECT_EQ(Game::_currentState, 12);
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 1);
}

// The path is 109, 10, 11, 12, 10. On the second arrival at 10 the links of 12 and 11 are cleared
// while the link from 10 to 109 stays, so BACK leads to 109 and not round the loop to 12.
TEST_F(StateFlowTest, TheBackChainUnwindsOnReturnToAnEarlierState) {
    flow.transition(109, 1, 10);
    flow.transition(10, 1, 11);
    flow.transition(11, 1, 12);
    flow.transition(12, 1, 10);
    flow.transition(10, 2, CTransitions::BACK);
    start();
    for (int i = 0; i < 4; ++i) Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentState, 10);
    EXPECT_EQ(Game::_lastState[12], 0);
    EXPECT_EQ(Game::_lastState[11], 0);
    Game::_triggerNow(2);
    EXPECT_EQ(Game::_currentState, 109);
}

// The counter reaches 3 by one entry at start, one exit and one more entry. The state becomes its
// own parent, and the repaint flag that start() raised is not raised again.
TEST_F(StateFlowTest, ReenteringTheCurrentStateRunsItsExitAndEntryAgain) {
    flow.state(109, NEXT_LEVEL, NEXT_LEVEL);
    flow.transition(109, 1, 109);
    start();
    Game::_fullRepaintInternal = false;
    Game::_triggerNow(1);
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 3);
    EXPECT_EQ(Game::_lastState[109], 109);
    EXPECT_FALSE(Game::_fullRepaintInternal);
}

TEST_F(StateFlowTest, BackFromAStateWithoutParentEntersTheEmptyState) {
    flow.transition(109, 1, CTransitions::BACK);
    start();
    EXPECT_EQ(Game::_triggerNow(1), 1);
    EXPECT_EQ(Game::_currentState, 0);
}

// A case is predicate, operation, target, tried in the order written. With easy mode off the third
// case wins and the operation of the first does not run, which the pause flag shows. Once easy
// mode is on, the first case wins although the third would hold as well.
TEST_F(StateFlowTest, AJunctionTakesItsFirstCaseThatHolds) {
    int j = flow.junction({{IN_EASY_MODE, IGNORE_PAUSE, 20}, {NEVER, 0, 21}, {ALWAYS, NEXT_LEVEL, 22}});
    flow.transition(109, 1, j);
    flow.transition(22, 1, j);
    start();
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentState, 22);
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 1);
    EXPECT_FALSE(Game::_ignorePauseEvents);
    Game::easyMode = true;
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentState, 20);
    EXPECT_TRUE(Game::_ignorePauseEvents);
}

// The deadline is entry time plus duration, 1000 + 1500 = 2500, and is compared with the time of
// the last paint: 2499 is too early, 2500 is enough. A duration of 0 means no deadline, so state
// 11 stays put even though it has a TIMEOUT row.
TEST_F(StateFlowTest, ATimeoutFiresOnTheFirstTickAfterAPaintPastIt) {
    flow.state(10, 0, 0, 0, 0, 1500);
    flow.state(11, 0, 0, 0, 0, 0);
    flow.transition(109, 1, 10);
    flow.transition(10, CEvents::TIMEOUT, 11);
    flow.transition(11, CEvents::TIMEOUT, 12);
    start();
    at(1000);
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_timeout, 2500);
    Game::_lastPaintTime = 2499;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentState, 10);
    Game::_lastPaintTime = 2500;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentState, 11);
    EXPECT_EQ(Game::_timeout, Game::NEVER);
    Game::_lastPaintTime = 1'000'000;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentState, 11);
}

// A tick before any paint leaves the counter at 0, the first tick after one makes it 1, and a
// further tick adds nothing. The first re-entry then leaves a visit whose operation has already
// run; the second leaves one that was never painted, which brings the counter to 2.
TEST_F(StateFlowTest, TheStateSpecificOperationRunsOnceAfterTheFirstPaintOrAtExit) {
    flow.state(10, 0, 0, 0, NEXT_LEVEL);
    flow.transition(109, 1, 10);
    flow.transition(10, 1, 10);
    start();
    Game::_triggerNow(1);
    Game::_tickStateMachine();
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 0);
    Game::_paintsInCurrentState = 1;
    Game::_tickStateMachine();
    Game::_tickStateMachine();
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 1);
    Game::_triggerNow(1);
    Game::_triggerNow(1);
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 2) << "the unpainted visit runs it at its exit";
}

// The first number of a command entry is its slot. Commands 6 and 7 compete for slot 0. Commands
// without a transition row count as valid, but 28 has a row that holds in easy mode, so slot 1
// stays empty until then.
TEST_F(StateFlowTest, CommandSlotsShowTheValidCommands) {
    // State 4 offers 6, 7, 17, 28, 29, 30 and 43; state 113 offers 52 and 57.
    flow.commands[6] = {0, -1};
    flow.commands[7] = {0, -1};
    flow.commands[17] = {4, -1};
    flow.commands[28] = {1, -1};
    flow.commands[52] = {4, -1};
    flow.transition(109, 1, 4);
    flow.transition(109, 2, 113);
    flow.transition(4, 28, 4, IN_EASY_MODE);
    flow.transition(113, 52, 109, IN_EASY_MODE);
    start();
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentCommands[0], 7) << "the higher of two valid commands";
    EXPECT_EQ(Game::_currentCommands[1], CCommands::NONE);
    EXPECT_EQ(Game::_currentCommands[4], 17);
    EXPECT_EQ(Game::getPrimarySoftKeyCommand(), 7);

    Game::easyMode = true;
    // The change is noticed before the slots are rewritten: areCommandsChanged() only compares,
    // refreshCommands() does the update.
    EXPECT_TRUE(Game::areCommandsChanged());
    Game::_inTransition = true;
    Game::refreshCommands();
    EXPECT_EQ(Game::_currentCommands[1], CCommands::NONE) << "no refresh inside a transition";
    Game::_inTransition = false;
    Game::refreshCommands();
    EXPECT_EQ(Game::_currentCommands[1], 28);
}

// Neither command of state 113 belongs to slot 0, so the primary command is 52 from slot 4 and not
// 57, whose slot is 2.
TEST_F(StateFlowTest, ThePrimaryCommandFallsBackToTheSecondSoftkey) {
    flow.commands[52] = {4, -1};
    flow.commands[57] = {2, -1};
    flow.transition(109, 1, 113);
    start();
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentCommands[0], CCommands::NONE);
    EXPECT_EQ(Game::getPrimarySoftKeyCommand(), 52);
    EXPECT_FALSE(Game::areCommandsChanged());
    Game::_triggerNow(CEvents::DONE);
    EXPECT_EQ(Game::_currentCommands[2], 57);
}

// QUIT counts as a taken transition, but state 0 offers no commands, so slot 0 must not keep the 7
// it showed before.
TEST_F(StateFlowTest, QuittingEmptiesTheStateAndTheSlots) {
    flow.commands[7] = {0, -1};
    flow.transition(109, 1, 2);
    flow.transition(2, 7, CTransitions::QUIT);
    start();
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentCommands[0], 7);
    EXPECT_EQ(Game::_triggerNow(7), 1);
    EXPECT_EQ(Game::_currentState, 0);
    EXPECT_EQ(Game::_currentCommands[0], CCommands::NONE);
}

} // namespace

namespace {

using defaultpkg::CCommands;
using defaultpkg::CEvents;
using defaultpkg::CTransitions;

// These numbers repeat some from above under new names, because the unnamed namespaces of one
// source file are the same namespace and a second NEXT_LEVEL would not compile.
constexpr int NEXT_LEVEL_OP = 31;
constexpr int IGNORE_PAUSE_OP = 6;
constexpr int NEVER_HOLDS = 4;
constexpr int SECONDARY_COMMENT = 10;
constexpr int SECONDARY_COMMENT_OUTSIDE_EASY_MODE = 11;
// Component kind, stored in column 2 of a state's row.
constexpr int LIST = 2;
constexpr int MAIN_MENU = 29; // a list state; it offers 6, 31 to 35, 38, 40 and 41

class ComponentFlowTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Game::_initComponentSupport();
    }
    static defaultpkg::List& list() { return *Game::_lists[MAIN_MENU]; }
    // Walks the linked items by id and gives -1 when no item has it, which no expected type
    // equals.
    static int itemType(int id) {
        for (auto item = list()._first; item; item = item->_next)
            if (item->_id == id) return item->_type;
        return -1;
    }
};

// Command 6 goes to slot 0 and 32 is dropped, which leaves 31, 33, 34, 35, 38, 40 and 41. An
// invalid command at position 7 stays as an item of type 2, while one at position 5 vanishes. The
// LIST_COMMAND row makes 6 stand for the selected item, so with item 2 selected it fires 34 and
// leads to state 12.
TEST_F(ComponentFlowTest, AListStateListsItsItemCommandsAndFiresTheSelectedOne) {
    flow.states[MAIN_MENU][2] = LIST;
    flow.commands[6] = {0, -1};
    flow.commands[31] = {5, -1};
    flow.commands[32] = {5, -1};
    flow.commands[33] = {7, -1};
    flow.commands[34] = {6, -1};
    flow.transition(109, 1, MAIN_MENU);
    flow.transition(MAIN_MENU, 32, 0, NEVER_HOLDS);
    flow.transition(MAIN_MENU, 33, 0, NEVER_HOLDS);
    flow.transition(MAIN_MENU, 6, CTransitions::LIST_COMMAND);
    flow.transition(MAIN_MENU, 34, 12);
    start();
    Game::_triggerNow(1);
    ASSERT_EQ(Game::_list, Game::_lists[MAIN_MENU]);
    EXPECT_EQ(list()._count, 7)
        << "of nine commands one is in a slot and an invalid one at position 5 is left out";
    EXPECT_EQ(list().getCommand(0), 31);
    EXPECT_EQ(list().getCommand(1), 33);
    EXPECT_EQ(itemType(1), 2) << "an invalid command at position 7";
    EXPECT_EQ(list().getCommand(2), 34);
    EXPECT_EQ(itemType(2), 0);
    EXPECT_EQ(list()._selectCommand, 6);
    EXPECT_EQ(list().getSelectedItem(), -1);

    list().setSelectedItem(2);
    EXPECT_EQ(Game::_triggerNow(6), 1);
    EXPECT_EQ(Game::_currentState, 12);
    EXPECT_EQ(Game::_list, nullptr);
}

// The list's primary command is picked up on a tick, so each change of selection needs one before
// the slots are read. When it goes away the slot is left empty; the state's own command 6 is not
// put back.
TEST_F(ComponentFlowTest, AListsPrimaryCommandTakesTheSoftkeysAndOnlyEmptiesThemWhenGone) {
    flow.states[MAIN_MENU][2] = LIST;
    flow.commands[6] = {0, -1};
    flow.commands[31] = {6, -1};
    flow.commands[32] = {7, -1};
    flow.transition(109, 1, MAIN_MENU);
    flow.transition(MAIN_MENU, 32, 0, NEVER_HOLDS);
    start();
    Game::_triggerNow(1);
    list().setSelectedItem(0);
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentCommands[0], 6);
    EXPECT_EQ(Game::_lastComponentPrimaryCommand, 6);
    list().setSelectedItem(1); // an inactive item: no primary command
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentCommands[0], CCommands::NONE);
    EXPECT_EQ(Game::_lastComponentPrimaryCommand, CCommands::NONE);
}

TEST_F(FlowFixture, AJunctionAsksEachChangingPredicateOncePerPass) {
    for (int predicate : {SECONDARY_COMMENT, SECONDARY_COMMENT_OUTSIDE_EASY_MODE}) {
        // Fresh tables for each predicate, so the second round does not carry the junction and row
        // of the first.
        FlowTables tables;
        int j = tables.junction({{predicate, 0, 20}, {0, 0, 21}});
        tables.transition(109, 1, j);
        flow = tables;
        start();
        Game::rankHistoryTotalMax = 1'000'000;
        Game::comment_characterSecondaryProbability = 0; // the draw fails and the odds rise once
        Game::_triggerNow(1);
        EXPECT_EQ(Game::_currentState, 21) << predicate;
        EXPECT_EQ(Game::comment_characterSecondaryProbability, 20) << predicate;
    }
}

TEST_F(FlowFixture, ThePendingTriggerIsOneSlotThatATimeoutEmpties) {
    flow.state(109, 0, 0, 0, 0, 100);
    flow.transition(109, CEvents::TIMEOUT, 10);
    start();
    Game::trigger(5);
    Game::trigger(6);
    EXPECT_EQ(Game::_lastTrigger, 6) << "the last post wins";
    Game::_lastPaintTime = Game::_timeout;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentState, 10);
    EXPECT_EQ(Game::_lastTrigger, -1) << "a trigger posted before the timeout is lost";
}

// State 10 sets the deadline 1000 + 1500 = 2500. State 11 would make it 5000, but its TIMEOUT row
// does not hold on entry, so the old value remains.
TEST_F(FlowFixture, AStateWhoseTimeoutDoesNotHoldKeepsTheDeadlineItFound) {
    flow.state(10, 0, 0, 0, 0, 1500);
    flow.state(11, 0, 0, 0, 0, 4000);
    flow.transition(109, 1, 10);
    flow.transition(10, 1, 11);
    flow.transition(11, CEvents::TIMEOUT, 12, NEVER_HOLDS);
    start();
    at(1000);
    Game::_triggerNow(1);
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_timeout, 2500);
}

// Coming back from a pause state enters the game state again: its enter
// operation runs once more, its tick operation on every tick.
TEST_F(FlowFixture, BackFromAPauseReentersTheStateAndItsTickRunsEveryTick) {
    flow.state(33, IGNORE_PAUSE_OP, 0, NEXT_LEVEL_OP);
    flow.transition(109, 1, 33);
    flow.transition(33, 1, MAIN_MENU);
    flow.transition(MAIN_MENU, 1, CTransitions::BACK);
    start();
    Game::_triggerNow(1);
    for (int i = 0; i < 3; ++i) Game::_tickStateMachine();
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 3);
    Game::_triggerNow(1);
    // Cleared by hand so that finding it set afterwards proves the enter operation ran again.
    Game::_ignorePauseEvents = false;
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_currentState, 33);
    EXPECT_TRUE(Game::_ignorePauseEvents);
}

} // namespace
