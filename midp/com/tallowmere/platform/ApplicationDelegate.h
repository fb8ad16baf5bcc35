#pragma once

#include "DeviceEvents.h"
#include "RunLoop.h"
#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/midlet/MIDlet.h"

#include <functional>

namespace com::tallowmere::platform {

// The application's side of the desktop: it starts the application, hands
// touches to the current displayable, and turns focus, audio trouble and
// closing into pausing, resuming and ending it. The application counts as
// active from launch; only a resign makes a later become-active matter.
class ApplicationDelegate : public host::DeviceEventSink {
public:
    static constexpr int64_t REACTIVATION_DELAY_NANOSECONDS = 500'000'000;

    // Starts the application and shows the window.
    void launch(memory::Reference<javax::microedition::midlet::MIDlet> midlet);

    void touchBegan(int x, int y) override;
    void touchMoved(int x, int y) override;
    void touchEnded(int x, int y) override;
    // A touch taken away ends where it last was.
    void touchCancelled(int x, int y) override { touchEnded(x, y); }
    void resignActive() override;
    void becomeActive() override;
    // Ends the run loop once the callback now running returns.
    void terminate() override;

    void beginInterruption();
    void endInterruption();
    // Without its device the game carries on in silence: an interruption,
    // then the same return as after a resign, once the window is active.
    void audioDeviceLost();

    // After the run loop has ended: the application is destroyed unless it
    // ended itself, `finalizeEnvironment` lets go of every class's statics,
    // and the delegate drops its own hold.
    void finish(const std::function<void(memory::Reference<javax::microedition::midlet::MIDlet>)>&
                    finalizeEnvironment);

    memory::Reference<javax::microedition::midlet::MIDlet> _midlet;
    bool _shouldFadeOutPlayers = false;
    bool _isIgnoringTouches = false;
    bool _isInactive = false; // from a resign to the next become-active

private:
    void activate();
    void suspendTouches();
    void fadeOutPlayers();
    template <class Call>
    void deliverTouch(Call call);
};

} // namespace com::tallowmere::platform

namespace com::tallowmere::platform {

// Runs the application that `create` makes in the window until it ends,
// by closing, a signal or itself, and gives the process's exit status.
// Without a window or GL it says why and ends the process with a failure.
int runApplication(
    const std::function<memory::Reference<javax::microedition::midlet::MIDlet>()>& create,
    const std::function<void(memory::Reference<javax::microedition::midlet::MIDlet>)>& finalizeEnvironment);

} // namespace com::tallowmere::platform
