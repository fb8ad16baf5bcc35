/*
 * Checks how a text box attached to a state shares the softkeys with it, and which text the game
 * supplies for states without a string of their own. The first test runs the state machine: a tick
 * copies the box's primary command into the slots, and a trigger goes to the box before the
 * state's transitions. The second sets _currentState directly and asks for the text, with no
 * tables involved.
 */
#include "FlowFixture.h"

namespace {

using defaultpkg::CCommands;
using defaultpkg::CStates;
using defaultpkg::CStrings;
using java::lang::String;

// Component kind in the low byte of column 2; the box number sits above it, so box 3 is 1 | 3 << 8
// = 0x301.
constexpr int TEXT_BOX = 1;

// A text box whose primary command a test sets.
class PagingBox : public defaultpkg::TextBox {
public:
    PagingBox() : TextBox(TYPE_LINE) {}
    int _getPrimaryCommand() override { return primary; }
    int primary = CCommands::NONE;
};

class TextBoxFlowTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Game::_initComponentSupport();
    }
};

TEST_F(TextBoxFlowTest, ATextBoxTurnsItsPageOnItsCommandAndHandsTheSoftkeysBack) {
    com::tallowmere::memory::Reference<PagingBox> box = new PagingBox();
    Game::_styleData = new com::tallowmere::memory::Array<char>(8 * 16); // style 0 everywhere
    // Placed after SetUp() has prepared the component tables and before start(), so that entering
    // state 2 finds this box.
    Game::_textBoxes[3] = box;
    flow.states[2][2] = TEXT_BOX | 3 << 8;
    flow.commands[7] = {0, -1};
    flow.commands[11] = {0, -1};
    flow.transition(109, 1, 2);
    // This row would lead to state 12 on command 11. It is there to show that the box takes the
    // command first and the state stays 2.
    flow.transition(2, 11, 12);
    start();
    Game::_triggerNow(1);
    EXPECT_EQ(Game::_textBox, box);
    EXPECT_EQ(Game::_currentCommands[0], 7);
    box->primary = 11;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentCommands[0], 11);
    EXPECT_EQ(Game::_triggerNow(11), 1);
    EXPECT_EQ(Game::_currentState, 2) << "the box took its command";
    // Unlike a list, a box that gives up its primary command hands slot 0 back to the state's own
    // command 7.
    box->primary = CCommands::NONE;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentCommands[0], 7);
}

// States whose database entry names no string take their text from the game:
// the easy-mode explanation and the easy-mode notice from the string table,
// the link's notices by how the last request went.
TEST_F(TextBoxFlowTest, StatesWithoutAStringOfTheirOwnTakeTheGamesText) {
    Game::_loadedStrings =
        new com::tallowmere::memory::Array<com::tallowmere::memory::Reference<String>>(400);
    // Each string holds its own id as text, so "6" or "71" in the table below tells which entry
    // was looked up.
    for (int id : {CStrings::EASY_MODE_NO_RANKS_TEXT, CStrings::EASY_MODE_EXPLAINED})
        Game::_loadedStrings[id] = String::valueOf(id);
    Game::browserOpenLaterMsg = new String(u"later");
    Game::browserAfterExitMsg = new String(u"after exit");
    Game::browserExitConfirmMsg = new String(u"exit?");
    struct Case {
        int state;
        int browserStatus;
        const char16_t* text; // null: none
    };
    const Case cases[] = {
        {CStates::EASY_MODE_NO_RANKS, 0, u"6"},
        {CStates::EASY_MODE_FADE_IN, 0, u"71"},
        {CStates::EASY_MODE_EXPLAINED, 0, u"71"},
        {CStates::EASY_MODE_OUT, 0, u"71"},
        {CStates::MORE_GAMES_NOTICE, Game::OPENS_LATER, u"later"},
        {CStates::MORE_GAMES_NOTICE, 2, u"after exit"},
        {CStates::MORE_GAMES_QUESTION_2, 0, u"exit?"},
        {CStates::OPTIONS, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", browser status " << c.browserStatus);
        Game::_currentState = c.state;
        Game::browserStatus = c.browserStatus;
        com::tallowmere::memory::Reference<String> text = Game::_getCustomTextBoxText();
        if (!c.text) {
            EXPECT_FALSE(text);
            continue;
        }
        ASSERT_TRUE(text);
        com::tallowmere::memory::Reference<String> expected = new String(c.text);
        EXPECT_TRUE(text->equals(expected));
    }
}

} // namespace
