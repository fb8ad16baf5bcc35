/*
 * Runs the application from window to exit and turns device events into calls on the MIDlet, the
 * displayable and the audio classes. A resign or an interruption pauses the MIDlet, stops timer
 * tasks and drops touches; becomeActive queues a delayed activate that brings sound, timers and
 * touches back. The flags for ignored touches, inactivity and fading carry the state between these
 * callbacks. runApplication installs the callbacks before launch and takes them away after finish,
 * since they refer to its local delegate.
 */
#include "com/tallowmere/platform/ApplicationDelegate.h"

#include "AudioQueues.h"
#include "DeviceWindow.h"
#include "com/tallowmere/platform/TimerSuspension.h"
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "com/tallowmere/platform/media/AudioPlayer.h"
#include "com/tallowmere/platform/sensor/AcceleratorEventDispatcher.h"
#include "com/tallowmere/util/PngParser.h"
#include "java/io/DataInputStream.h"
#include "java/lang/Class.h"
#include "javax/microedition/lcdui/Canvas.h"
#include "javax/microedition/lcdui/Display.h"

namespace com::tallowmere::platform {

using javax::microedition::lcdui::Display;
using javax::microedition::lcdui::Displayable;
using media::AudioMixer;
using media::AudioPlayer;
using memory::Reference;

void ApplicationDelegate::launch(Reference<javax::microedition::midlet::MIDlet> midlet) {
    sensor::AcceleratorEventDispatcher::init();
    _midlet = midlet;
    _midlet->startApp();
    // Set after startApp has returned, so a resign delivered before then would not fade the
    // players.
    _shouldFadeOutPlayers = true;
    host::DeviceWindow::show();
}

template <class Call>
void ApplicationDelegate::deliverTouch(Call call) {
    if (_isIgnoringTouches) return;
    // The handle keeps the displayable alive through the call, even if its handler makes another
    // one current.
    Reference<Displayable> current = Display::getDisplay(nullptr)->getCurrent();
    if (current) call(*current);
}

void ApplicationDelegate::touchBegan(int x, int y) {
    deliverTouch([=](Displayable& displayable) { displayable.pointerPressed(x, y); });
}

void ApplicationDelegate::touchMoved(int x, int y) {
    deliverTouch([=](Displayable& displayable) { displayable.pointerDragged(x, y); });
}

void ApplicationDelegate::touchEnded(int x, int y) {
    deliverTouch([=](Displayable& displayable) { displayable.pointerReleased(x, y); });
}

void ApplicationDelegate::suspendTouches() {
    _isIgnoringTouches = true;
}

void ApplicationDelegate::fadeOutPlayers() {
    AudioPlayer::fadeOutPlayers();
    AudioMixer::fadeOutPlayers();
}

void ApplicationDelegate::resignActive() {
    _isInactive = true;
    beginIgnoringTimer();
    suspendTouches();
    if (_midlet) _midlet->pauseApp();
    // After an interruption the flag is false, because the players were disposed of rather than
    // left to fade. That skips one fade; the next line arms it again for later resigns.
    if (_shouldFadeOutPlayers) fadeOutPlayers();
    _shouldFadeOutPlayers = true;
}

// Every return schedules its own activation, half a second on.
void ApplicationDelegate::becomeActive() {
    _isInactive = false;
    // The callback holds a bare pointer, so the delegate has to outlive any run of the loop that
    // may fire it.
    host::mainRunLoop().addTimer(REACTIVATION_DELAY_NANOSECONDS, 0, [this] { activate(); });
}

void ApplicationDelegate::activate() {
    // Both audio classes are restarted before their players are faded in, and timers and touches
    // come back after that.
    AudioPlayer::restartPlayers();
    AudioMixer::restart();
    AudioPlayer::fadeInPlayers();
    AudioMixer::fadeInPlayers();
    _shouldFadeOutPlayers = true;
    endIgnoringTimer();
    _isIgnoringTouches = false;
    if (!_midlet) return;
    Reference<Displayable> current = Display::getDisplay(nullptr)->getCurrent();
    // With no current displayable the cast gives null as well, so one test covers both that and a
    // displayable that is not a Canvas.
    if (auto* canvas = dynamic_cast<javax::microedition::lcdui::Canvas*>(current.get()))
        canvas->invokeShowNotify();
}

void ApplicationDelegate::beginInterruption() {
    if (_midlet) _midlet->pauseApp();
    beginIgnoringTimer();
    suspendTouches();
    _shouldFadeOutPlayers = false;
    AudioPlayer::disposePlayers();
}

// The application stays paused until it is made active again.
void ApplicationDelegate::endInterruption() {}

// A window in the background stays paused; its own return resumes it.
void ApplicationDelegate::audioDeviceLost() {
    beginInterruption();
    endInterruption();
    if (!_isInactive) becomeActive();
}

void ApplicationDelegate::terminate() {
    host::mainRunLoop().quit();
}

void ApplicationDelegate::finish(
    const std::function<void(Reference<javax::microedition::midlet::MIDlet>)>& finalizeEnvironment) {
    // The handle is null before a launch and after a finish, so a repeated call does nothing.
    if (!_midlet) return;
    _midlet->invokeDestroyApp(false);
    // The MIDlet is still held here, so the callback receives a live object; the delegate lets go
    // of it just afterwards.
    finalizeEnvironment(_midlet);
    _midlet = nullptr;
    sensor::AcceleratorEventDispatcher::cleanup();
    AudioPlayer::cleanup();
}

namespace {

// The bundle's icon.png, when there is one; the window goes without otherwise.
void showWindowIcon() {
    constexpr int PNG_SIGNATURE_BYTES = 8;
    Reference<java::lang::Class> bundle = new java::lang::Class();
    Reference<java::io::InputStream> file = bundle->getResourceAsStream(u"/icon.png");
    if (!file) return;
    // The signature is passed over unchecked, so decoding starts at the first chunk.
    file->skip(PNG_SIGNATURE_BYTES);
    util::PngParser::Pixels icon = util::PngParser::decodePixels(new java::io::DataInputStream(file));
    host::DeviceWindow::setIcon(icon.argb.get(), icon.width, icon.height);
    file->close();
}

} // namespace

int runApplication(
    const std::function<Reference<javax::microedition::midlet::MIDlet>()>& create,
    const std::function<void(Reference<javax::microedition::midlet::MIDlet>)>& finalizeEnvironment) {
    // Comes first because the icon and the launch both use the window; when it cannot be had, the
    // process ends here.
    host::DeviceWindow::openOrExit();
    showWindowIcon();
    ApplicationDelegate delegate;
    host::RunLoop& loop = host::mainRunLoop();
    loop.setEventWait([&delegate](int64_t timeout) { host::waitForDeviceEvents(delegate, timeout); });
    host::onAudioDeviceLost([&delegate] { delegate.audioDeviceLost(); });
    delegate.launch(create());
    loop.run();
    // Textures and players go with the statics, before the context does.
    delegate.finish(finalizeEnvironment);
    // Both callbacks captured the local delegate by reference, so they are cleared before it goes
    // out of scope.
    host::onAudioDeviceLost(nullptr);
    loop.setEventWait(nullptr);
    host::DeviceWindow::close();
    return 0;
}

} // namespace com::tallowmere::platform
