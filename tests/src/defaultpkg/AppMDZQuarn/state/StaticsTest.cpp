/*
 * Checks what the static initialisers of the game class leave behind, and what running them again
 * or releasing them does. A small set of templates turns a static into one line of text giving its
 * type, dimensions and contents, so a single table can compare booleans, strings, nested arrays
 * and objects with expected text. Further tests look at object identity: arrays that must not be
 * shared, live and stored checkpoint pairs, and clocks and strings that must be the same object.
 * The last test runs initialise and release twice and compares heap sizes, so it must begin with
 * nothing initialised.
 */
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/Config.h"
#include "defaultpkg/StaticData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand, and only in address sanitizer builds, because the function comes from the
// sanitizer's own runtime and would not link elsewhere.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <malloc.h>

namespace {

using namespace defaultpkg;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using java::lang::String;
using Game = AppMDZQuarn;

// A static as one line: its type with every dimension, then its contents.
template <class T>
struct Element {
    // The fallback for element types with no specialisation below, such as references to clocks or
    // images. The text then tells only that it is an object, not which class it has.
    static constexpr const char* name = "object";
};
template <>
struct Element<bool> {
    static constexpr const char* name = "bool";
};
// Plain char serves as the signed byte of the game data and char16_t as its character, so the
// names follow the use and not the C++ spelling.
template <>
struct Element<char> {
    static constexpr const char* name = "byte";
};
template <>
struct Element<short> {
    static constexpr const char* name = "short";
};
template <>
struct Element<char16_t> {
    static constexpr const char* name = "char16";
};
template <>
struct Element<int> {
    static constexpr const char* name = "int";
};
// Both long long and long print as "long", so the expected text does not depend on which of the
// two a 64-bit static is declared with.
template <>
struct Element<long long> {
    static constexpr const char* name = "long";
};
template <>
struct Element<long> {
    static constexpr const char* name = "long";
};
template <>
struct Element<Reference<String>> {
    static constexpr const char* name = "String";
};

// Tells arrays from other values and, through Of, gives the element type. The recursive templates
// below use it to peel off one dimension at a time until a type that is no array is left.
template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<ArrayReference<T>> : std::true_type {
    using Of = T;
};

// Keeps only the low byte of each UTF-16 unit, which is enough for the ASCII names in the table.
// The text must not be null; valueText checks that before calling.
std::string quoted(const Reference<String>& text) {
    std::string out = "\"";
    for (int index = 0; index < text->length(); ++index) out += static_cast<char>(text->charAt(index));
    return out + "\"";
}

// Used for null arrays, where no lengths can be read: each dimension becomes an empty pair of
// brackets, so a null array of String arrays gives "String[][]".
template <class T>
std::string typeName() {
    if constexpr (IsArray<T>::value)
        return typeName<typename IsArray<T>::Of>() + "[]";
    else
        return Element<T>::name;
}

template <class T>
std::string valueText(const T& value) {
    // The order of the cases matters. bool is an arithmetic type too and would print as 1 or 0 if
    // it came after that case. The cast to long long makes a char print as a number and not as a
    // letter. Nested arrays and objects become "...", since their contents are not spelled out.
    if constexpr (std::is_same_v<T, Reference<String>>)
        return value ? quoted(value) : "-";
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(static_cast<long long>(value));
    else
        return "...";
}

template <class T>
bool allZero(const T& value) {
    // Decides whether describe may shorten the contents to "all 0". A null String or object
    // reference counts as zero, so "object[4] all 0" means four empty slots. A null array inside
    // another does not count, because a missing row is not a row of zeros. An array of length 0
    // passes, having nothing that differs.
    if constexpr (IsArray<T>::value) {
        if (!value) return false;
        for (int index = 0; index < value.length(); ++index)
            if (!allZero(value[index])) return false;
        return true;
    } else if constexpr (std::is_same_v<T, Reference<String>>) {
        return !value;
    } else {
        return value == T();
    }
}

template <class T>
std::string dimensions(const ArrayReference<T>& array) {
    // Inner lengths are read from the first row alone: 115 rows of 8 give "[115][8]". Rows of
    // unequal length would not show in this text. An empty outer array ends the text there, as it
    // has no first row to ask.
    std::string own = "[" + std::to_string(array.length()) + "]";
    if constexpr (IsArray<T>::value)
        return own + (array.length() > 0 ? dimensions(array[0]) : "");
    else
        return own;
}

// Strips every array level to get the name that stands before the dimensions, so an array of
// arrays of char gives "byte".
template <class T>
std::string innermost() {
    if constexpr (IsArray<T>::value)
        return innermost<typename IsArray<T>::Of>();
    else
        return Element<T>::name;
}

// The text takes one of three forms for an array. A null one gives its type and a dash, as in
// "String[][] -"; one with only zeros gives "int[6] all 0"; another lists its elements, as in
// "int[3] {0, 210, 750}". The null check comes first because the other forms read the length. A
// value that is no array gives its type name and its value.
template <class T>
std::string describe(const T& value) {
    if constexpr (IsArray<T>::value) {
        if (!value) return typeName<T>() + " -";
        std::string shape = innermost<T>() + dimensions(value);
        if (allZero(value)) return shape + " all 0";
        std::string listed;
        for (int index = 0; index < value.length(); ++index)
            listed += (index ? ", " : "") + valueText(value[index]);
        return shape + " {" + listed + "}";
    } else {
        return std::string(Element<T>::name) + " " + valueText(value);
    }
}

// Chosen over the general template for a reference to an object, where only presence can be
// compared: "object" or a dash. Strings are excluded by the constraint and fall back to the
// general one, which prints their text.
template <class T>
requires(!std::is_same_v<T, String>) std::string describe(const Reference<T>& object) {
    return object ? "object" : "-";
}

// The actual text is made while the table is being built, so the row holds a copy and not a view
// of the static. The name is there to label a failure.
struct Row {
    const char* name;
    std::string actual;
    const char* expected;
};

// Each test gets freshly initialised statics. The release in TearDown clears the __initialized
// flag, and without that the guarded engine values changed by one test would still be there in the
// next.
class GameStatics : public testing::Test {
protected:
    void SetUp() override { StaticData::__clinit(); }
    void TearDown() override { StaticData::__clfinalize(); }
};

TEST_F(GameStatics, StartValuesByTopic) {
    // Several numbers here depend on each other. A cell is 54 pixels in 1/4096 units, 54 * 4096 =
    // 221184, and the portrait grid is 5 by 6 of them, 1105920 by 1327104, with the two swapped
    // for landscape. sprite_order has 588 entries, one for each of the 6 * 98 in sprite_frame.
    // Each minimum level difficulty after the first is the maximum before it plus one, as 301
    // follows 300. Change such values together.
    const Row rows[] = {
        // engine
        {"tickInterval", describe(Game::tickInterval), "int 33"},
        {"appCanvas", describe(Game::appCanvas), "-"},
        {"_clock", describe(Game::_clock), "object"},
        {"_lastCallTime", describe(Game::_lastCallTime), "long -1"},
        {"_stateCommands", describe(Game::_stateCommands), "byte[115][8] all 0"},
        {"_lastTrigger", describe(Game::_lastTrigger), "int -1"},
        {"_currentCommands", describe(Game::_currentCommands), "int[6] all 0"},
        {"_timeout", describe(Game::_timeout), "int 2147483647"},
        {"_lastComponentPrimaryCommand", describe(Game::_lastComponentPrimaryCommand), "int -128"},
        {"_lastState", describe(Game::_lastState), "int[115] all 0"},
        {"_threads", describe(Game::_threads), "object[4] all 0"},
        {"_pState", describe(Game::_pState), "int 0"},
        {"_keyPressesOnCurrentTick", describe(Game::_keyPressesOnCurrentTick), "byte[64] all 0"},
        {"_virtualChars", describe(Game::_virtualChars),
         "char16[12] {49, 50, 51, 52, 53, 54, 55, 56, 57, 42, 48, 35}"},
        {"_virtualCharCodes", describe(Game::_virtualCharCodes),
         "int[12] {49, 50, 51, 52, 53, 54, 55, 56, 57, 42, 48, 35}"},
        {"pointerPressX", describe(Game::pointerPressX), "int -2147483648"},
        {"pointerPressTick", describe(Game::pointerPressTick), "int -2147483648"},
        {"pointerDownY", describe(Game::pointerDownY), "int -2147483648"},
        // resources
        {"resourceBuffer", describe(Game::resourceBuffer), "byte[1512803] all 0"},
        {"_resourceStream", describe(Game::_resourceStream), "-"},
        {"loadedResourceGroups", describe(Game::loadedResourceGroups), "byte[5] all 0"},
        {"_resourceGroupsToLoadLoader", describe(Game::_resourceGroupsToLoadLoader), "byte[] -"},
        {"_shouldCallStopSoundBeforeResourceLoading",
         describe(Game::_shouldCallStopSoundBeforeResourceLoading), "bool true"},
        {"_DEFAULT_PALETTE_RESOURCE", describe(Game::_DEFAULT_PALETTE_RESOURCE), "String \"/palettes\""},
        {"_DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE", describe(Game::_DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE),
         "String \"/images\""},
        {"_DEFAULT_OUTFIT_RESOURCE", describe(Game::_DEFAULT_OUTFIT_RESOURCE), "String \"/outfits\""},
        {"_outfits", describe(Game::_outfits), "object[] -"},
        {"_DATABASE_RESOURCE_NAME", describe(Game::_DATABASE_RESOURCE_NAME), "String \"/db\""},
        {"_DATABASE_GAME_RESOURCE_NAME", describe(Game::_DATABASE_GAME_RESOURCE_NAME), "String \"/dbgame\""},
        {"_DATABASE_METADATA_NAME", describe(Game::_DATABASE_METADATA_NAME), "String \"/dbmeta\""},
        {"_dbRowCounts", describe(Game::_dbRowCounts), "short[] -"},
        {"GAME_DATA_STORE", describe(Game::GAME_DATA_STORE), "String \"gd\""},
        {"GAME_FILE_STORE", describe(Game::GAME_FILE_STORE), "String \"gf\""},
        {"properties", describe(Game::properties), "String[][] -"},
        // text
        {"_FONTS_RESOURCE_NAME_PREFIX", describe(Game::_FONTS_RESOURCE_NAME_PREFIX), "String \"/fnt\""},
        {"_charIterator", describe(Game::_charIterator), "object"},
        {"_fonts", describe(Game::_fonts), "object[8] all 0"},
        {"_lastProcessedIdx", describe(Game::_lastProcessedIdx), "int -1"},
        {"_STYLES_RESOURCE_NAME", describe(Game::_STYLES_RESOURCE_NAME), "String \"styles\""},
        {"_loadedStrings", describe(Game::_loadedStrings), "String[327] all 0"},
        {"_stringOffsets", describe(Game::_stringOffsets), "int[327] all 0"},
        // sound
        {"_AUDIO_RESOURCE_NAME", describe(Game::_AUDIO_RESOURCE_NAME), "String \"/audio\""},
        {"_currentMusic", describe(Game::_currentMusic), "int -1"},
        {"_musicVolumeLevel", describe(Game::_musicVolumeLevel), "int 1"},
        {"_effectsOn", describe(Game::_effectsOn), "bool true"},
        {"_soundStartedOnThisTick", describe(Game::_soundStartedOnThisTick), "bool[55] all 0"},
        {"pauseSounds", describe(Game::pauseSounds), "bool true"},
        {"lastCommentSoundCharacterExpression", describe(Game::lastCommentSoundCharacterExpression),
         "int -1"},
        {"lastToggleSoundTime", describe(Game::lastToggleSoundTime), "int -1"},
        // widgets and platform
        {"_platformStrings", describe(Game::_platformStrings), "String[6] all 0"},
        {"_textBox", describe(Game::_textBox), "-"},
        {"listItemElements", describe(Game::listItemElements), "long[][] -"},
        {"mainMenu_selectedItem", describe(Game::mainMenu_selectedItem), "long -1"},
        // test facility
        {"_cheatCode", describe(Game::_cheatCode), "int -1"},
        {"_fontToCheck", describe(Game::_fontToCheck), "int -1"},
        {"_STRING_CHECK_RESOURCE_NAME", describe(Game::_STRING_CHECK_RESOURCE_NAME), "String \"/$check\""},
        {"_testModeOverHead", describe(Game::_testModeOverHead), "byte[] -"},
        {"JAD_PROPERTY_ENABLE_CHEATS", describe(Game::JAD_PROPERTY_ENABLE_CHEATS),
         "String \"Enable-Cheats\""},
        {"JAD_VALUE_ENABLE_CHEATS_TRUE", describe(Game::JAD_VALUE_ENABLE_CHEATS_TRUE), "String \"TRUE\""},
        {"debug_allowLevelTransform", describe(Game::debug_allowLevelTransform), "bool true"},
        {"debug_allowChasers", describe(Game::debug_allowChasers), "bool true"},
        {"debug_showMaze", describe(Game::debug_showMaze), "bool false"},
        // game scratch, checkpoint, path finding, effects, comments
        {"gameEvents", describe(Game::gameEvents), "byte[16] all 0"},
        {"store_time", describe(Game::store_time), "int 0"},
        {"movingSprite_path_stored", describe(Game::movingSprite_path_stored), "byte[6][34][30] all 0"},
        {"openNodeList", describe(Game::openNodeList), "long[] -"},
        {"fxType", describe(Game::fxType), "byte[] -"},
        {"fxCoolMessageBurst_messages", describe(Game::fxCoolMessageBurst_messages), "String[4] all 0"},
        {"fxCoolMessageBurst_bgColor", describe(Game::fxCoolMessageBurst_bgColor), "int[4] all 0"},
        {"comment_string", describe(Game::comment_string), "String -"},
        {"comment_characterSecondaryProbability", describe(Game::comment_characterSecondaryProbability),
         "int 30"},
        // ranking, buildings, room, levels
        {"RANK_HISTORY_COUNT", describe(Game::RANK_HISTORY_COUNT), "int 64"},
        {"RANK_HISTORY_SCROLL_SPEED_MAX", describe(Game::RANK_HISTORY_SCROLL_SPEED_MAX), "int 221184"},
        {"RANK_TO_UNLOCK_LEVELS", describe(Game::RANK_TO_UNLOCK_LEVELS), "int[3] {0, 210, 750}"},
        {"RANK_TO_UNLOCK_DIFFICULTY", describe(Game::RANK_TO_UNLOCK_DIFFICULTY),
         "int[5] {0, 0, 450, 900, 1800}"},
        {"rankCounter", describe(Game::rankCounter), "char16[4] all 0"},
        {"rankHistoryOrange", describe(Game::rankHistoryOrange), "int[64] all 0"},
        {"LEVEL_MAX_DIFFICULTY", describe(Game::LEVEL_MAX_DIFFICULTY), "int[5] {300, 500, 700, 900, 1000}"},
        {"LEVEL_MIN_DIFFICULTY", describe(Game::LEVEL_MIN_DIFFICULTY), "int[5] {0, 301, 501, 701, 901}"},
        {"LEVEL_MURK_THREAT", describe(Game::LEVEL_MURK_THREAT), "bool[3] {false, false, true}"},
        {"building_difficultyOriginal", describe(Game::building_difficultyOriginal), "byte[3] all 0"},
        {"roomMap", describe(Game::roomMap), "byte[30][25] all 0"},
        {"visitedCellsTmp", describe(Game::visitedCellsTmp), "bool[30][25] all 0"},
        {"roomLevelReversePath", describe(Game::roomLevelReversePath), "bool[6] all 0"},
        {"MAZE_COLS", describe(Game::MAZE_COLS), "int 0"},
        {"EMPTY_STRING", describe(Game::EMPTY_STRING), "String \"\""},
        {"mazeData", describe(Game::mazeData), "char16[6][143] all 0"},
        {"mazeString", describe(Game::mazeString), "String[6] all 0"},
        {"levels", describe(Game::levels), "String[] -"},
        {"levelProperties", describe(Game::levelProperties), "int[] -"},
        {"mazeStringNew", describe(Game::mazeStringNew), "-"},
        {"mazeEndY", describe(Game::mazeEndY), "int[6] all 0"},
        {"mazeHighestDifficulty", describe(Game::mazeHighestDifficulty), "int -1"},
        {"mazeLowestDifficulty", describe(Game::mazeLowestDifficulty), "int -1"},
        {"spritesToResetCount", describe(Game::spritesToResetCount), "int -1"},
        {"pathCoordinates", describe(Game::pathCoordinates), "byte[256] all 0"},
        // actors and rules
        {"sprite_frame", describe(Game::sprite_frame), "byte[6][98] all 0"},
        {"sprite_order", describe(Game::sprite_order), "int[588] all 0"},
        {"bubble_no_go_area", describe(Game::bubble_no_go_area), "int -1"},
        {"movingSprite_path", describe(Game::movingSprite_path), "byte[6][34][30] all 0"},
        {"movingSprite_waitStartTick", describe(Game::movingSprite_waitStartTick), "int[6][34] all 0"},
        {"mc_uncommittedPath", describe(Game::mc_uncommittedPath), "byte[6][30] all 0"},
        {"mc_delayBeforeAutomaticMove", describe(Game::mc_delayBeforeAutomaticMove), "int 0"},
        {"chaser_creationTick", describe(Game::chaser_creationTick), "int[6][16] all 0"},
        {"SPEED_RATING_GOOD_PERCENTAGE", describe(Game::SPEED_RATING_GOOD_PERCENTAGE), "int 150"},
        {"SPEED_RATING_GREAT_PERCENTAGE", describe(Game::SPEED_RATING_GREAT_PERCENTAGE), "int 140"},
        {"SPEED_RATING_EXCELLENT_PERCENTAGE", describe(Game::SPEED_RATING_EXCELLENT_PERCENTAGE), "int 120"},
        {"SPEED_RATING_PERFECT_PERCENTAGE", describe(Game::SPEED_RATING_PERFECT_PERCENTAGE), "int 100"},
        {"MAX_TIME_BEFORE_GLORP_STARTS_MOVING_AUTOMATICALLY",
         describe(Game::MAX_TIME_BEFORE_GLORP_STARTS_MOVING_AUTOMATICALLY), "int 1000"},
        {"controlsDisabled", describe(Game::controlsDisabled), "bool true"},
        // geometry and screens
        {"gameClock", describe(Game::gameClock), "object"},
        {"M_CELL_SIZE", describe(Game::M_CELL_SIZE), "int 221184"},
        {"M_GRID_WIDTH_PORTRAIT", describe(Game::M_GRID_WIDTH_PORTRAIT), "int 1105920"},
        {"M_GRID_HEIGHT_PORTRAIT", describe(Game::M_GRID_HEIGHT_PORTRAIT), "int 1327104"},
        {"M_GRID_WIDTH_LANDSCAPE", describe(Game::M_GRID_WIDTH_LANDSCAPE), "int 1327104"},
        {"M_GRID_HEIGHT_LANDSCAPE", describe(Game::M_GRID_HEIGHT_LANDSCAPE), "int 1105920"},
        {"M_GRID_WIDTH", describe(Game::M_GRID_WIDTH), "int 0"},
        {"MAZE_LANDSCAPE", describe(Game::MAZE_LANDSCAPE), "bool false"},
        {"pathToDraw", describe(Game::pathToDraw), "byte[180] all 0"},
        {"pathToDrawLevel", describe(Game::pathToDrawLevel), "int[180] all 0"},
        {"hud_flashFrameTime", describe(Game::hud_flashFrameTime), "int -1"},
        {"iris_angle", describe(Game::iris_angle), "int[32] all 0"},
        {"browserUrl", describe(Game::browserUrl), "String -"},
        {"GMG_SIMPLE_RESOURCE_FILE", describe(Game::GMG_SIMPLE_RESOURCE_FILE),
         "String \"/get-more-games-simple.txt\""},
        {"GMG_SIMPLE_ENABLED_PROPERTY", describe(Game::GMG_SIMPLE_ENABLED_PROPERTY),
         "String \"GetMoreGamesSimpleEnabled\""},
        {"GMG_SIMPLE_SET_ENABLED_PROPERTY_VALUE", describe(Game::GMG_SIMPLE_SET_ENABLED_PROPERTY_VALUE),
         "String \"TRUE\""},
        {"GMG_SIMPLE_MENU_ITEM_PROPERTY_PREFIX", describe(Game::GMG_SIMPLE_MENU_ITEM_PROPERTY_PREFIX),
         "String \"MenuItem-\""},
        {"GMG_SIMPLE_URL_PROPERTY_PREFIX", describe(Game::GMG_SIMPLE_URL_PROPERTY_PREFIX), "String \"Url-\""},
        {"GMG_ADVERT_RESOURCE", describe(Game::GMG_ADVERT_RESOURCE), "String \"/gmg-ad.png\""},
        {"simpleAdvert", describe(Game::simpleAdvert), "-"},
        {"MDZ_SPLASH_FILE", describe(Game::MDZ_SPLASH_FILE), "String \"/splash-mdz.png\""},
        {"TALLOWMERE_SPLASH_FILE", describe(Game::TALLOWMERE_SPLASH_FILE), "String \"/splash-tlw.png\""},
        {"LICENSOR_SPLASH_FILE", describe(Game::LICENSOR_SPLASH_FILE), "String \"/splash-licensor.png\""},
        {"GAME_SPLASH_FILE", describe(Game::GAME_SPLASH_FILE), "String \"/splash-game.png\""},
        {"SPLASH_BG_FILE", describe(Game::SPLASH_BG_FILE), "String \"/splash-bg.png\""},
        {"SPLASH_BG_FLIPX_FILE", describe(Game::SPLASH_BG_FLIPX_FILE), "String \"/splash-bg-flipx.png\""},
        {"OUTRO_SPLASH_FILE", describe(Game::OUTRO_SPLASH_FILE), "String \"/splash-mdz.png\""},
        {"splashGame", describe(Game::splashGame), "-"},
        {"__initialized", describe(Game::__initialized), "bool true"},
    };
    // EXPECT and not ASSERT, so one run reports every row that differs. The comparison is of the
    // text, since one side is a std::string.
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;
}

TEST_F(GameStatics, SineTableIsTheIntegerQuarterWave) {
    // An ASSERT, because the checks below read up to index 128 and would run past the end of a
    // shorter table.
    ASSERT_EQ(Game::_sin.length(), 129);
    const int telling[][2] = {{0, 0}, {1, 804}, {4, 3215}, {64, 46341}, {127, 65531}, {128, 65536}};
    for (const auto& [index, value] : telling) EXPECT_EQ(Game::_sin[index], value) << index;
    // Rounded down from the true sine, never up, and never by more than one.
    int below = 0;
    for (int index = 0; index <= 128; ++index) {
        // Index 128 stands for a right angle, so one step is pi / 256, and 65536 stands for 1. At
        // index 4 the sine gives about 3215.7, which rounds to 3216, while the table holds 3215:
        // one of the entries counted as below.
        int nearest = static_cast<int>(std::lround(65536 * std::sin(index * M_PI / 256)));
        EXPECT_TRUE(Game::_sin[index] == nearest || Game::_sin[index] == nearest - 1) << index;
        below += Game::_sin[index] == nearest - 1;
    }
    // Pins how many entries lie one under the nearest integer. A table made anew with plain
    // rounding would pass the loop with a count of 0 and fail here.
    EXPECT_EQ(below, 41);
}

// Every nested array of the statics owns its rows: writing one element of
// a row can never show through another.
TEST_F(GameStatics, NoTwoArrayHandlesShareAnArray) {
    // The set keeps distinct addresses while count goes up for every handle met. An array reached
    // through two handles adds two to count but one to the set, so the sizes differ as soon as
    // anything is shared.
    std::set<const void*> seen;
    int count = 0;
    // A lambda cannot name itself, so it is passed to itself as the first argument in order to
    // recurse. The reference and const are removed from the type because IsArray matches only the
    // bare ArrayReference.
    auto collect = [&](auto& self, const auto& array) -> void {
        if constexpr (IsArray<std::remove_cvref_t<decltype(array)>>::value) {
            // A null handle has no array to share, and counting it would upset the comparison with
            // the set.
            if (!array) return;
            ++count;
            seen.insert(array.get());
            for (int index = 0; index < array.length(); ++index) self(self, array[index]);
        }
    };
    Game::forEachCheckpointField([&](const auto& live, const auto& stored) {
        collect(collect, live);
        collect(collect, stored);
    });
    // These tables are not among the checkpoint fields and are added by hand. An outer array
    // counts along with its rows: 1 + 115 for the command sets, 1 + 30 for each map.
    collect(collect, Game::_stateCommands);
    collect(collect, Game::roomMap);
    collect(collect, Game::visitedCellsTmp);
    EXPECT_EQ(seen.size(), static_cast<size_t>(count));
    // 453 arrays on each side of the checkpoint, 116 in the command sets, 31 in each room-map table.
    EXPECT_EQ(count, 2 * 453 + 116 + 31 + 31);
}

template <class T>
bool sameShape(const T& live, const T& stored) {
    if constexpr (IsArray<T>::value) {
        // Both sides must exist, be of equal length and be two separate arrays. If they were one
        // array, play would overwrite the stored state as it went. The rule holds for every row
        // too, so unequal rows are found here. Values are not compared: anything that is no array
        // passes.
        if (!live || !stored || live.get() == stored.get() || live.length() != stored.length()) return false;
        for (int index = 0; index < live.length(); ++index)
            if (!sameShape(live[index], stored[index])) return false;
    }
    return true;
}

TEST_F(GameStatics, CheckpointTwinsHaveTheShapeOfTheirLiveStatics) {
    int fields = 0;
    Game::forEachCheckpointField([&](const auto& live, const auto& stored) {
        // The pair must agree in type at compile time, so a short array cannot be stored in an int
        // one.
        static_assert(std::is_same_v<decltype(live), decltype(stored)>);
        EXPECT_TRUE(sameShape(live, stored)) << "field " << fields;
        ++fields;
    });
    // Pins the number of pairs visited, so a pair added to or dropped from forEachCheckpointField
    // has to be changed here as well. In a failure message the running number stands for the name,
    // which the callback does not get.
    EXPECT_EQ(fields, 52);
}

TEST_F(GameStatics, LaterChunksReadWhatEarlierOnesSet) {
    // The game clock takes the application clock as its parent, so the chunk that makes _clock has
    // to run first; otherwise the parent would be null.
    EXPECT_EQ(Game::gameClock->_parent.get(), Game::_clock.get());
    EXPECT_EQ(Game::gameClock->_state, Clock::_STATE_STOPPED);
    EXPECT_EQ(Game::gameClock->getTime(), 0);
    // Compared by address: the outro name is the same String object as the publisher's, not an
    // equal copy, so its chunk too depends on an earlier value.
    EXPECT_EQ(Game::OUTRO_SPLASH_FILE.get(), Game::MDZ_SPLASH_FILE.get());
    EXPECT_EQ(Game::sb->capacity, 1000);
    EXPECT_EQ(Game::sb->length(), 0);
    EXPECT_NE(Game::sb.get(), Game::sb2.get());
}

TEST_F(GameStatics, TheGuardKeepsTheEngineChunkFromRunningTwice) {
    Clock* clock = Game::_clock.get();
    // The 5 is a mark that differs from the start value of 33. SetUp has already run the
    // initialiser, so the flag is set and the second call must leave both the mark and the clock
    // object alone.
    Game::tickInterval = 5;
    Game::__clinit();
    EXPECT_EQ(Game::tickInterval, 5);
    EXPECT_EQ(Game::_clock.get(), clock);
}

TEST_F(GameStatics, TheUnguardedChunksStartAgainWhenRunTwice) {
    java::lang::StringBuffer* buffer = Game::sb.get();
    // These statics lie outside the guarded chunk. Each gets a value other than its start value,
    // so that a second run can be seen to put it back.
    Game::_applicationSuperState = 1;
    Game::controlsDisabled = false;
    Game::OUTRO_SPLASH_FILE = nullptr;
    Game::__clinit();
    EXPECT_NE(Game::sb.get(), buffer);
    EXPECT_EQ(Game::_applicationSuperState, 0);
    EXPECT_TRUE(Game::controlsDisabled);
    EXPECT_EQ(Game::OUTRO_SPLASH_FILE.get(), Game::MDZ_SPLASH_FILE.get());
    // The guarded clock survives the second run, and the game clock must still hang from it.
    EXPECT_EQ(Game::gameClock->_parent.get(), Game::_clock.get());
}

TEST_F(GameStatics, ReleaseKeepsPlainStaticsAndSharedObjects) {
    // This extra reference keeps the clock alive through the release so that its count can be read
    // afterwards. A count of 1 shows that both _clock and the game clock's parent link have let
    // go.
    Reference<Clock> appClock = Game::_clock;
    // TearDown releases once more after this, so the release has to work on handles that are
    // already empty.
    Game::__clfinalize();
    EXPECT_FALSE(Game::__initialized);
    EXPECT_EQ(Game::tickInterval, 33);
    EXPECT_EQ(Game::_timeout, 0x7FFFFFFF);
    EXPECT_FALSE(Game::_clock);
    EXPECT_FALSE(Game::gameClock);
    EXPECT_FALSE(Game::resourceBuffer);
    EXPECT_EQ(appClock->referenceCount, 1);
}

size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Needed only so that other builds compile: the one test that calls this function skips itself
    // there.
    return mallinfo2().uordblks;
#endif
}

