#include "defaultpkg/AppCanvas.h"

#include "defaultpkg/AppMDZQuarn.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using Game = AppMDZQuarn;

AppCanvas::AppCanvas() : GameCanvas(false) {}

void AppCanvas::_makeCurrent(Reference<javax::microedition::lcdui::Display> display) {
    display->setCurrent(Reference<javax::microedition::lcdui::Displayable>(this));
}

void AppCanvas::_repaintGraphics() {
    if (!_bound) {
        if (Game::display->getCurrent().get() != static_cast<javax::microedition::lcdui::Displayable*>(this))
            return;
        _bound = true;
        Game::resetAllKeys();
        Game::resetAllActions();
        Game::resetPointerInput();
    }
    if (!Game::isApplicationSuspended()) Game::_updatePointerState();
    Game::_tickAndPaint();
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

} // namespace defaultpkg
