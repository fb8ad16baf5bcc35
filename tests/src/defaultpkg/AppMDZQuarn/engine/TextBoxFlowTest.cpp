#include "FlowFixture.h"

namespace {

using defaultpkg::CCommands;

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
    Game::_textBoxes[3] = box;
    flow.states[2][2] = TEXT_BOX | 3 << 8;
    flow.commands[7] = {0, -1};
    flow.commands[11] = {0, -1};
    flow.transition(109, 1, 2);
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
    box->primary = CCommands::NONE;
    Game::_tickStateMachine();
    EXPECT_EQ(Game::_currentCommands[0], 7);
}

} // namespace
