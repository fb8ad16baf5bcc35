/*
 * Allocates the five iris arrays at one length, because Shade walks them with one index.
 */
#include "defaultpkg/AppMDZQuarn/screens/Transitions.h"

namespace defaultpkg::quarn {

void Transitions::startIris() {
    for (ArrayReference<int>* points : {&iris_middleX, &iris_middleY, &iris_endX, &iris_endY, &iris_angle})
        *points = newArray<int>(IRIS_POINT_COUNT);
}

} // namespace defaultpkg::quarn
