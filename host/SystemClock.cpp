/*
 * Supplies wall time and steady time. Wall time comes from a replaceable function or else the
 * system clock, while the monotonic reading and the sleep share steady_clock, so a deadline is
 * such a reading plus nanoseconds.
 */
#include "SystemClock.h"

#include <chrono>
#include <thread>

namespace host {

namespace {
// 2001-01-01 00:00 UTC in seconds of the Unix epoch.
constexpr int64_t EPOCH_2001_UNIX_SECONDS = 978307200;

std::function<double()>& chosenWallClock() {
    static std::function<double()> clock;
    return clock;
}
} // namespace

void useWallClock(std::function<double()> secondsSince2001) {
    chosenWallClock() = std::move(secondsSince2001);
}

double absoluteTime() {
    if (chosenWallClock()) return chosenWallClock()();
    auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Unix second 978307260 gives 60.0; a moment before 2001 comes out negative.
    return std::chrono::duration<double>(sinceUnixEpoch).count() - EPOCH_2001_UNIX_SECONDS;
}

int64_t monotonicNanoseconds() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

void sleepUntilMonotonic(int64_t deadline) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline)));
}

} // namespace host
