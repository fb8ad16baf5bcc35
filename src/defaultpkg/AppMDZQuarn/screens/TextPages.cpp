/*
 * Shows paged text and moves between its pages. A released swipe or tutorial tap reaches
 * moveSectionPage, which stores the old and new page and triggers PAGE_CHANGED. The change states
 * then slide the text sideways by changePageOffset and post done when the slide is over. The help
 * states serve both the help and the tutorial, told apart by isFirstHelpMenu. The file also builds
 * the page titles and the about text.
 */
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"

#include "defaultpkg/AppMDZQuarn/engine/Properties.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/Config.h"

namespace defaultpkg::quarn {

namespace {

int pageCountOf(int state) {
    switch (state) {
    case TextPages::ABOUT_VIEW:
        return TextPages::ABOUT_PAGES;
    case TextPages::BUILDING_CHOICE:
        return TextPages::BUILDING_PAGES;
    case TextPages::HELP_VIEW:
        return TextPages::HELP_PAGES;
    default:
        return 0;
    }
}

} // namespace

void TextPages::moveSectionPage(int delta) {
    int n = pageCountOf(_currentState);
    // Zero marks a state without pages and must not reach the remainder below.
    if (n == 0) return;
    selectedPagePrev = selectedPage;
    // Adding n keeps a backward step from going negative: from page 0 of 3, a delta of -1 gives (0
    // - 1 + 3) % 3 = 2.
    selectedPage = (selectedPage + delta + n) % n;
    playSoundEffect(CSounds::MENU_CLICK, AudioPlayer::FULL_VOLUME);
    trigger(CEvents::PAGE_CHANGED);
}

void TextPages::turnPageOnSwipe(int pageCount, int command) {
    if (!pressReleased()) return;
    int turn = swipeTurn();
    if (turn == 0)
        checkPointerAction(PAGE_ZONE, command);
    else if (turn > 0 ? selectedPage < pageCount - 1 : selectedPage > 0)
        moveSectionPage(turn);
    // Forgotten even when a swipe at either end turned nothing, so that one release is not acted
    // on again in the next frame.
    forgetPress();
}

void TextPages::paintScreen_textPage(Reference<String> title, int pageCount, bool paging) {
    paintScreen_FullScreenTextBox(inGameTheme(), title, NO_SHADE, 0);
    if (!paging) return;
    Buttons::paintSectionHeader(nullptr, selectedPage, pageCount, true);
    turnPageOnSwipe(pageCount, getPrimarySoftKeyCommand());
}

int TextPages::changePageOffset(int time) {
    // selectedPage is already the new page here. Going to a higher page slides the text left, to a
    // lower one right; a wrap from the last page to the first therefore slides right.
    int direction = selectedPage < selectedPagePrev ? 1 : -1;
    return direction * easeIn(PAGE_SLIDE_DISTANCE, std::min(time, PAGE_SLIDE_MS), PAGE_SLIDE_MS);
}

void TextPages::paintChangePage(Reference<String> title, int pageCount, bool header) {
    paintScreen_FullScreenTextBox(inGameTheme(), title, NO_SHADE, changePageOffset(FlowRules::timeInState()));
    if (header) Buttons::paintSectionHeader(nullptr, selectedPage, pageCount, true);
    postDoneAfter(PAGE_SLIDE_MS);
}

void TextPages::paintState_AboutView() {
    paintScreen_textPage(getPageTitle_about(), ABOUT_PAGES, true);
}

void TextPages::paintState_ChangeAboutView() {
    paintChangePage(getPageTitle_about(), ABOUT_PAGES, true);
}

Reference<String> TextPages::helpTitle() {
    return isFirstHelpMenu ? getPageTitle_tutorial() : getPageTitle_help();
}

void TextPages::paintState_HelpView() {
    // Paging is off in the tutorial, so turnPageOnSwipe does not use up the release that
    // tickTutorialTaps waits for.
    paintScreen_textPage(helpTitle(), HELP_PAGES, !isFirstHelpMenu);
    if (isFirstHelpMenu) {
        paintTutorialHint();
        tickTutorialTaps();
    }
}

void TextPages::paintState_ChangeHelpView() {
    paintChangePage(helpTitle(), isFirstHelpMenu ? TUTORIAL_PAGES : HELP_PAGES, !isFirstHelpMenu);
    if (isFirstHelpMenu) paintTutorialHint();
}

bool TextPages::tutorialHearsTaps() {
    return selectedPage > 0 || FlowRules::timeInState() > TUTORIAL_FIRST_PAGE_MS;
}

// The tutorial hides its buttons, so a tap anywhere moves it on; its last
// page ends it with the state's closing command.
void TextPages::tickTutorialTaps() {
    if (!pressReleased()) return;
    // Only vertical movement is measured, so a sideways swipe also counts as a tap.
    if (abs(py - pointerPressY) <= TUTORIAL_TAP_SLACK) {
        if (selectedPage >= TUTORIAL_PAGES - 1) {
            int closing = _currentCommands[Softkeys::SECONDARY];
            // The closing command may sit in either secondary slot; the alternative is used when
            // the first is empty.
            trigger(closing != CCommands::NONE ? closing : _currentCommands[Softkeys::SECONDARY_ALTERNATIVE]);
        } else if (tutorialHearsTaps()) {
            // moveSectionPage wraps at HELP_PAGES in this state, so the test above is what ends
            // the tutorial after its third page.
            moveSectionPage(1);
        }
    }
    forgetPress();
}

// Without arrows or buttons nothing on the tutorial shows that a tap goes on,
// so a line under the page says so, from when a tap would be heard.
void TextPages::paintTutorialHint() {
    // Sharing the test with the taps keeps the hint from promising a tap that would be ignored.
    if (!tutorialHearsTaps()) return;
    int hint =
        selectedPage >= TUTORIAL_PAGES - 1 ? CStrings::TUTORIAL_TAP_TO_PLAY : CStrings::TUTORIAL_TAP_ON;
    StringDrawing::_drawString(g(), TUTORIAL_HINT_FONT, string(hint), SCREEN_W / 2, TUTORIAL_HINT_Y,
                               ANCHOR_CENTRE);
}

Reference<String> TextPages::getPageTitle(int titleId, int page, int pageCount) {
    return getExpandedString(CStrings::PAGED_TITLE, string(titleId), String::valueOf(page),
                             String::valueOf(pageCount));
}

Reference<String> TextPages::getMidletVersion() {
    Reference<String> version = Properties::getApplicationProperty(new String(u"MIDlet-Version"));
    return version ? version : Reference<String>(new String(u"Not available"));
}

Reference<String> TextPages::getAboutText(int page) {
    if (page != 0) return string(page + ABOUT_PAGE_STRING_OFFSET);
    sb->setLength(0);
    sb->insert(0, TITLE_PARAGRAPH);
    sb->append(Config::APPLICATION_NAME);
    // The heading is taken out as a string before the next buffer is set up, so later changes to
    // sb cannot alter it.
    Reference<String> heading = sb->toString();
    Reference<java::lang::StringBuffer> text = initStringBuffer(string(CStrings::ABOUT_FIRST));
    expandTag(text, 0, getMidletVersion());
    expandTag(text, 1, heading);
    return text->toString();
}

} // namespace defaultpkg::quarn
