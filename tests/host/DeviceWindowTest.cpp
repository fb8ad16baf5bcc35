/*
 * Checks the window against a real offscreen GL context, in two halves. The drawing tests read
 * pixels and GL state back to see that the surface has its fixed size and that presenting disturbs
 * nothing. The input tests push made-up SDL events into SDL's queue, let pumpDeviceEvents turn
 * them into calls on a recording sink, and compare the whole list of calls. The fixture opens the
 * window and creates a surface before each test, and releases the surface after it.
 */
#include "DeviceWindow.h"
#include "DeviceEvents.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test here needs a real GL context; without one they fail.
class DeviceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Real GL without a display.
        host::DeviceWindow::useOffscreenVideo();
        std::string reason;
        // A fatal failure here keeps the test's body from running without a context, and the
        // reason ends up in the message.
        ASSERT_TRUE(host::DeviceWindow::open(reason)) << reason;
        surface_ = host::DeviceWindow::createSurface();
    }
    void TearDown() override { host::DeviceWindow::releaseSurface(surface_); }

    // Takes y from the top and returns the colour as 0xRRGGBB, leaving alpha out. GL counts rows
    // from the bottom, so y 0 reads row 767.
    static unsigned pixelAt(int x, int y) {
        unsigned char rgba[4] = {};
        glReadPixels(x, host::DeviceWindow::SURFACE_HEIGHT - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return unsigned(rgba[0]) << 16 | unsigned(rgba[1]) << 8 | rgba[2];
    }

    host::DeviceWindow::Surface surface_;
};

TEST_F(DeviceWindowTest, SurfaceHasTheFixedSizeAndTakesDrawing) {
    EXPECT_NE(surface_.colorRenderbuffer, 0u);
    EXPECT_EQ(surface_.width, 1024);
    EXPECT_EQ(surface_.height, 768);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(pixelAt(0, 0), 0x00FF00u);
    EXPECT_EQ(pixelAt(1023, 767), 0x00FF00u);
}

TEST_F(DeviceWindowTest, PresentingLeavesTheDrawingStateAsItWas) {
    // GL keeps the pointer rather than the values, and the test compares that pointer later;
    // static storage keeps it valid beyond the test's body.
    static const GLfloat vertices[] = {0, 0, 1, 1};
    glViewport(0, 0, 1024, 768);
    glEnable(GL_SCISSOR_TEST);
    glScissor(10, 20, 30, 40);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    // These are 16.16 fixed-point values: 0x8000 / 0x10000 is the 0.5 expected of the red
    // component below.
    glColor4x(0x8000, 0x4000, 0x2000, 0xFF00);

    // Both ways of showing a frame run before anything is read back, so the state has to survive
    // the two together.
    host::DeviceWindow::present();
    host::DeviceWindow::showLastFrame();

    GLint framebuffer = 0, viewport[4] = {}, scissor[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    void* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    GLfloat color[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_EQ(GLuint(framebuffer), surface_.framebuffer);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 768);
    EXPECT_EQ(scissor[0], 10);
    EXPECT_EQ(scissor[3], 40);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(pointer, vertices);
    EXPECT_FLOAT_EQ(color[0], 0.5f);
    // GL holds an error until it is asked for, so this also covers the calls made earlier in the
    // test.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Scissoring limits glClear too; left on, it would confine a later clear in the same context
    // to the small box.
    glDisable(GL_SCISSOR_TEST);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// Writes each call down as text in order of arrival, so that one vector comparison checks kinds,
// order and coordinates, and an extra call shows up as well.
struct Recorder : host::DeviceEventSink {
    std::vector<std::string> calls;
    void touchBegan(int x, int y) override { note("began", x, y); }
    void touchMoved(int x, int y) override { note("moved", x, y); }
    void touchEnded(int x, int y) override { note("ended", x, y); }
    void touchCancelled(int x, int y) override { note("cancelled", x, y); }
    void resignActive() override { calls.push_back("resign"); }
    void becomeActive() override { calls.push_back("active"); }
    void terminate() override { calls.push_back("terminate"); }
    void note(const char* what, int x, int y) {
        calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event = {};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushMotion(int x, int y) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void pushWindow(Uint8 what) {
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// A window twice as wide as the surface's shape has bars left and right.
void useWideWindow() {
    // At a height of 768 the surface is shown at its own size, which leaves (1536 - 1024) / 2 =
    // 256 pixels of bar on each side. Window x 356 is therefore surface x 100.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1536, 768);
    SDL_PumpEvents();
    // Drops the events already queued, those from the resize among them, so that the pump sees
    // just what the test pushes next.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(DeviceWindowTest, LeftButtonIsTheTouchInSurfacePixels) {
    useWideWindow();
    Recorder recorder;
    // The right button must not start a touch: the expected list has a single began, from the left
    // press that follows.
    pushButton(SDL_MOUSEBUTTONDOWN, 356, 100, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONDOWN, 356, 100);
    pushMotion(400, 120);
    // The position is not clamped to the surface: 1600 - 256 gives 1344, past the last column
    // 1023, and y stays -5.
    pushMotion(1600, -5); // beyond the window: the drag goes on
    pushButton(SDL_MOUSEBUTTONUP, 1600, -5);
    pushMotion(500, 500); // no touch down: nothing
    host::pumpDeviceEvents(recorder);
    std::vector<std::string> expected = {"began 100,100", "moved 144,120", "moved 1344,-5", "ended 1344,-5"};
    EXPECT_EQ(recorder.calls, expected);
}

TEST_F(DeviceWindowTest, FocusLossCancelsTheTouchAndResigns) {
    useWideWindow();
    Recorder recorder;
    pushButton(SDL_MOUSEBUTTONDOWN, 300, 50);
    pushMotion(310, 60);
    // The focus event carries no position, so the cancel is expected at the last move, 310 - 256 =
    // 54. Minimizing after the focus loss adds no second resign, and the repeated gain no second
    // active.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushButton(SDL_MOUSEBUTTONUP, 320, 70); // the cancelled touch does not end again
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host::pumpDeviceEvents(recorder);
    std::vector<std::string> expected = {"began 44,50", "moved 54,60", "cancelled 54,60",
                                         "resign",      "active",      "terminate"};
    EXPECT_EQ(recorder.calls, expected);
}

} // namespace
