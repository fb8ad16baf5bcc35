/*
 * Gives the path buffers, the flash and the cursor flag their starting values; both path arrays
 * have one length.
 */
#include "defaultpkg/AppMDZQuarn/screens/Viewport.h"

namespace defaultpkg::quarn {

void Viewport::startViewport() {
    pathToDraw = newArray<byte>(PATH_TO_DRAW_LENGTH);
    pathToDrawLevel = newArray<int>(PATH_TO_DRAW_LENGTH);
    hud_flashFrameTime = -1;
    hud_flashFrame = 0;
    illegalCursorPosition = false;
}

} // namespace defaultpkg::quarn
