#pragma once

#include "defaultpkg/AppMDZQuarn/screens/ScreenTemplates.h"

namespace defaultpkg::quarn {

// The paged screens: about pages, help pages and the first-play tutorial.
// A swipe turns the page through a change state in which the page being
// left slides out sideways; the tutorial turns on taps instead.
struct TextPages : ScreenTemplates {
    static constexpr int ABOUT_PAGES = 3;
    static constexpr int HELP_PAGES = 10;
    static constexpr int TUTORIAL_PAGES = 3;
    static constexpr int BUILDING_PAGES = 3;
    static constexpr int PAGE_SLIDE_MS = 200;
    static constexpr int PAGE_SLIDE_DISTANCE = 1024;
    static constexpr int TUTORIAL_TAP_SLACK = 9;        // vertical movement a tutorial tap may have
    static constexpr int TUTORIAL_FIRST_PAGE_MS = 1000; // the first page cannot be tapped away at once
    static constexpr int TUTORIAL_HINT_FONT = CFonts::TITLE;
    static constexpr int TUTORIAL_HINT_Y = 727; // in the band between the page's frame and the screen's foot
    static constexpr int ABOUT_PAGE_STRING_OFFSET = 15; // about page p > 0 shows string p + 15
    static constexpr char16_t TITLE_PARAGRAPH = u'\uF106';

    enum PagedState : int { ABOUT_VIEW = 2, BUILDING_CHOICE = 14, HELP_VIEW = 62 };

    // Turns the page of the paged screen shown now by delta, wrapping round;
    // a state that shows no pages ignores it.
    static void moveSectionPage(int delta);

    // Follows the touch of a paged screen of pageCount pages: a swipe turns
    // the page, never past either end, and a tap in the page zone posts the
    // command.
    static void turnPageOnSwipe(int pageCount, int command);
    static void paintScreen_textPage(Reference<String> title, int pageCount, bool paging);
    static void paintChangePage(Reference<String> title, int pageCount, bool header);
    // How far the page being left has slid at t.
    static int changePageOffset(int t);

    static void paintState_AboutView();
    static void paintState_ChangeAboutView();
    static void paintState_HelpView();
    static void paintState_ChangeHelpView();

    static Reference<String> getPageTitle(int titleId, int page, int pageCount);
    static Reference<String> getPageTitle_about() {
        return getPageTitle(CStrings::ABOUT_NAME, selectedPage + 1, ABOUT_PAGES);
    }
    static Reference<String> getPageTitle_tutorial() {
        return getPageTitle(CStrings::HELP_NAME, selectedPage + 1, TUTORIAL_PAGES);
    }
    static Reference<String> getPageTitle_help() {
        return getPageTitle(CStrings::HELP_NAME, selectedPage + 1, HELP_PAGES);
    }

    static Reference<String> getMidletVersion();
    static Reference<String> getAboutText(int page);

private:
    static Reference<String> helpTitle();
    static bool tutorialHearsTaps();
    static void tickTutorialTaps();
    static void paintTutorialHint();
};

} // namespace defaultpkg::quarn
