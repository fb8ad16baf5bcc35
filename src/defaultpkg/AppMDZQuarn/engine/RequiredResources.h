#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The game cannot run without some of its resources. When one of them is
// missing or cut short it says so in one line and ends with a failure
// status, before anything could be saved over the player's records.
[[noreturn]] void endForBrokenResource(const Reference<String>& name, const char* problem);

// Reads a resource the game needs whole into the resource buffer and gives
// its length; ends the game when the bundle lacks it.
int loadRequiredResource(const Reference<String>& name);

} // namespace defaultpkg::quarn
