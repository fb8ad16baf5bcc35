/*
 * Covers the single Display and its current screen, the sizes that canvases report, and a
 * GameCanvas that creates its Graphics on demand and presents frames to an offscreen window.
 * Reference counts show who holds an object, and the window's frame counter shows whether a flush
 * reached the screen. The Display lives in a static and the counter outlasts a canvas, so tests
 * clear the one and compare the other with an earlier reading.
 */
#include "SurfaceFixture.h"

#include "com/nokia/mid/ui/DirectUtils.h"
#include "javax/microedition/lcdui/Canvas.h"
#include "javax/microedition/lcdui/Display.h"
#include "javax/microedition/lcdui/game/GameCanvas.h"

namespace {

using com::tallowmere::memory::Reference;
using javax::microedition::lcdui::Canvas;
using javax::microedition::lcdui::Display;
using javax::microedition::lcdui::Displayable;
using javax::microedition::lcdui::Graphics;
using javax::microedition::lcdui::game::GameCanvas;

struct PlainCanvas : Canvas {
    void paint(Reference<Graphics>) override {}
    void showNotify() override { ++shown; }
    int shown = 0;
};

TEST(DisplayTest, OneDisplayRemembersWhatIsCurrent) {
    Reference<Display> first = Display::getDisplay(nullptr);
    EXPECT_EQ(Display::getDisplay(nullptr), first);
    EXPECT_EQ(first->getCurrent(), nullptr);
    Reference<Displayable> canvas = new PlainCanvas();
    first->setCurrent(canvas);
    // One reference is the test's and one the Display's. Setting the same canvas again must not
    // add a third, and setting null leaves the current one in place.
    EXPECT_EQ(canvas->referenceCount, 2);
    first->setCurrent(canvas);
    first->setCurrent(nullptr);
    EXPECT_EQ(first->getCurrent(), canvas);
    EXPECT_EQ(canvas->referenceCount, 2);
    EXPECT_TRUE(first->vibrate(0));
    EXPECT_TRUE(first->vibrate(5000));
    first = nullptr;
    // Clears the static too, so that neither this Display nor its canvas carries over into a later
    // test.
    Display::_display = nullptr;
}

TEST(DisplayTest, CanvasHasTheFixedSizeUntilToldOtherwise) {
    PlainCanvas canvas;
    EXPECT_EQ(canvas.getWidth(), 1024);
    EXPECT_EQ(canvas.getHeight(), 768);
    canvas.sizeChanged(800, 600);
    EXPECT_EQ(canvas.getWidth(), 800);
    EXPECT_EQ(canvas.getHeight(), 600);
    EXPECT_FALSE(canvas.hasPointerEvents());
    EXPECT_TRUE(canvas.isDoubleBuffered());
    canvas.invokeShowNotify();
    EXPECT_EQ(canvas.shown, 1);

    // A bare Displayable takes no size from sizeChanged; its width stays 0, unlike a Canvas.
    Displayable plain;
    plain.sizeChanged(800, 600);
    EXPECT_EQ(plain.getWidth(), 0);
}

class GameCanvasTest : public glorp_test::SurfaceFixture {
protected:
    // Does not call the base SetUp, so these tests take their Graphics from the canvas. Offscreen
    // video is chosen before the window opens, and a failed open ends the test before its body
    // runs.
    void SetUp() override {
        host::DeviceWindow::useOffscreenVideo();
        std::string reason;
        ASSERT_TRUE(host::DeviceWindow::open(reason)) << reason;
    }
};

TEST_F(GameCanvasTest, MakesOneGraphicsOnFirstRequestAndFlushesWholeFrames) {
    Reference<GameCanvas> canvas = new GameCanvas(false);
    EXPECT_EQ(canvas->getWidth(), 1024);
    EXPECT_FALSE(canvas->_graphics);
    Reference<Graphics> first = canvas->getGraphics();
    EXPECT_EQ(canvas->getGraphics(), first);
    EXPECT_EQ(Graphics::_surfaceWidth, 1024);
    EXPECT_EQ(Graphics::_surfaceHeight, 768);

    int before = host::DeviceWindow::presentedFrames();
    canvas->flushGraphics(10, 10, 5, 5); // the rectangle does not matter
    EXPECT_EQ(host::DeviceWindow::presentedFrames(), before + 1);
    // The first flush presents even with nothing drawn. A later frame must cover the surface to be
    // shown, hence the full fill before the second flush.
    first->setColor(0xFF0000);
    first->fillRect(0, 0, 1024, 768);
    canvas->flushGraphics();
    EXPECT_EQ(host::DeviceWindow::presentedFrames(), before + 2);
    EXPECT_EQ(pixel(500, 500), 0xFF0000u);
}

TEST_F(GameCanvasTest, DirectGraphicsIsTheSameObject) {
    Reference<GameCanvas> canvas = new GameCanvas(false);
    Reference<Graphics> graphics = canvas->getGraphics();
    // Read beforehand because the canvas holds a reference as well; only the increase of one
    // belongs to the direct view.
    int count = graphics->referenceCount;
    Reference<com::nokia::mid::ui::DirectGraphics> direct =
        com::nokia::mid::ui::DirectUtils::getDirectGraphics(graphics);
    // The two pointers differ in type and may point at different parts of one object, so both are
    // converted to Object before comparing.
    EXPECT_EQ(static_cast<java::lang::Object*>(direct.get()),
              static_cast<java::lang::Object*>(graphics.get()));
    EXPECT_EQ(graphics->referenceCount, count + 1);
    direct->setARGBColor(0x12345678);
    EXPECT_EQ(graphics->getColor(), 0x12345678);
}

} // namespace
