/*
 * Clears the chosen item's frame and the menu flags, so no return animation is pending.
 */
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"

namespace defaultpkg::quarn {

void MenuLook::startMenuLook() {
    mainMenu_selectedItemAnimate = false;
    mainMenu_selectedItem = NO_ELEMENT;
    backFromMessageBox = false;
    soundPromptTextStyleChanged = false;
}

} // namespace defaultpkg::quarn
