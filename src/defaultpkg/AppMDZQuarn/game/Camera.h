#pragma once

namespace defaultpkg::quarn {

// The camera: the room's offset on the screen, fixed point.
struct Camera {
    static inline int ANCHOR_MIN_X;
    static inline int ANCHOR_MAX_X;
    static inline int ANCHOR_MIN_Y;
    static inline int ANCHOR_MAX_Y;
    static inline int anchorX;
    static inline int anchorY;
    static inline int anchor_startLevel;
};

} // namespace defaultpkg::quarn
