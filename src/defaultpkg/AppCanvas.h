#pragma once

#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/Interfaces.h"
#include "javax/microedition/lcdui/Display.h"
#include "javax/microedition/lcdui/game/GameCanvas.h"

namespace defaultpkg {

// The application's one displayable: it runs the frames and hands touches
// and visibility changes to the engine.
class AppCanvas : public javax::microedition::lcdui::game::GameCanvas, public _IAppCanvas {
public:
    AppCanvas();
    ~AppCanvas() override;
    GLORP_TYPE_RULE(java::lang::TypeRule<APP_CANVAS_CLASS_ID, java::lang::Object, _IAppCanvas>)
    GLORP_FLAG_ONLY_INITIALIZER()

    // One frame: input, ticks, the paint and the pending trigger.
    void _repaintGraphics();
    void _makeCurrent(com::tallowmere::memory::Reference<javax::microedition::lcdui::Display> display);

    void showNotify() override;
    void hideNotify() override;
    void pointerPressed(int x, int y) override;
    void pointerDragged(int x, int y) override;
    void pointerReleased(int x, int y) override;
    void keyPressed(int key) override;
    void keyReleased(int key) override;

    // The drawing facade of every frame, bound to the canvas's Graphics by
    // the first frame made while this canvas is current.
    com::tallowmere::memory::Reference<CirrowGraphics> _graphics;
};

} // namespace defaultpkg
