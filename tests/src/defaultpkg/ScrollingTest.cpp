#include "src/defaultpkg/TextFixture.h"

#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/List.h"
#include "defaultpkg/TextBox.h"

namespace {

using com::tallowmere::memory::Reference;
using defaultpkg::List;
using defaultpkg::Scrollable;
using defaultpkg::TextBox;
using Game = defaultpkg::AppMDZQuarn;
using Pointer = defaultpkg::quarn::PointerInput;

// A scrolling base of fixed content height, as the widgets are to it.
class Content : public Scrollable {
public:
    explicit Content(int total) : total(total) {}
    int getVisiblePixels() override { return _height; }
    int getTotalPixels() override { return total; }
    int getPositionPixels() override { return getScrollOffset(); }
    bool canScrollForward() override { return false; }
    bool canScrollBackward() override { return false; }
    void _notifyPixelScroll(int direction) override { lastDirection = direction; }
    int _getPrimaryCommand() override { return -128; }
    int total;
    int lastDirection = 0;
};

class ScrollingTest : public glorp_test::TextFixture {
protected:
    static constexpr int64_t BOX = 0x0064006400C800C8; // (100, 100, 200, 200)

    void SetUp() override {
        TextFixture::SetUp();
        Game::_clock->_time = 10000;
    }

