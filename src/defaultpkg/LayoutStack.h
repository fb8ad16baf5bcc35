#pragma once

#include "defaultpkg/GraphicBoundary.h"

namespace defaultpkg {

// The element stack shared by every drawing facade, and the pool of
// boundaries it reuses; both are chains through the boundaries' prev links.
struct LayoutStack {
    using Boundary = com::tallowmere::memory::Reference<GraphicBoundary>;

    static inline Boundary _stackEnd;
    static inline Boundary _freeStackEnd;

    static Boundary _getStackTop() { return _stackEnd; }
    static Boundary _getFreeGraphicBoundary();
    static Boundary _getFreeGraphicBoundary(int x, int y, int width, int height);
    static void _push(Boundary boundary);
    static void _pop();
    static void _returnFreeGraphicBoundary(Boundary boundary);
    static Boundary _duplicateStackTop();
    static void _emptyStack();
    static void _popTo(int mark, bool inclusive);

    GLORP_FLAG_ONLY_INITIALIZER()
    static void release() {
        _stackEnd = nullptr;
        _freeStackEnd = nullptr;
    }
};

} // namespace defaultpkg
