/*
 * Draws small images through drawRegion and drawImage and reads the surface back to check
 * orientation, anchoring, scaling, rotation and alpha. Drawing only queues vertices, so
 * drawPending must run before pixel or litBox can see the result. The batching test instead looks
 * at the queue's length without drawing it. Boxes have exclusive right and bottom edges, so their
 * differences are sizes.
 */
#include "SurfaceFixture.h"

#include <cstdlib>

namespace {

using com::tallowmere::memory::Reference;
using glorp_test::SurfaceFixture;
using javax::microedition::lcdui::Graphics;
using javax::microedition::lcdui::Image;

constexpr int TOP_LEFT = Graphics::TOP | Graphics::LEFT;

class GraphicsRegionsTest : public SurfaceFixture {
protected:
    static constexpr uint32_t CORNERS[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}; // TL, TR, BL, BR

    // 2 wide, 3 tall: a colour in each corner, grey between.
    Reference<Image> cornerImage() {
        return image({0xFF000000 | CORNERS[0], 0xFF000000 | CORNERS[1], 0xFF808080, 0xFF808080,
                      0xFF000000 | CORNERS[2], 0xFF000000 | CORNERS[3]},
                     2, 3);
    }

    // Which source corner a drawn pixel shows.
    static int cornerShown(uint32_t rgb) {
        // Sums the differences of the three colour channels and keeps the nearest corner. A sum of
        // 24 or more gives -1: the middle grey is 381 from white, its nearest corner, so it never
        // passes for one.
        int best = -1, bestDistance = 1 << 30;
        for (int corner = 0; corner < 4; ++corner) {
            int distance = 0;
            for (int shift : {0, 8, 16})
                distance += std::abs(channel(rgb, shift) - channel(CORNERS[corner], shift));
            if (distance < bestDistance) best = corner, bestDistance = distance;
        }
        return bestDistance < 24 ? best : -1;
    }
};

TEST_F(GraphicsRegionsTest, TransformsPutEachSourceCornerInItsPlace) {
    enum { TL, TR, BL, BR };
    // Rows are transforms and columns are the drawn corners, each naming the source corner seen
    // there. Row 5 starts with BL, TL: the source's bottom left is drawn at the top left and its
    // top left at the top right, a quarter turn clockwise.
    const int expected[8][4] = {
        {TL, TR, BL, BR}, {BL, BR, TL, TR}, {TR, TL, BR, BL}, {BR, BL, TR, TL},
        {TL, BL, TR, BR}, {BL, TL, BR, TR}, {TR, BR, TL, BL}, {BR, TR, BL, TL},
    };
    Reference<Image> picture = cornerImage();
    for (int transform = 0; transform < 8; ++transform) {
        int x = 10 + transform * 10, y = 10;
        graphics->drawRegion(picture, 0, 0, 2, 3, transform, x, y, TOP_LEFT);
        drawPending();
        // Transforms 4 to 7 swap the axes, so the 2 by 3 image is drawn 3 wide and 2 tall.
        int width = transform < 4 ? 2 : 3, height = transform < 4 ? 3 : 2;
        // Pictures stand 10 px apart and the search box spans x - 2 to x + 5, so it never takes in
        // a neighbour.
        Box lit = litBox(x - 2, y - 2, 8, 8);
        EXPECT_EQ(lit.right - lit.left, width) << transform;
        EXPECT_EQ(lit.bottom - lit.top, height) << transform;
        EXPECT_EQ(cornerShown(pixel(x, y)), expected[transform][TL]) << transform;
        EXPECT_EQ(cornerShown(pixel(x + width - 1, y)), expected[transform][TR]) << transform;
        EXPECT_EQ(cornerShown(pixel(x, y + height - 1)), expected[transform][BL]) << transform;
        EXPECT_EQ(cornerShown(pixel(x + width - 1, y + height - 1)), expected[transform][BR]) << transform;
    }
}

TEST_F(GraphicsRegionsTest, AnchorsApplyToTheTransformedSize) {
    Reference<Image> white = image(std::vector<uint32_t>(16 * 32, 0xFFFFFFFF), 16, 32);
    // Transform 5 turns the 16 by 32 image into 32 by 16 before anchoring, so its left edge is 100
    // - 32 = 68 and its top 100 - 16 = 84.
    graphics->drawRegion(white, 0, 0, 16, 32, 5, 100, 100, Graphics::BOTTOM | Graphics::RIGHT);
    drawPending();
    Box lit = litBox(0, 0, 200, 200);
    EXPECT_EQ(lit.left, 68);
    EXPECT_EQ(lit.right, 100);
    EXPECT_EQ(lit.top, 84);
    EXPECT_EQ(lit.bottom, 100);

    graphics->translate(0, 300);
    // Half of an odd width is rounded down: 50 - 15 / 2 = 50 - 7 = 43.
    graphics->drawRegion(white, 0, 0, 15, 1, 0, 50, 0, Graphics::HCENTER | Graphics::TOP);
    drawPending();
    EXPECT_EQ(litBox(0, 290, 200, 20).left, 43);
}

TEST_F(GraphicsRegionsTest, OpaqueImagesDrawAloneTranslucentOnesShareATexture) {
    Reference<Image> opaque = image({0xFFFFFFFF}, 1, 1);
    graphics->drawImage(opaque, 0, 0, TOP_LEFT);
    graphics->drawImage(opaque, 5, 0, TOP_LEFT);
    // A picture takes 12 floats: two triangles of three x, y pairs. After two opaque pictures only
    // the second is in the batch; two translucent ones of the same image reach 24.
    EXPECT_EQ(graphics->_batchLength, 12);
    Reference<Image> translucent = image({0x80FFFFFF}, 1, 1);
    graphics->drawImage(translucent, 0, 5, TOP_LEFT);
    graphics->drawImage(translucent, 5, 5, TOP_LEFT);
    EXPECT_EQ(graphics->_batchLength, 24);
    graphics->drawImage(image({0x80FFFFFF}, 1, 1), 9, 5, TOP_LEFT); // another texture
    EXPECT_EQ(graphics->_batchLength, 12);
}

// A scale of 4096 is the natural size, so 8192 widens 20 px to 40. An angle of 128 is a quarter
// turn: about the pivot at (200, 200) the image's width then points up, to y 180, and its height
// points right, to x 210.
TEST_F(GraphicsRegionsTest, ExtendedDrawRotatesAndScalesAboutThePivot) {
    Reference<Image> white = image(std::vector<uint32_t>(20 * 10, 0xFFFFFFFF), 20, 10);
    struct ExtendedCase {
        int scaleX, angle;
        Box expected;
    };
    const ExtendedCase cases[] = {
        {4096, 0, {200, 200, 220, 210}},
        {4096, 128, {200, 180, 210, 200}}, // a quarter turn anticlockwise
        {8192, 0, {200, 200, 240, 210}},
    };
    for (const ExtendedCase& test : cases) {
        // Paints over the previous case; setColor makes the colour opaque, so 0 is solid black.
        graphics->setColor(0);
        graphics->fillRect(0, 0, 1024, 768);
        graphics->drawRegion(white, 0, 0, 20, 10, 0, 200, 200, 20, 10, 0, 0, TOP_LEFT, test.scaleX, 4096,
                             test.angle, 255);
        drawPending();
        Box lit = litBox(150, 150, 100, 100);
        EXPECT_EQ(lit.left, test.expected.left) << test.angle << " " << test.scaleX;
        EXPECT_EQ(lit.top, test.expected.top) << test.angle << " " << test.scaleX;
        EXPECT_EQ(lit.right, test.expected.right) << test.angle << " " << test.scaleX;
        EXPECT_EQ(lit.bottom, test.expected.bottom) << test.angle << " " << test.scaleX;
    }
}

TEST_F(GraphicsRegionsTest, ExtendedDrawBlendsByItsAlphaEvenWhenOpaque) {
    Reference<Image> white = image(std::vector<uint32_t>(4, 0xFFFFFFFF), 2, 2);
    // Scaling by 4 makes the 2 by 2 image cover 10 to 17 on both axes, which puts the sampled
    // pixel well inside. Drawn without blending it would read 255, not 128.
    graphics->drawRegion(white, 0, 0, 2, 2, 0, 10, 10, 2, 2, 0, 0, TOP_LEFT, 4096 * 4, 4096 * 4, 0, 128);
    drawPending();
    EXPECT_NEAR(channel(pixel(13, 13), 8), 128, 2);
}

} // namespace
