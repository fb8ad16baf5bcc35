/*
 * Allocates the game event queue as two arrays of equal length.
 */
#include "defaultpkg/AppMDZQuarn/game/Scratch.h"

namespace defaultpkg::quarn {

void Scratch::startScratch() {
    gameEvents = newArray<byte>(GAME_EVENT_COUNT);
    gameEventParams = newArray<int>(GAME_EVENT_COUNT);
}

} // namespace defaultpkg::quarn
