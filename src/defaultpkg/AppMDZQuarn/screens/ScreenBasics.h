#pragma once

#include "defaultpkg/AppMDZQuarn/engine/FlowRules.h"
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Frames.h"
#include "defaultpkg/CirrowGraphics.h"

#include <algorithm>

namespace defaultpkg::quarn {

// What every screen painter reads: the time in its state, the timed
// triggers and the facade of the frame being painted. The flow's rules
// bring the game basics, with the easings, and the screens' statics.
struct ScreenBasics : FlowRules, Elements {
    using Graphics = Reference<CirrowGraphics>;

    // The screens' short names for the canvas.
    static constexpr int SCREEN_W = CirrowGraphics::CANVAS_WIDTH;
    static constexpr int SCREEN_H = CirrowGraphics::CANVAS_HEIGHT;
    static constexpr int64_t FULL_SCREEN = defineElement(0, 0, SCREEN_W, SCREEN_H);

    static Graphics g() { return graphics; }

    // Triggers that a painter posts once its state has run longer than ms;
    // t stops at the state's timeout, so a threshold past it never fires.
    static void postAfter(int ms, int t) {
        if (FlowRules::timeInState() > ms) trigger(t);
    }
    static void postDoneAfter(int ms) { postAfter(ms, CEvents::DONE); }
    static void postPrimary() { trigger(getPrimarySoftKeyCommand()); }

    // A paged screen follows one touch at a time: where it went down, and
    // whether its release lies a swipe away from there.
    static constexpr int SWIPE_DISTANCE = 55;
    static bool pressReleased() {
        if (_pState == PRESSED) recordPress();
        return _pState == RELEASED && pointerPressX != NO_POSITION;
    }
    // The page a release turns to: +1 for a swipe to the left, -1 for one to
    // the right, 0 for a tap.
    static int swipeTurn() {
        int dx = px - pointerPressX;
        return dx <= -SWIPE_DISTANCE ? 1 : dx >= SWIPE_DISTANCE ? -1 : 0;
    }
};

} // namespace defaultpkg::quarn
