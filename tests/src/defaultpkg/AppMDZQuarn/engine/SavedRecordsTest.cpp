/*
 * Saves options and progress, restarts the game's statics and checks what a restore brings back.
 * The options go to the store "gd" and the progress to "gf", and tests read or rewrite the bytes
 * of those files directly. A restore takes a record as a whole or falls back to defaults, which
 * shows as isFirstPlay turning true or the played counts returning to 0. The saving side has to
 * stop at the same limits that the restoring side accepts. Store files stay on disk across
 * restartProgram, while statics are rebuilt.
 */
#include "FlowFixture.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using com::tallowmere::memory::Reference;
using Codes = defaultpkg::quarn::TestFacilityCodes;
using testing_support::readWholeFile;
using testing_support::writeWholeFile;

// A store file holds a count byte, then per record a 16-bit length.
constexpr int STORE_HEADER = 3;
// The fields before the ranks take 21 bytes, the 64 entries of three 32-bit values 768, and the
// sound settings at the end 5.
constexpr int OPTIONS_LENGTH = 794;

// Plain statics outlive the class finaliser, so a value one test leaves
// meets every later test of the process; these are put back as the test
// found them.
class KeptStatics {
public:
    // Keeps the address beside the value, so the variables listed must outlive this object, as
    // statics do.
    KeptStatics(std::initializer_list<int*> numbers, std::initializer_list<bool*> flags) {
        for (int* number : numbers) numbers_.emplace_back(number, *number);
        for (bool* flag : flags) flags_.emplace_back(flag, *flag);
    }
    ~KeptStatics() {
        for (auto [where, value] : numbers_) *where = value;
        for (auto [where, value] : flags_) *where = value;
    }
    // A copy would write the old values back a second time, at a moment when they may have changed
    // again.
    KeptStatics(const KeptStatics&) = delete;
    KeptStatics& operator=(const KeptStatics&) = delete;

private:
    std::vector<std::pair<int*, int>> numbers_;
    std::vector<std::pair<bool*, bool>> flags_;
};

class SavedRecordsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        useDataSize("1000");
        bootGame();
    }
    void TearDown() override {
        Game::Instance = nullptr;
        EngineFixture::TearDown();
    }
    void useDataSize(const std::string& line) { writeBundleFile("vuvivoroz.cfg", line); }
    void bootGame() {
        Game::hook_initialize();
        Game::Instance = new Game();
    }
    // The program ends and starts again: statics and application object anew.
    void restartProgram() {
        // The application object goes before the statics are finalised and comes back after they
        // are set up. Plain statics are not covered by that pair and need their own reset.
        Game::Instance = nullptr;
        defaultpkg::StaticData::__clfinalize();
        defaultpkg::StaticData::__clinit();
        resetPlainStatics();
        bootGame();
    }
    std::string storePath(const std::string& name) { return documents / ("vuvivoroz" + name + ".rs"); }
    std::string record(const std::string& name) {
        // Assumes one record in the file. substr throws when fewer than three bytes are there, so
        // this is for stores that have been saved successfully.
        return readWholeFile(storePath(name)).substr(STORE_HEADER);
    }
    void writeRecord(const std::string& name, const std::string& bytes) {
        // Builds a store with one record, its length high byte first: 794 bytes give 3 and 26. The
        // length matches the bytes given, so a restore judges the content and not a broken frame.
        std::string file(1, '\1');
        file += static_cast<char>(bytes.size() >> 8);
        file += static_cast<char>(bytes.size() & 0xFF);
        writeWholeFile(storePath(name), file + bytes);
    }
    static void restoreBoth() {
        Game::execute_restoreOptions();
        Game::execute_restoreGame();
    }
    // The plain fields of both records, and what the tests set to reach a save.
    KeptStatics kept{{&Game::building_lastSelectedDifficulty, &Game::building_type,
                      &Game::rankHistory_current, &Game::rankHistory_count, &Game::rankHistoryTotalMax,
                      &Game::rankHistoryTotalMaxPrev, &Game::_musicVolumeLevel, &Game::_effectVolumeLevel,
                      &Game::building_greenBuildingsPlayed, &Game::building_blueBuildingsPlayed,
                      &Game::building_orangeBuildingsPlayed, &Game::rankingCommentsShown,
                      &Game::comment_characterPrimary, &Game::levelOverType, &Game::roomNumLevels},
                     {&Game::isFirstPlay, &Game::cheatsUsed, &Game::easyMode,
                      &Game::building_orangeBarHelpDisplayed, &Game::_musicOn, &Game::_effectsOn}};

    static void expectDefaultOptions() {
        EXPECT_TRUE(Game::isFirstPlay);
        EXPECT_FALSE(Game::easyMode);
        EXPECT_EQ(Game::building_type, 0);
        EXPECT_EQ(Game::rankHistory_count, 0);
        EXPECT_EQ(Game::rankHistoryTotalMax, 0);
        for (int i = 0; i < 64; ++i) EXPECT_EQ(Game::rankHistoryGreen[i], 0);
    }
};

