#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg::quarn {

// What the test facility draws over each frame: the test-mode banner, the
// font check, the string check's result, and the hidden gesture that opens
// an on-screen keypad for typing codes.
//
// The gesture: hold a finger in the top-left corner (96 × 96 px) for at
// least two seconds and lift it there, then tap the corner again within
// 0.6 s, lifting within 0.6 s. Any other press starts over.
struct TestFacilityOverlays : TestFacilityCodes, Input {
    static constexpr int BANNER_MS = 2500;
    static constexpr int CORNER_SIZE = 96;
    static constexpr int HOLD_MS = 2000;
    static constexpr int TAP_MS = 600;
    enum GestureState { IDLE = 0, HOLDING = 1, HELD = 2, TAPPING = 3, KEYPAD_OPEN = 4 };
    static constexpr int KEYPAD_X = 128;
    static constexpr int KEYPAD_Y = 96;
    static constexpr int KEYPAD_WIDTH = 768;
    static constexpr int KEYPAD_HEIGHT = 576;
    static constexpr int KEY_COLUMNS = 3;
    static constexpr int KEY_ROWS = 5;
    static constexpr int OK_KEY = 13;

    // The test-mode banner, for 2.5 s after each toggle.
    static void _postPaint();
    static void _paintFontCheckResults(Reference<CirrowGraphics> g, int width, int height);
    static void _paintStringCheckResults(Reference<CirrowGraphics> g, int width, int height);
    static void _paintPointerDebugEntryScreen(Reference<CirrowGraphics> g);
    // The overlays of one frame, in their order.
    static void paintOverlays(Reference<CirrowGraphics> g, int width, int height);

private:
    static void followGesture();
    static void paintKeypad(CirrowGraphics& g);
    static void paintKey(CirrowGraphics& g, int key);
};

} // namespace defaultpkg::quarn
