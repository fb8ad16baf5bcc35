/*
 * Checks the game's scoring arithmetic against worked figures: threat times, ratings, rank
 * changes, result remarks and ranking comments. The game keeps its state in statics, so a test
 * first writes the room, ranks, times and ratings it needs and then calls the calculation. A
 * result is either returned or left in statics such as rankHistory_greenChange, which the test
 * reads back. Inputs that are not written again carry over to the next call in the same test.
 */
#include "GameFixture.h"

#include "defaultpkg/FontData.h"
#include "java/lang/String.h"

namespace {

using com::tallowmere::memory::Reference;

class FiguresTest : public GameFixture {
protected:
    static void setRanks(int green, int blue, int orange) {
        Game::rankHistoryGreen[Game::rankHistory_current] = green;
        Game::rankHistoryBlue[Game::rankHistory_current] = blue;
        Game::rankHistoryOrange[Game::rankHistory_current] = orange;
    }
    // Fills only the first entries, up to the given number of mazes; later ones keep their values.
    // A par of -1 makes the mazes untimed.
    static void setRoom(int mazes, int par, int difficulty, int tokens) {
        Game::roomNumLevels = mazes;
        for (int i = 0; i < mazes; ++i) {
            Game::mazeTime[i] = par;
            Game::mazeDifficulty[i] = difficulty;
            Game::tokenCount[i] = tokens;
        }
    }
};

TEST_F(FiguresTest, ThreatTimesOfAFirstMazeWithAParOfTwentySeconds) {
    // The figures fit a threat time of 70 % of the base: 23000 gives 16100, of which 75 % is 12075
    // and 80 % is 12880, while 16100 / 33 truncates to 487. The same shares fit 6900 at a rank
    // total of 3000, 2500 at 5000, and 46000, twice the base, in easy mode.
    struct Case {
        bool easy;
        int rankTotal, alarm, late, firstChaserTick;
    } cases[] = {
        {false, 0, 12075, 12880, 487},
        {false, 3000, 5175, 5520, 209},
        {false, 5000, 1875, 2000, 75},
        {true, 0, 34500, 36800, 1393},
    };
    setRoom(3, 20000, 500, 2);
    for (const Case& c : cases) {
        Game::easyMode = c.easy;
        setRanks(c.rankTotal, 0, 0);
        EXPECT_EQ(Game::threatBase(), 23000);
        EXPECT_EQ(Game::alarmTime(), c.alarm) << c.rankTotal;
        EXPECT_EQ(Game::lateFreedTime(), c.late) << c.rankTotal;
        EXPECT_EQ(Game::firstChaserTick(), c.firstChaserTick) << c.rankTotal;
    }
    Game::easyMode = false;
    setRanks(0, 0, 0);
    EXPECT_EQ(Game::threatTime(), 16100);

    // The chasers' own limit: a single maze of 20 s gives 14 s; a short par is raised to 2.5 s.
    setRoom(1, 20000, 500, 2);
    EXPECT_EQ(Game::chaserArrivalTime(), 14000);
    setRoom(1, 3000, 500, 2);
    EXPECT_EQ(Game::chaserArrivalTime(), 2500);
}

TEST_F(FiguresTest, SpeedAndCollectionRatings) {
    setRoom(2, 30000, 500, 5);
    Game::levelStartTime = 1000;
    // Two pars of 30000 make 60000, and the reference time is 80 % of that, 48000. The cases thus
    // lie at 100, 120, 140, 150 and 151 percent of it, the last being 72600 * 100 / 48000
    // truncated, just too slow for a rating of 1.
    struct Case {
        int elapsedPerMille, rating;
    } speeds[] = {{800, 4}, {960, 3}, {1120, 2}, {1200, 1}, {1210, 0}};
    for (const Case& c : speeds) {
        // The start of 1000 must be subtracted again: at 1200 the finish is 73000, which taken
        // whole would be 152 % and lose the rating of 1.
        Game::levelFinishTime = 1000 + 60000 * c.elapsedPerMille / 1000;
        EXPECT_EQ(Game::speedRatingFor(Game::timePercent()), c.rating) << c.elapsedPerMille;
    }
    // Products of a long game's elapsed time are formed in 64 bits.
    Game::levelStartTime = 0;
    Game::levelFinishTime = 40000000;
    // 40000000 * 100 is 4000000000, beyond a signed 32-bit int, so the LL suffix keeps the
    // expected value itself from overflowing.
    EXPECT_EQ(Game::timePercent(), 40000000LL * 100 / 48000);
    setRoom(2, -1, 500, 5);
    EXPECT_EQ(Game::speedRatingFor(Game::timePercent()), -1);

    EXPECT_EQ(Game::collectRatingFor(8, 10), 2);
    EXPECT_EQ(Game::collectRatingFor(6, 10), 1);
    // Two of three is a smaller share than eight of ten yet rates higher, so the share alone does
    // not decide; here just one is missing.
    EXPECT_EQ(Game::collectRatingFor(2, 3), 3);
    EXPECT_EQ(Game::collectRatingFor(10, 10), 4);
    EXPECT_EQ(Game::collectRatingFor(1, 4), 0);
}

// Gives the message burst a known height of 20 to space its lines by, without loading a font.
// Drawing does nothing, as the test reads only positions and times.
class FixedHeightFont : public defaultpkg::FontData {
public:
    FixedHeightFont() : FontData(1) {}
    int getHeight() override { return 20; }
    bool _isAvailableForFontTester() override { return false; }
    int getMarginTop() override { return 0; }
    int getBaselineOffset() override { return 0; }
    void _processChar(Reference<defaultpkg::CirrowGraphics>, char16_t,
                      Reference<defaultpkg::CharacterIterator>, bool, bool, int) override {}
    int getLayerCount() override { return 1; }
    int charWidth(char16_t) override { return 0; }
    Reference<java::lang::String> _getFontCheckerTestString() override { return nullptr; }
};

TEST_F(FiguresTest, ABurstOfThreeLinesIsCentredAndStaggered) {
    Game::_fonts[1] = new FixedHeightFont();
    Game::gameTickAbsolute = 10;
    for (int id : {250, 251, 252})
        Game::fxCoolMessageBurst_addMsg(id, new java::lang::String(u"line"), -1, -1);
    Game::fxCoolMessageBurst_launch();
    int seen = 0;
    for (int slot = 0; slot < 16; ++slot) {
        if (Game::fxType[slot] != 1) continue;
        // The id kept in fxPar1 tells which line a slot holds, so the test does not depend on the
        // order in which slots are handed out.
        int k = Game::fxPar1[slot] - 250;
        // The lines lie 40 apart around 384, at 344, 384 and 424. They start at 330, 1130 and
        // 1930, where 330 is 10 ticks of 33 ms.
        EXPECT_EQ(Game::fxPar4[slot], 384 - 40 + k * 40);
        EXPECT_EQ(Game::fxStartTime[slot], 330 + k * 800);
        EXPECT_EQ(Game::fxPar2[slot], 19);
        ++seen;
    }
    // Without this count the test would pass even if the launch had filled no slot.
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(Game::fxCoolMessagesRunning, 3);
}

TEST_F(FiguresTest, RankChangesOfABlueBuilding) {
    setRoom(3, 20000, 500, 4);
    Game::mazeAvgDifficulty = 503;
    // Three mazes of four tokens make 12, and 48000 is 80 % of the summed par of 60000: a full
    // collection in exactly the reference time.
    Game::tokensCollected = 12;
    Game::levelStartTime = 0;
    Game::levelFinishTime = 48000;
    Game::levelOverType = 0;
    Game::comment_characterPrimary = 1;
    Game::building_ratingSpeed = 4;
    Game::building_ratingCollect = 4;
    Game::building_ratingOrange = 2;
    Game::building_blueBuildingsPlayed = 5;
    setRanks(100, 100, 100);
    Game::calculateNewRanking(false, false);
    EXPECT_EQ(Game::rankHistory_greenChange, 81);
    EXPECT_EQ(Game::rankHistory_blueChange, 61);
    EXPECT_EQ(Game::rankHistory_orangeChange, 28);

    // A failure loses 4 of each; the very first building gains 5 green instead.
    Game::levelOverType = 1;
    Game::calculateNewRanking(false, false);
    EXPECT_EQ(Game::rankHistory_greenChange, -4);
    EXPECT_EQ(Game::rankHistory_orangeChange, -4);
    Game::building_blueBuildingsPlayed = 1;
    Game::calculateNewRanking(true, false);
    EXPECT_EQ(Game::rankHistory_greenChange, 5);
    EXPECT_EQ(Game::rankHistory_blueChange, 0);
    EXPECT_EQ(Game::rankHistory_orangeChange, 0);

    // Above a rank total of 3200 a good building lowers the values.
    Game::building_blueBuildingsPlayed = 5;
    Game::levelOverType = 0;
    // Only the ranks differ from the first call, which gained 81 green: 3 * 1200 = 3600 is past
    // the limit.
    setRanks(1200, 1200, 1200);
    Game::calculateNewRanking(false, false);
    EXPECT_LT(Game::rankHistory_greenChange, 0);
}

// One room of two mazes with one civilian of six left behind, played for
// each commenting character: blue fixed or by speed, orange by difficulty
// as the building's kind allows.
TEST_F(FiguresTest, EachKindOfBuildingRanksTimeAndDifficultyItsOwnWay) {
    setRoom(2, 20000, 700, 3);
    Game::mazeAvgDifficulty = 503;
    Game::tokensCollected = 5;
    Game::levelStartTime = 0;
    Game::levelFinishTime = 16000; // half the reference time of 32 s
    Game::levelOverType = 0;
    Game::building_ratingSpeed = 3;
    Game::building_ratingCollect = 2;
    Game::building_ratingOrange = 3;
    Game::building_orangeBuildingsPlayed = 5;
    // Green is 16 whoever comments. The shares of the orange gain are truncated: 14 / 2 = 7 and 14
    // / 3 = 4.
    struct Case {
        int character, green, blue, orange;
    } cases[] = {
        {0, 16, -24, 4}, // blue fixed at -30, a third of the orange gain
        {1, 16, 39, 7},  // blue by speed, half the orange gain
        {2, 16, 39, 14}, // blue by speed, the whole orange gain
        {3, 16, 0, 0},   // the neutral character ranks neither
    };
    for (const Case& c : cases) {
        Game::comment_characterPrimary = c.character;
        setRanks(100, 100, 100);
        Game::calculateNewRanking(false, false);
        EXPECT_EQ(Game::rankHistory_greenChange, c.green) << c.character;
        EXPECT_EQ(Game::rankHistory_blueChange, c.blue) << c.character;
        EXPECT_EQ(Game::rankHistory_orangeChange, c.orange) << c.character;
    }
}

TEST_F(FiguresTest, TheFirstGreenBuildingEverFinished) {
    setRoom(2, -1, 2, 3);
    Game::mazeAvgDifficulty = 503;
    Game::tokensCollected = 6;
    Game::levelOverType = 0;
    Game::comment_characterPrimary = 0;
    Game::building_ratingSpeed = -1;
    Game::building_ratingCollect = 4;
    Game::building_ratingOrange = 0;
    Game::building_greenBuildingsPlayed = 1;
    // An untimed room and a speed rating of -1 leave no time to rank, so only green may move from
    // zero, with six of six collected.
    setRanks(0, 0, 0);
    Game::calculateNewRanking(false, false);
    EXPECT_EQ(Game::rankHistory_greenChange, 62);
    EXPECT_EQ(Game::rankHistory_blueChange, 0);
    EXPECT_EQ(Game::rankHistory_orangeChange, 0);
}

TEST_F(FiguresTest, ResultRemarksOfEachCharacter) {
    // The ids run in blocks of five per character, best rating first: 141 + 5 * character + (4 -
    // rating), so character 2 rated 0 gets 141 + 10 + 4 = 155. A rating of 5 shares the id of 4.
    struct Case {
        int character, rating, id;
    } cases[] = {{0, 4, 141}, {0, 0, 145}, {1, 4, 146}, {1, 0, 150}, {2, 0, 155}, {2, 4, 151}, {2, 5, 151}};
    Game::levelOverType = 0;
    for (const Case& c : cases) {
        Game::comment_character = c.character;
        Game::building_ratingCollect = Game::building_ratingSpeed = Game::building_ratingOrange = c.rating;
        Game::setBuildingComment();
        EXPECT_EQ(Game::comment_stringId, c.id) << c.character << " rated " << c.rating;
        EXPECT_EQ(Game::comment_character, c.character);
    }
    // The orange character's best rating keeps to its own lines after other buildings too.
    Game::comment_characterPrimary = 0;
    Game::building_ratingOrange = 5;
    Game::switchToSecondaryComment(true);
    EXPECT_EQ(Game::comment_character, 2);
    EXPECT_EQ(Game::comment_stringId, 166);
}

TEST_F(FiguresTest, RankingCommentsPreferTheLowestQualifyingId) {
    Game::rankingCommentsShown = 0;
    Game::rankingCommentCandidate = -1;
    // After the type come the three ranks, their sum and the highest sum, then the same five
    // values from before; here the sum goes from 150 to 220.
    Game::checkRankingComments(1, 100, 80, 40, 220, 220, 50, 50, 50, 150, 150);
    EXPECT_EQ(Game::rankingCommentCandidate, 178);
    Game::switchToRankingComment();
    EXPECT_EQ(Game::comment_character, 1);

    // 186 comes again only after the sum fell below 50 and rose past it anew.
    Game::rankingCommentsShown = 1 << (186 - 178);
    for (int bit : {183, 184, 185}) Game::rankingCommentsShown |= 1 << (bit - 178);
    Game::rankingCommentCandidate = -1;
    // The sum goes from 40 to 60 and crosses 50, so 186 qualifies although its own bit is set. The
    // next call goes from 60 to 70 and crosses nothing.
    Game::checkRankingComments(0, 20, 20, 20, 60, 60, 14, 13, 13, 40, 60);
    EXPECT_EQ(Game::rankingCommentCandidate, 186);
    Game::rankingCommentCandidate = -1;
    Game::checkRankingComments(0, 24, 23, 23, 70, 70, 20, 20, 20, 60, 70);
    EXPECT_EQ(Game::rankingCommentCandidate, -1);
    // With no candidate the switch clears speaker and text, so the remark chosen earlier does not
    // linger.
    Game::switchToRankingComment();
    EXPECT_EQ(Game::comment_character, -1);
    EXPECT_FALSE(Game::comment_string);
}

TEST_F(FiguresTest, EachRankingCommentRuleAndItsSpeaker) {
    // Ids 178 to 208 map to bits 0 to 30, which still fit a signed 32-bit int.
    auto bit = [](int id) { return 1 << (id - 178); };
    // The once-in-a-life comments and the first threshold of each value already chosen.
    int seen = bit(186) | bit(191) | bit(194) | bit(197);
    for (int id = 178; id <= 185; ++id) seen |= bit(id);
    enum { G = 0, B = 1, O = 2, N = 3 };
    // Cases with ~bit(id) clear that one mark, so that the comment is open again. From 192 on, the
    // sum is the same before and after (590, 300 or 320) and the highest does not rise, which
    // keeps lower ids that depend on the sum from winning.
    struct Case {
        int id, speaker, shown, type;
        int g, b, o, pg, pb, po, highest, previousHighest;
    } cases[] = {
        {178, B, seen & ~bit(178), 1, 100, 80, 40, 50, 50, 50, 220, 150},
        {179, O, seen & ~bit(179), 2, 300, 300, 160, 300, 300, 100, 760, 700},
        {181, N, seen & ~bit(181), 0, 400, 300, 250, 300, 300, 200, 950, 800},
        {183, N, seen & ~bit(183), 0, 10, 0, 0, 10, 0, 0, 2000, 2000},
        {184, N, seen & ~bit(184), 1, 0, 10, 0, 0, 10, 0, 2000, 2000},
        {185, N, seen & ~bit(185), 2, 0, 0, 10, 0, 0, 10, 2000, 2000},
        {187, N, seen, 0, 160, 160, 0, 140, 140, 0, 2000, 2000},
        {189, N, seen, 0, 10, 10, 10, 20, 20, 20, 2000, 2000},
        {192, G, seen, 0, 310, 280, 0, 290, 300, 0, 2000, 2000},
        {195, B, seen, 0, 280, 310, 0, 300, 290, 0, 2000, 2000},
        {198, O, seen, 0, 280, 0, 310, 300, 0, 290, 2000, 2000},
        {200, G, seen, 0, 160, 140, 0, 100, 200, 0, 2000, 2000},
        {201, B, seen, 0, 140, 160, 0, 200, 100, 0, 2000, 2000},
        {202, O, seen, 0, 140, 0, 160, 200, 0, 100, 2000, 2000},
        {203, G, seen, 0, 40, 130, 130, 100, 100, 100, 2000, 2000},
        {204, B, seen, 0, 130, 40, 130, 100, 100, 100, 2000, 2000},
        {205, O, seen, 0, 130, 130, 40, 100, 100, 100, 2000, 2000},
        {206, G, seen, 0, 90, 115, 115, 120, 100, 100, 2000, 2000},
        {207, B, seen, 0, 115, 90, 115, 100, 120, 100, 2000, 2000},
        {208, O, seen, 0, 115, 115, 90, 100, 100, 120, 2000, 2000},
    };
    for (const Case& c : cases) {
        Game::rankingCommentsShown = c.shown;
        Game::rankingCommentCandidate = -1;
        Game::checkRankingComments(c.type, c.g, c.b, c.o, c.g + c.b + c.o, c.highest, c.pg, c.pb, c.po,
                                   c.pg + c.pb + c.po, c.previousHighest);
        EXPECT_EQ(Game::rankingCommentCandidate, c.id);
        Game::switchToRankingComment();
        EXPECT_EQ(Game::comment_stringId, c.id);
        EXPECT_EQ(Game::comment_character, c.speaker) << c.id;
    }
}

} // namespace
