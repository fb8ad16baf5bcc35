/*
 * Shows a full-screen notice about the device's orientation and replaces the game canvas when the
 * size changes. The one instance is made by __clinit and dropped by __clfinalize, which can be
 * followed by a new __clinit.
 */
#include "defaultpkg/Midp1ScreenOrientationDisabledCanvas.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/FormattedString.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using Game = AppMDZQuarn;

namespace {

// These are the fill colours behind the notice, chosen by whether the platform is initialised.
constexpr int NOTICE_BEFORE_START = CirrowGraphics::WHITE;
constexpr int NOTICE_AFTER_START = CirrowGraphics::BLACK;
constexpr int LANDSCAPE_NOT_SUPPORTED = 5;

} // namespace

Reference<javax::microedition::lcdui::Canvas> Midp1ScreenOrientationDisabledCanvas::_disabledCanvas;

void Midp1ScreenOrientationDisabledCanvas::__clinit() {
    if (__initialized) return;
    __initialized = true;
    _disabledCanvas = new Midp1ScreenOrientationDisabledCanvas();
}

void Midp1ScreenOrientationDisabledCanvas::__clfinalize() {
    _disabledCanvas = nullptr;
    __initialized = false;
}

void Midp1ScreenOrientationDisabledCanvas::sizeChanged(int width, int height) {
    // With these two flags the game canvas is replaced at every size change; the landscape value
    // has no effect. The pause comes after the new canvas is in place.
    swichBetweenAppCanvasAndMidp1Canvas(width >= height, false, true);
    Game::_pauseAppImpl();
}

void Midp1ScreenOrientationDisabledCanvas::swichBetweenAppCanvasAndMidp1Canvas(bool, bool keepCanvas,
                                                                               bool replaceCanvas) {
    if (keepCanvas || !replaceCanvas) return;
    // The new canvas must be stored before the calls below, which work on it. Commands and pointer
    // input are then set up again and a full repaint is requested before the canvas is asked to
    // draw.
    Game::appCanvas = new AppCanvas();
    Game::appCanvas->_makeCurrent(Game::display);
    Game::_initializeCommandSupport();
    Game::refreshCommands();
    Game::resetPointerInput();
    Game::requestFullRepaint();
    Game::appCanvas->repaint();
}

void Midp1ScreenOrientationDisabledCanvas::paint(Reference<javax::microedition::lcdui::Graphics> g) {
    Reference<CirrowGraphics> facade = new CirrowGraphics();
    facade->_bind(g);
    quarn::BoundFacade bound(facade);
    int width = getWidth();
    int height = getHeight();
    facade->setClip(0, 0, width, height);
    facade->setColor(Game::_platformInitialized ? NOTICE_AFTER_START : NOTICE_BEFORE_START);
    facade->fillRect(0, 0, width, height);
    FormattedString::drawMultiLineString(
        facade, 0, 0, width, height, Game::_getPlatformFont(!Game::_platformInitialized),
        Game::_getPlatformString(LANDSCAPE_NOT_SUPPORTED), Game::ANCHOR_CENTRE);
    // Each paint asks for the next one, so the notice keeps being redrawn while it is shown.
    repaint();
}

} // namespace defaultpkg
