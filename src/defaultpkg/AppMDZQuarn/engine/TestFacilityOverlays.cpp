/*
 * Draws the diagnostic layers over a frame and reads the pointer while doing so. paintOverlays
 * runs the font check, the string check and the pointer part in that order, so a later layer
 * covers an earlier one; _postPaint is a separate entry for the banner. The pointer part has two
 * modes, chosen by _pointerCheatState: followGesture advances that state event by event, and once
 * it reaches KEYPAD_OPEN the keypad is drawn and hit-tested instead, until "ok" sets it back to
 * IDLE.
 */
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityOverlays.h"

#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/FormattedString.h"
#include "javax/microedition/lcdui/Graphics.h"

namespace defaultpkg::quarn {

namespace {

using javax::microedition::lcdui::Graphics;

constexpr int FONT_CHECK_BACKGROUND = 0x666666;
constexpr int STRINGS_FIT = 0x00FF00;
constexpr int STRINGS_FAIL = 0xFF0000;
constexpr int STRING_CHECK_ALIGNMENT = 20;
constexpr int FONT_PAGE_STEP = 384; // half a screen
constexpr int KEYPAD_SHADE = 0x11000000;
constexpr int KEY_PRESSED = 0x88000000;
constexpr int KEY_FACE = 0x77FFFFFF;
constexpr int BANNER_ANCHOR = Graphics::HCENTER | Graphics::TOP;
constexpr int KEY_LABEL_ANCHOR = Graphics::HCENTER | Graphics::VCENTER;

// The keypad's keys by number: three columns, the last row "*", "0", "#"
// and, under the middle, "ok".
const char16_t* const KEY_LABELS[] = {u"1", u"2", u"3", u"4", u"5",    u"6",  u"7",   u"8",
                                      u"9", u"*", u"0", u"#", nullptr, u"ok", nullptr};

// Both coordinates must lie from 0 to 95; 96 is already outside, and so is a negative position.
bool inCorner() {
    return Input::px < TestFacilityOverlays::CORNER_SIZE && Input::py < TestFacilityOverlays::CORNER_SIZE &&
           Input::px >= 0 && Input::py >= 0;
}

} // namespace

void TestFacilityOverlays::_postPaint() {
    if (_testModeToggleTime > 0) {
        int now = _clock->getTime();
        // A toggle at time 5000 shows the banner up to 7500, and the first paint after that clears
        // it. Zero stands for no banner.
        if (now - BANNER_MS > _testModeToggleTime) {
            _testModeToggleTime = 0;
        } else {
            graphics->setColor(CirrowGraphics::WHITE);
            graphics->fillRect(0, 0, CirrowGraphics::CANVAS_WIDTH, CirrowGraphics::CANVAS_HEIGHT);
            Reference<String> banner = text(u"TST ") + static_cast<bool>(_testModeOverHead);
            graphics->drawString(CFonts::SYSTEM_BLACK, banner, CirrowGraphics::CANVAS_WIDTH / 2,
                                 CirrowGraphics::CANVAS_HEIGHT / 2, BANNER_ANCHOR);
            // The banner has covered the whole canvas, so everything beneath it must be painted
            // again.
            _fullRepaintInternal = true;
        }
    }
    // The frame's facade stays bound: the frame binds the same one each time,
    // and what runs after the paint still draws through it.
}

void TestFacilityOverlays::_paintFontCheckResults(Reference<CirrowGraphics> g, int width, int height) {
    if (!_fontCheckString) return;
    g->setColor(FONT_CHECK_BACKGROUND);
    g->fillRect(0, 0, width, height);
    // The text moves up as the page offset grows: offset 2 draws it from y = -768.
    _fontCheckString->drawString(g, 0, -FONT_PAGE_STEP * _fontCheckYOffset);
}

void TestFacilityOverlays::_paintStringCheckResults(Reference<CirrowGraphics> g, int width, int height) {
    // Null means there is no result to show. An empty string is a result too, with nothing to
    // report, and gives a plain band over the upper half; any other text is written over red.
    if (!_stringCheckResult) return;
    if (_stringCheckResult->length() == 0) {
        g->setColor(STRINGS_FIT);
        g->fillRect(0, 0, width, height / 2);
        return;
    }
    BoundFacade bound(g);
    ElementScope element(*g, 0, 0, CirrowGraphics::CANVAS_WIDTH, CirrowGraphics::CANVAS_HEIGHT);
    g->fillElement(STRINGS_FAIL);
    g->drawMultiLineString(0, 0, CirrowGraphics::CANVAS_WIDTH, CirrowGraphics::CANVAS_HEIGHT,
                           CFonts::SYSTEM_BLACK, _stringCheckResult, STRING_CHECK_ALIGNMENT);
}

void TestFacilityOverlays::_paintPointerDebugEntryScreen(Reference<CirrowGraphics> g) {
    BoundFacade bound(g);
    if (_pointerCheatState < KEYPAD_OPEN) {
        followGesture();
        return;
    }
    paintKeypad(*g);
}

void TestFacilityOverlays::paintOverlays(Reference<CirrowGraphics> g, int width, int height) {
    _paintFontCheckResults(g, width, height);
    _paintStringCheckResults(g, width, height);
    _paintPointerDebugEntryScreen(g);
}

// Each step must come in its place and in its time; anything else starts over.
void TestFacilityOverlays::followGesture() {
    constexpr int PRESSED = PointerEvent::PRESSED;
    constexpr int RELEASED = PointerEvent::RELEASED;
    // Without a press or a release the state and its time stay as they are, so a step that comes
    // too late is noticed only when its event arrives.
    if (_pState != PRESSED && _pState != RELEASED) return;
    int now = _clock->getTime();
    int since = now - _pointerCheatTime;
    bool fits = false;
    switch (_pointerCheatState) {
    case IDLE:
        fits = _pState == PRESSED && inCorner();
        break;
    case HOLDING:
        // A press at 1000 needs its lift at 3000 or later; a lift at 2999 starts over.
        fits = _pState == RELEASED && inCorner() && since >= HOLD_MS;
        break;
    case HELD:
    case TAPPING:
        fits = inCorner() && since <= TAP_MS && _pState == (_pointerCheatState == HELD ? PRESSED : RELEASED);
        break;
    default:
        break;
    }
    if (fits) {
        // This relies on the numeric order of GestureState: the lift that ends TAPPING makes it 4,
        // KEYPAD_OPEN. Taking the time anew makes each limit run from the step before, not from
        // the first press.
        ++_pointerCheatState;
        _pointerCheatTime = now;
        return;
    }
    _pointerCheatState = IDLE;
    _pointerCheatTime = 0;
    // A press that breaks the sequence may still begin it anew.
    if (_pState == PRESSED && inCorner()) {
        _pointerCheatState = HOLDING;
        _pointerCheatTime = now;
    }
}

void TestFacilityOverlays::paintKeypad(CirrowGraphics& g) {
    ElementScope pad(g, KEYPAD_X, KEYPAD_Y, KEYPAD_WIDTH, KEYPAD_HEIGHT);
    g.fillTransparentRect(0, 0, KEYPAD_WIDTH, KEYPAD_HEIGHT, KEYPAD_SHADE);
    // Keys 12 and 14 have no label and are skipped, so they can't be pressed either.
    for (int key = 0; key < KEY_COLUMNS * KEY_ROWS; ++key)
        if (KEY_LABELS[key]) paintKey(g, key);
}

void TestFacilityOverlays::paintKey(CirrowGraphics& g, int key) {
    int column = key % KEY_COLUMNS;
    int row = key / KEY_COLUMNS;
    // Columns are 240 apart after a margin of 48 and keys are 192 wide, so the last column ends at
    // 720 and leaves 48 again. Rows are 112 apart after 16, with keys 96 high.
    int x = column * (5 * KEYPAD_WIDTH / 16) + KEYPAD_WIDTH / 16;
    int y = row * (7 * KEYPAD_HEIGHT / 36) + KEYPAD_HEIGHT / 36;
    int width = KEYPAD_WIDTH / 4;
    int height = KEYPAD_HEIGHT / 6;
    ElementScope element(g, KEYPAD_X + x, KEYPAD_Y + y, width, height);
    if (PointerInput::isPointerPressed() && g.isInsideElement(px, py)) {
        g.fillTransparentRect(0, 0, width, height, KEY_PRESSED);
        // "ok" only closes the keypad; it passes no key on to collectCheatKey. The other keys
        // index _virtualCharCodes by number, so that table must keep the order of KEY_LABELS.
        if (key == OK_KEY) {
            _pointerCheatState = IDLE;
            _pointerCheatTime = 0;
        } else {
            collectCheatKey(_virtualCharCodes[key]);
            PointerInput::resetPointerInput();
        }
        _fullRepaintInternal = true;
        return;
    }
    g.fillTransparentRect(0, 0, width, height, KEY_FACE);
    g.drawString(CFonts::SYSTEM_BLACK, text(KEY_LABELS[key]), width / 2, height / 2, KEY_LABEL_ANCHOR);
}

} // namespace defaultpkg::quarn
