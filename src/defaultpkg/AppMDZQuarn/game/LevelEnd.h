#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteSlots.h"
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"
#include "defaultpkg/AppMDZQuarn/toolkit/TagExpansion.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The end of a level (success, dead end, capture), the ratings taken when
// the hero walks out, the results presentation, and the effect pool with
// its messages and four-line bursts.
struct LevelEnd : SpriteSlots, Effects, StateMachine, Ranking, Comments, Persistence, TagExpansion {
    enum Outcome { PLAYING = -1, SUCCESS = 0, DEAD_END = 1, CAUGHT = 2 };
    // Steps of the results presentation; each line waits for the messages before it.
    enum FloaterState {
        FLOATERS_OFF = 0,
        FLOATERS_TITLE = 4,
        FLOATERS_AFTER_TITLE,
        FLOATERS_CIVILIANS,
        FLOATERS_AFTER_CIVILIANS,
        FLOATERS_TIME,
        FLOATERS_AFTER_TIME,
        FLOATERS_DIFFICULTY,
        FLOATERS_AFTER_DIFFICULTY
    };
    static constexpr int LEVEL_OVER_TRIGGER = 64;
    static constexpr int TEXT_SLOTS = 4;
    static constexpr int SCREEN_MIDDLE_Y = 384;
    static constexpr int BURST_LINE_DELAY_MS = 800;
    static constexpr int RESULTS_TOUCH_LIMIT_Y = 676; // the bottom rows keep their own buttons
    static constexpr int PAR_ALLOWANCE_PERCENT = 80;  // of the summed par times, for a building's time

    static void levelEnd(int outcome, bool postTrigger);
    static void glorpExited(int level);
    static void tickLevelEndFloaters();
    static int fxCreateCoolMsg(int stringId, Reference<String> text, int delayMs, int sound, int y,
                               int bandColour);
    static int fxCreateCoolMsg(int stringId, int sound);
    static void fxCoolMessageBurst_addMsg(int stringId, Reference<String> text, int sound, int bandColour);
    static void fxCoolMessageBurst_addMsg(int stringId, int sound, int bandColour);
    static void fxCoolMessageBurst_launch();
    static void fxCoolMessageBurst_clear();
    static void createChangeFloater(int change, int colour);
    static void initEffects();

    // Sums over the room's mazes.
    static int roomParSum();
    static int roomTokenSum();
    static int roomDifficultySum();
    // 80 % of the room's par, or the par sum itself for a room without par times.
    static int parReference();
    static int64_t elapsedMs();
    // Time taken in per cent of the par reference.
    static int timePercent();
    static int speedRatingFor(int percent);
    static int collectRatingFor(int got, int total);
};

} // namespace defaultpkg::quarn
