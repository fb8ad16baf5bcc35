/*
 * Sets the starting values of the test, cheat and debug fields, with both checks idle.
 */
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"

namespace defaultpkg::quarn {

void TestFacility::startTestFacility() {
    _cheatCode = NO_CHEAT_CODE;
    _fontToCheck = FONT_CHECK_OFF;
    _STRING_CHECK_RESOURCE_NAME = text(u"/$check");
}

void TestFacility::startCheatSwitch() {
    JAD_PROPERTY_ENABLE_CHEATS = text(u"Enable-Cheats");
    JAD_VALUE_ENABLE_CHEATS_TRUE = text(u"TRUE");
}

// Level transforms and chasers start on, as in normal play; the switches that alter the display
// start off.
void TestFacility::startDebugSwitches() {
    debug_allowLevelTransform = true;
    debug_allowChasers = true;
    debug_showLevelNumber = false;
    debug_showMaze = false;
    debug_hideSurroundingTiles = false;
}

} // namespace defaultpkg::quarn
