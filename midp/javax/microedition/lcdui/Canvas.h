#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/lcdui/Displayable.h"

namespace javax::microedition::lcdui {

class Graphics;

// A full-screen displayable of the fixed canvas size, whatever the window;
// its hooks are for subclasses to fill. Touches arrive through the pointer
// hooks although the canvas says it has none.
class Canvas : public Displayable {
public:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

    Canvas() {
        setWidth(WIDTH);
        setHeight(HEIGHT);
    }

    void sizeChanged(int width, int height) override {
        setWidth(width);
        setHeight(height);
    }
    void keyDownEvent(int) override {}
    void keyUpEvent(int) override {}
    void pointerPressed(int, int) override {}
    void pointerReleased(int, int) override {}
    void pointerDragged(int, int) override {}

    virtual int getGameAction(int) { return 0; }
    virtual int getKeyCode(int) { return 0; }
    virtual bool hasPointerEvents() { return false; }
    virtual bool hasPointerMotionEvents() { return false; }
    virtual bool hasRepeatEvents() { return false; }
    virtual bool isDoubleBuffered() { return true; }
    virtual void setFullScreenMode(bool) {}
    virtual void hideNotify() {}
    virtual void showNotify() {}
    virtual void keyPressed(int) {}
    virtual void keyReleased(int) {}
    virtual void keyRepeated(int) {}
    virtual void paint(com::tallowmere::memory::Reference<Graphics> graphics) = 0;

    void invokeShowNotify() { showNotify(); }
    // Nothing paints on request: the game paints from its own frame timer.
    void repaint() {}
};

} // namespace javax::microedition::lcdui
