/*
 * Resolves the commands of the two softkeys, finds their labels and touch zones, and draws their
 * bars and the title line. Commands are read afresh from StateMachine::_currentCommands, and an
 * activated one leaves through StateMachine::_lastTrigger. Zones and bars share slotY, so both sit
 * in the same row before any shift by dx and dy.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/Softkeys.h"

#include "defaultpkg/AppMDZQuarn/engine/FlowRules.h"
#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"
#include "defaultpkg/FormattedString.h"

namespace defaultpkg::quarn {

namespace {

// The alternative is read only when the main slot holds NONE, so the result is still NONE when
// both are empty.
int commandIn(int slot, int alternative) {
    int command = StateMachine::_currentCommands[slot];
    return command == CCommands::NONE ? StateMachine::_currentCommands[alternative] : command;
}

int slotY(int i) {
    return i == 0 ? Softkeys::PRIMARY_Y : Softkeys::SECONDARY_Y;
}

} // namespace

int Softkeys::primaryCommand() {
    return commandIn(PRIMARY, PRIMARY_ALTERNATIVE);
}
int Softkeys::secondaryCommand() {
    return commandIn(SECONDARY, SECONDARY_ALTERNATIVE);
}

Reference<String> Softkeys::commandLabel(int command) {
    if (command == CCommands::NONE) return nullptr;
    // Platform commands index their strings from zero: command 57 reads _platformStrings[2].
    if (command >= FIRST_PLATFORM_COMMAND)
        return Application::_platformStrings[command - FIRST_PLATFORM_COMMAND];
    int id = StateFlow::readDatabase(CTables::COMMANDS, command, LABEL_FIELD);
    return ResourcesInUse::requestString(id);
}

int Softkeys::softkeySlideOffset() {
    int elapsed = FlowRules::timeInState();
    // From SLIDE_TIME on the offset is exactly 0, so easeOut is asked only about times below 200.
    if (elapsed >= SLIDE_TIME) return 0;
    return SOFTKEY_SLIDE_DISTANCE - GameBasics::easeOut(SOFTKEY_SLIDE_DISTANCE, elapsed, SLIDE_TIME);
}

int64_t Softkeys::softkeyZone(int i, Reference<String> label) {
    if (label == nullptr) return defineElement(SOFTKEY_X, slotY(i), SOFTKEY_WIDTH, SOFTKEY_HEIGHT);
    int w = StringDrawing::stringWidth(SOFTKEY_FONT, label) + LABEL_MARGIN;
    // A label 100 wide gives w = 170 and x = 354 + 73 = 427. A label wider than 246 makes the zone
    // wider than the slot, and it then spreads evenly to both sides.
    return defineElement(SOFTKEY_X + ((SOFTKEY_WIDTH - w) >> 1), slotY(i), w, SOFTKEY_HEIGHT);
}

void Softkeys::postSoftkey(int pointerResult, int command, bool inactive) {
    // ACTIVATE is tested as a bit, so a result of 3, which also carries SHOW_PRESSED, posts too.
    if ((pointerResult & ACTIVATE) && !inactive && command != CCommands::NONE)
        StateMachine::_lastTrigger = command;
}

void Softkeys::drawSoftkeyBar(int i, Reference<String> label, bool pressed, int dx, int dy) {
    CirrowGraphics& g = *Application::graphics;
    ElementScope band(g, defineElement(0, slotY(i), CirrowGraphics::CANVAS_WIDTH, SOFTKEY_HEIGHT), dx, dy,
                      CirrowGraphics::CLIP_MOVE_ENCLOSING);
    int tw = StringDrawing::stringWidth(SOFTKEY_FONT, label);
    // The frame gets the width measured with SOFTKEY_FONT, the font the label is drawn in, so the
    // two must change together.
    Frames::drawDecoratedBackground2(tw, pressed ? SOFTKEY_PRESSED_INDEX : 0, false, i);
    StringDrawing::_drawString(Application::graphics, SOFTKEY_FONT, label, g.getElementWidth() >> 1,
                               g.getElementHeight() >> 1, ANCHOR_CENTRE);
}

void Softkeys::paintTitleBarByTheme(Reference<String> title, int theme, int yOffset) {
    if (title == nullptr) return;
    ElementScope line(*Application::graphics, TITLE_LINE, 0, yOffset + TITLE_LINE_DY);
    drawTitleBar(theme, title);
}

void Softkeys::drawTitleBar(int theme, Reference<String> title) {
    CirrowGraphics& g = *Application::graphics;
    int font = theme == Frames::PLATE_THEME ? Fonts::SYSTEM_FONT_BLACK : TITLE_FONT;
    FormattedString::drawMultiLineString(Application::graphics, 0, 0, g.getElementWidth(),
                                         g.getElementHeight(), font, title, ANCHOR_CENTRE);
}

} // namespace defaultpkg::quarn
