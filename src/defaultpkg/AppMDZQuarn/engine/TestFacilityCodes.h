#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"

namespace defaultpkg::quarn {

// What a code typed on the keypad does. The game codes act only when the
// application's properties enable cheats; the checks of the build always do.
struct TestFacilityCodes : TestFacility, Application, StateMachine {
    // The codes are typed as digits and read as hexadecimal, so each is
    // written as it is typed: "*" 5 8 0 7 "#" sends 0x5807.
    enum Code : int {
        TEST_MODE_CODE = 0x878,    // T S T on a phone keypad
        STRING_CHECK_CODE = 0x787, // S T R
        FONT_CHECK_CODE = 0x366,   // F O N
        FONT_PAGE_DOWN = 0x7109,
        FONT_PAGE_UP = 0x7105,
        RANK_MINUS_500 = 0x5807,
        SECONDARY_COMMENT_ALWAYS = 0x6190,
        END_BUILDING = 0x5063,
        HIDE_SURROUNDINGS = 0x7015,
        RANK_BELOW_SECOND_UNLOCK = 0x3904,
        SHOW_MAZE = 0x4109,
        CHASERS_OFF = 0x8051,
        KNOCK_OUT_CHASER = 0x4040,
        LEVEL_TRANSFORM_OFF = 0x3159,
        RANK_PLUS_100 = 0x4807,
        RANK_PLUS_500 = 0x4809,
        TOGGLE_LEVEL_NUMBER = 0x2085,
        SIDEKICK_CHARGE = 0x2121,
        RANK_ABOVE_SECOND_UNLOCK = 0x5291,
        STORE_CHECKPOINT = 0x3030,
        CHASERS_ON = 0x6071,
        RESTORE_CHECKPOINT = 0x5471,
    };
    static constexpr int TEST_MODE_BLOCK_BYTES = 2048;
    static constexpr int LAST_CHECKED_FONT = 5;
    static constexpr int START_CODE_KEY = '*';
    static constexpr int SEND_CODE_KEY = '#';

    static void initCheats();
    // The keypad's digits: "*" starts a code, a digit adds to it, "#" sends it.
    static void collectCheatKey(int key);
    static void _triggerCheat();
    // Any code of the table; a game code only with cheats enabled.
    static void cheat(int code);
    static void _toggleTestMode();
    static void _checkFonts();

private:
    struct CheatCode {
        int code;
        bool needsCheats;
        void (*act)();
    };
    static const CheatCode CHEAT_CODES[];

    static void addRankEntry(int total);
    static void endBuilding();
    static void knockOutChaser();
    static void chargeSidekick();
};

} // namespace defaultpkg::quarn
