// A small application for the window check: it paints a marker where the
// touch is and writes every call it receives to standard output.

#include "RunLoop.h"
#include "com/tallowmere/platform/ApplicationDelegate.h"
#include "javax/microedition/lcdui/Display.h"
#include "javax/microedition/lcdui/game/GameCanvas.h"
#include "javax/microedition/midlet/MIDlet.h"

#include <cstdio>

namespace javax::microedition::midlet {
const char16_t* applicationName() {
    return u"windowcheck";
}
} // namespace javax::microedition::midlet

namespace {

using com::tallowmere::memory::Reference;
using javax::microedition::lcdui::Display;
using javax::microedition::lcdui::Graphics;
using javax::microedition::lcdui::game::GameCanvas;

// 33 ms, or about 30 frames a second.
constexpr int64_t FRAME_NANOSECONDS = 33'000'000;
constexpr int MARKER = 10;

void say(const char* what) {
    std::printf("%s\n", what);
    // Output to a pipe or file is held back in a buffer, so without the flush a reader would not
    // see a call when it happens.
    std::fflush(stdout);
}

void say(const char* what, int x, int y) {
    std::printf("%s %d,%d\n", what, x, y);
    std::fflush(stdout);
}

class CheckCanvas : public GameCanvas {
public:
    CheckCanvas() : GameCanvas(false) {}
    void pointerPressed(int x, int y) override { touch("pressed", x, y); }
    void pointerDragged(int x, int y) override { touch("dragged", x, y); }
    void pointerReleased(int x, int y) override { touch("released", x, y); }
    void showNotify() override { say("show"); }

    // Repaints everything, so the background wipes out the marker's former place. The marker is
    // centred: at x 512 it covers 507 to 516.
    void paintFrame() {
        Reference<Graphics> graphics = getGraphics();
        graphics->setColor(0x203040);
        graphics->fillRect(0, 0, getWidth(), getHeight());
        graphics->setColor(0xFFFF00);
        graphics->fillRect(x_ - MARKER / 2, y_ - MARKER / 2, MARKER, MARKER);
        flushGraphics();
    }

private:
    // Only stores the point and reports it; the marker moves with the next timed frame, so the
    // line can be out before the screen changes.
    void touch(const char* what, int x, int y) {
        x_ = x;
        y_ = y;
        say(what, x, y);
    }
    int x_ = 512;
    int y_ = 384;
};

class CheckMidlet : public javax::microedition::midlet::MIDlet {
public:
    void startApp() override {
        // The canvas has to exist before the timer starts, as each tick paints through canvas_.
        canvas_ = new CheckCanvas();
        Display::getDisplay(this)->setCurrent(canvas_);
        frames_ = host::mainRunLoop().addTimer(0, FRAME_NANOSECONDS, [this] { canvas_->paintFrame(); });
        say("start");
    }
    void pauseApp() override { say("pause"); }
    void destroyApp(bool) override {
        // The timer's function holds a bare pointer to this midlet, so it must not tick on after
        // the midlet is gone.
        host::mainRunLoop().cancelTimer(frames_);
        say("destroy");
    }

    Reference<CheckCanvas> canvas_;
    host::RunLoopTimerId frames_ = 0;
};

} // namespace

int main() {
    return com::tallowmere::platform::runApplication(
        [] { return Reference<javax::microedition::midlet::MIDlet>(new CheckMidlet()); },
        [](Reference<javax::microedition::midlet::MIDlet> midlet) {
            // The cast holds because the function above makes a CheckMidlet. This line is also why
            // canvas_ is public.
            static_cast<CheckMidlet&>(*midlet).canvas_ = nullptr;
            Display::_display = nullptr;
        });
}
