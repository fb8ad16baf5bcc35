/*
 * Paints the time or threat meter at the top of the game and the pipe at a maze's start cell.
 * paintTimer turns game time into shares of FULL_PROGRESS, has paintHud_portrait draw bar, marker
 * and icon, and then advances the icon's flash frame for the next paint. paintEntryPipe picks a
 * pipe by the edge the start cell lies on and gets its slide from pipeOffset, one axis at a time.
 * Both parts follow the game clock and the chaser schedule.
 */
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"

#include "defaultpkg/Outfit.h"

namespace defaultpkg::quarn {

namespace {

constexpr int PERCENT = 100;
constexpr int PAR_MARKER_PERCENT = 80;
constexpr int THREAT_FLASH_PERCENT = 40;
constexpr int SHORTEST_FLASH_MS = 100;
constexpr int SLOW_FLASH_MS = 400;
constexpr int MIDDLE_FLASH_MS = 300;
constexpr int FAST_FLASH_MS = 200;
constexpr int MARKER_BOB = 9;
constexpr int MARKER_LOW_FRAME_FROM = 5; // the marker shows its second frame from this far down its bob
constexpr int MARKER_DX = -9;            // from the point of the bar it marks
constexpr int MARKER_HALF_WIDTH = 11;
constexpr int MARKER_LINE_TOP = 42;
constexpr int MARKER_LINE_BOTTOM = 71;
constexpr int MARKER_LINE = 0x00AAAA;
constexpr int MARKER_LINE_EDGE = 0x008888;
constexpr int PIPE_SHAKE = 5;
constexpr int DROP_SHAKE_FIRST_TICK = 25; // the pipe shudders as the hero drops out
constexpr int DROP_SHAKE_LAST_TICK = 33;
constexpr int DROP_SHAKE_START_ANGLE = -48;
constexpr int SHAKE_ANGLE_STEP = 66;  // per tick
constexpr int CHASER_SHAKE_TICKS = 4; // and again before each chaser comes
// Masking wraps an angle into one full turn, which needs the turn to be a power of two.
constexpr int TURN_MASK = 4 * Sine::QUARTER_TURN - 1;
constexpr int PIPE_SLIDE_TICKS = 20;
constexpr int PIPE_OUT_TICK = 60;
constexpr int PIPE_EARLY_MS = 660; // the pipe is back in place as the first chaser is due
constexpr int PIPE_HIDDEN_SLACK = 5;

// One pipe per edge the start cell can lie on, first match wins.
struct Pipe {
    int outfit;
    int dx, dy;           // resting place from the cell's centre
    // The sign tells which way the pipe withdraws; a zero keeps that axis still.
    int hiddenX, hiddenY; // where it waits off its place
    bool shakesAcross;
};
constexpr int H = GameViewport::PIPE_HIDDEN;
constexpr Pipe LEFT_PIPE = {OutfitNames::PIPE_FROM_LEFT, 18, 54, -H, -H, true};
constexpr Pipe RIGHT_PIPE = {OutfitNames::PIPE_FROM_RIGHT, -13, 54, H, -H, true};
constexpr Pipe TOP_PIPE = {OutfitNames::PIPE_FROM_TOP, -54, 54, 0, -H, false};
constexpr Pipe BOTTOM_PIPE = {OutfitNames::PIPE_FROM_BOTTOM, -54, -97, 0, H, false};

} // namespace

// Gives null for a missing table or an id outside it, so callers use it as a test before they
// draw.
Reference<Outfit> GameViewport::presentOutfit(int id) {
    return _outfits && id >= 0 && id < _outfits.length() ? _outfits[id] : nullptr;
}

int GameViewport::roomParTime() {
    int sum = 0;
    for (int level = 0; level < roomNumLevels; ++level) sum += mazeTime[level];
    return sum;
}

int GameViewport::remainingShare(int64_t remaining, int64_t span) {
    // An empty span counts as nothing left, which also keeps zero out of the division.
    if (span <= 0) return 0;
    // The shift is done in 64 bits so that long times don't overflow. With 15000 of 60000 ms left
    // the result is a quarter of the scale; overdue times clamp to 0.
    return int(std::clamp<int64_t>((remaining << SHARE_BITS) / span, 0, FULL_PROGRESS));
}

void GameViewport::paintTimer(Graphics g) {
    int par = roomParTime();
    if (par < 0) return;
    bool threat = LEVEL_MURK_THREAT[building_type];
    int gameNow = gameTime();
    // Once the level is finished its finish time stands in for the clock, so the bar stops where
    // it was.
    int now = levelFinishTime >= 0 ? levelFinishTime : gameNow;
    int64_t elapsed = int64_t(now) - levelStartTime;
    int ratio;
    int marker = 0;
    if (threat) {
        ratio = remainingShare(chaserArrivalTime() - elapsed, chaserArrivalTime());
    } else {
        ratio = remainingShare(METER_SCALE_MS - elapsed, METER_SCALE_MS);
        // The marker stands for 80 percent of the par time: a par of 50000 ms puts it at the share
        // that 40000 ms has of METER_SCALE_MS.
        marker = remainingShare(int64_t(par) * PAR_MARKER_PERCENT / PERCENT, METER_SCALE_MS);
    }
    paintHud_portrait(g, ratio, marker, !threat);

    int period;
    if (threat) {
        // The icon beats faster as the chasers draw near.
        period = int(int64_t(ratio) * (int64_t(par) * THREAT_FLASH_PERCENT / PERCENT) / PERCENT) +
                 SHORTEST_FLASH_MS;
    } else if (levelFinishTime >= 0) {
        // The bar was painted above with the old frame, so the icon comes to rest from the next
        // paint on.
        hud_flashFrame = 0;
        return;
    } else {
        // With a par of 60000 ms the pause between flashes is 400 ms up to 30000, 300 ms up to
        // 60000 and 200 ms from then on.
        period = gameNow < par / 2 ? SLOW_FLASH_MS : gameNow < par ? MIDDLE_FLASH_MS : FAST_FLASH_MS;
    }
    if (hud_flashFrame == 0) {
        // The period runs from the start of the previous flash, not from its end. A negative time
        // means there was none yet, so the first flash starts at once.
        if (hud_flashFrameTime < 0 || int64_t(gameNow) - hud_flashFrameTime > period) {
            hud_flashFrame = 1;
            hud_flashFrameTime = gameNow;
        }
    } else if (_currentState == CStates::GAME && gameTick % 2 == 0) {
        // Frames 1, 2 and 3 follow on even ticks, and the mask brings the frame back to 0, where
        // it waits for the next period. Outside the GAME state a flash that has begun stands
        // still.
        hud_flashFrame = (hud_flashFrame + 1) & 3;
    }
}

void GameViewport::paintHud_portrait(Graphics g, int ratio, int marker, bool timeMeter) {
    int x = timeMeter ? TIME_METER_X : THREAT_METER_X;
    paintMeter_horizontal(g, ratio, METER_WIDTH, x, METER_Y, timeMeter ? TIME_BACK : THREAT_BACK,
                          timeMeter ? TIME_FILL : THREAT_FILL, true);
    if (timeMeter && presentOutfit(PAR_MARKER)) {
        // The marker counts from the bar's right end, and bobs once the time left has reached it.
        int mx = (((FULL_PROGRESS - marker) * METER_WIDTH) >> SHARE_BITS) + MARKER_DX;
        int y = MARKER_Y;
        int frame = 0;
        // FULL_PROGRESS - ratio is the share already used, so the marker bobs as long as the bar
        // still reaches its place. On a scale of 1024, a marker of 800 bobs until ratio drops
        // below 224.
        if (marker >= FULL_PROGRESS - ratio) {
            int o = scaleBy(sine(gameTime() & TURN_MASK), MARKER_BOB);
            y += o;
            frame = o >= MARKER_LOW_FRAME_FROM ? 1 : 0;
        }
        g->drawOutfit(PAR_MARKER, x + mx - MARKER_HALF_WIDTH, y, frame);
        g->setColor(MARKER_LINE);
        g->drawVerticalLine(x + mx, MARKER_LINE_TOP, MARKER_LINE_BOTTOM);
        g->setColor(MARKER_LINE_EDGE);
        g->drawVerticalLine(x + mx - 1, MARKER_LINE_TOP, MARKER_LINE_BOTTOM);
        g->drawVerticalLine(x + mx + 1, MARKER_LINE_TOP, MARKER_LINE_BOTTOM);
    }
    int icon = timeMeter ? TIME_ICON : THREAT_ICON;
    if (presentOutfit(icon)) g->drawOutfit(icon, ICON_X, ICON_Y, hud_flashFrame);
}

void GameViewport::paintMeter_horizontal(Graphics g, int ratio, int width, int x, int y, int background,
                                         int fill, bool drawBackground) {
    Reference<Outfit> back = presentOutfit(background);
    Reference<Outfit> front = presentOutfit(fill);
    if (!back || !front) return;
    int tw = back->getTileWidth();
    int th = back->getTileHeight();
    int fw = front->getTileWidth();
    // Both widths are divisors below, so an empty picture has to end the painting here.
    if (tw <= 0 || fw <= 0) return;
    // Frame 0 tiles a bar and frame 1 is its end cap.
    if (drawBackground) {
        {
            ClipScope clip(*g);
            // The clip stops the tiles where the end cap begins. For a width of 100 and tiles of
            // 30, tiles at 60, 30 and 0 are cut at 70, and the cap fills 70 to 100.
            g->clipRect(x, y, std::max(width - tw, 0), th);
            for (int k = (width - tw) / tw; k >= 0; --k) g->drawOutfit(background, x + k * tw, y, 0);
        }
        g->drawOutfit(background, x + width - tw, y, 1);
    }
    int length = ratio * width >> SHARE_BITS;
    {
        ClipScope clip(*g);
        g->clipRect(x, y, std::max(length - tw, 0), th);
        for (int k = (length - fw) / fw; k >= 0; --k) g->drawOutfit(fill, x + k * fw, y, 0);
    }
    ClipScope clip(*g);
    // When the bar is shorter than its cap, the cap starts left of x; this clip cuts off that
    // part, and at length 0 nothing of it shows.
    g->clipRect(x, y, width, th);
    g->drawOutfit(fill, x + length - fw, y, 1);
}

// The offset of one axis from the pipe's resting place, given where it hides.
int GameViewport::pipeOffset(int hidden) {
    int size = std::abs(hidden);
    int towardHiding = sign(hidden);
    auto slideAway = [&](int ticks) {
        // Capping the ticks holds the pipe at its full offset once the slide is over.
        return towardHiding * easeIn(size, std::min(ticks, PIPE_SLIDE_TICKS), PIPE_SLIDE_TICKS);
    };
    if (isThreatened()) {
        // From the first chaser on, the pipe stays in its resting place.
        if (lastChaserCreationTime >= 0) return 0;
        int64_t due = chaserArrivalTime();
        int64_t now = gameTime();
        // The tick count is negative until the chaser is due and reaches zero at that moment, when
        // the pipe is at rest.
        if (now > due - PIPE_EARLY_MS) return slideAway(int((now - due) / TICK_MILLISECONDS));
    }
    // The pipe slides in over ticks 0 to 20, rests until tick 60 and has withdrawn again by tick
    // 80. In a threatened maze this holds until the chaser's approach takes over above.
    if (gameTick < PIPE_OUT_TICK)
        return hidden - towardHiding * easeOut(size, std::min(gameTick, PIPE_SLIDE_TICKS), PIPE_SLIDE_TICKS);
    return slideAway(gameTick - PIPE_OUT_TICK);
}

void GameViewport::paintEntryPipe(int level, Graphics g) {
    bool threat = isThreatened();
    if (!threat && gameTick > PIPE_LIFE_TICKS) return;
    int col = mazeStartCol[level];
    int row = mazeStartRow[level];
    // A start cell in a corner such as column 0, row 0 takes the left pipe; one away from the
    // edges has no pipe.
    const Pipe* pipe = col == 0               ? &LEFT_PIPE
                       : col == MAZE_COLS - 1 ? &RIGHT_PIPE
                       : row == 0             ? &TOP_PIPE
                       : row == MAZE_ROWS - 1 ? &BOTTOM_PIPE
                                              : nullptr;
    if (!pipe || !presentOutfit(pipe->outfit)) return;
    int shake = 0;
    if (gameTick >= DROP_SHAKE_FIRST_TICK && gameTick <= DROP_SHAKE_LAST_TICK)
        shake = scaleBy(sine((gameTick * SHAKE_ANGLE_STEP + DROP_SHAKE_START_ANGLE) & TURN_MASK), PIPE_SHAKE);
    int next = chaser_nextCreationTick;
    // The shudder of the hero's drop takes precedence. For a next creation at tick 200 this one
    // covers ticks 197 to 199, with angles 66, 132 and 198.
    if (shake == 0 && threat && next - CHASER_SHAKE_TICKS < gameTick && gameTick < next)
        shake = scaleBy(sine(((gameTick - next + CHASER_SHAKE_TICKS) * SHAKE_ANGLE_STEP) & TURN_MASK),
                        PIPE_SHAKE);
    int ox = pipeOffset(pipe->hiddenX);
    int oy = pipeOffset(pipe->hiddenY);
    // A pipe within 5 pixels of its hiding place on both axes is not drawn. An axis that hides at
    // 0 passes this test at once, so the other one decides.
    if (std::abs(ox - pipe->hiddenX) <= PIPE_HIDDEN_SLACK &&
        std::abs(oy - pipe->hiddenY) <= PIPE_HIDDEN_SLACK)
        return;
    int x = cellScreenX(level, col) + CELL_PIXELS / 2 + pipe->dx + (pipe->shakesAcross ? shake : 0);
    int y = cellScreenY(level, row) + CELL_PIXELS / 2 + pipe->dy + (pipe->shakesAcross ? 0 : shake);
    g->drawOutfit(pipe->outfit, x + ox, y + oy, 0);
}

} // namespace defaultpkg::quarn
