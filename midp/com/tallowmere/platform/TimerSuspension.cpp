/*
 * Keeps one flag, not a count, so a single end undoes however many begins came before.
 */
#include "com/tallowmere/platform/TimerSuspension.h"

namespace com::tallowmere::platform {

namespace {
bool ignoringTimer = false;
} // namespace

bool isIgnoringTimer() {
    return ignoringTimer;
}

void beginIgnoringTimer() {
    ignoringTimer = true;
}

void endIgnoringTimer() {
    ignoringTimer = false;
}

} // namespace com::tallowmere::platform
