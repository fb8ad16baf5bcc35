/*
 * Keeps one Display for the process, built at the first request, which remembers the displayable
 * last set. After deleteDisplay drops the shared handle, the next request builds a new Display
 * with nothing current.
 */
#include "javax/microedition/lcdui/Display.h"

#include "java/lang/String.h"

namespace javax::microedition::lcdui {

using com::tallowmere::memory::Reference;

Reference<Display> Display::_display;

Display::~Display() {
    _current = nullptr;
}

Reference<Display> Display::getDisplay(javax::microedition::midlet::MIDlet*) {
    if (!_display) _display = new Display();
    return _display;
}

void Display::deleteDisplay(javax::microedition::midlet::MIDlet&) {
    _display = nullptr;
}

Reference<Displayable> Display::getCurrent() {
    return _current;
}

void Display::setCurrent(Reference<Displayable> displayable) {
    if (!displayable || displayable == _current) return;
    _current = displayable;
}

bool Display::vibrate(int) {
    return true;
}

} // namespace javax::microedition::lcdui