// Every handle that the initialiser fills is let go by the release, so a
// full cycle leaves the heap as it found it, and a second cycle works alike.
TEST(GameStaticsCycle, InitialiseReleaseAndInitialiseAgainLeaveNothingBehind) {
#if !defined(__SANITIZE_ADDRESS__)
    // The C library's allocator keeps caches of its own in the same count, so
    // only the sanitizer's exact figure can show a byte left behind.
    GTEST_SKIP() << "needs the sanitizer's allocator";
#endif
    // A plain TEST without the fixture, whose SetUp would have filled the statics before this
    // first figure. All five figures are taken before the first EXPECT, so that nothing the test
    // framework allocates for its checks gets into them.
    size_t before = allocatedBytes();
    StaticData::__clinit();
    size_t initialised = allocatedBytes();
    StaticData::__clfinalize();
    size_t released = allocatedBytes();
    StaticData::__clinit();
    size_t again = allocatedBytes();
    StaticData::__clfinalize();
    size_t releasedAgain = allocatedBytes();

    // The resource buffer alone takes 1512803 bytes, so growth beyond that shows that the figure
    // really follows the initialiser. Without this check, a counter stuck at one number would pass
    // the equalities below.
    EXPECT_GT(initialised, before + 1512803);
    EXPECT_EQ(released, before);
    // The second run must allocate just as much as the first: less would mean that a chunk was
    // skipped, more that something was made twice.
    EXPECT_EQ(again, initialised);
    EXPECT_EQ(releasedAgain, before);
    EXPECT_FALSE(Game::__initialized);
    // StaticData's release reaches beyond the game class: Config must also have its flag cleared
    // and its string let go.
    EXPECT_FALSE(Config::__initialized);
    EXPECT_FALSE(Config::PROJECT_NAME);
}

} // namespace
