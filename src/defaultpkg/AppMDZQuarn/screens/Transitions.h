#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The iris that closes and opens over the screen.
struct Transitions {
    static constexpr int IRIS_POINT_COUNT = 32;

    static inline int IRIS_WHOLE_MOVE_AMOUNT;       // side of the covered square
    static inline ArrayReference<int> iris_middleX; // edge of the opening
    static inline ArrayReference<int> iris_middleY;
    static inline ArrayReference<int> iris_endX; // border of the covered square
    static inline ArrayReference<int> iris_endY;
    static inline ArrayReference<int> iris_angle;

    static void startIris();
    static void releaseHandles() { setNull(iris_middleX, iris_middleY, iris_endX, iris_endY, iris_angle); }
};

} // namespace defaultpkg::quarn
