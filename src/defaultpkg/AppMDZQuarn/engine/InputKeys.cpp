/*
 * Records which keys and game actions are held and turns a key press into triggers straight away,
 * without waiting for a tick. A press or release updates the held sets and two sets for the
 * running tick; the main loop's tick applies postponed releases and empties the per-tick sets.
 * List and text-box code can ask here about held keys and scroll direction.
 */
#include "defaultpkg/AppMDZQuarn/engine/InputKeys.h"

#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"

namespace defaultpkg::quarn {

namespace {

int64_t actionBit(int action) {
    // The 64-bit one lets actions up to 63 have a bit; an action must lie in 0 to 63.
    return int64_t{1} << action;
}

} // namespace

void KeyInput::setKeyBit(const ArrayReference<byte>& keys, int key, bool on) {
    // Masking gives negative keys their own bits in a 512-bit set: key -5 becomes 507, which is
    // bit 3 of byte 63, while key 5 is bit 5 of byte 0.
    int bit = key & KEY_BITS_MASK;
    byte mask = static_cast<byte>(1 << (bit & 7));
    byte& cell = keys[bit >> 3];
    cell = static_cast<byte>(on ? cell | mask : cell & ~mask);
}

bool KeyInput::keyBit(const ArrayReference<byte>& keys, int key) {
    int bit = key & KEY_BITS_MASK;
    return (keys[bit >> 3] >> (bit & 7) & 1) != 0;
}

int KeyInput::gameActionOf(int key) {
    return appCanvas ? appCanvas->getGameAction(key) : NO_ACTION;
}

int KeyInput::_keyPressed(int key) {
    if (key == NO_KEY) return 0;
    _lastKeyPressTime = _clock->getTime();
    if (isRecordedKey(key)) {
        setKeyBit(_keyPressesOnCurrentTick, key, true);
        setKeyBit(_keyPresses, key, true);
        setKeyBit(_keyReleases, key, false);
    }
    int handled = _handleSoftKey(key);
    // A key taken as a soft key stops here, so its key bit is set but its game action is not.
    if (handled != 0) return handled;
    int action = gameActionOf(key);
    bool recordsAction = action != NO_ACTION && action != FIRE;
    if (recordsAction) {
        _actionsOnCurrentTick |= actionBit(action);
        _actions |= actionBit(action);
        // A new press cancels a release still waiting from the same tick, or the tick's end would
        // drop the held action.
        _actionReleases &= ~actionBit(action);
    }
    TestFacilityCodes::collectCheatKey(key);
    // A trigger still pending goes first, so the flow has handled it before this key's own events.
    if (_lastTrigger != NO_TRIGGER) {
        int result = _triggerNow(_lastTrigger);
        if (result != 0) return result;
    }
    if (recordsAction) {
        int result = _sendActionEvent(action);
        if (result != 0) return result;
    }
    return _triggerNow(CEvents::KEY_PRESSED);
}

void KeyInput::_keyReleased(int key) {
    if (key == NO_KEY) return;
    _lastKeyReleaseTime = _clock->getTime();
    if (isRecordedKey(key)) {
        // A key let go in the tick it went down stays down for that tick.
        if (keyBit(_keyPressesOnCurrentTick, key))
            setKeyBit(_keyReleases, key, true);
        else
            setKeyBit(_keyPresses, key, false);
    }
    int action = gameActionOf(key);
    if (action == NO_ACTION || action == FIRE) return;
    if (_actionsOnCurrentTick & actionBit(action))
        _actionReleases |= actionBit(action);
    else
        _actions &= ~actionBit(action);
}

int KeyInput::shouldDoDelayedKeyDrivenAction(int pressTime, int delay) {
    int p = _lastKeyPressTime;
    if (p != pressTime) return p;
    // With a press at 1000 and a delay of 300, the result is -1000 at time 1200 and 1000 from 1300
    // on, unless a later release came.
    if (_lastKeyReleaseTime <= p && _clock->getTime() - p >= delay) return p;
    return -p;
}

int KeyInput::getDeltaY(int control) {
    bool up = (control & CONTROL_UP) != 0;
    bool down = (control & CONTROL_DOWN) != 0;
    // Both directions together cancel out, as does neither: control 5 gives 0, 1 gives -1 and 4
    // gives 1.
    if (up == down) return 0;
    return down ? 1 : -1;
}

} // namespace defaultpkg::quarn
