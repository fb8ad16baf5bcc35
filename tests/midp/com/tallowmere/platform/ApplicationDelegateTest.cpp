/*
 * Drives the application delegate through launch, touches, loss and return of activity, loss of
 * the audio device and the end, as the host would. A midlet and its canvas write the calls they
 * receive into one shared journal, and the tests compare that list as a whole, so a missing, extra
 * or misplaced call shows. The main run loop stands on a virtual clock, which lets the half second
 * between return and resumption pass without waiting.
 */
#include "com/tallowmere/platform/ApplicationDelegate.h"

#include "com/tallowmere/platform/TimerSuspension.h"
#include "com/tallowmere/platform/media/AudioPlayer.h"
#include "javax/microedition/lcdui/Canvas.h"
#include "javax/microedition/lcdui/Display.h"
#include "support/ScratchFolder.h"

#include "AudioQueues.h"
#include "BundleFiles.h"
#include "RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using com::tallowmere::memory::Reference;
using com::tallowmere::platform::ApplicationDelegate;
using com::tallowmere::platform::isIgnoringTimer;
using com::tallowmere::platform::media::AudioPlayer;
using javax::microedition::lcdui::Display;

constexpr int64_t MILLISECOND = 1'000'000;

struct Journal {
    std::vector<std::string> calls;
};

class RecordingCanvas : public javax::microedition::lcdui::Canvas {
public:
    explicit RecordingCanvas(Journal& journal) : journal_(journal) {}
    void paint(Reference<javax::microedition::lcdui::Graphics>) override {}
    void showNotify() override { journal_.calls.push_back("show"); }
    void pointerPressed(int x, int y) override { note("pressed", x, y); }
    void pointerDragged(int x, int y) override { note("dragged", x, y); }
    void pointerReleased(int x, int y) override { note("released", x, y); }

private:
    void note(const char* what, int x, int y) {
        journal_.calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    Journal& journal_;
};

class RecordingMidlet : public javax::microedition::midlet::MIDlet {
public:
    explicit RecordingMidlet(Journal& journal) : journal_(journal) {}
    void startApp() override {
        journal_.calls.push_back("start");
        Display::getDisplay(this)->setCurrent(new RecordingCanvas(journal_));
    }
    void pauseApp() override { journal_.calls.push_back("pause"); }
    void destroyApp(bool) override { journal_.calls.push_back("destroy"); }

private:
    Journal& journal_;
};

class ApplicationDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::useSilentAudio();
        host::useBundleDirectory(bundle.path());
        // Never deleted, because the main run loop outlives the fixture and goes on referring to
        // the clock. The tests share it, so time does not start at zero in each of them.
        static host::VirtualRunLoopClock& clock = *new host::VirtualRunLoopClock;
        host::mainRunLoop().setClock(clock);
        delegate.launch(new RecordingMidlet(journal));
        // Launching has already recorded at least the start; a test begins with an empty journal.
        journal.calls.clear();
    }
    void TearDown() override {
        // Runs even after a test that has called finish itself. The callback drops the static
        // display, so the next test does not meet this one's.
        delegate.finish([](Reference<javax::microedition::midlet::MIDlet>) { Display::_display = nullptr; });
        // The suspension is kept outside the delegate and would otherwise carry over into the next
        // test.
        com::tallowmere::platform::endIgnoringTimer();
    }

    static void runFor(int milliseconds) { host::mainRunLoop().runFor(milliseconds * MILLISECOND); }

    testing_support::ScratchFolder bundle;
    // Declared before the delegate and so destroyed after it, since midlet and canvas hold plain
    // references to the journal.
    Journal journal;
    ApplicationDelegate delegate;
};

TEST_F(ApplicationDelegateTest, TouchesReachTheCurrentDisplayable) {
    delegate.touchBegan(10, 20);
    delegate.touchMoved(15, 25);
    delegate.touchCancelled(16, 26);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pressed 10,20", "dragged 15,25", "released 16,26"}));
}

TEST_F(ApplicationDelegateTest, ReturnWaitsHalfASecondThenShowsOnce) {
    delegate.resignActive();
    // A repeated resignation pauses the midlet again, yet a single return is enough to undo both.
    delegate.resignActive();
    EXPECT_TRUE(isIgnoringTimer());
    delegate.touchBegan(1, 1); // suspended
    delegate.becomeActive();
    // 400 ms of the 500 have passed, so the touch at 2,2 is still dropped and never reaches the
    // journal.
    runFor(400);
    EXPECT_TRUE(isIgnoringTimer());
    delegate.touchBegan(2, 2);
    // This makes 600 ms since the return: the wait is over, the canvas has been shown once and
    // touches arrive again.
    runFor(200);
    EXPECT_FALSE(isIgnoringTimer());
    delegate.touchBegan(3, 3);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pause", "pause", "show", "pressed 3,3"}));
}

TEST_F(ApplicationDelegateTest, InterruptionEndsOnlyWithTheNextReturn) {
    delegate.beginInterruption();
    delegate.endInterruption();
    // The end of an interruption starts no wait of its own; even a full second later timers are
    // still ignored.
    runFor(1000);
    EXPECT_TRUE(isIgnoringTimer());
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pause"}));

    // Set to the idle value first, so that the check after the resignation shows whether a fade
    // was begun.
    AudioPlayer::_fade.phase = 0;
    delegate.resignActive(); // the players are gone: no fade
    EXPECT_EQ(AudioPlayer::_fade.phase, 0);
    delegate.becomeActive();
    runFor(600);
    EXPECT_FALSE(isIgnoringTimer());
    EXPECT_TRUE(delegate._shouldFadeOutPlayers);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pause", "pause", "show"}));
}

TEST_F(ApplicationDelegateTest, LosingTheAudioDeviceCarriesOnInSilence) {
    delegate.audioDeviceLost();
    // In the foreground the delegate comes back by itself after the half second, with no
    // becomeActive.
    runFor(600);
    EXPECT_FALSE(isIgnoringTimer());
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pause", "show"}));
}

TEST_F(ApplicationDelegateTest, LosingTheAudioDeviceInTheBackgroundWaitsForTheReturn) {
    delegate.resignActive();
    delegate.audioDeviceLost();
    // While inactive, the loss adds its own pause but must not start the wait, or the game would
    // resume in the background.
    runFor(1000);
    EXPECT_TRUE(isIgnoringTimer());
    delegate.touchBegan(1, 1); // still suspended
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pause", "pause"}));
    delegate.becomeActive();
    runFor(600);
    EXPECT_FALSE(isIgnoringTimer());
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"pause", "pause", "show"}));
}

TEST_F(ApplicationDelegateTest, EndingDestroysUnlessTheApplicationEndedItself) {
    delegate.finish(
        [&](Reference<javax::microedition::midlet::MIDlet>) { journal.calls.push_back("finalize"); });
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"destroy", "finalize"}));

    journal.calls.clear();
    Reference<RecordingMidlet> ending = new RecordingMidlet(journal);
    delegate.launch(ending);
    // From here on the midlet counts as having ended itself, so the later finish skips destroyApp
    // and goes straight to the callback.
    ending->notifyDestroyed();
    int64_t endedAt = host::mainRunLoop().now();
    runFor(1000);
    // The virtual clock moves only while the loop runs; an unchanged time proves that runFor
    // returned without running the second.
    EXPECT_EQ(host::mainRunLoop().now(), endedAt) << "the loop, and with it the window, ends at once";
    journal.calls.clear();
    delegate.finish(
        [&](Reference<javax::microedition::midlet::MIDlet>) { journal.calls.push_back("finalize"); });
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"finalize"}));
}

} // namespace
