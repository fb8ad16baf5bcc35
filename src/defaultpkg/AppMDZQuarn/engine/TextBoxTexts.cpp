/*
 * Picks the text of the text box from the current state alone. Three groups of states are tested
 * first and take their text from the comment or the building choice; the switch then handles
 * single states, some of which also depend on the selected page or the browser status. A state
 * that matches nothing gets null, which means it has no custom text.
 */
#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"

#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"

namespace defaultpkg::quarn {

namespace {

// The help pages are consecutive strings, the first page first.
constexpr int FIRST_HELP_PAGE = CStrings::HELP_DRAW;

// The states in which a character speaks the current comment.
bool isCommentState(int state) {
    // The two ranges take in every state numbered between their ends, so a state inserted there
    // becomes a comment state as well.
    return (state >= CStates::CHOICE_FIRST_VOICE_OUT && state <= CStates::CHOICE_SECOND_VOICE) ||
           (state >= CStates::BUILDING_COMMENT && state <= CStates::RANKING_COMMENT) ||
           state == CStates::COMMENT_TO_RANKS || state == CStates::CHOICE_TO_GAME;
}

bool isBuildingConfirmation(int state) {
    return state == CStates::CHOICE_CONFIRM_OUT || state == CStates::CHOICE_CONFIRM_IN ||
           state == CStates::CHOICE_CONFIRM;
}

bool isBuildingHelp(int state) {
    return state == CStates::CHOICE_HELP_OUT || state == CStates::CHOICE_HELP_IN ||
           state == CStates::CHOICE_HELP;
}

// A negative page gives null. Page 2 reads the string two after HELP_DRAW, so the page must stay
// within the run of help strings.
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
    case CStates::ABOUT:
        return TextPages::getAboutText(Widgets::selectedPage);
    case CStates::ABOUT_PAGE_TURN:
        return TextPages::getAboutText(Widgets::selectedPagePrev);
    case CStates::HELP:
        return helpPage(Widgets::selectedPage);
    case CStates::HELP_PAGE_TURN:
        return helpPage(Widgets::selectedPagePrev);
    case CStates::MORE_GAMES_QUESTION:
        return Links::browserOpenConfirmMsg;
    case CStates::MORE_GAMES_NOTICE:
        // The same notice state has two wordings, chosen by what the browser status says at the
        // time of the call.
        return Links::browserStatus == Links::OPENS_LATER ? Links::browserOpenLaterMsg
                                                          : Links::browserAfterExitMsg;
    case CStates::MORE_GAMES_QUESTION_2:
        return Links::browserExitConfirmMsg;
    case CStates::EASY_MODE_NO_RANKS:
        return Text::_loadedStrings[CStrings::EASY_MODE_NO_RANKS_TEXT];
    // These three states share one text, so it doesn't change as the box passes from one to
    // another.
    case CStates::EASY_MODE_FADE_IN:
    case CStates::EASY_MODE_EXPLAINED:
    case CStates::EASY_MODE_OUT:
        return Text::_loadedStrings[CStrings::EASY_MODE_EXPLAINED];
    default:
        return nullptr;
    }
}

} // namespace defaultpkg::quarn
