#pragma once

#include <cstdint>

namespace host {

// What the window tells the game. Touch points are surface pixels; the left
// mouse button or the first finger is the one touch.
class DeviceEventSink {
public:
    virtual ~DeviceEventSink() = default;
    virtual void touchBegan(int x, int y) = 0;
    virtual void touchMoved(int x, int y) = 0;
    virtual void touchEnded(int x, int y) = 0;
    virtual void touchCancelled(int x, int y) = 0;
    virtual void resignActive() = 0;
    virtual void becomeActive() = 0;
    virtual void terminate() = 0;
};

// Hands every window event that is waiting to the sink, and shows the last
// presented frame again where the window was uncovered or resized. The game
// counts as active from the start, so a desktop that never gives focus
// still runs it.
void pumpDeviceEvents(DeviceEventSink& sink);

// As pumpDeviceEvents, first waiting up to `timeoutNanoseconds` for an event
// to come (for ever when negative). This is the main run loop's event wait.
void waitForDeviceEvents(DeviceEventSink& sink, int64_t timeoutNanoseconds);

} // namespace host
