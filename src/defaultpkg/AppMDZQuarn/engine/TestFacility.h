#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/FormattedString.h"

namespace defaultpkg::quarn {

// Test mode, cheat codes, the font and string checks and the debug switches.
struct TestFacility {
    static constexpr int NO_CHEAT_CODE = -1;
    static constexpr int FONT_CHECK_OFF = -1;

    static inline ArrayReference<byte> _testModeOverHead; // present exactly while test mode is on
    static inline int _testModeToggleTime;
    static inline int _cheatCode; // hexadecimal digits typed so far
    static inline int _fontToCheck;
    static inline Reference<FormattedString> _fontCheckString;
    static inline int _fontCheckYOffset;
    static inline Reference<String> _STRING_CHECK_RESOURCE_NAME;
    static inline Reference<String> _stringCheckResult;
    static inline int _pointerCheatState; // progress of the hidden touch sequence
    static inline int _pointerCheatTime;

    static inline Reference<String> JAD_PROPERTY_ENABLE_CHEATS;
    static inline Reference<String> JAD_VALUE_ENABLE_CHEATS_TRUE;
    static inline bool useCheats;
    static inline bool cheatsUsed;

    static inline bool debug_allowLevelTransform;
    static inline bool debug_allowChasers;
    static inline bool debug_showLevelNumber;
    static inline bool debug_showMaze;
    static inline bool debug_hideSurroundingTiles;

    static void startTestFacility();
    static void startCheatSwitch();
    static void startDebugSwitches();
    static void releaseHandles() {
        setNull(_testModeOverHead, _fontCheckString, _STRING_CHECK_RESOURCE_NAME, _stringCheckResult,
                JAD_PROPERTY_ENABLE_CHEATS, JAD_VALUE_ENABLE_CHEATS_TRUE);
    }
};

} // namespace defaultpkg::quarn
