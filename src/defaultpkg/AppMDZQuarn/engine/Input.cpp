#include "defaultpkg/AppMDZQuarn/engine/Input.h"

namespace defaultpkg::quarn {

void Input::startInput() {
    _keyPresses = newArray<byte>(KEY_SET_BYTES);
    _keyPressesOnCurrentTick = newArray<byte>(KEY_SET_BYTES);
    _keyReleases = newArray<byte>(KEY_SET_BYTES);
    _virtualChars =
        arrayOf<char16_t>({u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'*', u'0', u'#'});
    _virtualCharCodes = arrayOf<int>({'1', '2', '3', '4', '5', '6', '7', '8', '9', '*', '0', '#'});
}

// The press tick starts as low as the positions; a press let go leaves it
// at NO_PRESS_TICK.
void Input::startPointerPress() {
    forgetPress();
    pointerPressTick = NO_POSITION;
}

} // namespace defaultpkg::quarn
