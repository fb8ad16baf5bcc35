#pragma once

#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"

namespace defaultpkg::quarn {

// Civilians: captive in their cells until the hero reaches them, then
// hopping along their own route to the exit and out of the room.
struct Civilians : SpriteMovement, Effects {
    static constexpr int CAPTIVE_ANIMATION_CHANCE = 10; // of 256
    static constexpr int CAPTIVE_HOP_PIXELS = 40;
    static constexpr int WALK_OVER_TICKS = 16;
    static constexpr int HOP_STEP_MS = 28;
    static constexpr int HOP_STEPS = 15;

    static int walkingPercent(int slot) { return (slot * 77) % 5 + 10; }
    // The freed civilian's frame by its hop height: low, middle, high
    // while rising, high while falling.
    static int hopFrame(int height, int previousHeight) {
        constexpr int MIDDLE_HOP = 28;
        constexpr int HIGH_HOP = 44;
        return height < MIDDLE_HOP ? 1 : height < HIGH_HOP ? 0 : previousHeight < height ? 3 : 4;
    }

    static int civilian_initialize(int level, int col, int row);
    static void checkMarker(int level, int slot);
    static void civilian_setFree(int level, int col, int row);
    static void civilian_setFreeSlot(int level, int slot);
    static void civilian_tick(int level, int slot);
};

} // namespace defaultpkg::quarn
