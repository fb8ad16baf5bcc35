/*
 * Moves the game from screen to screen as the database tables direct. A trigger is looked up for
 * the current state; its row packs a predicate, an operation and a target, and enterTarget turns
 * the target into a state, a junction, a step back or quitting. moveTo then leaves the old state
 * and enters the new one, which sets up its component, command slots and timeout. The tick fires
 * timeouts and runs work held back until a first paint. The arrays made by startStateMachine must
 * exist before _initializeStateMachine runs.
 */
#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"

#include <initializer_list>

namespace defaultpkg::quarn {

namespace {

// Table 0: the operations a state runs, one byte each of field 0.
enum StateOperation {
    // These values are byte indexes for byteOf: a field of 0x04030201 holds tick operation 1, exit
    // operation 2, enter operation 3 and state-specific operation 4.
    TICK_OPERATION = 0,
    EXIT_OPERATION = 1,
    ENTER_OPERATION = 2,
    STATE_SPECIFIC_OPERATION = 3
};
// Table 3 and table 4, field 1: predicate and operation bytes.
enum FlowByte { PREDICATE = 0, OPERATION = 1 };

// Table 0, field 2: the component and what it names.
enum ComponentByte { COMPONENT_TYPE = 0, COMPONENT_DETAIL = 1, COMPONENT_TEXT = 2 };
// Table 0, field 1: the thread a state starts.
enum TimingByte { THREAD_INDEX = 1 };

// Compared with the upper half of the timing field; a state with this value gets the deadline
// NEVER.
constexpr int NO_TIMEOUT = 0;
// A state's command set holds one bit a command, from the lowest bit of its first byte.
constexpr int COMMANDS_PER_BYTE = 8;

// The rows are ORed into _stateCommands, so the order of the commands within a row has no effect.
struct CommandMask {
    int state;
    std::initializer_list<int> commands;
};

using S = CStates;
using C = CCommands;

// The commands each state may offer; states not listed offer none.
const CommandMask COMMAND_MASKS[] = {
    {S::ABOUT, {C::BACK}},
    {S::ABOUT_PAGE_TURN, {C::BACK}},
    {S::OPTIONS, {C::SELECT, C::BACK, C::PAUSE_HELP, C::MUSIC, C::EFFECTS, C::EASY_MODE, C::RESET}},
    {S::PAUSE_MENU,
     {C::SELECT, C::RESUME, C::PAUSE_HELP, C::RESTART, C::QUIT, C::MUSIC, C::EFFECTS, C::WITHHELD_MENU_ITEM,
      C::WITHHELD_PAUSE_ITEM}},
    {S::MORE_GAMES_QUESTION, {C::YES, C::NO}},
    {S::MORE_GAMES_NOTICE, {C::OK}},
    {S::MORE_GAMES_QUESTION_2, {C::YES, C::NO}},
    {S::CHOICE, {C::SELECT, C::BACK}},
    {S::CHOICE_PAGE_TURN, {C::BACK}},
    {S::CHOICE_HELP, {C::OK}},
    {S::CHOICE_CONFIRM, {C::YES, C::BACK}},
    {S::CHOICE_SECOND_VOICE, {C::OK}},
    {S::BUILDING_COMMENT, {C::CONTINUE}},
    {S::COMMENT_AT_REST, {C::OK}},
    {S::RANKING_COMMENT, {C::OK}},
    {S::MAIN_MENU,
     {C::SELECT, C::PLAY, C::RANKINGS, C::OPTIONS, C::HELP, C::ABOUT, C::MORE_GAMES, C::WITHHELD_MENU_ITEM,
      C::EXIT}},
    // Command 10 has no name, label or transition; the game offers it all the same.
    {S::GAME, {10, C::PAUSE}},
    {S::RETRY_OR_GIVE_UP, {C::RETRY, C::GIVE_UP}},
    {S::ABANDON_QUESTION, {C::YES, C::NO}},
    {S::FAILURE_QUESTION, {C::YES, C::NO}},
    {S::SUCCESS_CLOSE, {C::SKIP}},
    {S::RANKS_AFTER_BUILDING, {C::CONTINUE}},
    {S::MENU_RANKS, {C::BACK}},
    {S::HELP, {C::BACK}},
    {S::HELP_PAGE_TURN, {C::BACK}},
    {S::MORE_GAMES_UNAVAILABLE, {C::OK}},
    {S::RESET_QUESTION, {C::YES, C::NO}},
    {S::EASY_MODE_EXPLAINED, {C::OK}},
    {S::RESTART_QUESTION, {C::YES, C::NO}},
    {S::QUIT_QUESTION, {C::YES, C::NO}},
    // State 92 has no name: the flow never enters it and nothing paints it.
    {92, {C::OK}},
    {S::SETTINGS_NOT_SAVED, {C::OK}},
    {S::PROGRESS_NOT_SAVED, {C::OK}},
    {S::START_3, {C::PLATFORM_EXIT}},
    {S::SPLASHES, {C::SPLASHES_DONE, C::PLATFORM_EXIT}},
    {S::SPLASHES_SHOWN, {C::PLATFORM_EXIT}},
};

} // namespace

// The key packs the state in the low half and the trigger in the high half: state 5 with trigger 3
// is 0x00030005. Rows are scanned from the top, so the first match wins. The 0 for no match still
// unpacks as predicate 0, operation 0 and target 0.
int StateFlow::findTransition(int state, int t) {
    int key = state | static_cast<int>(static_cast<unsigned>(t) << 16);
    int rows = _dbRowCounts[CTables::TRANSITIONS] & 0xFFFF;
    for (int row = 0; row < rows; ++row)
        if (readDatabase(CTables::TRANSITIONS, row, 0) == key)
            return readDatabase(CTables::TRANSITIONS, row, 1);
    return 0;
}

// Looks the trigger up for the current state, tests its predicate, runs its operation and then
// follows its target. A predicate that fails leaves the state alone and returns 0.
int StateFlow::_triggerNow(int t) {
    // Cleared before any operation runs, so that a trigger() call made by an operation stays
    // pending.
    _lastTrigger = NO_TRIGGER;
    // A text box turns its own page, whatever the flow says of the command.
    if (Widgets::_textBox && t == Widgets::_textBox->_getPrimaryCommand()) {
        Widgets::_textBox->nextPage();
        swapComponentCommands();
        return 1;
    }
    int state = _currentState;
    int v = findTransition(state, t);
    if (!invokePredicate(byteOf(v, PREDICATE))) return 0;
    performOperation(byteOf(v, OPERATION));
    // An operation that moved the flow itself has the last word.
    if (_currentState != state) return 0;
    // The signed shift keeps a negative target negative.
    return enterTarget(v >> 16);
}

// Special targets are handled first, then numbers from CJunctions::FIRST up as junctions, then the
// remaining positive numbers as states. Junction numbers must therefore lie above the state
// numbers.
int StateFlow::enterTarget(int target) {
    switch (target) {
    case CTransitions::STAY:
        return 0;
    case CTransitions::CONSUME:
        return 1;
    case CTransitions::QUIT:
        quit();
        return 1;
    case CTransitions::BACK:
        goBack();
        return 1;
    case CTransitions::LIST_COMMAND:
        // Fires the selected item's command as a trigger of its own. Its result is dropped: the
        // first trigger counts as taken whatever the item's command does.
        if (Widgets::_list) _triggerNow(Widgets::_list->getCommand(Widgets::_list->getSelectedItem()));
        return 1;
    default:
        break;
    }
    if (target >= CJunctions::FIRST) {
        enterJunction(target);
        return 1;
    }
    if (target > 0) {
        enterState(target);
        return 1;
    }
    return 0;
}

void StateFlow::emptyCommandSlots() {
    for (int slot = 0; slot < COMMAND_SLOT_COUNT; ++slot) _currentCommands[slot] = CCommands::NONE;
}

// The state and slots are cleared even when there is no Instance. The local reference keeps the
// application alive through both calls, whatever happens to Instance in between.
void StateFlow::quit() {
    _currentState = CStates::NONE;
    emptyCommandSlots();
    if (!Instance) return;
    Reference<AppMDZQuarn> app = Instance;
    app->destroyApp(true);
    app->notifyDestroyed();
}

// _inTransition stays set from exit to entry so that refreshCommands does not rebuild slots for a
// half-changed state. Entering the same state again runs its exit and entry but requests no
// repaint here.
void StateFlow::moveTo(int state) {
    int from = _currentState;
    _inTransition = true;
    exitCurrentState();
    _currentState = state;
    enterCurrentState();
    _inTransition = false;
    if (state != from) _fullRepaintInternal = true;
}

// The record is cleared before the move, so the next forward entry into the state left here can
// record a new parent.
void StateFlow::goBack() {
    int parent = _lastState[_currentState];
    _lastState[_currentState] = CStates::NONE;
    moveTo(parent);
}

// Clears the back records from `from` until one names `to` or the chain ends. With _lastState[9] =
// 7 and _lastState[7] = 3, unwinding from 9 to 3 clears the records of 9 and 7 and leaves that of
// 3 alone.
void StateFlow::unwindBackChain(int from, int to) {
    for (int i = from;;) {
        int next = _lastState[i];
        _lastState[i] = CStates::NONE;
        if (next == to || next == CStates::NONE) return;
        i = next;
    }
}

// A state without a back record gets the current state as its parent. One that has a record is
// taken to lie on the back chain already, so the chain is unwound to it instead of growing into a
// loop.
void StateFlow::enterState(int state) {
    int current = _currentState;
    if (_lastState[state] == CStates::NONE)
        _lastState[state] = current;
    else if (state != current && current != CStates::NONE)
        unwindBackChain(current, state);
    moveTo(state);
}

// The junction names its first case row, and the rows after it are tried in order until a
// predicate holds. The search has no end of its own, so the tables must supply a case that holds.
// The chosen target may be another junction, which enterTarget resolves in turn.
int StateFlow::enterJunction(int junction) {
    int row = readDatabase(CTables::JUNCTIONS, junction - CJunctions::FIRST, 0);
    int junctionCase = readDatabase(CTables::JUNCTION_CASES, row, 0);
    while (!invokePredicate(byteOf(junctionCase, PREDICATE)))
        junctionCase = readDatabase(CTables::JUNCTION_CASES, ++row, 0);
    performOperation(byteOf(junctionCase, OPERATION));
    return enterTarget(upperHalf(junctionCase));
}

// Reached from the tick after the first paint, or from exitCurrentState if the state is left
// sooner, so the operation runs once per stay either way. The flag is set first so that an
// operation leading back here does not repeat itself.
void StateFlow::runStateSpecificOperationOnce() {
    if (_stateSpecificOperationAlreadyPerformed) return;
    _stateSpecificOperationAlreadyPerformed = true;
    performOperation(byteOf(stateOperations(_currentState), STATE_SPECIFIC_OPERATION));
}

// The thread index is byte 1 of the timing field, below the timeout in the upper half; 0xFF means
// the state has none.
void StateFlow::startStateThreadOnce() {
    if (_stateSpecificThreadAlreadyStarted) return;
    _stateSpecificThreadAlreadyStarted = true;
    int thread = byteOf(stateTiming(_currentState), THREAD_INDEX);
    if (thread != NO_THREAD) startThread(thread, THREAD_PRIORITY);
}

void StateFlow::dropComponents() {
    // All text boxes share one layout, so a box that is left gives its text up.
    if (Widgets::_textBox) Widgets::_textBox->setText(nullptr);
    Widgets::_textBox = nullptr;
    Widgets::_list = nullptr;
}

// Both operations run before the components are dropped, so they can still use the text box or
// list. Clearing the key times keeps a press made in this state from counting in the next.
void StateFlow::exitCurrentState() {
    runStateSpecificOperationOnce();
    performOperation(byteOf(stateOperations(_currentState), EXIT_OPERATION));
    dropComponents();
    emptyCommandSlots();
    _lastKeyPressTime = 0;
    _lastKeyReleaseTime = 0;
}

// A loading component needs no widget; the tick drives it directly.
void StateFlow::setUpComponent() {
    switch (byteOf(stateComponent(_currentState), COMPONENT_TYPE)) {
    case TEXT_BOX_COMPONENT:
        _setUpTextBoxForCurrentState();
        break;
    case LIST_COMPONENT:
        _setUpListForCurrentState();
        break;
    default:
        break;
    }
}

// Byte 1 of the component field picks the shared box and byte 2 the string; string id 0 asks the
// game for the text.
void StateFlow::_setUpTextBoxForCurrentState() {
    int component = stateComponent(_currentState);
    Widgets::_textBox = Widgets::_textBoxes[byteOf(component, COMPONENT_DETAIL)];
    int id = byteOf(component, COMPONENT_TEXT);
    Widgets::_textBox->setText(id == CUSTOM_TEXT ? _getCustomTextBoxText()
                                                 : ResourcesInUse::requestString(id));
}

// Lists are indexed by state, not by a number in the row. KEEP_LIST_SELECTION is bit 26, in byte
// 3, clear of the type, detail and text bytes.
void StateFlow::_setUpListForCurrentState() {
    Widgets::_list = Widgets::_lists[_currentState];
    Widgets::_list->_arrowScroll = 0;
    resetListItemsForCurrentState();
    if ((stateComponent(_currentState) & KEEP_LIST_SELECTION) == 0)
        Widgets::_list->setSelectedItem(List::NONE);
}

// The per-stay flags are reset first. The component exists before the enter operation runs, and
// the slots are filled after it, so that their predicates see what it changed.
void StateFlow::enterCurrentState() {
    _stateSpecificOperationAlreadyPerformed = false;
    _paintsInCurrentState = 0;
    _stateSpecificThreadAlreadyStarted = false;
    setUpComponent();
    performOperation(byteOf(stateOperations(_currentState), ENTER_OPERATION));
    addNonListCommandsForCurrentState();
    _lastComponentPrimaryCommand = CCommands::NONE;
    setTimeoutForCurrentState();
}

// The clock is updated first so that the stay is timed from now, not from an earlier update. The
// duration is an unsigned 16-bit value, at most 65535: an entry at 10000 with a duration of 3000
// ends at 13000.
void StateFlow::setTimeoutForCurrentState() {
    _clock->update();
    _entryTime = _clock->getTime();
    if (!invokePredicate(byteOf(findTransition(_currentState, CEvents::TIMEOUT), PREDICATE))) return;
    int ms = upperHalf(stateTiming(_currentState));
    _timeout = ms == NO_TIMEOUT ? NEVER : _entryTime + ms;
}

// The deadline is compared with the last paint time, not with the clock. If the timeout moves the
// flow, the rest of the tick serves the new state, whose paint count starts at 0 and so holds back
// its one-time work.
void StateFlow::_tickStateMachine() {
    if (_lastPaintTime >= _timeout) _triggerNow(CEvents::TIMEOUT);
    performOperation(byteOf(stateOperations(_currentState), TICK_OPERATION));
    if (_paintsInCurrentState > 0) {
        runStateSpecificOperationOnce();
        startStateThreadOnce();
    }
    int component = stateComponent(_currentState);
    if (byteOf(component, COMPONENT_TYPE) == LOADING_COMPONENT)
        tickLoadingComponent(byteOf(component, COMPONENT_DETAIL));
    if (Widgets::_textBox) {
        Widgets::_textBox->_tick();
        swapComponentCommands();
    }
    // A list's own tick only moves its selection by keys, and no key on this
    // device is a direction.
    if (Widgets::_list) swapComponentCommands();
}

// Command 10 sets bit 2 of byte 1, since 10 / 8 is 1 and 10 % 8 is 2. offersCommand reads the bit
// back in the same way.
void StateFlow::setCommandMasks() {
    for (const CommandMask& mask : COMMAND_MASKS)
        for (int command : mask.commands)
            _stateCommands[mask.state][command / COMMANDS_PER_BYTE] |=
                static_cast<byte>(1 << (command % COMMANDS_PER_BYTE));
}

// The masks must be set before the initial state is entered, because entry already reads them to
// fill the slots and any list.
void StateFlow::_initializeStateMachine() {
    emptyCommandSlots();
    setCommandMasks();
    enterTarget(CStates::INITIAL);
}

bool StateFlow::offersCommand(int state, int command) {
    return (_stateCommands[state][command / COMMANDS_PER_BYTE] >> (command % COMMANDS_PER_BYTE) & 1) != 0;
}

// Validity is the predicate of the command's transition. A command with no transition falls to
// predicate 0.
bool StateFlow::isCommandValid(int command) {
    return invokePredicate(byteOf(findTransition(_currentState, command), PREDICATE));
}

int StateFlow::getPrimarySoftKeyCommand() {
    int primary = _currentCommands[PRIMARY_SLOT];
    return primary == CCommands::NONE ? _currentCommands[SECONDARY_SLOT] : primary;
}

// A command's position is also its slot index. When two valid commands share a position, the
// higher number wins because it is written last. With a list up, the last command placed in either
// softkey slot also becomes its select command.
void StateFlow::addNonListCommandsForCurrentState() {
    for (int c = 0; c < CCommands::COUNT; ++c) {
        if (!offersCommand(_currentState, c)) continue;
        int position = commandPosition(c);
        if (position > LAST_SLOT_POSITION || !isCommandValid(c)) continue;
        _currentCommands[position] = c;
        if (Widgets::_list && (position == PRIMARY_SLOT || position == SECONDARY_SLOT))
            Widgets::_list->_setSelectCommand(c);
    }
}

// Position 5 lists a command only while it is valid. Higher positions keep an invalid command
// listed with another type: position 7 gives type 7 - 5 = 2. Item numbers count only the items
// added, so skipped commands leave no gaps.
void StateFlow::resetListItemsForCurrentState() {
    if (!Widgets::_list) return;
    Widgets::_list->clearButKeepSelection();
    int item = 0;
    for (int c = 0; c < CCommands::COUNT; ++c) {
        if (!offersCommand(_currentState, c)) continue;
        int position = commandPosition(c);
        if (position < LIST_ITEM_WHILE_VALID) continue;
        bool valid = isCommandValid(c);
        if (!valid && position == LIST_ITEM_WHILE_VALID) continue;
        int type = valid ? List::ACTIVE : position - LIST_ITEM_WHILE_VALID;
        Widgets::_list->addItem(item++, type, c, Softkeys::commandLabel(c));
    }
}

// Compares validity now with what is shown: a slot for positions up to 4, the list for the others.
// Without a list, a valid list command counts as changed.
bool StateFlow::areCommandsChanged() {
    for (int c = 0; c < CCommands::COUNT; ++c) {
        if (!offersCommand(_currentState, c)) continue;
        int position = commandPosition(c);
        bool shown = position <= LAST_SLOT_POSITION ? _currentCommands[position] == c
                                                    : Widgets::_list && Widgets::_list->_containsCommand(c);
        if (isCommandValid(c) != shown) return true;
    }
    return false;
}

void StateFlow::refreshCommands() {
    if (_inTransition || !areCommandsChanged()) return;
    emptyCommandSlots();
    addNonListCommandsForCurrentState();
}

Reference<Scrollable> StateFlow::currentComponent() {
    if (Widgets::_textBox) return Widgets::_textBox;
    return Widgets::_list;
}

// Puts the component's primary command in the softkeys in place of the state's own, and does
// nothing while that command stays the same. The command's position must be a valid slot index, as
// it is used directly. When a list has no primary command, the cleared softkeys stay empty.
void StateFlow::swapComponentCommands() {
    Reference<Scrollable> component = currentComponent();
    if (!component) return;
    int primary = component->_getPrimaryCommand();
    if (primary == _lastComponentPrimaryCommand) return;
    for (int slot : {PRIMARY_SLOT, SECONDARY_SLOT}) {
        int shown = _currentCommands[slot];
        if (shown != CCommands::NONE) _currentCommands[commandPosition(shown)] = CCommands::NONE;
    }
    if (primary == CCommands::NONE) {
        _lastComponentPrimaryCommand = CCommands::NONE;
        // A box that has nothing more to show hands the softkeys back.
        if (Widgets::_textBox && !_inTransition) refreshCommands();
        return;
    }
    _lastComponentPrimaryCommand = primary;
    _currentCommands[commandPosition(primary)] = primary;
}

// Returns 1 while the application is suspended, whichever key it was, and 0 otherwise.
int StateFlow::_handleSoftKey(int) {
    return _applicationSuperState == SUSPENDED ? 1 : 0;
}

} // namespace defaultpkg::quarn
