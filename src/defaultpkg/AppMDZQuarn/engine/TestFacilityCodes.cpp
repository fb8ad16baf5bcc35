#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"

#include "defaultpkg/AppMDZQuarn/engine/Properties.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/AppMDZQuarn/game/CheckpointStore.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringCheck.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/FontData.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

constexpr int ALWAYS = 100; // percent
constexpr int RANK_COLOURS = 3;
constexpr int SECOND_UNLOCK = 2;
constexpr int JUST_BELOW_UNLOCK = 10;
constexpr int JUST_ABOVE_UNLOCK_PER_COLOUR = 2;
constexpr int SMALL_GAIN = 100;
constexpr int LARGE_STEP = 500;
constexpr int CHARGE_SOUND_VOLUME = 100;
constexpr int DIGIT_BITS = 4;

bool isGameCode(int code) {
    using C = TestFacilityCodes;
    switch (code) {
    case C::RANK_MINUS_500:
    case C::SECONDARY_COMMENT_ALWAYS:
    case C::END_BUILDING:
    case C::HIDE_SURROUNDINGS:
    case C::RANK_BELOW_SECOND_UNLOCK:
    case C::SHOW_MAZE:
    case C::CHASERS_OFF:
    case C::KNOCK_OUT_CHASER:
    case C::LEVEL_TRANSFORM_OFF:
    case C::RANK_PLUS_100:
    case C::RANK_PLUS_500:
    case C::TOGGLE_LEVEL_NUMBER:
    case C::SIDEKICK_CHARGE:
    case C::RANK_ABOVE_SECOND_UNLOCK:
    case C::STORE_CHECKPOINT:
    case C::CHASERS_ON:
    case C::RESTORE_CHECKPOINT:
        return true;
    default:
        return false;
    }
}

} // namespace

void TestFacilityCodes::initCheats() {
    Reference<String> value = Properties::getApplicationProperty(JAD_PROPERTY_ENABLE_CHEATS);
    useCheats = value && value->trim()->equals(JAD_VALUE_ENABLE_CHEATS_TRUE);
}

void TestFacilityCodes::collectCheatKey(int key) {
    if (key == START_CODE_KEY) {
        _cheatCode = 0;
    } else if (key == SEND_CODE_KEY) {
        _triggerCheat();
    } else if (key >= '0' && key <= '9') {
        _cheatCode = (_cheatCode << DIGIT_BITS) | (key - '0');
    }
}

void TestFacilityCodes::_triggerCheat() {
    if (_cheatCode == 0) {
        _cheatCode = NO_CHEAT_CODE;
        return;
    }
    cheat(_cheatCode);
    switch (_cheatCode) {
    case TEST_MODE_CODE:
        _toggleTestMode();
        break;
    case STRING_CHECK_CODE:
        StringCheck::_checkStrings();
        break;
    case FONT_CHECK_CODE:
        _checkFonts();
        break;
    case FONT_PAGE_DOWN:
        ++_fontCheckYOffset;
        break;
    case FONT_PAGE_UP:
        --_fontCheckYOffset;
        break;
    default:
        break;
    }
    _cheatCode = NO_CHEAT_CODE;
}

int TestFacilityCodes::totalRank() {
    int newest = Ranking::rankHistory_current;
    return Ranking::rankHistoryGreen[newest] + Ranking::rankHistoryBlue[newest] +
           Ranking::rankHistoryOrange[newest];
}

// Kept within what a save may hold, so the next start keeps the options.
void TestFacilityCodes::addRankEntry(int total) {
    int each = std::min(total, Ranking::RANK_TOTAL_LIMIT) / RANK_COLOURS;
    RankChanges::rankHistory_add(each, each, each, false, true);
}

void TestFacilityCodes::endBuilding() {
    Levels::currentLevel_levelNumberInSet = Buildings::building_levelCount[Buildings::building_type] - 1;
    LevelEnd::levelEnd(LevelEnd::SUCCESS, true);
}

