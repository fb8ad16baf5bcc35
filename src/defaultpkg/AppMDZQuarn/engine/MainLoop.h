#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Loader.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The frame: pointer state, logic ticks from the time that passed, the
// paint and the one pending trigger.
struct MainLoop : Loader {
    static constexpr int MAX_TICKED_GAP_MS = 4 * TICK_MILLISECONDS;
    static constexpr int WHOLE_TICK_LEFT = TICK_MILLISECONDS - 1;

    static int getGlobalTime() { return _clock->getTime(); }
    // The frame's clock gap: a stall or a clock set back counts as one tick.
    static int frameGap(int64_t now);
    // The ticks, paint and trigger of a frame on the canvas, which then
    // presents it.
    static void _paintAppCanvas(Reference<CirrowGraphics> g, int width, int height);
    static void _tickAndPaint(Reference<CirrowGraphics> g, int width, int height);
    // The same as made at wall-clock time now.
    static void runFrameAt(int64_t now, Reference<CirrowGraphics> g, int width, int height);
    static void tick();
    static void _paintLogic(Reference<CirrowGraphics> g, int width, int height);
    static void _paintView(Reference<CirrowGraphics> g);
    // The current state's screen. Its body is in screens/Dispatch.cpp, with
    // the painters it chooses from.
    static void _paintState();
    static bool isLoading() { return _resourceLoadingState != 0; }
};

} // namespace defaultpkg::quarn
