/*
 * Checks drawing primitives, clipping, colour, batching and frame presentation on a real surface.
 * Primitives append x, y floats to a batch, and drawPending or flush turns that into pixels, so
 * tests either inspect the batch fields first or draw and then sample. Opaque primitives replace
 * the batch while translucent ones can join it, which is why expected lengths depend on alpha.
 * Each drawing call also adds to _drawnArea, the total that flush weighs against the surface.
 */
#include "SurfaceFixture.h"

#include "javax/microedition/lcdui/Font.h"

namespace {

using glorp_test::SurfaceFixture;
using Graphics = javax::microedition::lcdui::Graphics;

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t BLACK = 0x000000;

class GraphicsTest : public SurfaceFixture {};

TEST_F(GraphicsTest, FillsTranslatedRectanglesOnExactPixels) {
    graphics->setColor(RED);
    graphics->translate(100, 50);
    // Covers x 110 to 129 and y 60 to 64. The probes take the first and last pixel inside, then
    // those just past the right, bottom and left edges; (10, 10) would light up if the translation
    // were lost.
    graphics->fillRect(10, 10, 20, 5);
    drawPending();
    EXPECT_EQ(pixel(110, 60), RED);
    EXPECT_EQ(pixel(129, 64), RED);
    EXPECT_EQ(pixel(130, 64), BLACK);
    EXPECT_EQ(pixel(129, 65), BLACK);
    EXPECT_EQ(pixel(109, 60), BLACK);
    EXPECT_EQ(pixel(10, 10), BLACK);
}

TEST_F(GraphicsTest, ClipIsClampedToTheDrawingArea) {
    struct ClipCase {
        int x, y, width, height;
        int clipX, clipY, clipWidth, clipHeight;
    };
    // Both edges are clamped, and the size follows from them. From -10 a width of 100 ends at 90,
    // so 90 remain; from 1000 it would end at 1100 but is cut at 1024, so 24 remain. A clip
    // starting at 2000 collapses onto the right edge with width 0.
    const ClipCase cases[] = {
        {-10, -20, 100, 100, 0, 0, 90, 80},
        {2000, 0, 50, 50, 1024, 0, 0, 50},
        {1000, 700, 100, 100, 1000, 700, 24, 68},
        {5, 6, 7, 8, 5, 6, 7, 8},
    };
    for (const ClipCase& clip : cases) {
        graphics->setClip(clip.x, clip.y, clip.width, clip.height);
        EXPECT_EQ(graphics->getClipX(), clip.clipX) << clip.x;
        EXPECT_EQ(graphics->getClipY(), clip.clipY) << clip.x;
        EXPECT_EQ(graphics->getClipWidth(), clip.clipWidth) << clip.x;
        EXPECT_EQ(graphics->getClipHeight(), clip.clipHeight) << clip.x;
    }
}

TEST_F(GraphicsTest, ClipCutsDrawingAndFollowsTheTranslation) {
    graphics->translate(10, 10);
    graphics->setClip(0, 0, 50, 40);
    EXPECT_EQ(graphics->getClipX(), 0);
    // Clips are given and reported in translated coordinates. The x range 20 to 120 meets 0 to 50
    // in 20 to 50, and the y range -5 to 15 meets 0 to 40 in 0 to 15; the translation of 10 makes
    // that 30 to 60 by 10 to 25 on the surface.
    graphics->clipRect(20, -5, 100, 20);
    EXPECT_EQ(graphics->getClipX(), 20);
    EXPECT_EQ(graphics->getClipY(), 0);
    EXPECT_EQ(graphics->getClipWidth(), 30);
    EXPECT_EQ(graphics->getClipHeight(), 15);
    graphics->setColor(GREEN);
    graphics->fillRect(-10, -10, 500, 500);
    drawPending();
    Box lit = litBox(0, 0, 200, 200);
    EXPECT_EQ(lit.left, 30);
    EXPECT_EQ(lit.top, 10);
    EXPECT_EQ(lit.right, 60);
    EXPECT_EQ(lit.bottom, 25);
}

TEST_F(GraphicsTest, EmptyAndInvertedClipsDrawNothing) {
    graphics->setColor(RED);
    graphics->setClip(0, 0, 100, 100);
    graphics->clipRect(200, 200, 10, 10); // wholly outside
    EXPECT_EQ(graphics->getClipWidth(), 0);
    graphics->fillRect(0, 0, 1024, 768);
    drawPending();
    EXPECT_TRUE(litBox(0, 0, 300, 300).empty());

    // setClip replaces the empty clip left by clipRect, so this case is tested on its own.
    graphics->setClip(100, 100, -50, -50); // a negative size holds nothing
    graphics->fillRect(0, 0, 1024, 768);
    drawPending();
    EXPECT_TRUE(litBox(0, 0, 300, 300).empty());
}

TEST_F(GraphicsTest, ColoursKeepAlphaOnlyThroughTheDirectForm) {
    // The top byte 0x12 is dropped and full opacity put in its place.
    graphics->setColor(0x12345678);
    EXPECT_EQ(uint32_t(graphics->getColor()), 0xFF345678u);
    EXPECT_EQ(graphics->getRedComponent(), 0x34);
    // Components wrap instead of saturating: 300 - 256 = 44.
    graphics->setColor(300, 0, 0);
    EXPECT_EQ(graphics->getRedComponent(), 44);
    graphics->setARGBColor(0x80FF0000);
    EXPECT_EQ(uint32_t(graphics->getColor()), 0x80FF0000u);
    graphics->fillRect(0, 0, 10, 10);
    drawPending();
    EXPECT_NEAR(channel(pixel(5, 5), 16), 128, 2); // half red over black
}

// Nothing shows until a colour is set, so a test that expects pixels must choose one first.
TEST_F(GraphicsTest, StartingColourIsFullyTransparent) {
    graphics->fillRect(0, 0, 100, 100);
    drawPending();
    EXPECT_EQ(pixel(50, 50), BLACK);
}

TEST_F(GraphicsTest, OnlyTranslucentPrimitivesShareABatch) {
    graphics->setARGBColor(0x80FF0000);
    graphics->fillRect(0, 0, 10, 10);
    graphics->setARGBColor(0x800000FF);
    graphics->fillRect(20, 0, 10, 10);
    EXPECT_EQ(graphics->_batchLength, 24);            // one draw for both
    // Red sits in the lowest byte here, unlike in the ARGB argument. The second rectangle's blue
    // would read 0x80FF0000 in this order, so the value does tell the two apart.
    EXPECT_EQ(graphics->_colorArray[0], 0x800000FFu); // bytes R, G, B, A of the first
    // The batch holds twelve vertices but only the first six have their colours filled in yet; the
    // second rectangle still comes out blue once drawn.
    EXPECT_EQ(graphics->_coloredVertexCount, 6);
    drawPending();
    EXPECT_NEAR(channel(pixel(5, 5), 16), 128, 2);
    EXPECT_NEAR(channel(pixel(25, 5), 0), 128, 2);
    EXPECT_EQ(channel(pixel(25, 5), 16), 0);

    graphics->setColor(GREEN);
    graphics->fillRect(0, 20, 10, 10);
    graphics->fillRect(20, 20, 10, 10);
    EXPECT_EQ(graphics->_batchLength, 12); // opaque: each its own draw
}

TEST_F(GraphicsTest, BatchClosesBeforeItOverflows) {
    graphics->setARGBColor(0x80FFFFFF);
    // Opens a translucent batch, so that the triangle below joins it instead of starting another.
    graphics->fillRect(0, 0, 1, 1);
    graphics->_batchLength = Graphics::BATCH_FLOATS - 6;
    // A triangle needs 6 floats and exactly 6 are left, so filling the batch to the brim is
    // allowed. The rectangle below needs 12, so the batch is closed and a new one starts with
    // those 12.
    graphics->fillTriangle(0, 0, 1, 0, 0, 1);
    EXPECT_EQ(graphics->_batchLength, Graphics::BATCH_FLOATS);
    graphics->_batchLength = Graphics::BATCH_FLOATS - 6;
    graphics->fillRect(0, 0, 1, 1);
    EXPECT_EQ(graphics->_batchLength, 12);
}

TEST_F(GraphicsTest, ClipChangeBetweenTranslucentPrimitivesDrawsEachUnderItsOwnClip) {
    // Alpha 0xFE is just short of opaque, which lets the fills share a batch. A clip change has to
    // close it, or the first fill would be drawn under the second clip and (5, 5) would stay
    // black.
    graphics->setARGBColor(0xFEFF0000);
    graphics->setClip(0, 0, 10, 10);
    graphics->fillRect(0, 0, 100, 100);
    graphics->setClip(50, 50, 10, 10);
    graphics->fillRect(0, 0, 100, 100);
    drawPending();
    EXPECT_NE(pixel(5, 5), BLACK);
    EXPECT_NE(pixel(55, 55), BLACK);
    EXPECT_EQ(pixel(15, 15), BLACK);
    EXPECT_EQ(pixel(45, 45), BLACK);
}

TEST_F(GraphicsTest, PresentsOnlyFramesThatCoverTheSurface) {
    int before = host::DeviceWindow::presentedFrames();
    graphics->flush(); // the first frame always shows
    EXPECT_EQ(host::DeviceWindow::presentedFrames(), before + 1);
    EXPECT_EQ(graphics->_drawnArea, 0);

    graphics->setColor(RED);
    graphics->fillRect(0, 0, 100, 100);
    // An area of 10000 is far below the 786432 of the surface, so nothing is presented, yet the
    // total is still reset and does not count towards the next frame.
    graphics->flush();
    EXPECT_EQ(host::DeviceWindow::presentedFrames(), before + 1);
    EXPECT_EQ(graphics->_drawnArea, 0);

    // Two fills add up to the whole: 1024 * 700 + 1024 * 68 = 786432.
    graphics->fillRect(0, 0, 1024, 700);
    graphics->fillRect(0, 700, 1024, 68);
    graphics->flush();
    EXPECT_EQ(host::DeviceWindow::presentedFrames(), before + 2);
}

TEST_F(GraphicsTest, CountsDrawnAreaAsEachOperationSays) {
    struct AreaCase {
        const char* what;
        void (*draw)(Graphics&);
        int area;
    };
    // The area is a cheap estimate, not a pixel count. Outlines of rectangles and arcs count twice
    // the width plus height, so 30 by 20 gives 100; filled arcs and round rectangles count their
    // full bounds, even for a sweep of 0. Triangles are signed by their winding, so a reversed one
    // lowers the total.
    const AreaCase cases[] = {
        {"fillRect", [](Graphics& g) { g.fillRect(0, 0, 30, 20); }, 600},
        {"empty fillRect", [](Graphics& g) { g.fillRect(0, 0, 0, 20); }, 0},
        {"drawRect", [](Graphics& g) { g.drawRect(0, 0, 0, 20); }, 40},
        {"drawLine", [](Graphics& g) { g.drawLine(5, 5, 5, 5); }, 2},
        {"fillTriangle", [](Graphics& g) { g.fillTriangle(0, 0, 10, 0, 0, 10); }, 50},
        {"reversed fillTriangle", [](Graphics& g) { g.fillTriangle(0, 0, 0, 10, 10, 0); }, -50},
        {"fillArc of 0", [](Graphics& g) { g.fillArc(0, 0, 30, 20, 0, 0); }, 600},
        {"drawArc", [](Graphics& g) { g.drawArc(0, 0, 30, 20, 0, 90); }, 100},
        {"fillRoundRect", [](Graphics& g) { g.fillRoundRect(0, 0, 30, 20, 4, 4); }, 600},
    };
    for (const AreaCase& test : cases) {
        graphics->_drawnArea = 0;
        test.draw(*graphics);
        EXPECT_EQ(graphics->_drawnArea, test.area) << test.what;
    }
}

TEST_F(GraphicsTest, RectangleOutlineCoversTheNamedPixels) {
    graphics->setColor(GREEN);
    graphics->drawRect(10, 10, 100, 50);
    drawPending();
    Box lit = litBox(0, 0, 200, 100);
    // Right and bottom are exclusive, so the lit columns are 10 to 109 and the rows 10 to 59: the
    // outline stays within the 100 by 50 it was given.
    EXPECT_EQ(lit.left, 10);
    EXPECT_EQ(lit.top, 10);
    EXPECT_EQ(lit.right, 110);
    EXPECT_EQ(lit.bottom, 60);
    EXPECT_EQ(pixel(50, 30), BLACK); // hollow
}

TEST_F(GraphicsTest, ArcsRunCounterClockwiseFromThreeOClock) {
    struct ArcCase {
        int start, arc;
        bool upperRight, upperLeft, lowerLeft, lowerRight;
        int floats;
    };
    // A full circle has 32 segments, one per 11.25 degrees, and a filled one takes a triangle of 6
    // floats. So 90 degrees give 8 * 6, and 720 is cut to one full turn with 32 * 6. A negative
    // sweep runs clockwise, which puts 0 to -90 in the lower right.
    const ArcCase cases[] = {
        {0, 90, true, false, false, false, 8 * 6},   {0, -90, false, false, false, true, 8 * 6},
        {90, 180, false, true, true, false, 16 * 6}, {0, 360, true, true, true, true, 32 * 6},
        {0, 720, true, true, true, true, 32 * 6},
    };
    for (const ArcCase& arc : cases) {
        graphics->setColor(0, 0, 0);
        graphics->fillRect(0, 0, 200, 200);
        graphics->setColor(RED);
        graphics->fillArc(0, 0, 100, 100, arc.start, arc.arc);
        EXPECT_EQ(graphics->_batchLength, arc.floats) << arc.arc;
        drawPending();
        EXPECT_EQ(pixel(75, 25) == RED, arc.upperRight) << arc.start << " " << arc.arc;
        EXPECT_EQ(pixel(25, 25) == RED, arc.upperLeft) << arc.start << " " << arc.arc;
        EXPECT_EQ(pixel(25, 75) == RED, arc.lowerLeft) << arc.start << " " << arc.arc;
        EXPECT_EQ(pixel(75, 75) == RED, arc.lowerRight) << arc.start << " " << arc.arc;
    }
    // Ten degrees is less than one segment but still yields one, stored as two x, y points.
    graphics->drawArc(0, 0, 100, 100, 0, 10);
    EXPECT_EQ(graphics->_batchLength, 4); // one segment
}

TEST_F(GraphicsTest, RoundRectangleLeavesItsCornersOut) {
    graphics->setColor(BLUE);
    // Arcs 40 across give corner circles of radius 20, the first centred on (120, 120). Pixel
    // (101, 101) is about 27 away from there and stays black, while (150, 101) and (101, 130) lie
    // on the straight edges. The 216 floats are 36 triangles.
    graphics->fillRoundRect(100, 100, 100, 60, 40, 40);
    EXPECT_EQ(graphics->_batchLength, 216);
    drawPending();
    EXPECT_EQ(pixel(101, 101), BLACK);
    EXPECT_EQ(pixel(198, 158), BLACK);
    EXPECT_EQ(pixel(150, 101), BLUE);
    EXPECT_EQ(pixel(101, 130), BLUE);
    EXPECT_EQ(pixel(150, 130), BLUE);
    Box lit = litBox(50, 50, 200, 200);
    EXPECT_EQ(lit.left, 100);
    EXPECT_EQ(lit.right, 200);
    EXPECT_EQ(lit.top, 100);
    EXPECT_EQ(lit.bottom, 160);
}

TEST_F(GraphicsTest, GradientsColourEachVertex) {
    // The first colour belongs to the left edge and the second to the right, blended evenly
    // between, so about half the red is left at x 50.
    graphics->fillHorizontalGradient(0, 0, 100, 10, int(0xFFFF0000), int(0xFF0000FF));
    drawPending();
    EXPECT_GT(channel(pixel(2, 5), 16), 240);
    EXPECT_GT(channel(pixel(97, 5), 0), 240);
    EXPECT_NEAR(channel(pixel(50, 5), 16), 128, 6);
}

TEST_F(GraphicsTest, TypeTestsAnswerTheGraphicsId) {
    EXPECT_TRUE(graphics->instanceOf(3));
    EXPECT_TRUE(graphics->instanceOf(1));
    EXPECT_FALSE(graphics->instanceOf(0x70000016));
    EXPECT_EQ(graphics->queryInterface(3), static_cast<void*>(graphics.get()));
    // The result is a bare void pointer, so it must already point at the Object part of the
    // instance; a caller has no type left to adjust it by.
    EXPECT_EQ(graphics->queryInterface(1),
              static_cast<void*>(static_cast<java::lang::Object*>(graphics.get())));
    EXPECT_EQ(graphics->queryInterface(2), nullptr);
}

TEST_F(GraphicsTest, DirectTriangleKeepsItsColour) {
    graphics->fillTriangle(0, 0, 40, 0, 0, 40, int(0xFF00FF00));
    // The colour passed with the triangle becomes the current one and stays set for later drawing.
    EXPECT_EQ(uint32_t(graphics->getColor()), 0xFF00FF00u);
    drawPending();
    EXPECT_EQ(pixel(5, 5), GREEN);
    // The slanted edge runs along x + y = 40, which leaves (35, 35) outside.
    EXPECT_EQ(pixel(35, 35), BLACK);
}

TEST_F(GraphicsTest, FontIsKeptButNotHandedOut) {
    graphics->setFont(javax::microedition::lcdui::Font::getFont(0, 1, 16));
    // getFont answers null even straight after setFont, so callers cannot read the font back.
    EXPECT_EQ(graphics->getFont(), nullptr);
}

} // namespace
