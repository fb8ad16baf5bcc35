#pragma once

#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"

#include <cstdint>

namespace defaultpkg::quarn {

// Keys as the canvas reports them: the sets of keys and game actions held,
// the test facility's code keys, and the triggers a key press fires at once.
struct KeyInput : StateFlow, TestFacility {
    static constexpr int NO_KEY = 0;
    static constexpr int LOWEST_KEY = -255;
    static constexpr int HIGHEST_KEY = 255;
    static constexpr int KEY_BITS_MASK = 511;
    static constexpr int FIRE = 8; // the canvas's fire action
    static constexpr int NO_ACTION = 0;
    // Control bits of a list or text box.
    static constexpr int CONTROL_UP = 1;
    static constexpr int CONTROL_DOWN = 4;

    // The first non-zero result of the triggers the press fired.
    static int _keyPressed(int key);
    static void _keyReleased(int key);
    // The newest press time when a new press came or the key has been held
    // for the delay, else its negation.
    static int shouldDoDelayedKeyDrivenAction(int pressTime, int delay);
    // No list or text box here has an analog control.
    static int getControl(int) { return 0; }
    static void resetControl(int) {}
    static int getDeltaY(int control);

private:
    static bool isRecordedKey(int key) { return key >= LOWEST_KEY && key <= HIGHEST_KEY; }
    static void setKeyBit(const ArrayReference<byte>& keys, int key, bool on);
    static bool keyBit(const ArrayReference<byte>& keys, int key);
    static int gameActionOf(int key);
};

} // namespace defaultpkg::quarn
