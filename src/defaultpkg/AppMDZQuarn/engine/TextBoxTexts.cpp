#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"

#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"

namespace defaultpkg::quarn {

namespace {

constexpr int ABOUT_PAGE = 2;
constexpr int ABOUT_PAGE_TURN = 3;
constexpr int MORE_GAMES_QUESTION = 6;
constexpr int MORE_GAMES_NOTICE = 7;
constexpr int HELP_PAGE = 62;
constexpr int HELP_PAGE_TURN = 63;
// The help pages are consecutive strings, the first page first.
constexpr int FIRST_HELP_PAGE = 274;

// The states in which a character speaks the current comment.
bool isCommentState(int state) {
    return (state >= 20 && state <= 22) || (state >= 24 && state <= 28) || state == 46 || state == 95;
}

bool isBuildingConfirmation(int state) {
    return state == 10 || state == 16 || state == 19;
}

bool isBuildingHelp(int state) {
    return state == 13 || state == 17 || state == 18;
}

Reference<String> helpPage(int page) {
    return page < 0 ? nullptr : Text::_loadedStrings[FIRST_HELP_PAGE + page];
}

} // namespace

// A page turn shows the page being left.
Reference<String> StateFlow::_getCustomTextBoxText() {
    int state = _currentState;
    if (isCommentState(state)) return Comments::comment_string;
    if (isBuildingConfirmation(state)) return BuildingChoice::getTextForState_ChooseBuildingConfirm();
    if (isBuildingHelp(state)) return BuildingChoice::getTextForState_ChooseBuildingHelp();
    switch (state) {
    case ABOUT_PAGE:
        return TextPages::getAboutText(Widgets::selectedPage);
    case ABOUT_PAGE_TURN:
        return TextPages::getAboutText(Widgets::selectedPagePrev);
    case HELP_PAGE:
        return helpPage(Widgets::selectedPage);
    case HELP_PAGE_TURN:
        return helpPage(Widgets::selectedPagePrev);
    case MORE_GAMES_QUESTION:
        return Links::browserOpenConfirmMsg;
    case MORE_GAMES_NOTICE:
        return Links::browserAfterExitMsg;
    default:
        return nullptr;
    }
}

} // namespace defaultpkg::quarn
