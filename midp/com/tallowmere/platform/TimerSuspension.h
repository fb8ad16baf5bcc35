#pragma once

namespace com::tallowmere::platform {

// While the application is inactive or its audio is interrupted, timers keep
// polling but run no task.
bool isIgnoringTimer();
void beginIgnoringTimer();
void endIgnoringTimer();

} // namespace com::tallowmere::platform
