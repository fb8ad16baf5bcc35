#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "java/io/InputStream.h"

namespace defaultpkg::quarn {

inline constexpr const char* MISSING = "missing";
inline constexpr const char* CUT_SHORT = "cut short";
inline constexpr const char* DAMAGED = "damaged";

// The game cannot run without its resources. When one of them is missing,
// cut short or damaged it says so in one line and ends with a failure
// status, before anything could be saved over the player's records.
[[noreturn]] void endForBrokenResource(const Reference<String>& name, const char* problem);

// For readers of a resource read whole: ends the game as for a cut file
// when a part that reaches `end` lies past the `length` bytes read.
void requireResourceEnd(const Reference<String>& name, int end, int length);

// Reads a resource the game needs whole into the resource buffer and gives
// its length; ends the game when the bundle lacks it.
int loadRequiredResource(const Reference<String>& name);

// A resource the game needs, for reading part by part. Its readers know the
// size of every part, so a read or skip that finds the end first means the
// file was cut, and ends the game as a missing file does.
Reference<java::io::InputStream> openRequiredResource(const Reference<String>& name);

} // namespace defaultpkg::quarn
