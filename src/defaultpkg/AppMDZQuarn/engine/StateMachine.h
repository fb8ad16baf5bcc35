#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/Constants.h"
#include "java/lang/Thread.h"

namespace defaultpkg::quarn {

// The screen state machine: current state, pending trigger, command slots
// and the back chain.
struct StateMachine {
    static constexpr int NO_TRIGGER = -1;
    static constexpr int NEVER = 0x7FFFFFFF;
    static constexpr int COMMAND_SLOT_COUNT = 6;
    static constexpr int COMMAND_SET_BYTES = CCommands::COUNT / 8;

    static inline Array2<byte> _stateCommands; // per state, bit b of byte i is command 8i+b
    static inline int _currentState;
    static inline int _lastTrigger;
    static inline ArrayReference<int> _currentCommands;
    static inline int _entryTime;
    static inline int _timeout;
    static inline int _lastPaintTime;
    static inline bool _fullRepaintInternal;
    static inline bool _fullRepaintPublic;
    static inline int _paintsInCurrentState;
    static inline bool _stateSpecificOperationAlreadyPerformed;
    static inline bool _stateSpecificThreadAlreadyStarted;
    static inline bool _inTransition;
    static inline int _lastComponentPrimaryCommand;
    static inline ArrayReference<int> _lastState; // per state, the state to go back to
    static inline ArrayReference<Reference<java::lang::Thread>> _threads; // never run

    static void startStateMachine();
    // How long the current state has lasted on the application clock, held
    // at its timeout: screens animate by it and freeze when the state ends.
    static int timeInState();
    // Threads never run here; a state's thread is only recorded as started.
    static void startThread(int thread, int priority);
    // The slot lets its thread go.
    static void requestStopThread(int thread);
    static void releaseHandles() { setNull(_stateCommands, _currentCommands, _lastState, _threads); }
};

} // namespace defaultpkg::quarn
