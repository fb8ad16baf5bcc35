/*
 * Turns irregular paint calls into game ticks of fixed length. Each frame measures the time since
 * the last one, runs as many ticks as that covers, paints, and then fires a trigger left pending.
 * While suspended it only paints and fires triggers.
 */
#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityOverlays.h"

namespace defaultpkg::quarn {

int MainLoop::frameGap(int64_t now) {
    if (_lastCallTime == NO_FRAME_YET) _lastCallTime = now - TICK_MILLISECONDS;
    int gap = static_cast<int>(static_cast<uint32_t>(now - _lastCallTime));
    _lastCallTime = now;
    // A long gap or a clock set back counts as one tick, so the game doesn't race to catch up.
    return gap > MAX_TICKED_GAP_MS || gap < 0 ? TICK_MILLISECONDS : gap;
}

void MainLoop::_paintAppCanvas(Reference<CirrowGraphics> g, int width, int height) {
    _tickAndPaint(g, width, height);
    TestFacilityOverlays::paintOverlays(g, width, height);
}

void MainLoop::_tickAndPaint(Reference<CirrowGraphics> g, int width, int height) {
    runFrameAt(Clock::getCurrentTime(), g, width, height);
}

void MainLoop::runFrameAt(int64_t now, Reference<CirrowGraphics> g, int width, int height) {
    int gap = frameGap(now);
    bool suspended = _applicationSuperState == SUSPENDED;
    if (!suspended && (!_platformInitialized || isLoading())) {
        tick();
        // Loading gets one tick per frame, and its slow frames must not build up ticks to be made
        // good later.
        _accumulator = 0;
    } else if (!suspended) {
        _accumulator += gap;
        while (_accumulator > WHOLE_TICK_LEFT) {
            tick();
            _accumulator -= TICK_MILLISECONDS;
            // A tick may have started a load, which must not receive the remaining ticks in a
            // burst.
            if (isLoading()) break;
        }
    }
    _paintLogic(g, width, height);
    if (_lastTrigger != NO_TRIGGER) _triggerNow(_lastTrigger);
}

void MainLoop::tick() {
    ++tickNumber;
    SoundMusic::_tickAudioCommands();
    _clock->update();
    _tickStateMachine();
    // Postponed releases take effect only after the state machine has run, so a key tapped between
    // two ticks is seen as held for one.
    _actions &= ~_actionReleases;
    _actionReleases = 0;
    _actionsOnCurrentTick = 0;
    for (int i = KEY_SET_BYTES - 1; i >= 0; --i) {
        _keyPresses[i] = static_cast<byte>(_keyPresses[i] & ~_keyReleases[i]);
        _keyReleases[i] = 0;
        _keyPressesOnCurrentTick[i] = 0;
    }
}

void MainLoop::_paintLogic(Reference<CirrowGraphics> g, int width, int height) {
    g->setClip(0, 0, width, height);
    _paintView(g);
}

// Every frame repaints the whole screen, asked to or not.
void MainLoop::_paintView(Reference<CirrowGraphics> g) {
    _lastPaintTime = _clock->getTime();
    _fullRepaintInternal = false;
    graphics = g;
    g->_initElementStack();
    g->setClip(0, 0, CirrowGraphics::CANVAS_WIDTH, CirrowGraphics::CANVAS_HEIGHT);
    _paintState();
    TestFacilityOverlays::_postPaint();
    ++_paintsInCurrentState;
}

} // namespace defaultpkg::quarn
