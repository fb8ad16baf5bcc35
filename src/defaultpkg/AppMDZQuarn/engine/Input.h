#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/PointerEvent.h"

#include <climits>
#include <cstdint>

namespace defaultpkg::quarn {

// Touches and keys: the queue, the state of the current frame, the press
// that a screen follows, and the action and key sets.
struct Input {
    static constexpr int NO_POSITION = INT_MIN;
    static constexpr int NO_PRESS_TICK = -1;
    static constexpr int KEY_SET_BYTES = 64; // 512 key bits

    static inline int px;
    static inline int py;
    static inline int _pState; // 0 none, 1 pressed, 2 down, 4 released
    static inline Reference<PointerEvent> _firstUnhandledPointerEvent;
    static inline Reference<PointerEvent> _lastUnhandledPointerEvent;
    static inline int64_t _pointerLocker; // element rectangles
    static inline int64_t _pointerLockElement;
    static inline int64_t _pointerActionLockElement;
    static inline bool _pointerActOnRelease;
    static inline bool _pointerActOnDown;
    static inline int _pointerActTime;

    static inline int pointerPressX;
    static inline int pointerPressY;
    static inline int pointerPressTick;
    static inline int pointerDownX;
    static inline int pointerDownY;
    static inline int lastPointerPressTime;

    static inline int64_t _actions; // bit n for action n
    static inline int64_t _actionsOnCurrentTick;
    static inline int64_t _actionReleases;
    static inline ArrayReference<byte> _keyPresses;
    static inline ArrayReference<byte> _keyPressesOnCurrentTick;
    static inline ArrayReference<byte> _keyReleases;
    static inline int _lastKeyPressTime;
    static inline int _lastKeyReleaseTime;
    static inline ArrayReference<char16_t> _virtualChars; // the virtual keypad
    static inline ArrayReference<int> _virtualCharCodes;

    static void startInput();
    static void startPointerPress();
    // Lets go of the touch that a screen follows.
    static void forgetPress() {
        pointerPressX = pointerPressY = pointerDownX = pointerDownY = NO_POSITION;
        pointerPressTick = NO_PRESS_TICK;
    }
    static void releaseHandles() {
        setNull(_firstUnhandledPointerEvent, _lastUnhandledPointerEvent, _keyPresses,
                _keyPressesOnCurrentTick, _keyReleases, _virtualChars, _virtualCharCodes);
    }
};

} // namespace defaultpkg::quarn
