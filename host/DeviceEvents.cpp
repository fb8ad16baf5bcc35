/*
 * Turns SDL window and mouse events into calls on a DeviceEventSink. Events taken by
 * pumpDeviceEvents or waitForDeviceEvents reach handleEvent, which passes them to the window,
 * button or motion handler. These share two states: the one touch, which begins only while the
 * game is active, and the activity, made up of focus and minimizing. Losing activity cancels a
 * running touch before the sink hears resignActive.
 */
#include "DeviceEvents.h"

#include "DeviceWindow.h"

#include <SDL.h>

#include <algorithm>

namespace host {

namespace {

struct TouchState {
    bool down = false;
    SurfacePoint last;
};

struct Activity {
    bool focused = true;
    bool minimized = false;
    // A window that is both unfocused and minimized needs both undone: restoring it alone changes
    // nothing, and becomeActive waits for the focus.
    bool active() const { return focused && !minimized; }
};

TouchState touch;
Activity activity;

SurfacePoint surfacePoint(int windowX, int windowY) {
    return DeviceWindow::toSurface(windowX, windowY);
}

void cancelTouch(DeviceEventSink& sink) {
    if (!touch.down) return;
    // Once `down` is cleared, a button release that still follows is ignored, so a cancelled touch
    // does not also end.
    touch.down = false;
    SDL_CaptureMouse(SDL_FALSE);
    sink.touchCancelled(touch.last.x, touch.last.y);
}

void changeActivity(DeviceEventSink& sink, Activity next) {
    bool wasActive = activity.active();
    activity = next;
    // Only a change of the combined state is passed on, so losing focus and then being minimized
    // gives one resignActive.
    if (wasActive && !activity.active()) {
        cancelTouch(sink);
        sink.resignActive();
    } else if (!wasActive && activity.active()) {
        sink.becomeActive();
    }
}

void handleWindowEvent(DeviceEventSink& sink, const SDL_WindowEvent& event) {
    Activity next = activity;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        next.focused = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        next.focused = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        next.minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        next.minimized = false;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        DeviceWindow::showLastFrame();
        return;
    default:
        return;
    }
    changeActivity(sink, next);
}

void handleButton(DeviceEventSink& sink, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    SurfacePoint point = surfacePoint(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (touch.down || !activity.active()) return;
        touch = {true, point};
        // Keeps the drag going when the pointer leaves the window.
        SDL_CaptureMouse(SDL_TRUE);
        sink.touchBegan(point.x, point.y);
    } else if (touch.down) {
        touch = {false, point};
        SDL_CaptureMouse(SDL_FALSE);
        sink.touchEnded(point.x, point.y);
    }
}

void handleMotion(DeviceEventSink& sink, const SDL_MouseMotionEvent& event) {
    if (!touch.down) return;
    touch.last = surfacePoint(event.x, event.y);
    sink.touchMoved(touch.last.x, touch.last.y);
}

void handleEvent(DeviceEventSink& sink, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        sink.terminate();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(sink, event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(sink, event.button);
        break;
    case SDL_MOUSEMOTION:
        handleMotion(sink, event.motion);
        break;
    default:
        break;
    }
}

} // namespace

void pumpDeviceEvents(DeviceEventSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(sink, event);
}

void waitForDeviceEvents(DeviceEventSink& sink, int64_t timeoutNanoseconds) {
    constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;
    constexpr int64_t LONGEST_WAIT_MILLISECONDS = 1'000'000;
    SDL_Event event;
    bool got = false;
    if (timeoutNanoseconds < 0) {
        got = SDL_WaitEvent(&event);
    } else {
        // Rounded up, so that a wait never ends before the timer it waits for.
        int64_t milliseconds =
            (timeoutNanoseconds + NANOSECONDS_PER_MILLISECOND - 1) / NANOSECONDS_PER_MILLISECOND;
        // A timeout of 1 ns waits 1 ms, 1,500,000 ns waits 2 ms, and 0 only polls. The cap keeps
        // the value within int; a wait that reaches it returns without an event.
        got = SDL_WaitEventTimeout(&event, int(std::min(milliseconds, LONGEST_WAIT_MILLISECONDS)));
    }
    // The wait has already taken this event off the queue, so it is handled here, ahead of the
    // others, or it would be lost.
    if (got) handleEvent(sink, event);
    pumpDeviceEvents(sink);
}

} // namespace host
