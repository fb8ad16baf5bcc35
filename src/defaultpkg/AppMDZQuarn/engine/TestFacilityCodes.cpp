/*
 * Turns typed key sequences into test and cheat actions. collectCheatKey gathers digits between
 * the start and send keys, and cheat looks the number up in CHEAT_CODES, where each row pairs a
 * code with its action and says whether cheats must be enabled. initCheats decides that from an
 * application property, so it has to run before such codes can work. The actions write directly to
 * the shared game, ranking and debug state.
 */
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"

#include "defaultpkg/AppMDZQuarn/engine/Properties.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/AppMDZQuarn/game/CheckpointStore.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringCheck.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/FontData.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

// A probability at which the secondary comment is meant to come every time.
constexpr int ALWAYS = 100; // percent
constexpr int RANK_COLOURS = 3;
constexpr int SECOND_UNLOCK = 2;
constexpr int JUST_BELOW_UNLOCK = 10;
constexpr int JUST_ABOVE_UNLOCK_PER_COLOUR = 2;
constexpr int SMALL_GAIN = 100;
constexpr int LARGE_STEP = 500;
// One typed digit fills one hexadecimal digit of the code.
constexpr int DIGIT_BITS = 4;
// Whether a code needs cheats enabled.
constexpr bool CHEATS_ONLY = true;
constexpr bool EVERY_BUILD = false;

} // namespace

// A missing property leaves cheats off. Spaces around the value are ignored, but its letters must
// match exactly.
void TestFacilityCodes::initCheats() {
    Reference<String> value = Properties::getApplicationProperty(JAD_PROPERTY_ENABLE_CHEATS);
    useCheats = value && value->trim()->equals(JAD_VALUE_ENABLE_CHEATS_TRUE);
}

// Digits are packed four bits each, so typing 1, 2, 3 gives 0x123, not 123. Leading zeros add
// nothing: 0, 1, 2 gives the same code as 1, 2. The start key discards whatever was typed before
// it.
void TestFacilityCodes::collectCheatKey(int key) {
    if (key == START_CODE_KEY) {
        _cheatCode = 0;
    } else if (key == SEND_CODE_KEY) {
        _triggerCheat();
    } else if (key >= '0' && key <= '9') {
        _cheatCode = (_cheatCode << DIGIT_BITS) | (key - '0');
    }
}

// A star followed at once by the hash sends nothing.
void TestFacilityCodes::_triggerCheat() {
    if (_cheatCode != 0) cheat(_cheatCode);
    _cheatCode = NO_CHEAT_CODE;
}

// Kept within what a save may hold, so the next start keeps the options.
void TestFacilityCodes::addRankEntry(int total) {
    // Integer division drops the remainder: a total of 1000 within the limit gives 333 per colour,
    // 999 in all.
    int each = std::min(total, Ranking::RANK_TOTAL_LIMIT) / RANK_COLOURS;
    RankChanges::rankHistory_add(each, each, each, false, true);
}

// Level numbers count from 0, so a building of five levels is set to level 4. This must come
// before levelEnd, so that the success is taken as that of the last level.
void TestFacilityCodes::endBuilding() {
    Levels::currentLevel_levelNumberInSet = Buildings::building_levelCount[Buildings::building_type] - 1;
    LevelEnd::levelEnd(LevelEnd::SUCCESS, true);
}

// Only the first chaser of the maze is tried.
void TestFacilityCodes::knockOutChaser() {
    int level = Room::currentRoomLevel;
    for (int slot = SpriteSlots::FIRST_CHASER_SLOT; slot <= SpriteSlots::LAST_CHASER_SLOT; ++slot) {
        // A negative random id marks an empty slot.
        if (Sprites::sprite_randomId[level][slot] < 0) continue;
        // A chaser already pushed keeps its earlier push tick, so repeating the code does not
        // restart it.
        if ((Sprites::sprite_flags[level][slot] & SpriteSlots::FLAG_PUSHED) == 0) {
            SpriteSlots::sprite_setFlag(level, slot, SpriteSlots::FLAG_PUSHED, true, false);
            Sprites::sprite_lastPushTick[level][slot] = Play::gameTick;
        }
        return;
    }
}

// Charges at the first occupied civilian slot. The loop breaks instead of returning, so the sound
// plays even when no civilian is found.
void TestFacilityCodes::chargeSidekick() {
    int level = Room::currentRoomLevel;
    for (int slot = SpriteSlots::FIRST_CIVILIAN_SLOT; slot <= SpriteSlots::LAST_CIVILIAN_SLOT; ++slot) {
        if (Sprites::sprite_randomId[level][slot] < 0) continue;
        Sidekick::zorbit_startCharge(level, slot);
        break;
    }
    SoundEffects::playSoundEffect(CSounds::MESSAGE_POP, AudioPlayer::FULL_VOLUME);
}