TEST_F(SavedRecordsTest, AFirstStartGetsTheDefaults) {
    // Both values differ from their defaults, so the checks can tell a restore that sets defaults
    // from one that does nothing.
    Game::isFirstPlay = false;
    Game::building_greenBuildingsPlayed = 4;
    restoreBoth();
    expectDefaultOptions();
    EXPECT_EQ(Game::building_greenBuildingsPlayed, 0);
    EXPECT_EQ(Game::rankingCommentsShown, 0);
}

TEST_F(SavedRecordsTest, RanksOptionsAndProgressSurviveARestart) {
    Game::isFirstPlay = false;
    Game::easyMode = true;
    Game::building_type = 2;
    Game::building_lastSelectedDifficulty = 3;
    Game::rankHistory_current = 5;
    // The count runs past the 64 entries kept, and position 5 is where the 70th falls: 69 modulo
    // 64.
    Game::rankHistory_count = 70;
    Game::rankHistoryTotalMax = 900;
    for (int i = 0; i < 64; ++i) Game::rankHistoryBlue[i] = 1000 + i;
    Game::building_orangeBuildingsPlayed = 3;
    Game::levelPlayed[0] = 1234;
    Game::levelPlayed[Game::levelCount - 1] = -1;
    Game::rankingCommentsShown = 0x55;
    Game::isOptionsSaveRequired = true;
    Game::execute_storeGame();
    Game::execute_storeOptions();
    EXPECT_FALSE(Game::saveFailed);
    EXPECT_FALSE(Game::isOptionsSaveRequired);

    std::string options = record("gd");
    ASSERT_EQ(options.size(), OPTIONS_LENGTH);
    // Entries are written from the last to the first, each with blue as its second value. Offset
    // 25 therefore holds 1000 + 63 = 1063, which is 0x0427.
    EXPECT_EQ(options.substr(21 + 4, 4), std::string("\0\0\x04\x27", 4)) << "entry 63 comes first";
    // Three played counts take 12 bytes, each level one word, and the bits of the comments shown
    // the last word.
    EXPECT_EQ(record("gf").size(), 12u + 4u * Game::levelCount + 4u);

    restartProgram();
    restoreBoth();
    EXPECT_FALSE(Game::isFirstPlay);
    EXPECT_TRUE(Game::easyMode);
    EXPECT_EQ(Game::building_type, 2);
    EXPECT_EQ(Game::building_lastSelectedDifficulty, 3);
    EXPECT_EQ(Game::rankHistory_current, 5);
    EXPECT_EQ(Game::rankHistory_count, 70);
    EXPECT_EQ(Game::rankHistoryTotalMax, 900);
    EXPECT_EQ(Game::rankHistoryBlue[0], 1000);
    EXPECT_EQ(Game::rankHistoryBlue[63], 1063);
    EXPECT_EQ(Game::building_orangeBuildingsPlayed, 3);
    EXPECT_EQ(Game::levelPlayed[0], 1234);
    EXPECT_EQ(Game::rankingCommentsShown, 0x55);
}

TEST_F(SavedRecordsTest, ASoundSwitchedOffKeepsTheLevelOfTheRun) {
    Game::_musicOn = false;
    Game::_musicVolumeLevel = 2;
    Game::execute_storeOptions();
    std::string options = record("gd");
    EXPECT_EQ(options[790], 0);
    // With the music off the record holds 0 here, not the level 2. Restoring that 0 leaves the
    // level 1 of the running game as it is.
    EXPECT_EQ(options[791], 0);
    EXPECT_EQ(options[793], 1);
    Game::_musicOn = true;
    Game::_musicVolumeLevel = 1;
    Game::execute_restoreOptions();
    EXPECT_EQ(Game::_musicVolumeLevel, 1);
}

