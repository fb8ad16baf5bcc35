/*
 * Exercises the drawing layer that keeps a stack of nested element rectangles on top of the
 * platform graphics. Entering an element gives it an origin and a clip of its own, and leaving it
 * brings back the enclosing ones, so enters and exits must balance before the frame is at its
 * starting state again. Results are read from the platform clip and translation, or from pixels
 * once drawPending has run. Packed rectangles, boundary clipping and colour arithmetic are tested
 * without the graphics fixture.
 */
#include "src/defaultpkg/ToolkitFixture.h"

#include "defaultpkg/GraphicBoundary.h"
#include "defaultpkg/LayoutStack.h"

namespace {

using defaultpkg::CirrowGraphics;
using defaultpkg::GraphicBoundary;
using defaultpkg::LayoutStack;
using Game = defaultpkg::AppMDZQuarn;

constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;

class CirrowGraphicsTest : public glorp_test::ToolkitFixture {
protected:
    struct Clip {
        int x, y, width, height;
        bool operator==(const Clip&) const = default;
    };
    // The platform clip in screen pixels and the platform translation.
    Clip platformClip() {
        // The platform reports its clip relative to the translated origin, so the translation is
        // added back to get positions that can be compared between elements.
        return {graphics->getClipX() + graphics->getTranslateX(),
                graphics->getClipY() + graphics->getTranslateY(), graphics->getClipWidth(),
                graphics->getClipHeight()};
    }
    void expectFrameAsAtStart() {
        EXPECT_EQ(platformClip(), (Clip{0, 0, 1024, 768}));
        EXPECT_EQ(graphics->getTranslateX(), 0);
        EXPECT_EQ(graphics->getTranslateY(), 0);
    }
};

TEST(ElementRectangle, PacksFieldsIntoSixteenBitsEach) {
    // Positions read back signed and sizes unsigned. An x of 32768 returns as -32768, while a
    // width of 65535 stays as it is; a width of 70000 keeps its low 16 bits, 70000 - 65536 = 4464.
    // Negative positions must not spill into the neighbouring fields.
    struct Case {
        int x, y, w, h;
        int readX, readY, readW, readH;
    };
    const Case cases[] = {
        {-1, -2, 100, 50, -1, -2, 100, 50},
        {32768, 0, 0, 0, -32768, 0, 0, 0},
        {3, 4, 65535, 65535, 3, 4, 65535, 65535},
        {-7, 32767, 70000, 1, -7, 32767, 70000 & 0xFFFF, 1},
    };
    for (const Case& c : cases) {
        int64_t e = Game::defineElement(c.x, c.y, c.w, c.h);
        EXPECT_EQ(Game::elementX(e), c.readX) << c.x;
        EXPECT_EQ(Game::elementY(e), c.readY) << c.x;
        EXPECT_EQ(Game::elementWidth(e), c.readW) << c.x;
        EXPECT_EQ(Game::elementHeight(e), c.readH) << c.x;
    }
    EXPECT_EQ(Game::defineElement(0, 0, 0, 0), 0);
    // Offsets wrap within the field too: 32767 + 1 reads as -32768, and 5 - 9 gives -4.
    EXPECT_EQ(Game::elementX(Game::offsetElement(Game::defineElement(32767, 5, 1, 1), 1, 0)), -32768);
    EXPECT_EQ(Game::elementY(Game::offsetElement(Game::defineElement(0, 5, 1, 1), 0, -9)), -4);
}

TEST(GraphicBoundaryClip, IntersectsWithTouchingEdgesMeeting) {
    // The clip spans 100 to 150 on both axes. A rectangle ending exactly at 100 still meets it,
    // leaving width 0 but keeping its y and height, whereas one starting at 151 misses it and
    // gives all zeros. In the third case x 120 to 220 is cut to 120 to 150, width 30, and y 90 to
    // 110 to 100 to 110, height 10.
    struct Case {
        int x, y, w, h;
        int cx, cy, cw, ch;
    };
    // The clip before each case is (100, 100, 50, 50).
    const Case cases[] = {
        {0, 0, 20, 20, 0, 0, 0, 0},         // wholly left and above
        {50, 120, 50, 10, 100, 120, 0, 10}, // right edge on the clip's left edge
        {120, 90, 100, 20, 120, 100, 30, 10}, {90, 90, 200, 200, 100, 100, 50, 50},
        {151, 100, 5, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        com::tallowmere::memory::Reference<GraphicBoundary> b = new GraphicBoundary();
        b->_setClip(100, 100, 50, 50);
        b->_clipRect(c.x, c.y, c.w, c.h);
        EXPECT_EQ(b->getClipX(), c.cx) << c.x;
        EXPECT_EQ(b->getClipY(), c.cy) << c.x;
        EXPECT_EQ(b->getClipWidth(), c.cw) << c.x;
        EXPECT_EQ(b->getClipHeight(), c.ch) << c.x;
    }
    com::tallowmere::memory::Reference<GraphicBoundary> b = new GraphicBoundary();
    // Negative sizes are taken as 0, while the position is not checked here.
    b->_setClip(1, 2, -3, -4);
    EXPECT_EQ(b->getClipWidth(), 0);
    EXPECT_EQ(b->getClipHeight(), 0);
}

TEST_F(CirrowGraphicsTest, DuplicateIsAnUnmarkedCopyWithoutLink) {
    com::tallowmere::memory::Reference<GraphicBoundary> b = LayoutStack::_getFreeGraphicBoundary(1, 2, 3, 4);
    b->_translate(5, 6);
    b->_mark(7);
    b->_setPrev(LayoutStack::_getStackTop());
    com::tallowmere::memory::Reference<GraphicBoundary> copy = b->_duplicate();
    EXPECT_FALSE(copy->_isMarked());
    EXPECT_FALSE(copy->_prev());
    // Corner and translation are both carried over: 1 + 5 + 10 = 16 across and 2 + 6 + 10 = 18
    // down.
    EXPECT_EQ(copy->_convertRelXToAbsX(10), 16);
    EXPECT_EQ(copy->_convertRelYToAbsY(10), 18);
    EXPECT_EQ(copy->getClipWidth(), 3);
}

TEST_F(CirrowGraphicsTest, ElementsAreLayoutCoordinatesAndLeaveTheFrameAsFound) {
    g->enterElement(Game::defineElement(100, 100, 400, 300));
    g->enterElement(Game::defineElement(10, 10, 50, 50));
    EXPECT_EQ(g->getElementX(), 10); // not moved by the enclosing element's corner
    EXPECT_EQ(graphics->getTranslateX(), 10);
    // Its clip is the enclosing one cut by it: they do not meet.
    EXPECT_EQ(platformClip(), (Clip{0, 0, 0, 0}));
    g->exitElement();
    g->translate(5, 7);
    EXPECT_EQ(g->getElementX(), 105);
    // Translating moves the origin but not the clip, so from the new origin the clip starts 5 to
    // the left.
    EXPECT_EQ(g->getClipX(), -5);
    // The corner is the element's own plus the offset plus the translation: 10 + 20 + 5 = 35 and
    // 10 + 30 + 7 = 47. With CLIP_TO_ELEMENT the enclosing clip, which starts at 100, does not cut
    // it, so the full 50 by 50 remains.
    g->enterElement(Game::defineElement(10, 10, 50, 50), 20, 30, CirrowGraphics::CLIP_TO_ELEMENT);
    EXPECT_EQ(g->getElementX(), 35);
    EXPECT_EQ(g->getElementY(), 47);
    EXPECT_EQ(platformClip(), (Clip{35, 47, 50, 50}));
    // Saved clips nest. The second clipRect is cut by the first, leaving 5 by 5 at 35 + 5, 47 + 5,
    // and each restore undoes one level only.
    g->saveClip();
    g->clipRect(0, 0, 10, 10);
    g->saveClip();
    g->clipRect(5, 5, 10, 10);
    EXPECT_EQ(platformClip(), (Clip{40, 52, 5, 5}));
    g->restoreClip();
    EXPECT_EQ(platformClip(), (Clip{35, 47, 10, 10}));
    g->restoreClip();
    EXPECT_EQ(platformClip(), (Clip{35, 47, 50, 50}));
    g->exitElement();
    // The translation made before the inner element was entered is still in force: 100 + 5 and 100
    // + 7. It goes with the exit of the outer element.
    EXPECT_EQ(g->getElementX(), 105);
    EXPECT_EQ(g->getElementY(), 107);
    g->exitElement();
    expectFrameAsAtStart();
    // Repeated enter and exit reuse the stack's boundaries.
    for (int i = 0; i < 100; ++i) {
        g->enterElement(i, i, 10, 10);
        g->exitElement();
    }
    // A stack that added a boundary for each enter would be over 100 deep by now.
    int depth = 0;
    for (auto b = LayoutStack::_getStackTop(); b; b = b->_prev()) ++depth;
    EXPECT_LE(depth, 3);
}

TEST_F(CirrowGraphicsTest, ClipModes) {
    // The dx of 10 is added to x before clipping. Intersecting, 150 becomes 160 and lies within
    // 100 to 300. CLIP_TO_ELEMENT ignores the enclosing clip: -20 becomes -10, and the 100 wide
    // element shows from 0 to 90. CLIP_MOVE_ENCLOSING shifts the enclosing clip to 110 and
    // disregards the element's size, and mode 7 leaves the enclosing clip as it was.
    struct Case {
        int mode, x, w;
        Clip clip;
    };
    // Entered inside an element at (100, 100, 200, 200), shifted by dx 10.
    const Case cases[] = {
        {CirrowGraphics::CLIP_INTERSECT, -300, 100, {0, 0, 0, 0}}, // wholly outside: empty
        {CirrowGraphics::CLIP_INTERSECT, 150, 100, {160, 120, 100, 50}},
        {CirrowGraphics::CLIP_TO_ELEMENT, -20, 100, {0, 120, 90, 50}}, // cut at the screen's edge
        {CirrowGraphics::CLIP_MOVE_ENCLOSING, 0, 5, {110, 100, 200, 200}},
        {7, 0, 5, {100, 100, 200, 200}},
    };
    for (const Case& c : cases) {
        g->enterElement(100, 100, 200, 200);
        g->enterElement(Game::defineElement(c.x, 120, c.w, 50), 10, 0, c.mode);
        EXPECT_EQ(platformClip(), c.clip) << c.mode << " " << c.x;
        g->exitElement();
        g->exitElement();
        expectFrameAsAtStart();
    }
}

TEST_F(CirrowGraphicsTest, HitTestsIncludeEveryEdge) {
    g->enterElement(100, 200, 50, 40);
    // The far edges 150 and 240 count as inside. The third argument widens the area on every side:
    // with 19 it runs from 81 to 169 across and from 181 to 259 down.
    EXPECT_TRUE(g->isInsideElement(100, 200));
    EXPECT_TRUE(g->isInsideElement(150, 240));
    EXPECT_FALSE(g->isInsideElement(151, 240));
    EXPECT_FALSE(g->isInsideElement(99, 200));
    EXPECT_TRUE(g->isInsideElement(81, 181, 19));
    EXPECT_TRUE(g->isInsideElement(169, 259, 19));
    EXPECT_FALSE(g->isInsideElement(170, 259, 19));
    g->exitElement();
}

TEST(CirrowGraphicsColors, PackScaleAndAdd) {
    EXPECT_EQ(CirrowGraphics::rgb(1, 2, 3), 0x010203);
    EXPECT_EQ(CirrowGraphics::rgb(0, 256, 0), 0x010000); // not masked
    // Channels are scaled by factor / 256 and rounded down: 0xFF becomes 0x7F, 0x80 becomes 0x40
    // and 0x01 becomes 0. A factor of 256 therefore changes nothing.
    EXPECT_EQ(CirrowGraphics::scaleColor(0xFF8001, 128), 0x7F4000);
    EXPECT_EQ(CirrowGraphics::scaleColor(0x123456, 256), 0x123456);
    // An overflowing channel comes out full, 0x80 + 0x80 giving 0xFF, and the carry of the top
    // channel stays in bit 24.
    EXPECT_EQ(CirrowGraphics::addColors(0x808080, 0x808080), 0x1FFFFFF);
    EXPECT_EQ(CirrowGraphics::addColors(0x010101, 0x000000), 0x000000);
    EXPECT_EQ(CirrowGraphics::addColors(0x102030, 0x222222), 0x324252);
}

TEST_F(CirrowGraphicsTest, TrianglesTakeTheRememberedAlphaOnlyAfterAnArgbColour) {
    struct Case {
        int argb; // set first, or 0 for none
        int rgb;  // set after it, or -1 for none
        uint32_t seen;
    };
    const Case cases[] = {
        {0, int(GREEN), GREEN},
        {int(0x80FF0000), -1, 0x800000},
        {int(0x80FF0000), int(RED), RED},
    };
    int x = 0;
    // The order of the cases counts, because they share one graphics object: the first must run
    // before any ARGB colour has been set. Alpha 0x80 over black turns red 0xFF into about 0x80,
    // and a plain setColor afterwards makes the triangle opaque again.
    for (const Case& c : cases) {
        if (c.argb) g->setARGBColor(c.argb);
        if (c.rgb >= 0) g->setColor(c.rgb);
        g->fillTriangle(x, 0, x + 40, 0, x, 40);
        drawPending();
        uint32_t seen = pixel(x + 5, 5);
        for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(seen, shift), channel(c.seen, shift), 2) << x;
        x += 50;
    }
}

TEST_F(CirrowGraphicsTest, TransparentRectDarkensInsideTheClipAndKeepsColourClipAndOrigin) {
    g->setColor(0xFFFFFF);
    g->fillRect(0, 0, 1024, 768);
    g->enterElement(100, 100, 200, 100);
    g->setColor(RED);
    // From -50 to 350 across, the rectangle is cut to the element, so on screen it covers x 100 to
    // 300 and y 120 to 150. Black with alpha 0x88 over white leaves 255 - 136 = 119, which is
    // 0x77.
    g->fillTransparentRect(-50, 20, 400, 30, int(0x88000000));
    g->fillRect(0, 0, 10, 10); // still red
    EXPECT_EQ(platformClip(), (Clip{100, 100, 200, 100}));
    EXPECT_EQ(graphics->getTranslateX(), 100);
    g->fillTransparentRect(500, 0, 10, 10, int(0xFF00FF00)); // outside the clip: nothing
    g->exitElement();
    drawPending();
    EXPECT_EQ(pixel(105, 105), RED);
    EXPECT_NEAR(channel(pixel(150, 130), 8), 0x77, 2);
    EXPECT_NEAR(channel(pixel(99, 130), 8), 0x77, 2); // the quad reaches one pixel further left
    EXPECT_EQ(pixel(98, 130), 0xFFFFFF);
    EXPECT_EQ(pixel(300, 130), 0xFFFFFF);
    EXPECT_EQ(pixel(150, 150), 0xFFFFFF);
    EXPECT_EQ(pixel(605, 105), 0xFFFFFF);
}

TEST_F(CirrowGraphicsTest, StringInElementIsPlacedByItsAnchor) {
    g->enterElement(200, 300, 100, 40);
    // On a black ground the lettering is all that litBox can find inside the element.
    g->fillElement(BLACK);
    int width = g->drawStringInElement(Game::SYSTEM_FONT_WHITE, new java::lang::String(u"Mm"),
                                       javax::microedition::lcdui::Graphics::HCENTER |
                                           javax::microedition::lcdui::Graphics::BOTTOM);
    g->exitElement();
    drawPending();
    EXPECT_GT(width, 0);
    // The searched box reaches 50 pixels beyond the element on all sides, so text placed outside
    // it would be noticed. The element's middle is at 200 + 100 / 2 = 250 and its bottom at 340.
    Box lit = litBox(150, 250, 200, 140);
    ASSERT_FALSE(lit.empty());
    EXPECT_NEAR((lit.left + lit.right) / 2, 250, 2);
    EXPECT_LE(lit.bottom, 341);
}

} // namespace
