#pragma once

#include "defaultpkg/AppCanvas.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/Clock.h"
#include "javax/microedition/lcdui/Display.h"

#include <cstdint>

namespace defaultpkg {
class AppMDZQuarn;
}

namespace defaultpkg::quarn {

// The application's objects, its clock and main loop, and the staged start
// of the platform.
struct Application {
    static constexpr int TICK_MILLISECONDS = 33;
    static constexpr int64_t NO_FRAME_YET = -1;
    static constexpr int PLATFORM_STRING_COUNT = 6;
    // The application super-state.
    static constexpr int NOT_STARTED = 0;
    static constexpr int RUNNING = 1;
    static constexpr int SUSPENDED = 2; // also while the engine is being built

    static inline int tickInterval; // period of the ticker and the loader's slice of a tick
    static inline Reference<AppCanvas> appCanvas;
    static inline Reference<javax::microedition::lcdui::Display> display;
    static Reference<AppMDZQuarn> Instance; // defined where the game class is complete
    static inline Reference<Clock> _clock;  // stopped until the application starts
    static inline Reference<String> _exitUrl;
    static inline Reference<CirrowGraphics> graphics; // bound to the frame being painted

    static inline int physicsTime;
    static inline int _accumulator;      // frame time not yet spent on logic ticks
    static inline int64_t _lastCallTime; // system time of the previous frame

    static inline int _platformInitializationState;
    static inline ArrayReference<Reference<String>> _platformStrings; // labels copied from the configuration
    static inline bool _platformInitialized;
    static inline int tickNumber;
    static inline int _applicationSuperState; // 0 not started, 1 running, 2 paused
    static inline bool _ignorePauseEvents;
    static inline bool _systemIgnorePauseEvents;
    static inline bool _ignorePauseCurtain;

    static Reference<String> _getPlatformString(int i) { return _platformStrings[i]; }

    static void startApplication();
    static void startPlatformState();
    static void releaseHandles();
};

// Paints that run outside the frame's own paint draw through the facade
// they are given, and leave the frame's facade as they found it.
class BoundFacade {
public:
    explicit BoundFacade(const Reference<CirrowGraphics>& g) : saved_(Application::graphics) {
        Application::graphics = g;
    }
    ~BoundFacade() { Application::graphics = saved_; }
    BoundFacade(const BoundFacade&) = delete;
    BoundFacade& operator=(const BoundFacade&) = delete;

private:
    Reference<CirrowGraphics> saved_;
};

} // namespace defaultpkg::quarn
