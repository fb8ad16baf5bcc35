#pragma once

#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/game/Hero.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/game/Sprites.h"

namespace defaultpkg::quarn {

// Storing the room's play state when the hero enters the next maze, and
// putting it back when the building is retried.
struct CheckpointStore : GameBasics, Room, Sprites, Hero, Levels {
    static void storeState();
    static void restoreState();
    static void wipeState();
};

} // namespace defaultpkg::quarn
