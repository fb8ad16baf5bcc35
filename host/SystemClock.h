#pragma once

#include <cstdint>
#include <functional>

namespace host {

// Seconds since 2001-01-01 00:00 UTC, the epoch of the game's wall clock.
double absoluteTime();

// The wall clock reads `secondsSince2001` from now on, so that a test can
// tie it to a virtual run-loop clock; an empty function gives back the
// system's own.
void useWallClock(std::function<double()> secondsSince2001);

// Nanoseconds of a clock that never goes back, with an arbitrary origin.
int64_t monotonicNanoseconds();

// Sleeps the calling thread until monotonicNanoseconds() reaches `deadline`.
void sleepUntilMonotonic(int64_t deadline);

} // namespace host
