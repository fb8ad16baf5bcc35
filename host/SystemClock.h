#pragma once

#include <cstdint>

namespace host {

// Seconds since 2001-01-01 00:00 UTC, the epoch of the game's wall clock.
double absoluteTime();

// Nanoseconds of a clock that never goes back, with an arbitrary origin.
int64_t monotonicNanoseconds();

// Sleeps the calling thread until monotonicNanoseconds() reaches `deadline`.
void sleepUntilMonotonic(int64_t deadline);

} // namespace host
