#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"

namespace javax::microedition::lcdui {

// Commands are never shown on this device; their handles only pass through
// operations that ignore them.
class Command : public java::lang::Object {};
class CommandListener : public virtual java::lang::Object {};

// Everything that can be shown: a size and event hooks, empty here.
class Displayable : public virtual java::lang::Object {
public:
    virtual void addCommand(com::tallowmere::memory::Reference<Command>) {}
    virtual int getHeight() { return _height; }
    virtual int getWidth() { return _width; }
    virtual void setCommandListener(com::tallowmere::memory::Reference<CommandListener>) {}
    virtual void sizeChanged(int, int) {}
    virtual void keyDownEvent(int) {}
    virtual void keyUpEvent(int) {}
    virtual void pointerPressed(int, int) {}
    virtual void pointerReleased(int, int) {}
    virtual void pointerDragged(int, int) {}
    virtual void pointerPressed(int, int, int) {}
    virtual void pointerReleased(int, int, int) {}
    virtual void pointerDragged(int, int, int) {}
    virtual void resizeImpl(int width, int height) {
        _width = width;
        _height = height;
    }

    void setWidth(int width) { _width = width; }
    void setHeight(int height) { _height = height; }

    int _width = 0;
    int _height = 0;
};

} // namespace javax::microedition::lcdui
