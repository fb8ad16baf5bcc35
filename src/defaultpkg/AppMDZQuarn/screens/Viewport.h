#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The game screen's path painting, time meter and entry splash.
struct Viewport {
    static constexpr int PATH_TO_DRAW_LENGTH = 180;

    static inline ArrayReference<byte> pathToDraw;     // path cells across the mazes of a room
    static inline ArrayReference<int> pathToDrawLevel; // room level of each
    static inline bool showEntrySplash;
    static inline int hud_flashFrameTime; // -1 none
    static inline int hud_flashFrame;
    static inline bool illegalCursorPosition;
    static inline bool paintGameStateFade;

    static void startViewport();
    static void releaseHandles() { setNull(pathToDraw, pathToDrawLevel); }
};

} // namespace defaultpkg::quarn
