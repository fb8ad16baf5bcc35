#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/Clock.h"

namespace defaultpkg::quarn {

// The state of play, the game clock and ticks, and the rules' tuning.
struct Play {
    enum GameState : int { NO_GAME = 0, GAME_RUNNING = 1, GAME_PAUSED = 2 };
    static inline int gameState;              // a GameState
    static inline Reference<Clock> gameClock; // follows the application clock
    static inline int gameTick;               // game steps since the level started
    static inline int gameTickAbsolute;

    // A building's time as a percentage of its par allowance, at most, for
    // each speed rating from 1 up.
    static inline int SPEED_RATING_GOOD_PERCENTAGE;
    static inline int SPEED_RATING_GREAT_PERCENTAGE;
    static inline int SPEED_RATING_EXCELLENT_PERCENTAGE;
    static inline int SPEED_RATING_PERFECT_PERCENTAGE;
    static inline int MAX_TIME_BEFORE_GLORP_STARTS_MOVING_AUTOMATICALLY; // rest before a drawn path is walked
    static inline int floaterState;
    static inline bool checkDeadEnd;
    static inline bool controlsDisabled;

    static void startRules();
    static void startGameClock();
    static void releaseHandles() { setNull(gameClock); }
};

} // namespace defaultpkg::quarn