// Only the first chaser of the maze is tried.
void TestFacilityCodes::knockOutChaser() {
    int level = Room::currentRoomLevel;
    for (int slot = SpriteSlots::FIRST_CHASER_SLOT; slot <= SpriteSlots::LAST_CHASER_SLOT; ++slot) {
        if (Sprites::sprite_randomId[level][slot] < 0) continue;
        if ((Sprites::sprite_flags[level][slot] & SpriteSlots::FLAG_PUSHED) == 0) {
            SpriteSlots::sprite_setFlag(level, slot, SpriteSlots::FLAG_PUSHED, true, false);
            Sprites::sprite_lastPushTick[level][slot] = Play::gameTick;
        }
        return;
    }
}

void TestFacilityCodes::chargeSidekick() {
    int level = Room::currentRoomLevel;
    for (int slot = SpriteSlots::FIRST_CIVILIAN_SLOT; slot <= SpriteSlots::LAST_CIVILIAN_SLOT; ++slot) {
        if (Sprites::sprite_randomId[level][slot] < 0) continue;
        Chasers::zorbit_chargeTarget = slot;
        Chasers::zorbit_chargeTargetLevel = level;
        Chasers::zorbit_lastChargeTick = Play::gameTick;
        Chasers::zorbit_chargeTargetTick = Play::gameTick;
        Chasers::zorbit_chargeTargetTime = GameBasics::gameTime();
        break;
    }
    SoundEffects::playSoundEffect(CSounds::MESSAGE_POP, CHARGE_SOUND_VOLUME);
}

void TestFacilityCodes::cheat(int code) {
    if (!useCheats || !isGameCode(code)) return;
    int unlock = Ranking::RANK_TO_UNLOCK_LEVELS[SECOND_UNLOCK];
    switch (code) {
    case RANK_MINUS_500:
        addRankEntry(std::max(totalRank() - LARGE_STEP, 0));
        break;
    case SECONDARY_COMMENT_ALWAYS:
        Comments::comment_characterSecondaryProbability = ALWAYS;
        break;
    case END_BUILDING:
        endBuilding();
        break;
    case HIDE_SURROUNDINGS:
        debug_hideSurroundingTiles = true;
        break;
    case RANK_BELOW_SECOND_UNLOCK:
        addRankEntry(unlock - JUST_BELOW_UNLOCK);
        break;
    case SHOW_MAZE:
        debug_showMaze = true;
        break;
    case CHASERS_OFF:
        debug_allowChasers = false;
        break;
    case KNOCK_OUT_CHASER:
        knockOutChaser();
        break;
    case LEVEL_TRANSFORM_OFF:
        debug_allowLevelTransform = false;
        break;
    case RANK_PLUS_100:
        addRankEntry(totalRank() + SMALL_GAIN);
        break;
    case RANK_PLUS_500:
        addRankEntry(totalRank() + LARGE_STEP);
        break;
    case TOGGLE_LEVEL_NUMBER:
        debug_showLevelNumber = !debug_showLevelNumber;
        break;
    case SIDEKICK_CHARGE:
        chargeSidekick();
        break;
    case RANK_ABOVE_SECOND_UNLOCK: {
        int each = unlock / RANK_COLOURS + JUST_ABOVE_UNLOCK_PER_COLOUR;
        RankChanges::rankHistory_add(each, each, each, false, true);
        break;
    }
    case STORE_CHECKPOINT:
        CheckpointStore::storeState();
        break;
    case CHASERS_ON:
        debug_allowChasers = true;
        break;
    case RESTORE_CHECKPOINT:
        CheckpointStore::restoreState();
        break;
    default:
        break;
    }
    cheatsUsed = true;
}

void TestFacilityCodes::_toggleTestMode() {
    _testModeOverHead = _testModeOverHead ? nullptr : newArray<byte>(TEST_MODE_BLOCK_BYTES);
    _testModeToggleTime = _clock->getTime();
    _fullRepaintInternal = true;
}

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
    int shownIn = font->_isAvailableForFontTester() ? _fontToCheck : CFonts::SYSTEM_BLACK;
    _fontCheckString = new FormattedString(CirrowGraphics::CANVAS_WIDTH, CirrowGraphics::CANVAS_HEIGHT,
                                           shownIn, font->_getFontCheckerTestString());
}

} // namespace defaultpkg::quarn
