#pragma once

#include "RunLoopClock.h"
#include "com/tallowmere/platform/ApplicationDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glorp_driver {

// The whole game, started as the shell starts it, on a packed bundle, with
// GL offscreen and time that passes only when the driver lets it: every run
// from the same start repeats exactly. Touches go in at surface points, as
// the window hands them on after taking off the bars. One driver a process.
class GameDriver {
public:
    static constexpr int SURFACE_WIDTH = 1024;
    static constexpr int SURFACE_HEIGHT = 768;

    // Saved data goes to `documents`, or to a fresh scratch folder when empty.
    explicit GameDriver(std::string bundle = GLORP_PACKED_BUNDLE_DIR, std::string documents = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Lets the run loop go on until one more frame has been made; false when
    // none comes within a second of game time or the game has ended.
    bool frame();
    // Frames until the game is in `state`; false when it is not there within
    // `maxFrames` frames.
    bool frameUntilState(int state, int maxFrames);
    void runFor(int milliseconds);

    void press(int x, int y);
    void drag(int x, int y);
    void release(int x, int y);
    // A press and its release a few frames apart.
    void tap(int x, int y);
    // The window loses and regains the focus.
    void resignActive();
    void becomeActive();

    // The addresses the game asked the browser to open, in order; the
    // driver keeps them instead of opening anything.
    const std::vector<std::string>& openedPages() const { return openedPages_; }

    int state() const;
    int64_t virtualMilliseconds() const;
    bool ended() const;
    // Whether the last frame was shown, having drawn the whole screen.
    bool lastFramePresented() const { return presented_; }
    // The frame last shown, as RGBA rows from the top; empty when the last
    // frame was not shown.
    std::vector<uint8_t> presentedFrame() const;
    static bool savePng(const std::string& path, const std::vector<uint8_t>& rgba);

private:
    host::VirtualRunLoopClock clock_;
    host::RunLoopClock* previousClock_ = nullptr;
    com::tallowmere::platform::ApplicationDelegate delegate_;
    std::string scratch_;
    std::vector<std::string> openedPages_;
    bool presented_ = false;
};

} // namespace glorp_driver
