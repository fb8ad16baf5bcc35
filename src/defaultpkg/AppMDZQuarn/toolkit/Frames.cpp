/*
 * Paints plates, bars, the loading indicator, text box backgrounds and arrows into the element
 * that is current on the graphics object, taking sizes from it, so a caller enters the element
 * first. Plates pick a row of colours by style and share one painter. A text box goes from
 * paintTextBoxBackground through animatedRect, which works out the rectangle for this moment from
 * the time spent in the current state, to paintTextBoxBG, which chooses an outfit frame or a flat
 * alert panel by theme. The rectangle last worked out stays behind in the shared temp fields.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/Frames.h"

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/FlowRules.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

// The plates: sky blue at rest, silver when pressed or grasped, and red.
// Each has a rim round its sides and bottom, a shadow line inside the
// bottom rim, rounded corners, a face, and an accent left set for what is
// drawn on it.
constexpr int PLATE_RIM = 0xD9E2F1;
constexpr int PLATE_SHADOW = 0xADC0E2;
constexpr int SKY_PLATE_FACE = 0x93D4EC;
constexpr int SKY_PLATE_ACCENT = 0xB8E2F0;
constexpr int SILVER_PLATE_FACE = 0xDDDDDD;
constexpr int SILVER_PLATE_LOWER_CORNER = 0x61A9DE;
constexpr int SILVER_PLATE_UPPER_CORNER = 0x61BEEB;
constexpr int SILVER_PLATE_ACCENT = 0x219AD9;
constexpr int RED_PLATE_RIM = 0xFF5555;
constexpr int RED_PLATE_FACE = 0xFF3333;
constexpr int RED_PLATE_ACCENT = 0xFF7777;
// The alpha sits in the top byte, here 0xAA or 170 of 255, so it can be joined to a plain RGB
// value with OR. The literal is too large for an int, hence the cast.
constexpr int CORNER_ALPHA = int(0xAA000000);
// Added to a fill's own colour along its top line.
constexpr int TOP_LINE_LIGHT = 0x222222;
// Bar clips start this far above the element and run well past its bottom, so a bar picture taller
// than the element is not cut off there.
constexpr int CLIP_MARGIN = 60;
constexpr int STYLE_ONE = 1;
constexpr int STYLE_TWO = 2;

// Two sets of corner and edge pictures. paintOutfitFrame takes both outfits from the same set,
// because it places the edges by the tile size of the corners.
enum FrameOutfit : int {
    CORNERS = OutfitNames::PANEL_CORNERS,
    EDGES = OutfitNames::PANEL_EDGES,
    WHITE_CORNERS = OutfitNames::CHART_PANEL_CORNERS,
    WHITE_EDGES = OutfitNames::CHART_PANEL_EDGES
};
// The values are passed to drawOutfit as frame numbers, so they have to follow the order of the
// frames in the corner outfits.
enum Corner : int { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
// Frame numbers within the edge outfits. They have gaps, so they can't be counted through in a
// loop.
enum Edge : int { TOP_EDGE = 0, LEFT_EDGE = 2, RIGHT_EDGE = 3, BOTTOM_EDGE = 5 };

// The graphics object is dereferenced without a test, so Application::graphics must be set before
// anything here paints.
CirrowGraphics& facade() {
    return *Application::graphics;
}

// From one value toward another by an easing of the distance between them.
using Easing = int (*)(int amount, int t, int duration);
// The easing only sees the size of the distance and the sign is put back afterwards. From 100 to
// 40 the size is 60 and the sign -1, so an eased amount of 45 gives 55.
int easeBetween(int from, int to, Easing ease, int t, int duration) {
    int d = to - from, size = d < 0 ? -d : d;
    return from + GameBasics::sign(d) * ease(size, t, duration);
}

// Rows are styles 0, 1 and 2; a style without a row paints style 0.
const Frames::PlateColors* plateRow(const Frames::PlateColors (&rows)[3], int style) {
    // The pointer leads into the caller's table, which is static in both callers and so outlives
    // the call.
    return &rows[style == STYLE_ONE || style == STYLE_TWO ? style : 0];
}

} // namespace

// The colour is set on g but the lines are drawn through the shared graphics object, so g has to
// be that same object for the lines to take their colours.
void Frames::fillWithLightAndShadow(Reference<CirrowGraphics> g, int color) {
    g->fillElement(color);
    int w = g->getElementWidth(), h = g->getElementHeight();
    if (w < 1) return;
    struct Line {
        int color, y;
    };
    // The order matters in very low elements: at a height of 2 the last line falls on row 0 and
    // covers the light one.
    const Line lines[] = {{CirrowGraphics::addColors(color, TOP_LINE_LIGHT), 0},
                          {CirrowGraphics::scaleColor(color, 0xBB), h - 1},
                          {CirrowGraphics::scaleColor(color, 0xCC), h - 2}};
    for (const Line& line : lines) {
        g->setColor(line.color);
        facade().drawHorizontalLine(0, line.y, w - 1);
    }
}

// The plate has no top edge line; its sides and bottom step round two-pixel corners.
void Frames::paintPlate(const PlateColors& c, bool translucent, int alphaWord, bool upperCorners) {
    CirrowGraphics& g = facade();
    int w = g.getElementWidth(), h = g.getElementHeight();
    // For a translucent plate the alpha word is joined to the RGB value with OR, so its lower 24
    // bits must be zero or they would tint the plate. Corner colours already carry an alpha and go
    // in unchanged.
    auto colour = [&](int rgb, bool withAlpha) {
        if (!translucent)
            g.setColor(rgb);
        else
            g.setARGBColor(withAlpha ? (alphaWord | rgb) : rgb);
    };
    // The rectangles from here on never overlap, so no pixel of a translucent plate is painted
    // twice and shows up denser than its neighbours. Keep that when changing any offset.
    colour(c.edge, true);
    // With a height of 54 this rim covers rows 2 to 52. The next piece steps in one pixel for rows
    // 52 and 53, and the bottom rim fills row 53 from column 2.
    g.fillRect(0, 2, 1, h - 3);
    g.fillRect(1, h - 2, 1, 2);
    g.fillRect(2, h - 1, w - 4, 1);
    g.fillRect(w - 2, h - 2, 1, 2);
    g.fillRect(w - 1, 2, 1, h - 3);
    colour(c.shadow, true);
    g.fillRect(2, h - 2, w - 4, 1);
    colour(c.lowerCorners, false);
    g.fillRect(1, h - 3, 1, 1);
    g.fillRect(w - 2, h - 3, 1, 1);
    // The other styles leave the two top corner pixels as they were, which is why their rows can
    // hold 0 for this colour.
    if (upperCorners) {
        colour(c.upperCorners, false);
        g.fillRect(1, 0, 1, 1);
        g.fillRect(w - 2, 0, 1, 1);
    }
    // The face is three pieces: the top row and row h - 3 are one pixel shorter at each end,
    // leaving room for the corner pixels.
    colour(c.body, true);
    g.fillRect(2, 0, w - 4, 1);
    g.fillRect(1, 1, w - 2, h - 4);
    g.fillRect(2, h - 3, w - 4, 1);
    // This must stay the last colour set, since the caller draws on the plate with whatever colour
    // is current.
    colour(c.accent, true);
}

// The corner pixels keep their own alpha whatever the plate's is.
void Frames::drawDecoratedBackground(int alphaWord, int style, bool, bool) {
    static const PlateColors rows[3] = {
        {PLATE_RIM, PLATE_SHADOW, CORNER_ALPHA | PLATE_SHADOW, 0, SKY_PLATE_FACE, SKY_PLATE_ACCENT},
        {PLATE_RIM, PLATE_SHADOW, CORNER_ALPHA | SILVER_PLATE_FACE, CORNER_ALPHA | SILVER_PLATE_FACE,
         SILVER_PLATE_FACE, SILVER_PLATE_ACCENT},
        {RED_PLATE_RIM, RED_PLATE_FACE, CORNER_ALPHA | RED_PLATE_FACE, 0, RED_PLATE_FACE, RED_PLATE_ACCENT},
    };
    paintPlate(*plateRow(rows, style), true, alphaWord, style == STYLE_ONE);
}

// The opaque plates go through setColor, so their corner pixels need solid colours. The silver
// plate has two blues for them, where the translucent version uses its face colour with an alpha.
void Frames::drawDecoratedBackground(int style, bool) {
    static const PlateColors rows[3] = {
        {PLATE_RIM, PLATE_SHADOW, PLATE_SHADOW, 0, SKY_PLATE_FACE, SKY_PLATE_ACCENT},
        {PLATE_RIM, PLATE_SHADOW, SILVER_PLATE_LOWER_CORNER, SILVER_PLATE_UPPER_CORNER, SILVER_PLATE_FACE,
         SILVER_PLATE_ACCENT},
        {RED_PLATE_RIM, RED_PLATE_FACE, RED_PLATE_FACE, 0, RED_PLATE_FACE, RED_PLATE_ACCENT},
    };
    paintPlate(*plateRow(rows, style), false, 0, style == STYLE_ONE);
}

// Centred, 75 pixels wider than its content but never wider than the
// element; each end keeps to its half, the middle tiles to the space
// between the ends.
void Frames::drawDecoratedBackground2(int contentWidth, int index, bool, int flags) {
    CirrowGraphics& g = facade();
    int outfit = BAR_OUTFIT + index;
    int w0 = g.getElementWidth(), h0 = g.getElementHeight();
    int tileHeight = getOutfit(outfit)->getTileHeight();
    // In a 308 pixel element a content width of 100 gives a bar 175 wide at x 66. With no content
    // it is 75 wide at x 116.
    int w = std::min(w0, contentWidth + BAR_EXTRA_WIDTH);
    int x0 = (w0 - w) >> 1;
    int y0 = (h0 - tileHeight) >> 1;
    int clipHeight = 2 * h0 + 2 * CLIP_MARGIN;
    // A negative size becomes an empty clip.
    auto clipTo = [&](int x, int width) {
        if (width < 0 || clipHeight < 0)
            g.clipRect(x, -CLIP_MARGIN, 0, 0);
        else
            g.clipRect(x, -CLIP_MARGIN, width, clipHeight);
    };
    // The lowest bit of the flags picks the other pair of end pictures, frames 4 and 3 in place of
    // 0 and 1. List items pass their id here, so odd and even items differ.
    bool alternative = flags & 1;
    int middle = w - 2 * BAR_TILE;
    if (middle > 0) {
        ClipScope clip(g);
        clipTo(x0 + BAR_TILE, middle);
        // One tile more than fits whole is drawn and the clip trims it. For a bar 175 wide the
        // middle is 67, so tiles start at 54 and 108 from the bar's left and are cut at 121, where
        // the right end begins.
        for (int k = middle / BAR_TILE; k >= 0; --k) g.drawOutfit(outfit, x0 + BAR_TILE * (k + 1), y0, 2);
    }
    {
        // A bar narrower than two tiles has overlapping ends. At 75 wide they share 33 pixels, and
        // cutting both at the element's centre keeps one from covering the other.
        ClipScope clip(g);
        clipTo(0, w0 >> 1);
        g.drawOutfit(outfit, x0, y0, alternative ? 4 : 0);
    }
    {
        ClipScope clip(g);
        clipTo(w0 >> 1, 2 * w0);
        g.drawOutfit(outfit, x0 + w - BAR_TILE, y0, alternative ? 3 : 1);
    }
}

void Frames::drawRoundedFill(int rgb) {
    CirrowGraphics& g = facade();
    int w = g.getElementWidth(), h = g.getElementHeight();
    g.setColor(rgb);
    // The two rectangles together cover all but the four corner pixels. They overlap, which does
    // no harm with an opaque colour.
    g.fillRect(0, 1, w, h - 2);
    g.fillRect(1, 0, w - 2, h);
}

void Frames::paintProgressBar(int delay) {
    CirrowGraphics& g = facade();
    g.fillElement(CirrowGraphics::WHITE);
    // A negative delay asks for the default wait. Until the wait has passed only the white fill
    // shows, so a short load doesn't flash the spinner.
    int wait = delay < 0 ? SPINNER_DELAY : delay;
    if (FlowRules::timeInState() <= wait) return;
    // Both pictures have to be loaded before either is drawn, so the spinner never appears in
    // part.
    if (!getOutfit(SPINNER_BACK)->isCurrentlyLoaded() || !getOutfit(SPINNER_FRONT)->isCurrentlyLoaded())
        return;
    int x = g.getElementWidth() >> 1, y = g.getElementHeight() >> 1;
    g.drawOutfit(SPINNER_BACK, x, y, Application::tickNumber);
    g.drawOutfit(SPINNER_FRONT, x, y, Application::tickNumber);
}

// A positive duration brings the box in and a negative one takes it out again. MOVE ignores the
// sign, and is the only animation that reads source.
int64_t Frames::animatedRect(int64_t rect, int animation, int duration, int64_t source, bool white) {
    int x = elementX(rect), y = elementY(rect), w = elementWidth(rect), h = elementHeight(rect);
    if (duration == 0 || animation < MOVE || animation > ZOOM) return rect;
    int span = duration < 0 ? -duration : duration;
    // Time is capped at the span, so a finished animation stays at its end position for as long as
    // the state lasts.
    int t = std::min(FlowRules::timeInState(), span);
    if (animation == MOVE) {
        auto ease = [&](int from, int to) { return easeBetween(from, to, GameBasics::easeInOut, t, span); };
        return defineElement(ease(elementX(source), x), ease(elementY(source), y),
                             ease(elementWidth(source), w), ease(elementHeight(source), h));
    }
    // Coming in, the box travels from 2048 right of its place to 5 left of it. Going out, it
    // starts from its exact place and ends 2048 to the right.
    if (animation == SLIDE) {
        int start = x + BOX_SLIDE_DISTANCE;
        if (duration > 0)
            return defineElement(easeBetween(start, x - SLIDE_REST, GameBasics::easeOut, t, span), y, w, h);
        return defineElement(easeBetween(x, start, GameBasics::easeIn, t, span), y, w, h);
    }
    int square = white ? WHITE_ZOOM_START : ZOOM_START;
    auto zoom = [&](int target) {
        if (duration > 0) return easeBetween(square, target, GameBasics::easeOut, t, span);
        return easeBetween(target, square, GameBasics::easeOut, t, span);
    };
    int zw = zoom(w), zh = zoom(h);
    // Halving the difference keeps the box centred while it grows. A 565 by 154 box drawn at 82 by
    // 82 is moved 241 right and 36 down.
    return defineElement(x + ((w - zw) >> 1), y + ((h - zh) >> 1), zw, zh);
}

void Frames::paintTextBoxBackground(int theme, bool highlight, bool white, int64_t rect, int dx, int dy,
                                    int animation, int duration, int64_t source) {
    int64_t drawn = animatedRect(rect, animation, duration, source, white);
    // The animated rectangle is kept, not the one passed in, so readers of these fields get the
    // box where it is painted at this moment.
    e_temp = drawn;
    ex_temp = elementX(drawn);
    ey_temp = elementY(drawn);
    ew_temp = elementWidth(drawn);
    eh_temp = elementHeight(drawn);
    ElementScope element(facade(), drawn, dx, dy);
    paintTextBoxBG(Application::graphics, theme, highlight, white, drawn, dx, dy);
}

void Frames::paintTextBoxBG(Reference<CirrowGraphics> g, int theme, bool highlight, bool white, int64_t rect,
                            int dx, int dy) {
    // Other themes fill the element that is already current and ignore rect, dx and dy, so the
    // caller must have entered it.
    if (theme != ALERT_THEME) {
        paintOutfitFrame(*g, white);
        return;
    }
    if (rect == 0) return;
    ElementScope element(*g, rect, dx, dy);
    if (!highlight) {
        drawRoundedFill(ALERT_GREY);
        return;
    }
    drawRoundedFill(ALERT_DARK_BLUE);
    // The lighter panel has fixed measures and does not scale with rect.
    ElementScope inner(*g, defineElement(143, 283, 738, 214));
    drawRoundedFill(ALERT_BLUE);
}

// Edges and interior are drawn tile by tile from the far end back toward
// the origin; the clips keep them out of the corners.
void Frames::paintOutfitFrame(CirrowGraphics& g, bool white) {
    int corners = white ? WHITE_CORNERS : CORNERS;
    int edges = white ? WHITE_EDGES : EDGES;
    int tw = getOutfit(corners)->getTileWidth(), th = getOutfit(corners)->getTileHeight();
    // This also guards the divisions by the tile size below.
    if (tw <= 0 || th <= 0) return; // a frame without its pictures draws nothing
    int w = g.getElementWidth(), h = g.getElementHeight();
    int iw = w - 2 * tw, ih = h - 2 * th;
    auto clipTo = [&](int x, int y, int cw, int ch) {
        if (cw < 0 || ch < 0)
            g.setClip(x, y, 0, 0);
        else
            g.setClip(x, y, cw, ch);
    };
    // Counting down to 0 draws one tile beyond the whole ones to cover the remainder. With 50
    // pixel tiles and an inner width of 465 there are 9 whole columns, and the tenth tile is cut
    // to 15 pixels.
    int columns = iw / tw, rows = ih / th;
    {
        ClipScope clip(g);
        clipTo(tw, 0, iw, h);
        for (int k = columns; k >= 0; --k) {
            g.drawOutfit(edges, tw * (k + 1), 0, TOP_EDGE);
            g.drawOutfit(edges, tw * (k + 1), h - th, BOTTOM_EDGE);
        }
        for (int j = rows; j >= 0; --j) {
            // The side edges need the full width but only the rows between the corners, so the
            // clip used for the top and bottom edges is replaced here.
            clipTo(0, th, w, ih);
            g.drawOutfit(edges, 0, th * (j + 1), LEFT_EDGE);
            g.drawOutfit(edges, w - tw, th * (j + 1), RIGHT_EDGE);
        }
        if (white) {
            g.setColor(CirrowGraphics::WHITE);
            g.fillRect(tw, th, iw, ih);
        } else {
            // The interior has to be kept off the edges already drawn, which the clip for the
            // sides would not do.
            clipTo(tw, th, iw, ih);
            for (int j = rows; j >= 0; --j)
                for (int k = columns; k >= 0; --k)
                    g.drawOutfit(INTERIOR_OUTFIT, tw * (k + 1), th * (j + 1), 0);
        }
    }
    // The corners come after the clip scope has ended, since the clips inside it shut them out.
    g.drawOutfit(corners, 0, 0, TOP_LEFT);
    g.drawOutfit(corners, w - tw, 0, TOP_RIGHT);
    g.drawOutfit(corners, 0, h - th, BOTTOM_LEFT);
    g.drawOutfit(corners, w - tw, h - th, BOTTOM_RIGHT);
}

// Every caller passes the variant flag false, so outfits 4 to 7 are the
// arrows on screen.
void Frames::drawArrow(int direction, bool pressed, bool variant) {
    struct Arrow {
        int direction, withVariant, plain;
    };
    static const Arrow arrows[] = {{UP, 2, OutfitNames::ARROW_LINE_UP},
                                   {RIGHT, 1, OutfitNames::ARROW_PAGE_NEXT},
                                   {DOWN, 3, OutfitNames::ARROW_LINE_DOWN},
                                   {LEFT, 0, OutfitNames::ARROW_PAGE_BACK}};
    CirrowGraphics& g = facade();
    // The direction must be exactly one of the four values; a combination of them matches no row
    // and draws nothing.
    for (const Arrow& arrow : arrows) {
        if (arrow.direction != direction) continue;
        g.drawOutfit(variant ? arrow.withVariant : arrow.plain, g.getElementWidth() >> 1,
                     g.getElementHeight() >> 1, pressed ? 1 : 0);
    }
}

} // namespace defaultpkg::quarn