// Each code beside what it does, so that a code cannot be accepted without
// an action or act without being accepted.
const TestFacilityCodes::CheatCode TestFacilityCodes::CHEAT_CODES[] = {
    {TEST_MODE_CODE, EVERY_BUILD, _toggleTestMode},
    {STRING_CHECK_CODE, EVERY_BUILD, StringCheck::_checkStrings},
    {FONT_CHECK_CODE, EVERY_BUILD, _checkFonts},
    {FONT_PAGE_DOWN, EVERY_BUILD, [] { ++_fontCheckYOffset; }},
    {FONT_PAGE_UP, EVERY_BUILD, [] { --_fontCheckYOffset; }},
    {RANK_MINUS_500, CHEATS_ONLY,
     [] { addRankEntry(std::max(Ranking::currentRankTotal() - LARGE_STEP, 0)); }},
    {SECONDARY_COMMENT_ALWAYS, CHEATS_ONLY, [] { Comments::comment_characterSecondaryProbability = ALWAYS; }},
    {END_BUILDING, CHEATS_ONLY, endBuilding},
    {HIDE_SURROUNDINGS, CHEATS_ONLY, [] { debug_hideSurroundingTiles = true; }},
    {RANK_BELOW_SECOND_UNLOCK, CHEATS_ONLY,
     [] { addRankEntry(Ranking::RANK_TO_UNLOCK_LEVELS[SECOND_UNLOCK] - JUST_BELOW_UNLOCK); }},
    {SHOW_MAZE, CHEATS_ONLY, [] { debug_showMaze = true; }},
    {CHASERS_OFF, CHEATS_ONLY, [] { debug_allowChasers = false; }},
    {KNOCK_OUT_CHASER, CHEATS_ONLY, knockOutChaser},
    {LEVEL_TRANSFORM_OFF, CHEATS_ONLY, [] { debug_allowLevelTransform = false; }},
    {RANK_PLUS_100, CHEATS_ONLY, [] { addRankEntry(Ranking::currentRankTotal() + SMALL_GAIN); }},
    {RANK_PLUS_500, CHEATS_ONLY, [] { addRankEntry(Ranking::currentRankTotal() + LARGE_STEP); }},
    {TOGGLE_LEVEL_NUMBER, CHEATS_ONLY, [] { debug_showLevelNumber = !debug_showLevelNumber; }},
    {SIDEKICK_CHARGE, CHEATS_ONLY, chargeSidekick},
    {RANK_ABOVE_SECOND_UNLOCK, CHEATS_ONLY,
     [] {
         // Adding 2 per colour more than makes up for the division's remainder: a threshold of
         // 1000 gives 333 + 2 = 335 each, 1005 in all. This path does not apply the limit in
         // addRankEntry.
         int each =
             Ranking::RANK_TO_UNLOCK_LEVELS[SECOND_UNLOCK] / RANK_COLOURS + JUST_ABOVE_UNLOCK_PER_COLOUR;
         RankChanges::rankHistory_add(each, each, each, false, true);
     }},
    {STORE_CHECKPOINT, CHEATS_ONLY, CheckpointStore::storeState},
    {CHASERS_ON, CHEATS_ONLY, [] { debug_allowChasers = true; }},
    {RESTORE_CHECKPOINT, CHEATS_ONLY, CheckpointStore::restoreState},
};

// A game code that acts marks the cheats used.
void TestFacilityCodes::cheat(int code) {
    // The first row with the code decides. A cheat entered while cheats are off is dropped
    // silently, and an unknown code does nothing. Test codes leave cheatsUsed as it was.
    for (const CheatCode& entry : CHEAT_CODES) {
        if (entry.code != code) continue;
        if (entry.needsCheats && !useCheats) return;
        entry.act();
        if (entry.needsCheats) cheatsUsed = true;
        return;
    }
}

// The block itself is the on/off flag: dropping the reference switches test mode off.
void TestFacilityCodes::_toggleTestMode() {
    _testModeOverHead = _testModeOverHead ? nullptr : newArray<byte>(TEST_MODE_BLOCK_BYTES);
    _testModeToggleTime = _clock->getTime();
    _fullRepaintInternal = true;
}

// Each use moves on one font, from -1 (off) to 0 and up; the use after the last font switches the
// check off again and asks for a repaint to clear it.
void TestFacilityCodes::_checkFonts() {
    ++_fontToCheck;
    _fontCheckYOffset = 0;
    if (_fontToCheck > LAST_CHECKED_FONT) {
        _fontToCheck = FONT_CHECK_OFF;
        _fontCheckString = nullptr;
        _fullRepaintInternal = true;
        return;
    }
    Reference<FontData> font = Text::_fonts[_fontToCheck];
    // A font that cannot be shown in the tester still has its own test string shown, drawn in the
    // black system font.
    int shownIn = font->_isAvailableForFontTester() ? _fontToCheck : CFonts::SYSTEM_BLACK;
    _fontCheckString = new FormattedString(CirrowGraphics::CANVAS_WIDTH, CirrowGraphics::CANVAS_HEIGHT,
                                           shownIn, font->_getFontCheckerTestString());
}

} // namespace defaultpkg::quarn