// Damaged, shortened or foreign records count as missing: defaults, no crash.
TEST_F(SavedRecordsTest, AnUnsoundOptionsRecordCountsAsMissing) {
    Game::isFirstPlay = false;
    Game::execute_storeOptions();
    std::string good = record("gd");
    struct Damage {
        const char* what;
        int offset;
        std::string bytes;
    };
    // Each value lies just outside or well outside its range; position 0x40 is 64, one past the
    // last entry. Bytes with zeros need an explicit length, since a plain literal would end at the
    // first zero.
    const Damage damages[] = {
        {"building kind", 4, "\x07"},
        {"difficulty", 3, "\x05"},
        {"history position", 5, std::string("\0\0\0\x40", 4)},
        {"history count", 9, "\xFF\xFF\xFF\xFF"},
        {"music level", 791, "\x09"},
    };
    for (const Damage& damage : damages) {
        std::string bad = good;
        bad.replace(damage.offset, damage.bytes.size(), damage.bytes);
        writeRecord("gd", bad);
        // Has to be false before each restore, because the return to true is the sign that
        // defaults were taken.
        Game::isFirstPlay = false;
        Game::execute_restoreOptions();
        EXPECT_TRUE(Game::isFirstPlay) << damage.what;
    }
    writeRecord("gd", good.substr(0, 500));
    Game::isFirstPlay = false;
    Game::execute_restoreOptions();
    EXPECT_TRUE(Game::isFirstPlay) << "short record";
}

TEST_F(SavedRecordsTest, AShortProgressRecordLeavesTheLevelsAlone) {
    Game::levelPlayed[3] = 77;
    Game::building_blueBuildingsPlayed = 2;
    Game::execute_storeGame();
    std::string good = record("gf");
    Game::levelPlayed[3] = 88;
    writeRecord("gf", good.substr(0, good.size() - 1));
    Game::execute_restoreGame();
    // The record held 77 for this level. Keeping 88 shows that the length is checked before any
    // level is written, while the played counts do go back to 0.
    EXPECT_EQ(Game::levelPlayed[3], 88);
    EXPECT_EQ(Game::building_blueBuildingsPlayed, 0);
    std::string negative = good;
    // Offset 4 is the count of blue buildings, the second of the three; the other bytes stay
    // valid.
    negative.replace(4, 4, "\xFF\xFF\xFF\xFF");
    writeRecord("gf", negative);
    Game::building_blueBuildingsPlayed = 2;
    Game::execute_restoreGame();
    EXPECT_EQ(Game::building_blueBuildingsPlayed, 0);
}

