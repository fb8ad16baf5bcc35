/*
 * Sets the rules' percentages and rest time, starts with the controls disabled, and separately
 * builds the game clock upon the application clock.
 */
#include "defaultpkg/AppMDZQuarn/game/Play.h"

namespace defaultpkg::quarn {

void Play::startRules() {
    SPEED_RATING_GOOD_PERCENTAGE = 150;
    SPEED_RATING_GREAT_PERCENTAGE = 140;
    SPEED_RATING_EXCELLENT_PERCENTAGE = 120;
    SPEED_RATING_PERFECT_PERCENTAGE = 100;
    MAX_TIME_BEFORE_GLORP_STARTS_MOVING_AUTOMATICALLY = 1000;
    controlsDisabled = true;
}

void Play::startGameClock() {
    gameClock = new Clock(Application::_clock);
}

} // namespace defaultpkg::quarn
