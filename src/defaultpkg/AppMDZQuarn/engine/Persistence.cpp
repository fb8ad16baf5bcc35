/*
 * Gives the store names, two first-play flags and the property table their starting values,
 * leaving the other fields untouched.
 */
#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"

namespace defaultpkg::quarn {

void Persistence::startDataStore() {
    GAME_DATA_STORE = text(u"gd");
}

void Persistence::startProgressStore() {
    GAME_FILE_STORE = text(u"gf");
    isFirstHelpMenu = false;
    levelStartShown = false;
}

void Persistence::startProperties() {
    properties = nullptr;
}

} // namespace defaultpkg::quarn