// Records no save of the game could hold, each made from a real one by
// one change: every one counts as missing, so nothing of it reaches play.
TEST_F(SavedRecordsTest, ARecordNoSaveCouldHoldCountsAsMissing) {
    Game::isFirstPlay = false;
    for (int i = 0; i < 64; ++i) Game::rankHistoryGreen[i] = 100;
    Game::rankHistoryTotalMax = Game::rankHistoryTotalMaxPrev = 100;
    Game::building_greenBuildingsPlayed = 3;
    Game::levelPlayed[0] = -1;
    Game::execute_storeOptions();
    Game::execute_storeGame();
    const std::string options = record("gd");
    const std::string progress = record("gf");
    const int commentsAt = 12 + 4 * Game::levelCount;
    const std::string minusOne("\xFF\xFF\xFF\xFF", 4);
    const std::string largest("\x7F\xFF\xFF\xFF", 4);
    auto word = [](int value) {
        std::string bytes;
        // Highest byte first, as the records store their numbers: 258 becomes 0, 0, 1, 2.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
        return bytes;
    };
    // One such value is within the limit, but three of them always add up to more than it, so the
    // entry fails on its total alone.
    const std::string pastAThird = word(Game::RANK_TOTAL_LIMIT / 3 + 1);
    struct Craft {
        const char* what;
        const char* store;
        int offset;
        std::string bytes;
        // True pushes the later bytes back and changes the record's length; false overwrites in
        // place and keeps it.
        bool inserted = false;
    };
    // The extra level word is -1, a value the game itself saves for a level, so that record is
    // wrong by its length alone, whereas -2 is wrong as a value.
    const Craft crafts[] = {
        {"history position -1", "gd", 5, minusOne},
        {"negative best total", "gd", 13, minusOne},
        {"huge previous best total", "gd", 17, largest},
        {"negative rank value", "gd", 25, std::string("\xFF\xFF\xFF\xFB", 4)},
        {"huge rank value", "gd", 29, largest},
        {"entry past the highest total", "gd", 21, pastAThird + pastAThird + pastAThird},
        {"options record too long", "gd", OPTIONS_LENGTH, "\x01", true},
        {"laid out for one more level", "gf", 12, minusOne, true},
        {"level word below unused", "gf", 12, std::string("\xFF\xFF\xFF\xFE", 4)},
        {"buildings played past the limit", "gf", 0, largest},
        {"comment bit that no comment has", "gf", commentsAt, std::string("\x80\0\0\0", 4)},
    };
    for (const Craft& craft : crafts) {
        bool isOptions = std::string(craft.store) == "gd";
        std::string bytes = isOptions ? options : progress;
        if (craft.inserted) {
            bytes.insert(craft.offset, craft.bytes);
        } else {
            bytes.replace(craft.offset, craft.bytes.size(), craft.bytes);
        }
        // Each round starts again from the intact bytes, so exactly one change is under test at a
        // time.
        writeRecord(craft.store, bytes);
        Game::isFirstPlay = false;
        Game::building_greenBuildingsPlayed = 3;
        Game::rankingCommentsShown = 0;
        if (isOptions) {
            Game::execute_restoreOptions();
            EXPECT_TRUE(Game::isFirstPlay) << craft.what;
            // The defaults put the position at 63, which sets a full reset apart from one that
            // only touched isFirstPlay.
            EXPECT_EQ(Game::rankHistory_current, 63) << craft.what;
        } else {
            Game::execute_restoreGame();
            EXPECT_EQ(Game::building_greenBuildingsPlayed, 0) << craft.what;
            EXPECT_EQ(Game::rankingCommentsShown, 0) << craft.what;
        }
    }
}

// A count at its limit stays there: the game never writes a record that
// its next start would throw away.
TEST_F(SavedRecordsTest, CountsThatOnlyGrowStopAtTheirLimit) {
    Game::isFirstPlay = false;
    Game::rankHistory_count = INT_MAX;
    Game::rankHistory_add(1, 2, 3, false, true);
    // One more would overflow a signed int, and a negative count is among the values a restore
    // rejects.
    EXPECT_EQ(Game::rankHistory_count, INT_MAX);
    Game::building_blueBuildingsPlayed = Game::BUILDINGS_PLAYED_LIMIT;
    Game::comment_characterPrimary = 1;
    // Leaving a finished building would add one to its played count; at the limit the count has to
    // stay where it is.
    Game::glorpExited(0);
    EXPECT_EQ(Game::building_blueBuildingsPlayed, Game::BUILDINGS_PLAYED_LIMIT);
    Game::execute_storeOptions();
    Game::execute_storeGame();

    restartProgram();
    restoreBoth();
    EXPECT_FALSE(Game::isFirstPlay);
    EXPECT_EQ(Game::rankHistory_count, INT_MAX);
    EXPECT_EQ(Game::building_blueBuildingsPlayed, Game::BUILDINGS_PLAYED_LIMIT);
}

