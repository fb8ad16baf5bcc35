#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteSlots.h"

namespace defaultpkg::quarn {

// The sidekick of orange buildings: it trails the hero in the air, turns
// a sixteenth at a time toward what it aims at, and charges tapped chasers.
struct Sidekick : SpriteSlots, Camera, Input, Application {
    static constexpr int HOVER_PIXELS = 64;
    static constexpr int FOLLOW_DISTANCE = 2 * CELL_SIZE;
    static constexpr int FOLLOW_PERCENT = 5;
    static constexpr int STRIKE_MS = 1500;
    static constexpr int REMOVE_MS = 2000;
    static constexpr int FACINGS = 16;

    static void zorbit_initialize(int level, int col, int row);
    static void zorbit_tick(int level);
    // Sends Zorbit at a sprite; its strike and the sprite's removal are timed from now.
    static void zorbit_startCharge(int level, int slot);
    static void zorbit_setFacing(int level, int slot, int followedSlot);
    static void zorbit_turnToSprite(int slot, int level, int targetSlot, int targetLevel);

    static int lowestWantedFacing(int level, int slot);
};

} // namespace defaultpkg::quarn
