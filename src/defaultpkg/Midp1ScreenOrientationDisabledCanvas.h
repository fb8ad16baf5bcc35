#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "javax/microedition/lcdui/Canvas.h"

namespace defaultpkg {

// Asks the player to turn the device, and swaps in a fresh game canvas when
// its size changes. The game never shows it on the desktop.
class Midp1ScreenOrientationDisabledCanvas : public javax::microedition::lcdui::Canvas {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<ORIENTATION_CANVAS_CLASS_ID, java::lang::Object>)

    void sizeChanged(int width, int height) override;
    void paint(com::tallowmere::memory::Reference<javax::microedition::lcdui::Graphics> g) override;
    static void swichBetweenAppCanvasAndMidp1Canvas(bool landscape, bool keepCanvas, bool replaceCanvas);

    static com::tallowmere::memory::Reference<javax::microedition::lcdui::Canvas> _disabledCanvas;
    static inline bool __initialized = false;
    static void __clinit();
    static void __clfinalize();
};

// Canvases of the framework that this game never makes.
struct Midp1PauseCanvas {
    GLORP_FLAG_ONLY_INITIALIZER()
};
struct DummyCanvas {
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
