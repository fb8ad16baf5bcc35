#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Database.h"
#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

// The screen flow run from the database: firing triggers, entering states
// and junctions, the back chain, timeouts, and the command slots.
struct StateFlow : StateMachine, Database, Application, Input {
    // Table 1, field 0: where a command shows.
    static constexpr int LAST_SLOT_POSITION = 4;
    static constexpr int LIST_ITEM_WHILE_VALID = 5;
    static constexpr int PRIMARY_SLOT = 0;
    static constexpr int SECONDARY_SLOT = 4;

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

    // Command slots.
    static int getPrimarySoftKeyCommand();
    static void addNonListCommandsForCurrentState();
    static bool areCommandsChanged();
    static void refreshCommands();
    static int _handleSoftKey(int key);
    static int _sendActionEvent(int action) { return _triggerNow(-action); }
    static bool offersCommand(int state, int command);

    // The code behind the numbers the flow names; see the flow's rules.
    static bool invokePredicate(int p);
    // One loader step for a loading state's group.
    static void tickLoadingComponent(int group);
    static bool isLoadingComponent(int component);
    static void performOperation(int op);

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
    static void enterState(int state);
    static void goBack();
    static void quit();
    static void unwindBackChain(int from, int to);
    static void setCommandMasks();
    static void runStateSpecificOperationOnce();
};

} // namespace defaultpkg::quarn
