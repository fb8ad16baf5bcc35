#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"

#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg::quarn {

namespace {

constexpr int PAGE_CHANGE = 62;
constexpr int PAGE_CHANGE_BACK = 63;
constexpr int PAGE_TEXT = 274;

// The states in which a character speaks the current comment.
bool isCommentState(int state) {
    return (state >= 20 && state <= 22) || (state >= 24 && state <= 28) || state == 46 || state == 95;
}

Reference<String> pageText(int page) {
    Reference<java::lang::StringBuffer> text = new java::lang::StringBuffer(0);
    text->append(Text::_loadedStrings[PAGE_TEXT]);
    text->append(page);
    return text->toString();
}

} // namespace

Reference<String> StateFlow::_getCustomTextBoxText() {
    int state = _currentState;
    if (isCommentState(state)) return Comments::comment_string;
    // A page change shows the page being left.
    if (state == PAGE_CHANGE) return pageText(Widgets::selectedPage);
    if (state == PAGE_CHANGE_BACK) return pageText(Widgets::selectedPagePrev);
    return nullptr;
}

} // namespace defaultpkg::quarn
