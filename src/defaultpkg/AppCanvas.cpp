/*
 * Turns canvas events into calls on the game's statics and runs each frame in a fixed order: bind
 * if needed, pointer update, paint, flush. Until the facade is bound, a frame ends early unless
 * this canvas is the display's current one.
 */
#include "defaultpkg/AppCanvas.h"

#include "defaultpkg/AppMDZQuarn.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using Game = AppMDZQuarn;

// With false, GameCanvas does not hold back the events of game keys, so keyPressed and keyReleased
// get those too.
AppCanvas::AppCanvas() : GameCanvas(false) {
    _graphics = new CirrowGraphics();
    setFullScreenMode(true);
}

AppCanvas::~AppCanvas() {
    _graphics = nullptr;
}

void AppCanvas::_makeCurrent(Reference<javax::microedition::lcdui::Display> display) {
    display->setCurrent(Reference<javax::microedition::lcdui::Displayable>(this));
}

void AppCanvas::_repaintGraphics() {
    if (!_graphics->_isBound()) {
        if (Game::display->getCurrent().get() != static_cast<javax::microedition::lcdui::Displayable*>(this))
            return;
        _graphics->_bind(getGraphics());
        // Input gathered before the first bound frame is dropped here, so that frame starts with
        // no old key or touch.
        Game::resetAllKeys();
        Game::resetAllActions();
        Game::resetPointerInput();
    }
    if (!Game::isApplicationSuspended()) Game::_updatePointerState();
    Game::_paintAppCanvas(_graphics, getWidth(), getHeight());
    flushGraphics();
}

void AppCanvas::showNotify() {
    Game::_showNotify();
}

void AppCanvas::hideNotify() {
    Game::_hideNotify();
}

void AppCanvas::pointerPressed(int x, int y) {
    Game::_setPointer(x, y, PointerEvent::PRESSED);
}

void AppCanvas::pointerDragged(int x, int y) {
    Game::_setPointer(x, y, PointerEvent::DRAGGED);
}

void AppCanvas::pointerReleased(int x, int y) {
    Game::_setPointer(x, y, PointerEvent::RELEASED);
}

void AppCanvas::keyPressed(int key) {
    Game::_keyPressed(key);
}

void AppCanvas::keyReleased(int key) {
    Game::_keyReleased(key);
}

} // namespace defaultpkg
