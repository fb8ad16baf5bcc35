#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"

namespace defaultpkg::quarn {

// What a code typed on the keypad does. The game codes act only when the
// application's properties enable them; the checks of the build always do.
struct TestFacilityCodes : TestFacility, Application, StateMachine {
    // The codes are typed as digits and read as hexadecimal: "*" 5 8 0 7 "#"
    // sends 0x5807.
    enum FacilityCode : int {
        TEST_MODE_CODE = 0x878,    // T S T on a phone keypad
        STRING_CHECK_CODE = 0x787, // S T R
        FONT_CHECK_CODE = 0x366,   // F O N
        FONT_PAGE_DOWN = 28937,
        FONT_PAGE_UP = 28933,
    };
    enum GameCode : int {
        RANK_MINUS_500 = 22535,
        SECONDARY_COMMENT_ALWAYS = 24976,
        END_BUILDING = 20579,
        HIDE_SURROUNDINGS = 28693,
        RANK_BELOW_SECOND_UNLOCK = 14596,
        SHOW_MAZE = 16649,
        CHASERS_OFF = 32849,
        KNOCK_OUT_CHASER = 16448,
        LEVEL_TRANSFORM_OFF = 12633,
        RANK_PLUS_100 = 18439,
        RANK_PLUS_500 = 18441,
        TOGGLE_LEVEL_NUMBER = 8325,
        SIDEKICK_CHARGE = 8481,
        RANK_ABOVE_SECOND_UNLOCK = 21137,
        STORE_CHECKPOINT = 12336,
        CHASERS_ON = 24689,
        RESTORE_CHECKPOINT = 21617,
    };
    static constexpr int TEST_MODE_BLOCK_BYTES = 2048;
    static constexpr int LAST_CHECKED_FONT = 5;
    static constexpr int START_CODE_KEY = '*';
    static constexpr int SEND_CODE_KEY = '#';

    static void initCheats();
    // The keypad's digits: "*" starts a code, a digit adds to it, "#" sends it.
    static void collectCheatKey(int key);
    static void _triggerCheat();
    static void cheat(int code);
    static void _toggleTestMode();
    static void _checkFonts();

private:
    struct CheatCode {
        int code;
        void (*act)();
    };
    static const CheatCode CHEAT_CODES[];

    static void addRankEntry(int total);
    static void endBuilding();
    static void knockOutChaser();
    static void chargeSidekick();
};

} // namespace defaultpkg::quarn
