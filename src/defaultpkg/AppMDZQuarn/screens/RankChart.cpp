/*
 * Draws the rank history chart with its gauge, and the timed screens that show them. A screen
 * paints the statistics frame first and then calls paintRankChart, which layers areas, grid,
 * unlock lines, labels, border and gauge in that order. Scrolling happens while painting:
 * paintChart updates rankHistory_xOffset from the time or the pointer before it places the
 * columns. The offset, its speed and the limit fields are shared statics, so they carry over from
 * tick to tick and from screen to screen.
 */
#include "defaultpkg/AppMDZQuarn/screens/RankChart.h"

#include "defaultpkg/AppMDZQuarn/screens/Layout.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/Outfit.h"

namespace defaultpkg::quarn {

namespace {

// Offsets and scroll speeds hold pixels times 4096, so slow movement keeps its fractions; the >>
// 12 in paintChart turns them back.
constexpr int FIXED = 4096;
// Equals BORDER_INSET + BORDER, so the border meets the areas' edge without covering them. Change
// the three together.
constexpr int CHART_INSET = 80;
constexpr int BORDER_INSET = 75;
constexpr int BORDER = 5;
constexpr int FRAME_WIDTH_PERCENT = 80;
constexpr int ANCHOR_BOTTOM_LEFT_LABEL = 32 | 4;
constexpr int MARKER_DX = -30;
constexpr int BLINK_BIT = 4;
constexpr int INTRO_SLIDE_MS = 3000;

struct Scale {
    int upTo, step;
};
// Searched in order, so upTo must rise and the last entry must catch the rest. The chart's top is
// three steps: a highest total of 100 picks step 60 and a top of 180, while 151 picks step 300 and
// a top of 900.
constexpr Scale SCALES[] = {{30, 20}, {150, 60}, {300, 300}, {600, 400}, {1200, 500}, {INT32_MAX, 1000}};

} // namespace

int RankChart::scaleStep() {
    for (const Scale& s : SCALES)
        if (rankHistoryTotalMax <= s.upTo) return s.step;
    return SCALES[sizeof SCALES / sizeof SCALES[0] - 1].step;
}

int64_t RankChart::statisticsFrame() {
    int e = g()->getElementWidth();
    // An element 1000 wide gives 745 + 255 * 80 / 100 = 949, which leaves 25 on the left.
    int w = FRAME_NARROWEST + (e - FRAME_NARROWEST) * FRAME_WIDTH_PERCENT / 100;
    return defineElement((e - w) / 2, 0, w, FRAME_HEIGHT);
}

void RankChart::paintScreen_Statistics() {
    paintBackground(MENU, NO_SHADE);
    Frames::paintTextBoxBackground(FRAME_STYLE, false, true, statisticsFrame(), 0, 0, Frames::NO_ANIMATION, 0,
                                   -1);
}

// The parameter a does two jobs: a value other than 0 holds the chart's intro clock at 0, and
// paintGauge takes it as the length of the gauge's slide. settled skips the intro, and locked
// ignores the pointer.
void RankChart::paintRankChart(int a, bool locked, bool settled, bool slideGauge, bool noGauge) {
    Graphics g = ScreenBasics::g();
    // Shared scratch values: the screens here paint the statistics frame just before, and the
    // chart is laid out in the rectangle these then hold.
    int X = ex_temp, Y = ey_temp, W = ew_temp, H = eh_temp;
    int time = a == 0 ? FlowRules::timeInState() : 0;
    {
        // Within this scope coordinates start at the chart's own corner. The braces end it before
        // the grid, which is placed in the outer coordinates.
        ElementScope chart(*g, X + CHART_INSET, Y + CHART_INSET, W - 2 * CHART_INSET, H - 2 * CHART_INSET);
        paintRanks(g, time, locked, settled);
    }
    int x0 = X + BORDER_INSET;
    int x1 = X + W - BORDER_INSET - 2;
    int yA = Y + CHART_INSET + 8;
    int yM = Y + BORDER_INSET + ((H - 2 * BORDER_INSET) >> 1);
    int yZ = Y + H - CHART_INSET - 9;
    g->setColor(GRID);
    if (x0 <= x1)
        for (int y : {yA, yM, yZ}) g->drawHorizontalLine(x0, y, x1);
    int top = 3 * scaleStep();
    int lw = StringDrawing::stringWidth(LABEL_FONT, String::valueOf(u'X')) * 80 / 100;
    int yTop = Y + CHART_INSET;
    int yBottom = Y + H - CHART_INSET;
    struct Line {
        int rank, colour;
    };
    const Line lines[] = {{RANK_TO_UNLOCK_LEVELS[1], FIRST_LEVELS_UNLOCK},
                          {RANK_TO_UNLOCK_LEVELS[2], SECOND_LEVELS_UNLOCK},
                          {RANK_TO_UNLOCK_DIFFICULTY[2], DIFFICULTY_UNLOCK},
                          {RANK_TO_UNLOCK_DIFFICULTY[3], DIFFICULTY_UNLOCK},
                          {RANK_TO_UNLOCK_DIFFICULTY[4], DIFFICULTY_UNLOCK}};
    for (const Line& line : lines)
        paintUnlockLevel(line.rank, top, g, x0, x1, yTop, yBottom, line.colour, !settled);
    StringDrawing::_drawString(g, LABEL_FONT, String::valueOf(top), x0 + lw, yA, ANCHOR_TOP_LEFT);
    StringDrawing::_drawString(g, LABEL_FONT, String::valueOf(top / 2), x0 + lw, yM,
                               ANCHOR_BOTTOM_LEFT_LABEL);
    StringDrawing::_drawString(g, LABEL_FONT, String::valueOf(u'0'), x0 + lw, yZ, ANCHOR_BOTTOM_LEFT_LABEL);
    {
        ElementScope border(*g, X + BORDER_INSET, Y + BORDER_INSET, W - 2 * BORDER_INSET,
                            H - 2 * BORDER_INSET);
        int w = W - 2 * BORDER_INSET;
        int h = H - 2 * BORDER_INSET;
        g->setColor(GRID);
        g->fillRect(0, 0, BORDER, h);
        g->fillRect(w - BORDER, 0, BORDER, h);
        g->fillRect(0, 0, w, BORDER);
        g->fillRect(0, h - BORDER, w, BORDER);
    }
    if (!noGauge) paintGauge(g, settled, slideGauge, a);
}

void RankChart::paintRanks(Graphics g, int time, bool locked, bool settled) {
    g->fillElement(CHART_BACKGROUND);
    paintChart(g, 0, 0, g->getElementWidth(), g->getElementHeight(), time, locked, settled);
}

void RankChart::paintChart(Graphics g, int x, int y, int w, int h, int time, bool locked, bool settled) {
    int step = scaleStep();
    int recorded = std::min(RANK_HISTORY_COUNT, rankHistory_count);
    // Must run before xr is read, so that the columns follow this tick's movement. Three columns
    // are left out of the scroll range: ten recorded entries allow 7 * 27 = 189 pixels, three or
    // fewer allow none.
    rankHistory_tickXOffset(g, 0, std::max(recorded - 3, 0) * COLUMN_WIDTH * FIXED, COLUMN_WIDTH, time,
                            locked, settled);
    int xr = x + w + (rankHistory_xOffset >> 12);
    // One step fills a third of the height: with h 300 and step 60, a value of 90 stands 100 * 90
    // / 60 = 150 pixels high.
    auto height = [&](int value) { return int(int64_t(h / 3) * value / step); };
    // The -1 marks that there is no newer neighbour yet: the first pass only sets the newest
    // entry's tops, and later ones fill the strip between two entries.
    Tops newer{-1, -1, -1};
    // Every entry of the ring is drawn; those not recorded yet hold 0.
    for (int i = 0; i < RANK_HISTORY_COUNT; ++i) {
        // Walks back round the ring from the newest entry. Adding the count keeps the dividend
        // from going negative once i exceeds rankHistory_current.
        int k = (RANK_HISTORY_COUNT + rankHistory_current - i) % RANK_HISTORY_COUNT;
        Tops older;
        older.green = y + h - height(rankHistoryGreen[k]);
        older.blue = older.green - height(rankHistoryBlue[k]);
        older.orange = older.blue - height(rankHistoryOrange[k]);
        if (newer.green >= 0) paintRank(g, xr, xr + COLUMN_WIDTH, y, h, newer, older);
        newer = older;
        xr -= COLUMN_WIDTH;
    }
}

void RankChart::paintRank(Graphics g, int x0, int x1, int y, int h, Tops newer, Tops older) {
    fillArea(g, ORANGE_BUILDING_COLOUR, x0, older.orange, x1, newer.orange, older.blue, newer.blue);
    fillArea(g, GREEN_BUILDING_COLOUR, x0, older.green, x1, newer.green, y + h, y + h);
    fillArea(g, BLUE_BUILDING_COLOUR, x0, older.blue, x1, newer.blue, older.green, newer.green);
}

// The quadrilateral between an upper edge (x0, y1)-(x1, y2) and a lower one
// (x0, y3)-(x1, y4).
void RankChart::fillArea(Graphics g, int colour, int x0, int y1, int x1, int y2, int y3, int y4) {
    g->setColor(colour);
    g->fillTriangle(x0, y1, x1, y2, x0, y3);
    g->fillTriangle(x0, y3, x1, y2, x1, y4);
}

void RankChart::rankHistory_tickXOffset(Graphics g, int min, int max, int columnWidth, int time, bool locked,
                                        bool settled) {
    // INTRO_MS is the wait of 600 ms plus the slide of 3000 ms, so the offset falls from one
    // column, 27 * 4096, towards 0 just as the intro ends.
    if (!settled && time < INTRO_MS) {
        // The newest column waits beyond the right edge, then eases in.
        rankHistory_xOffset = columnWidth * FIXED;
        if (time >= INTRO_SLIDE_FROM_MS)
            rankHistory_xOffset -= easeOut(rankHistory_xOffset, time - INTRO_SLIDE_FROM_MS, INTRO_SLIDE_MS);
        return;
    }
    if (locked) return;
    if (_pState == PointerInput::PRESSED) {
        // A touch cut short by a pause never lifted here: the new one follows
        // the finger from where it comes down, not from where that one stood.
        recordPress();
        pointerDownX = pointerDownY = NO_POSITION;
    }
    int halfWidth = std::max(g->getElementWidth() / 2, 1);
    int unit = halfWidth * FIXED;
    followFinger(unit, unit / 20, halfWidth);
    keepInRange(min, max, halfWidth);
}

void RankChart::followFinger(int unit, int stopThreshold, int halfWidth) {
    if (isPointerDown()) {
        // The first tick of a touch only notes the position; later ones move the chart by the
        // finger's travel since the tick before.
        if (pointerDownX != NO_POSITION) rankHistory_xOffset += (px - pointerDownX) * FIXED;
        pointerDownX = px;
        pointerDownY = py;
    }
    if (isPointerReleased()) {
        // A release in the tick of its press counts one tick, and one whose
        // press the chart never saw flings nothing.
        if (pointerPressX != NO_POSITION) {
            int dx = px - pointerPressX;
            int64_t fling = 0;
            if (dx != 0) {
                int ticks = std::max(tickNumber - pointerPressTick, 1);
                int speed = std::min(std::abs(dx) / ticks, halfWidth);
                // The average travel per tick since the press, capped at halfWidth: 120 pixels to
                // the left in 4 ticks give -30 * 4096 = -122880.
                fling = int64_t(unit) * speed * sign(dx) / halfWidth;
            }
            int64_t target = rankHistory_scrollSpeedTarget;
            int64_t most = RANK_HISTORY_SCROLL_SPEED_MAX;
            // A fling the way the chart already coasts adds to its speed.
            rankHistory_scrollSpeedTarget =
                int(sign(fling) == sign(target) ? std::clamp(target + fling, -most, most) : fling);
        }
        forgetPress();
    }
    int& speed = rankHistory_scrollSpeed;
    int& target = rankHistory_scrollSpeedTarget;
    // With a target the speed closes 40% of the gap in a tick; without one it loses a tenth. For a
    // halfWidth of 400 and a target of -122880, the first tick from rest gives -49152. That is
    // 73728 away, under the threshold of 81920, so the target drops to 0 and the chart coasts to
    // rest.
    speed = target == 0 ? int(int64_t(speed) * 90 / 100)
                        : int((int64_t(speed) * 60 + int64_t(target) * 40) / 100);
    if (target != 0 && std::abs(int64_t(target) - speed) < stopThreshold) target = 0;
}

// Adds the speed to the offset, so it has to follow followFinger. rankHistory_xOffsetLimitPassTick
// is -1 inside the range and otherwise the tick that first found the offset outside; the ticks
// since then decide between overshooting and returning.
void RankChart::keepInRange(int min, int max, int halfWidth) {
    int& offset = rankHistory_xOffset;
    int& speed = rankHistory_scrollSpeed;
    if (offset >= min && offset <= max) {
        rankHistory_xOffsetLimitPassTick = -1;
        offset += speed;
        return;
    }
    if (rankHistory_xOffsetLimitPassTick < 0) {
        rankHistory_xOffsetLimitPassTick = tickNumber;
        rankHistory_xOffsetAtLimitPass = NO_POSITION;
        offset += speed;
        return;
    }
    int n = tickNumber - rankHistory_xOffsetLimitPassTick;
    // Past the range the chart overshoots for five ticks, then eases back.
    if (n < OVERSHOOT_TICKS) {
        offset += speed;
        return;
    }
    // Taken once, when the overshoot ends, so that the return eases along one fixed path instead
    // of starting afresh from the moved offset.
    if (rankHistory_xOffsetAtLimitPass == NO_POSITION) rankHistory_xOffsetAtLimitPass = offset;
    rankHistory_scrollSpeedTarget = speed = 0;
    int bound = offset < min ? min : max;
    int start = rankHistory_xOffsetAtLimitPass;
    int64_t d = int64_t(bound) - start;
    int64_t ad = d < 0 ? -d : d;
    int steps = int(std::min<int64_t>(ad, halfWidth) * SNAP_STEPS / halfWidth);
    // Too close for even one step, so the offset goes straight to the bound; easing over 0 steps
    // would have no length.
    if (steps == 0) {
        offset = bound;
        return;
    }
    offset = int(start + sign(d) * easeInOut(int(ad), std::min(n, steps), steps));
}

void RankChart::paintUnlockLevel(int rank, int top, Graphics g, int x0, int x1, int yTop, int yBottom,
                                 int colour, bool blinkAllowed) {
    bool blinking = _currentState == BLINKING_STATE && blinkAllowed && rankHistoryTotalMaxPrev < rank &&
                    rank < rankHistoryTotalMax && FlowRules::timeInState() < INTRO_MS;
    if (rank > top) return;
    // Rank 0 lies on yBottom and top on yTop: rank 90 of 180 between 480 and 80 gives 480 - 200 =
    // 280. Ranks above the top have returned already, as they would land outside the chart.
    int y = yBottom + rank * (yTop - yBottom) / top;
    // The tested bit flips every four ticks: four in white, then four in the line's own colour.
    g->setColor(blinking && (tickNumber & BLINK_BIT) == 0 ? BLINK : colour);
    if (x0 <= x1) g->drawHorizontalLine(x0, y, x1);
    // The marker stands on what was just crossed and on what is still to reach.
    bool ahead = rank < top && rankHistoryTotalMax < rank;
    if ((blinking || ahead) && presentOutfit(UNLOCK_MARKER))
        g->drawOutfit(UNLOCK_MARKER, x1 + MARKER_DX, y, 0);
}

void RankChart::paintGauge(Graphics g, bool showFinal, bool slide, int duration) {
    int y = GAUGE_Y;
    if (slide && duration != 0) {
        int e = std::min(duration, FlowRules::timeInState());
        // Starts GAUGE_RISE lower, at 768, and rises to 612.
        y = GAUGE_Y + GAUGE_RISE - easeOut(GAUGE_RISE, e, duration);
    }
    if (presentOutfit(GAUGE_BODY)) g->drawOutfit(GAUGE_BODY, GAUGE_X, y, 0);
    int value = currentRankTotal();
    if (!showFinal) {
        int previous = rankTotal((rankHistory_current + RANK_HISTORY_COUNT - 1) % RANK_HISTORY_COUNT);
        // Counts evenly from the entry before to the newest one: going from 100 to 136, the gauge
        // shows 118 after 1800 ms.
        value = previous + std::min(FlowRules::timeInState(), INTRO_MS) * (value - previous) / INTRO_MS;
    }
    // A tick that leaves the number as it was makes no sound and keeps the digits.
    if (value != rankCounterValue) {
        playSoundEffect(COUNTING_SOUND + randomAbs() % 2, AudioPlayer::FULL_VOLUME);
        Layout::updateRankCounter(value);
    }
    if (!presentOutfit(GAUGE_DIGIT)) return;
    // The counter holds characters; max() draws one below u'0', such as a space, as frame 0.
    for (int i = 0; i < RANK_COUNTER_DIGITS; ++i)
        g->drawOutfit(GAUGE_DIGIT, FIRST_DIGIT_X + i * DIGIT_SPACING, y, std::max(0, rankCounter[i] - u'0'));
}

// The duration may be negative: its sign is passed on to the frame's animation, while DONE waits
// for its size. The gauge comes only with ZOOM.
void RankChart::fadeStatisticsFrame(int duration, int kind, int withChart, bool settled) {
    paintBackground(MENU, NO_SHADE);
    Frames::paintTextBoxBackground(FRAME_STYLE, false, true, statisticsFrame(), 0, 0, kind, duration, -1);
    if (withChart == WITH_CHART) paintRankChart(duration, true, settled, true, kind != Frames::ZOOM);
    if (std::abs(duration) < FlowRules::timeInState()) trigger(CEvents::DONE);
}

void RankChart::paintState_FadeOutToDisplayRankings2() {
    paintScreen_Game(IN_GAME, WHITE_COVER);
    postDoneAfter(IRIS_MS);
}

void RankChart::paintState_FadeInToDisplayRankings() {
    paintScreen_Statistics();
    // The 1 holds the chart at the intro's start, with the newest column still outside, so
    // paintState_DisplayRankings can begin its own clock at 0 without a jump.
    paintRankChart(1, true, false, false, false);
    paintShade(g(), MENU_SHADE_COLOUR, IRIS_OPENS);
    postDoneAfter(IRIS_MS);
}

void RankChart::paintState_DisplayRankings() {
    paintScreen_Statistics();
    paintRankChart(0, true, false, false, false);
    // The buttons wait until the intro is over. The whole screen answers to the primary command
    // even before that, and after 5000 ms the screen posts it by itself.
    if (FlowRules::timeInState() > BUTTONS_AFTER_MS) Buttons::paintButtons(IN_GAME, false);
    checkPointerAction(FULL_SCREEN, getPrimarySoftKeyCommand());
    if (FlowRules::timeInState() > MOVE_ON_AFTER_MS) postPrimary();
}

void RankChart::paintState_FadeOutToChooseBuilding2() {
    paintScreen_Statistics();
    paintRankChart(INTRO_MS, true, true, false, true);
    int t = FlowRules::timeInState();
    paintComment(t, t, -COMMENT_SLIDE_MS, 2, PLAIN, true);
    postDoneAfter(IRIS_MS);
}

void RankChart::paintState_FadeInToMenuRankings() {
    fadeStatisticsFrame(STATISTICS_FRAME_MS, Frames::ZOOM, WITH_CHART, true);
}

void RankChart::paintState_MenuRankings() {
    paintScreen_Statistics();
    // The one screen here that leaves the chart unlocked, so a finger can drag and fling it; being
    // settled, it shows no intro.
    paintRankChart(0, false, true, false, false);
    Buttons::paintButtons(MENU, false);
}

} // namespace defaultpkg::quarn
