/*
 * Allocates the state machine's arrays, times the current state and records its threads.
 * startStateMachine must run first, since the other methods use what it sets up.
 */
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"

#include "defaultpkg/AppMDZQuarn/engine/Application.h"

#include <algorithm>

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

// With entry at 1000 and timeout at 4000, a clock of 4500 still gives 3000. Under NEVER the
// elapsed time is the smaller and is returned.
int StateMachine::timeInState() {
    int now = Application::_clock->getTime();
    return std::min(now - _entryTime, _timeout - _entryTime);
}

void StateMachine::startThread(int thread, int priority) {
    Reference<java::lang::Thread> started = new java::lang::Thread(nullptr);
    started->setPriority(priority);
    _threads[thread] = started;
    started->start();
}

void StateMachine::requestStopThread(int thread) {
    _threads[thread] = nullptr;
}

} // namespace defaultpkg::quarn
