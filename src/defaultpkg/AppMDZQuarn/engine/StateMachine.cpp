#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"

namespace defaultpkg::quarn {

void StateMachine::startStateMachine() {
    _stateCommands = newArray<byte>(CStates::COUNT, COMMAND_SET_BYTES);
    _lastTrigger = NO_TRIGGER;
    _currentCommands = newArray<int>(COMMAND_SLOT_COUNT);
    _timeout = NEVER;
    _lastComponentPrimaryCommand = CCommands::NONE;
    _lastState = newArray<int>(CStates::COUNT);
    CThreads::__clinit();
    _threads = newArray<Reference<java::lang::Thread>>(CThreads::COUNT);
}

} // namespace defaultpkg::quarn
