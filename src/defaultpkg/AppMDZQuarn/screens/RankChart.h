#pragma once

#include "defaultpkg/AppMDZQuarn/screens/GameScreensFades.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The rank history as a chart of stacked areas, newest result at the right,
// with its scale, the lines of the ranks that unlock more, and the gauge
// that counts the total up; the screens after a building and the menu's
// rankings that show it.
struct RankChart : GameScreensFades {
    static constexpr int CHART_BACKGROUND = 0x323130;
    static constexpr int GRID = 0x4D4D4D;
    static constexpr int FIRST_LEVELS_UNLOCK = 0x4444BB;
    static constexpr int SECOND_LEVELS_UNLOCK = 0xBB55BB;
    static constexpr int DIFFICULTY_UNLOCK = 0xBB5544;
    static constexpr int BLINK = 0xFFFFFF;
    static constexpr int UNLOCK_MARKER = OutfitNames::RANK_UNLOCK_MARKER;
    static constexpr int GAUGE_DIGIT = OutfitNames::RANK_DIGITS;
    static constexpr int GAUGE_BODY = OutfitNames::RANK_GAUGE;
    static constexpr int COUNTING_SOUND = CSounds::RANK_TICK_1; // or RANK_TICK_2, by chance
    static constexpr int LABEL_FONT = 3;
    static constexpr int COLUMN_WIDTH = 27;
    static constexpr int INTRO_MS = 3600; // the newest column slides in, the gauge counts, lines blink
    static constexpr int INTRO_SLIDE_FROM_MS = 600;
    static constexpr int FRAME_STYLE = 2;
    static constexpr int FRAME_HEIGHT = 716;
    static constexpr int FRAME_NARROWEST = 745;
    static constexpr int SNAP_STEPS = 15;
    static constexpr int OVERSHOOT_TICKS = 6;
    static constexpr int BUTTONS_AFTER_MS = 3600;
    static constexpr int MOVE_ON_AFTER_MS = 5000;
    static constexpr int GAUGE_X = 417;
    static constexpr int GAUGE_Y = 612;
    static constexpr int GAUGE_RISE = 156;
    static constexpr int FIRST_DIGIT_X = 435;
    static constexpr int DIGIT_SPACING = 38;
    static constexpr int STATISTICS_FRAME_MS = 300;
    static constexpr int WITH_CHART = 1; // any other value draws the statistics frame alone
    // Only the display after a building blinks its lines.
    static constexpr int BLINKING_STATE = CStates::RANKS_AFTER_BUILDING;

    // The chart's value per third of its height, by the highest total so far.
    static int scaleStep();

    static void paintScreen_Statistics();
    static void paintRankChart(int a, bool locked, bool settled, bool slideGauge, bool noGauge);
    static void paintRanks(Graphics g, int time, bool locked, bool settled);
    static void paintChart(Graphics g, int x, int y, int w, int h, int time, bool locked, bool settled);
    struct Tops {
        int green, blue, orange;
    };
    static void paintRank(Graphics g, int x0, int x1, int y, int h, Tops newer, Tops older);
    static void fillArea(Graphics g, int colour, int x0, int y1, int x1, int y2, int y3, int y4);
    static void rankHistory_tickXOffset(Graphics g, int min, int max, int columnWidth, int time, bool locked,
                                        bool settled);
    static void paintUnlockLevel(int rank, int top, Graphics g, int x0, int x1, int yTop, int yBottom,
                                 int colour, bool blinkAllowed);
    static void paintGauge(Graphics g, bool showFinal, bool slide, int duration);
    static void fadeStatisticsFrame(int duration, int kind, int withChart, bool settled);

    static void paintState_FadeOutToDisplayRankings2();
    static void paintState_FadeInToDisplayRankings();
    static void paintState_DisplayRankings();
    static void paintState_FadeOutToRankingsBack() {
        fadeStatisticsFrame(-STATISTICS_FRAME_MS, Frames::SLIDE, WITH_CHART, false);
    }
    static void paintState_FadeOutToChooseBuilding2();
    static void paintState_FadeInToMenuRankings();
    static void paintState_MenuRankings();

private:
    static int64_t statisticsFrame();
    static void followFinger(int unit, int stopThreshold, int halfWidth);
    static void keepInRange(int min, int max, int halfWidth);
};

} // namespace defaultpkg::quarn
