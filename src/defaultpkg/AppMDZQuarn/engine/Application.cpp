/*
 * Gives the application's statics their start values in two separate steps, clock and frame timing
 * in one, platform strings and super-state in the other, and later drops the handles.
 */
#include "defaultpkg/AppMDZQuarn/engine/Application.h"

#include "defaultpkg/AppMDZQuarn.h"

namespace defaultpkg::quarn {

Reference<AppMDZQuarn> Application::Instance;

void Application::startApplication() {
    tickInterval = TICK_MILLISECONDS;
    _clock = new Clock(nullptr);
    _lastCallTime = NO_FRAME_YET;
}

void Application::startPlatformState() {
    _platformStrings = newArray<Reference<String>>(PLATFORM_STRING_COUNT);
    _applicationSuperState = 0;
}

void Application::releaseHandles() {
    setNull(appCanvas, display, Instance, _clock, _exitUrl, graphics, _platformStrings);
}

} // namespace defaultpkg::quarn