    // One painted frame with the pointer in the given state at (150, y).
    void frame(Scrollable& s, int state, int y) {
        Game::_pState = state;
        Game::px = 150;
        Game::py = y;
        g->enterElement(BOX);
        s._handleDragScroll(g);
        g->exitElement();
        s.handlePixelScroll();
        Game::_clock->_time += 33;
    }
    void drag(Scrollable& s, int fromY, const std::vector<int>& moves) {
        frame(s, Pointer::PRESSED, fromY);
        for (int y : moves) frame(s, Pointer::DOWN, y);
    }
    void idle(Scrollable& s, int frames) {
        for (int i = 0; i < frames; ++i) frame(s, Pointer::NO_POINTER, 0);
    }
};

TEST_F(ScrollingTest, DragsFlingsAndSpringsBack) {
    struct Case {
        const char* what;
        int total;
        std::vector<int> moves; // pointer y while down, from a press at 200
        bool releaseThenIdle;
        float offsetAfter; // -1: only that it is inside the content
        bool moved;
    };
    const Case cases[] = {
        {"short content never moves", 150, {150, 100}, true, 0, false},
        {"five pixels are a tap", 1000, {195, 196, 195}, true, 0, false},
        {"pulled past the top springs back to exactly 0", 1000, {210, 260, 300}, true, 0, true},
        {"pulled past the end springs back to exactly the end", 400, {190, 100, 0, -100}, true, 200, true},
    };
    for (const Case& c : cases) {
        Content content(c.total);
        content._initScrollable(BOX, 0, 0);
        drag(content, 200, c.moves);
        bool moved = content._offset != 0;
        frame(content, Pointer::RELEASED, c.moves.back());
        EXPECT_FALSE(content._dragging) << c.what;
        idle(content, 200);
        EXPECT_EQ(moved, c.moved) << c.what;
        EXPECT_EQ(content._offset, c.offsetAfter) << c.what;
        EXPECT_EQ(content._velocity, 0) << c.what;
    }
}

TEST_F(ScrollingTest, AFlingGoesOnAfterTheFingerAndTheRubberBandStretchesAThird) {
    Content content(2000);
    content._initScrollable(BOX, 0, 0);
    drag(content, 400, {390, 370, 340, 300, 250});
    float atRelease = content._offset;
    EXPECT_GT(atRelease, 0);
    frame(content, Pointer::RELEASED, 250);
    EXPECT_GT(content._velocity, 0);
    idle(content, 100);
    EXPECT_GT(content._offset, atRelease + 20);
    EXPECT_EQ(content.lastDirection, 1);

    Content band(1000);
    band._initScrollable(BOX, 0, 0);
    drag(band, 200, {210, 240});
    EXPECT_LT(band._offset, 0);
    EXPECT_GT(band._offset, -40.0f / 3);
}

// The clock may stand still or be set back between the last move and the
// release; the fling then goes on as one released within the same millisecond.
TEST_F(ScrollingTest, AFlingWithNoTimeSinceTheLastMoveCountsOneTick) {
    float oneTick = 0;
    for (int step : {0, -33, -500}) {
        Content content(2000);
        content._initScrollable(BOX, 0, 0);
        drag(content, 400, {390, 370, 340, 300, 250});
        Game::_clock->_time = content._lastDragTime + step;
        frame(content, Pointer::RELEASED, 250);
        if (step == 0) oneTick = content._velocity;
        EXPECT_GT(oneTick, 0);
        EXPECT_FLOAT_EQ(content._velocity, oneTick) << step;
        idle(content, 200);
        EXPECT_GE(content.getScrollOffset(), 0) << step;
        EXPECT_LE(content.getScrollOffset(), 2000 - 200) << step;
    }
}

// A pause in the middle of a drag loses its release; the next touch starts
// afresh, and a tap that wanders a few pixels still scrolls nothing.
TEST_F(ScrollingTest, ADragCutShortByAPauseEndsWithTheNextPress) {
    Content content(1000);
    content._initScrollable(BOX, 0, 0);
    drag(content, 200, {180, 160});
    ASSERT_TRUE(content.isDragging());
    idle(content, 100);
    float before = content._offset;
    drag(content, 250, {253});
    frame(content, Pointer::RELEASED, 253);
    EXPECT_EQ(content._offset, before);
}

TEST_F(ScrollingTest, ReleasesAndNewContentEndDragsAndEasing) {
    Content content(1000);
    content._initScrollable(BOX, 0, 0);
    drag(content, 200, {220, 200}); // back to the height of the press
    EXPECT_TRUE(content._dragging);
    frame(content, Pointer::RELEASED, 200);
    EXPECT_FALSE(content._dragging);

    content.scrollPixels(5000, 300);
    idle(content, 12);
    EXPECT_EQ(content._offset, 800); // stops exactly at the end
    content.setScrollOffset(0);
    content.scrollPixels(100, 300);
    content._initDragScrolling();
    idle(content, 12);
    EXPECT_EQ(content._offset, 0);

    content._offset = -0.7f;
    EXPECT_EQ(content.getScrollOffset(), 0);
    content._offset = 2.5f;
    EXPECT_EQ(content.getScrollOffset(), 3);
}

TEST_F(ScrollingTest, ListItemsKeepIdOrderAndPoolTheirObjects) {
    List list;
    list._initList(Game::defineElement(0, 0, 100, 100), 0, 0);
    list._setSelectCommand(7);
    EXPECT_EQ(list.getSelectedItem(), -1);
    EXPECT_EQ(list._getPrimaryCommand(), -128);
    list.addItem(2, List::ACTIVE, 20, nullptr);
    list.addItem(0, List::ACTIVE, 200, nullptr);  // command read back unsigned
    list.addItem(2, List::INACTIVE, 21, nullptr); // before the present id 2
    list.addItem(1, List::HIDDEN, 10, nullptr);
    std::vector<int> commands;
    for (auto item = list._first; item; item = item->_next) commands.push_back(item->_command & 0xFF);
    EXPECT_EQ(commands, (std::vector<int>{200, 10, 21, 20}));
    EXPECT_EQ(list.getSelectedItem(), 0); // the first build selects item 0
    EXPECT_EQ(list._getPrimaryCommand(), 7);
    EXPECT_EQ(list.getCommand(2), 21);
    EXPECT_EQ(list.getCommand(9), -128);
    list.setSelectedItem(1);
    EXPECT_EQ(list.getSelectedItem(), -1); // hidden items are never selected
    list.setSelectedItem(2);
    EXPECT_EQ(list._getPrimaryCommand(), -128); // an inactive item offers nothing
    auto pooled = list._first;
    list.clearButKeepSelection();
    EXPECT_EQ(list._count, 0);
    list.addItem(5, List::ACTIVE, 1, nullptr);
    EXPECT_EQ(list._first, pooled);
    list.addItem(2, List::ACTIVE, 1, nullptr);
    EXPECT_EQ(list.getSelectedItem(), 2);
    Game::_currentState = 77;
    EXPECT_EQ(list.getTotalPixels(), 0); // no list look in this state
}

TEST_F(ScrollingTest, LineBoxesTurnWholePages) {
    // Paragraphs of style 7: the first line's height is 15, every later one 26.
    struct Case {
        const char* what;
        int height;
        int lines;
        std::vector<std::pair<int, int>> pages; // first line and count, forward
    };
    const Case cases[] = {
        {"a page keeps a line that fills it exactly", 52, 7, {{0, 2}, {2, 2}, {4, 2}, {6, 1}}},
        {"a line one pixel too tall goes to the next page",
         51,
         7,
         {{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {"a line taller than the box is a page of its own", 10, 3, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        TextBox box(TextBox::TYPE_LINE);
        box._initTextBox(Game::defineElement(0, 0, 300, c.height), 0, 0, 11);
        std::u16string text;
        for (int i = 0; i < c.lines; ++i) text += u"Line\uF004";
        box.setText(str(text));
        for (auto [first, count] : c.pages) {
            EXPECT_EQ(TextBox::_firstVisibleLine, first) << c.what;
            EXPECT_EQ(TextBox::_visibleLineCount, count) << c.what;
            box.nextPage();
        }
        EXPECT_EQ(box._getPrimaryCommand(), -128) << c.what;
        TextBox::_text = nullptr;
    }
}

TEST_F(ScrollingTest, EmptyBoxesAndRevealTyping) {
    TextBox reveal(TextBox::TYPE_PAGE);
    reveal._initTextBox(Game::defineElement(0, 0, 300, 200), 0, 0, 11);
    reveal.setText(nullptr);
    EXPECT_TRUE(reveal.isPageFull());
    EXPECT_EQ(reveal._getPrimaryCommand(), -128);
    reveal.nextPage();
    reveal.paint(g, 0, 0);

    reveal.setText(str(u"Hello\uF004World\uF003\uF004Next page\uF004"));
    EXPECT_EQ(TextBox::_visibleLineCount, 2); // the page break ends the page
    EXPECT_EQ(reveal._getPrimaryCommand(), 11);
    reveal._actionTime = Game::_clock->_time;
    Game::_clock->_time += 95;
    reveal._tick();
    EXPECT_EQ(TextBox::_currentChar, 3); // three characters are due, all shown at once
    reveal.nextPage();
    EXPECT_TRUE(reveal.isPageFull());
    reveal.nextPage();
    EXPECT_EQ(TextBox::_firstVisibleLine, 2);
    TextBox::_text = nullptr;
}

TEST_F(ScrollingTest, DrawsEachKindOfBox) {
    Game::_clock->_time = 10000;
    std::u16string text;
    for (int i = 0; i < 12; ++i) text += u"Line of text\uF004";
    struct Case {
        int type, x;
    };
    for (Case c :
         {Case{TextBox::TYPE_LINE, 50}, Case{TextBox::TYPE_PIXEL, 400}, Case{TextBox::TYPE_PAGE, 750}}) {
        TextBox box(c.type);
        box._initTextBox(Game::defineElement(c.x, 100, 200, 100), 0, 0, 11);
        box.setText(str(text));
        if (c.type == TextBox::TYPE_PAGE) {
            box._actionTime = Game::_clock->_time - 6 * 30;
            box._tick(); // six characters of the first line typed
        }
        if (c.type == TextBox::TYPE_PIXEL) {
            box.setScrollOffset(30);
            box._notifyPixelScroll(1);
        }
        box.paint(g, 0, 0);
        TextBox::_text = nullptr;
    }
    drawPending();
    savePicture("text-boxes");
    // The line box shows whole lines from its top; the pixel box is moved
    // up by its offset and cut by the box; the reveal box shows six units.
    Box line = litBox(50, 90, 200, 120);
    EXPECT_GE(line.top, 100);
    EXPECT_LE(line.bottom, 200);
    Box pixel = litBox(400, 90, 200, 120);
    EXPECT_EQ(pixel.top, 100 + 41 - 30 - 8); // line 1's glyph top, line 0 scrolled away
    EXPECT_LE(pixel.bottom, 200);
    Box typed = litBox(750, 100, 200, 100);
    EXPECT_EQ(typed.bottom - typed.top, 10);
    EXPECT_LT(typed.right, 750 + 3 + 6 * 7);
}

} // namespace
