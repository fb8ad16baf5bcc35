#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Database.h"
#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Widgets.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

// The screen flow run from the database: firing triggers, entering states
// and junctions, the back chain, timeouts, the states' text boxes and lists,
// and the command slots. The widgets are reached through Widgets:: by name,
// so that the toolkit classes that build on both keep one Widgets base.
struct StateFlow : StateMachine, Database, Application, Input {
    // Table 1, field 0: where a command shows.
    static constexpr int LAST_SLOT_POSITION = 4;
    static constexpr int LIST_ITEM_WHILE_VALID = 5;
    static constexpr int PRIMARY_SLOT = 0;
    static constexpr int SECONDARY_SLOT = 4;
    // Table 0, field 2: the component of a state.
    static constexpr int TEXT_BOX_COMPONENT = 1;
    static constexpr int LIST_COMPONENT = 2;
    static constexpr int LOADING_COMPONENT = 3;
    static constexpr int CUSTOM_TEXT = 0; // the text box's text comes from the game
    static constexpr int KEEP_LIST_SELECTION = 1 << 26;
    static constexpr int NO_THREAD = 0xFF;
    static constexpr int THREAD_PRIORITY = 1;

    static void trigger(int t) { _lastTrigger = t; }
    // 1 when a transition took the trigger, else 0.
    static int _triggerNow(int t);
    static int enterTarget(int target);
    static int enterJunction(int junction);
    static void exitCurrentState();
    static void enterCurrentState();
    static void setTimeoutForCurrentState();
    static void _tickStateMachine();
    static void _initializeStateMachine();
    static void requestFullRepaint() { _fullRepaintInternal = true; }
    static void _initializeCommandSupport() {}
    static void _setUpTextBoxForCurrentState();
    static void _setUpListForCurrentState();
    // The text of a text-box state whose row names no string. Its body is in
    // engine/TextBoxTexts.cpp, which sees the game and the screens it reads.
    static Reference<String> _getCustomTextBoxText();

    // Command slots.
    static int getPrimarySoftKeyCommand();
    static void addNonListCommandsForCurrentState();
    static bool areCommandsChanged();
    static void refreshCommands();
    static void resetListItemsForCurrentState();
    static void swapComponentCommands();
    static int _handleSoftKey(int key);
    static int _sendActionEvent(int action) { return _triggerNow(-action); }
    static bool offersCommand(int state, int command);

    // The code behind the numbers the flow names. The flow runs below the
    // game and the screens, so these bodies are in engine/FlowRules.cpp and
    // the loader's step in engine/Loader.cpp, which see them.
    static bool invokePredicate(int p);
    static void performOperation(int op);
    // One loader step for a loading state's group.
    static void tickLoadingComponent(int group);

    // One state's row of table 0, field by field.
    static int stateOperations(int state) { return readDatabase(CTables::STATES, state, 0); }
    static int stateTiming(int state) { return readDatabase(CTables::STATES, state, 1); }
    static int stateComponent(int state) { return readDatabase(CTables::STATES, state, 2); }
    static int commandPosition(int command) { return readDatabase(CTables::COMMANDS, command, 0); }
    // Field 1 of the transition for (state, trigger), 0 when there is none.
    static int findTransition(int state, int t);
    static bool isCommandValid(int command);

    // Packed fields: bytes from the lowest up.
    static int byteOf(int value, int index) { return (value >> (8 * index)) & 0xFF; }
    static int upperHalf(int value) { return (value >> 16) & 0xFFFF; }

private:
    // Leaves the current state and enters `state`, as one transition.
    static void moveTo(int state);
    static void enterState(int state);
    static void goBack();
    static void quit();
    static void unwindBackChain(int from, int to);
    static void setCommandMasks();
    static void runStateSpecificOperationOnce();
    static void startStateThreadOnce();
    static void emptyCommandSlots();
    static void setUpComponent();
    static void dropComponents();
    // The component whose primary command stands in the softkeys: the text
    // box if there is one, else the list.
    static Reference<Scrollable> currentComponent();
};

} // namespace defaultpkg::quarn
