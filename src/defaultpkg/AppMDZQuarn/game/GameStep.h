#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteSlots.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Widgets.h"

namespace defaultpkg::quarn {

// One game step (a tick of the main loop), the start of a level, the one-time set-up of
// the game, and the threat time that paces alarms and chasers.
struct GameStep : SpriteSlots, Application, Persistence, Sound, StateMachine, Camera, Ranking, Widgets {
    static constexpr int LEVEL_START_MESSAGE_MS = 500;
    static constexpr int FIRST_HELP_MS = 2000;
    static constexpr int FIRST_HELP_TRIGGER = 69;
    static constexpr int START_SIGNAL_TICK = 45;
    static constexpr int FREED_SOUND_SPACING_TICKS = 60;
    static constexpr int SHORT_THREAT_MS = 2500;

    static void tickGame();
    static void doInitializationsBeforeLevelStart();
    static void hook_initialize();
    static void playCivilianFreeSound(int slot);

    // The first maze's par, raised by 15 % in a room of several mazes.
    static int threatBase();
    // The rank-dependent time limit derived from it.
    static int threatTime();
    static int alarmTime();
    static int lateFreedTime();
    static int threatLimit(int shortValue, int percent);
    static int firstChaserTick();
    // When the first chaser comes: the threat time held between 2500 ms and the base.
    static int chaserArrivalTime();
    static bool roomHasParTimes();
    static bool isThreatened() { return LEVEL_MURK_THREAT[building_type] && roomHasParTimes(); }
};

} // namespace defaultpkg::quarn