// The rank codes add 500 to the newest total at a time, past what the
// four-digit counter shows. Such a save stays whole across a start, the rank
// code, the rank change of a building given up and the saves that follow,
// and at the highest total a save holds the rank code stops there.
TEST_F(SavedRecordsTest, ASaveWithTotalsPastTheCountersDigitsIsKept) {
    constexpr int LOSS_AFTER_A_QUIT = -4;
    struct Case {
        int each;
        int eachAfterTheCode;
    };
    // 3510 in each colour is 10,530. The code raises this to 11,030, of which each colour gets the
    // whole third, 3676. In the second case there is no room for 500 more, so the values stay.
    const Case cases[] = {
        {3510, 11030 / 3},                                        // 10,530 made 11,030
        {Game::RANK_TOTAL_LIMIT / 3, Game::RANK_TOTAL_LIMIT / 3}, // the highest stays
    };
    for (const Case& c : cases) {
        useDataSize("MIDlet-Data-Size: 1000\nEnable-Cheats: TRUE\n");
        // Writing the file changes nothing by itself; the restart makes the game read it, and with
        // it the line that enables the codes.
        restartProgram();
        Game::isFirstPlay = false;
        Game::rankHistory_count = 10;
        for (int i = 0; i < 64; ++i)
            Game::rankHistoryGreen[i] = Game::rankHistoryBlue[i] = Game::rankHistoryOrange[i] = c.each;
        // The best totals are kept in step with the entries, so the saved record is one the game
        // could have written.
        Game::rankHistoryTotalMax = Game::rankHistoryTotalMaxPrev = 3 * c.each;
        Game::rankHistory_current = 9;
        Game::execute_storeOptions();
        Game::execute_storeGame();

        restartProgram();
        restoreBoth();
        EXPECT_FALSE(Game::isFirstPlay) << c.each;
        EXPECT_EQ(Game::rankHistory_count, 10) << c.each;
        Codes::initCheats();
        for (char key : std::string("*4809#")) Codes::collectCheatKey(key);
        // The newest entry was at 9, so the code adds its result at 10 and brings the count to 11.
        EXPECT_EQ(Game::rankHistoryGreen[10], c.eachAfterTheCode) << c.each;
        // The longest par time a level holds, over six mazes, gives the rank
        // its largest share of the threat time.
        Game::roomNumLevels = 6;
        Game::mazeTime[0] = Game::parTimeOfWord(INT_MAX);
        EXPECT_LT(Game::threatTime(), Game::SHORT_THREAT_MS) << c.each;
        // Giving up adds another entry at 11, with 4 less in each colour, and saves it; the count
        // becomes 12.
        Game::execute_saveGameAndRankingAndOptionsAfterQuit();
        Game::execute_storeOptions();
        EXPECT_FALSE(Game::saveFailed) << c.each;

        restartProgram();
        restoreBoth();
        EXPECT_FALSE(Game::isFirstPlay) << c.each;
        EXPECT_EQ(Game::rankHistory_count, 12) << c.each;
        EXPECT_EQ(Game::rankHistory_current, 11) << c.each;
        EXPECT_EQ(Game::rankHistoryBlue[11], c.eachAfterTheCode + LOSS_AFTER_A_QUIT) << c.each;
        // The best total is that after the code, 3 * 3676 = 11,028 in the first case; the loss
        // that follows does not lower it.
        EXPECT_EQ(Game::rankHistoryTotalMax, 3 * c.eachAfterTheCode) << c.each;
    }
}

TEST_F(SavedRecordsTest, ASaveThatCannotBeWrittenIsReported) {
    useDataSize("MIDlet-Data-Size: 999999999999999");
    restartProgram();
    Game::execute_storeOptions();
    EXPECT_TRUE(Game::saveFailed);
    // Up to one byte is accepted, since the store may exist with its count byte and no record.
    EXPECT_TRUE(readWholeFile(storePath("gd")).size() <= 1u) << "nothing written";

    Game::saveFailed = false;
    useDataSize("Other-Key: 1");
    restartProgram();
    Game::execute_storeOptions();
    EXPECT_FALSE(Game::saveFailed) << "an absent size asks for nothing";

    // A documents folder that cannot be made, since a file stands in its way.
    writeWholeFile(documents / "a file", "");
    // A directory cannot be created below a plain file, so this failure comes from the file system
    // and not from the size check.
    host::useDocumentsDirectory(documents / "a file/saves");
    Game::execute_storeGame();
    EXPECT_TRUE(Game::saveFailed);
}

TEST_F(SavedRecordsTest, ASuccessfulLevelMidBuildingSavesNothing) {
    Game::building_type = 0;
    Game::building_levelCount[0] = 3;
    Game::currentLevel_levelNumberInSet = 1;
    // Level 1 of 3 with type 0 is a success with levels still to come, so neither a rank nor a
    // file is due. Type 1 ends the building, which adds one rank and writes the options.
    Game::levelOverType = 0;
    Game::execute_saveGameAndRankingAndOptions();
    EXPECT_FALSE(host::isFile(storePath("gd")));
    Game::levelOverType = 1;
    int count = Game::rankHistory_count;
    Game::execute_saveGameAndRankingAndOptions();
    EXPECT_EQ(Game::rankHistory_count, count + 1);
    EXPECT_EQ(record("gd").size(), OPTIONS_LENGTH);
}

} // namespace
