#include "SurfaceFixture.h"

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using glorp_test::SurfaceFixture;

constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int CENTRE_X = 200, CENTRE_Y = 300;
constexpr int LIGHT_HEIGHT = 10;
constexpr int RADIUS = 200;

// Boxes as left, top, height above the ground, width and height.
ArrayReference<int> boxes(std::initializer_list<int> ints) {
    ArrayReference<int> array = new Array<int>(int(ints.size()));
    int at = 0;
    for (int value : ints) array[at++] = value;
    return array;
}

class GraphicsLightTest : public SurfaceFixture {
protected:
    // A white light on black, translated as the caller's origin moves it.
    void light(ArrayReference<int> around) {
        graphics->setColor(BLACK);
        graphics->fillRect(0, 0, WIDTH, HEIGHT);
        graphics->setColor(WHITE);
        graphics->translate(100, 0);
        graphics->drawLight(CENTRE_X - 100, CENTRE_Y, LIGHT_HEIGHT, RADIUS, around, around.length());
        graphics->translate(-100, 0);
        drawPending();
    }
    static int brightness(int x, int y) { return channel(pixel(x, y), 8); }
};

// A wall of height 5 to the right of the light, 60 px away.
const std::initializer_list<int> WALL = {160, 200, 5, 10, 200};

TEST_F(GraphicsLightTest, ALightFadesFromItsCentreAndAWallShadowsTheGroundBehindIt) {
    light(boxes({}));
    EXPECT_GT(brightness(CENTRE_X, CENTRE_Y), 240);
    EXPECT_NEAR(brightness(CENTRE_X + 80, CENTRE_Y), brightness(CENTRE_X - 80, CENTRE_Y), 2);
    EXPECT_LT(brightness(CENTRE_X + 80, CENTRE_Y), brightness(CENTRE_X + 20, CENTRE_Y));
    EXPECT_EQ(pixel(CENTRE_X + RADIUS + 5, CENTRE_Y), BLACK);

    light(boxes(WALL));
    EXPECT_GT(brightness(CENTRE_X - 80, CENTRE_Y), 100) << "the side away from the wall is lit";
    EXPECT_EQ(pixel(CENTRE_X + 65, CENTRE_Y), BLACK) << "the wall's top";
    EXPECT_EQ(pixel(CENTRE_X + 80, CENTRE_Y), BLACK) << "the ground behind the wall";
    EXPECT_GT(brightness(CENTRE_X + 40, CENTRE_Y), 100) << "the ground before the wall";
}

// A box of height 9 under a light of height 10, its left edge 10 px from
// the light: its shadow reaches 90 px beyond that edge.
TEST_F(GraphicsLightTest, ABoxAtLeastAsHighAsTheLightAndOverItHidesItWholeALowerOneShadowsAround) {
    light(boxes({90, 250, LIGHT_HEIGHT, 50, 100}));
    EXPECT_EQ(pixel(CENTRE_X - 120, CENTRE_Y), BLACK);
    light(boxes({90, 250, LIGHT_HEIGHT - 1, 50, 100}));
    EXPECT_EQ(pixel(CENTRE_X - 80, CENTRE_Y), BLACK) << "within the shadow";
    EXPECT_GT(brightness(CENTRE_X - 120, CENTRE_Y), 60) << "beyond it";
}

TEST_F(GraphicsLightTest, AfterALightTheBatchesAndTheNextLightDrawAsBefore) {
    light(boxes(WALL));
    light(boxes({}));
    EXPECT_GT(brightness(CENTRE_X + 80, CENTRE_Y), 100) << "no shadow stays behind in the depth";

    graphics->setColor(0x0000FF);
    graphics->fillRect(10, 10, 20, 20);
    graphics->setARGBColor(int(0x80FF0000));
    graphics->fillRect(20, 20, 20, 20);
    drawPending();
    EXPECT_EQ(pixel(12, 12), 0x0000FFu);
    uint32_t blended = pixel(25, 25);
    EXPECT_NEAR(channel(blended, 16), 128, 2);
    EXPECT_NEAR(channel(blended, 0), 127, 2);
}

} // namespace
