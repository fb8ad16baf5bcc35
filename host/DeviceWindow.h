#pragma once

#include "Letterbox.h"

#include <string>

namespace host {

// The one window and its OpenGL ES 1.1 context. The game draws into an
// offscreen surface of fixed size; presenting scales it into the window
// between black bars and keeps it, so that an uncovered or resized window
// shows the last presented frame again.
class DeviceWindow {
public:
    static constexpr int SURFACE_WIDTH = 1024;
    static constexpr int SURFACE_HEIGHT = 768;

    // Creates the window, hidden, with its context made current, on the
    // desktop's display: X, or Wayland where a compositor is named, unless
    // SDL_VIDEODRIVER names other drivers. A driver that shows nothing is
    // never taken, so that the game cannot run unseen. On failure `reason`
    // holds one line saying what could not be had.
    static bool open(std::string& reason);
    // For tests and tools that draw without a display: from now on the
    // window is the offscreen driver's, whatever the environment says.
    static void useOffscreenVideo();
    // The game cannot go on without the window: this says why on standard
    // error and ends the process with a failure status.
    static void openOrExit();
    static bool isOpen();
    static void show();
    // The picture the desktop shows for the window: width x height words
    // 0xAARRGGBB, row after row from the top.
    static void setIcon(const int* argb, int width, int height);
    static void close();

    // The drawing surface: a framebuffer with a colour and a 16-bit depth
    // renderbuffer of the surface size, left bound for drawing.
    struct Surface {
        unsigned framebuffer = 0;
        unsigned colorRenderbuffer = 0;
        unsigned depthRenderbuffer = 0;
        int width = 0;
        int height = 0;
    };
    static Surface createSurface();
    static void releaseSurface(Surface& surface);

    // Shows what the bound surface holds now and keeps it as the frame to
    // show again. The GL state that drawing relies on is left as it was.
    static void present();
    static void showLastFrame();
    // How many frames have been presented since the process started.
    static int presentedFrames();

    static Letterbox letterbox();
    static SurfacePoint toSurface(double windowX, double windowY);
};

} // namespace host
