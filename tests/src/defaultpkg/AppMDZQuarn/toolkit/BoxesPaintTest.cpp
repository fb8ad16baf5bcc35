/*
 * Paints the toolkit's text boxes, scroll indicators, arrows and lists, then checks the result by
 * reading back single pixels, the contrast inside rectangles, and return values. A test paints a
 * ground, puts the flow in a state with settledIn, calls a paint method and then drawPending, and
 * only after that reads pixels. Text boxes, lists, strings and settings are static members of
 * Game, so tests empty the boxes and lists they fill. The last test looks at input instead of
 * pixels: it paints the same list frame after frame with a different pointer each time.
 */
#include "src/defaultpkg/AppMDZQuarn/toolkit/PaintedBundle.h"

namespace {

using Game = defaultpkg::AppMDZQuarn;
using com::tallowmere::memory::Reference;
using defaultpkg::TextBox;

// The ground colour doubles as the marker for an untouched pixel: a pixel equal to NIGHT counts as
// one where nothing was painted.
constexpr uint32_t NIGHT = 0x1B2A49;
// Flow states for settledIn: the forward arrow is expected in the first and must stay away in the
// second.
constexpr int ARROW_STATE = 2, NO_ARROW_STATE = 4;

const char16_t* const STORY =
    u"\uF103Lead the little ones home before the dusk creatures wake. Every garden has a gate, and every "
    u"gate a path that the hero walks one cell at a time.\uF004\uF103Draw the path with a finger; lift it to "
    u"send him off. The fox follows his trail, so keep the trail short and the corners few.\uF004\uF103When "
    u"the last one is home the gate closes behind them and the rank chart remembers the evening.\uF004"
    u"\uF103Some gardens hide a second gate; some hide none at all.\uF004";

// The scrolling content of a test: fixed lengths.
class Fixed : public defaultpkg::Scrollable {
public:
    // Both lengths are handed in, so a case can set the exact difference between content and
    // window, down to a single pixel.
    Fixed(int total, int visible) : total(total), visible(visible) {}
    int getVisiblePixels() override { return visible; }
    int getTotalPixels() override { return total; }
    int getPositionPixels() override { return 0; }
    bool canScrollForward() override { return false; }
    bool canScrollBackward() override { return false; }
    void _notifyPixelScroll(int) override {}
    int _getPrimaryCommand() override { return -128; }
    int total, visible;
};

class BoxesPaintTest : public glorp_test::PaintedBundle {
protected:
    // The ground is painted last, so a test that paints just once can start without calling night
    // itself.
    void SetUp() override {
        PaintedBundle::SetUp();
        startFlow();
        Game::_initComponentSupport();
        Game::initUIList();
        night();
    }
    // Covers the whole screen, which also wipes the previous case's picture; loops call it first
    // so that old pixels can't satisfy a check.
    void night() {
        g->setColor(NIGHT);
        g->fillRect(0, 0, WIDTH, HEIGHT);
    }
    // Grows an element by the margin on all four sides, hence twice the margin in width and
    // height. With margin 28, x 100 and width 200 become x 72 and width 256.
    static int64_t around(int64_t content, int margin) {
        return Game::defineElement(Game::elementX(content) - margin, Game::elementY(content) - margin,
                                   Game::elementWidth(content) + 2 * margin,
                                   Game::elementHeight(content) + 2 * margin);
    }
    // Returns the spread between the darkest and brightest grey in a rectangle, so an even ground
    // gives 0 and black beside white gives 255. Grey weighs red, green and blue 3:6:1; NIGHT, for
    // example, is (27*3 + 42*6 + 73) / 10 = 40. The rectangle must not be empty, or the result is
    // -255.
    static int contrast(int x, int y, int w, int h) {
        int low = 255, high = 0;
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column) {
                uint32_t p = pixel(column, row);
                int grey = (channel(p, 16) * 3 + channel(p, 8) * 6 + channel(p, 0)) / 10;
                low = std::min(low, grey);
                high = std::max(high, grey);
            }
        return high - low;
    }
};

TEST_F(BoxesPaintTest, EachKindOfTextBoxWithItsFrameIndicatorAndArrows) {
    struct Case {
        const char* picture;
        int box, state, theme;
    } const cases[] = {
        {"text-box-pixel", 0, ARROW_STATE, 0},
        {"text-box-line", 3, ARROW_STATE, 0},
        {"text-box-alert", 5, ARROW_STATE, 12},
    };
    for (const Case& c : cases) {
        night();
        settledIn(c.state);
        Reference<TextBox> box = Game::_textBoxes[c.box];
        box->setText(str(STORY));
        // The alert box has a painter of its own that takes just the theme. The others are given a
        // frame 28 px outside their text.
        if (c.box == 5)
            Game::paintPlatformAlertBox(c.theme);
        else
            Game::paintTextBox(c.theme, box, around(box->_element, 28), 0, 0, 0, false);
        drawPending();
        savePicture(c.picture);
        int64_t content = box->_element;
        // The text is crisp against the frame's interior.
        EXPECT_GT(contrast(Game::elementX(content), Game::elementY(content), 200, 40), 150) << c.picture;
        // The boxes are shared through Game, so the text is taken out again before another case or
        // test uses them.
        box->setText(nullptr);
    }
    // The pixel box scrolls, so its indicator stands 63 px right of its text.
    night();
    Reference<TextBox> pixelBox = Game::_textBoxes[0];
    // The story is doubled to make it taller than the box. The assertion after it stops the test
    // if it still fits, since the indicator checks below would then mean nothing.
    pixelBox->setText(str(std::u16string(STORY) + STORY));
    ASSERT_GT(pixelBox->getTotalPixels(), pixelBox->getVisiblePixels());
    Game::paintTextBox(0, pixelBox, around(pixelBox->_element, 28), 0, 0, 0, false);
    drawPending();
    // The text starts at x 229, y 124 and is 565 wide, so x 861 is 4 px inside the indicator. Row
    // 144 must be painted, while row 129 still falls in the 10 px left free at the top.
    EXPECT_NE(pixel(229 + 565 + 63 + 4, 124 + 20), NIGHT);
    EXPECT_EQ(pixel(229 + 565 + 63 + 4, 124 + 5), NIGHT); // 10 px shorter at each end
    pixelBox->setText(nullptr);
}

TEST_F(BoxesPaintTest, TheAlertThemeFillsByHighlight) {
    struct Case {
        int box, x, y;
        uint32_t colour;
    } const cases[] = {
        {5, 141, 279, Game::ALERT_DARK_BLUE}, // the alert box, outside its inner rectangle
        {5, 146, 286, Game::ALERT_BLUE},
        {0, 150, 290, Game::ALERT_GREY},
    };
    for (const Case& c : cases) {
        night();
        // Every case paints the same rectangle, so the box passed in is all that can change the
        // fill. The first two cases probe one box at two depths, outside and inside its inner
        // rectangle.
        Game::paintTextBox(12, Game::_textBoxes[c.box], defaultpkg::quarn::Boxes::ALERT_BOX, 0, 0, 0, false);
        drawPending();
        EXPECT_LE(distance(pixel(c.x, c.y), c.colour), 2) << c.box << " " << c.x;
    }
    // A box that is none of the six gets a frame without highlight.
    night();
    // A null box matches none of the known ones and must still be painted, with the same grey fill
    // as box 0.
    Game::paintTextBox(12, nullptr, defaultpkg::quarn::Boxes::ALERT_BOX, 0, 0, 0, false);
    drawPending();
    EXPECT_LE(distance(pixel(146, 286), Game::ALERT_GREY), 2);
}

TEST_F(BoxesPaintTest, AScrollIndicatorShowsOnlyWhenThereIsMoreToSee) {
    int64_t rect = Game::defineElement(500, 100, 10, 300);
    struct Case {
        // 401 against 400 is the smallest overflow, and one pixel is enough to bring the indicator
        // up. Equal lengths and an empty content show none.
        int total, visible;
        bool nothing;
    } const cases[] = {{400, 400, true}, {401, 400, false}, {0, 0, true}};
    for (const Case& c : cases) {
        night();
        Reference<Fixed> s = new Fixed(c.total, c.visible);
        // The return value is true when there was nothing to show, the opposite of what one may
        // expect from a paint method.
        EXPECT_EQ(Game::paintScrollIndicator(s, rect, false, false, 0, true, true, false), c.nothing);
        drawPending();
        // The probe is the middle of the rectangle, which covers x 500 to 510 and y 100 to 400.
        EXPECT_EQ(pixel(505, 250) == NIGHT, c.nothing) << c.total;
    }
}

TEST_F(BoxesPaintTest, TextBoxArrowsShowOnlyInTheirStates) {
    int64_t arrow = Game::defineElement(489, 654, 50, 46);
    for (int state : {NO_ARROW_STATE, ARROW_STATE}) {
        night();
        settledIn(state);
        // The arrows are painted between enterElement and exitElement, and the two calls must stay
        // paired. The probe at (514, 677) is the element's centre: 489 + 25 and 654 + 23.
        g->enterElement(arrow);
        Game::_paintTextBoxForwardArrow(g, true, false);
        Game::_paintTextBoxBackwardArrow(g, false, true); // hidden
        g->exitElement();
        drawPending();
        EXPECT_EQ(pixel(514, 677) != NIGHT, state == ARROW_STATE) << state;
    }
}

TEST_F(BoxesPaintTest, TheMainMenuListStandsCentredWithItsChosenItem) {
    settledIn(Game::MAIN_MENU_LIST);
    Game::_list = Game::_lists[Game::MAIN_MENU_LIST];
    Game::gmgSimpleMenuItemLabel = str(u"More games");
    const char16_t* labels[] = {u"Play", u"Options", u"Help", u""};
    const int commands[] = {3, 4, 5, Game::MORE_GAMES_COMMAND};
    for (int i = 0; i < 4; ++i) Game::_list->addItem(i, 0, commands[i], str(labels[i]));
    Game::_list->setSelectedItem(0);
    Game::paintListBox(0, Game::MAIN_MENU_LAYOUT, 0);
    drawPending();
    savePicture("list-main-menu");
    // Four rows of 60 px take 240 of the 768 px height, which leaves 264 above them. The label
    // checks below start from this 264, so row 2 is read from y 264 + 120 + 16 = 400.
    EXPECT_EQ(Game::listItemsOffset, (768 - 4 * 60) / 2);
    EXPECT_EQ(Game::elementWidth(Game::mainMenu_selectedItem), Game::SELECTED_ITEM_WIDTH);
    EXPECT_NEAR(Game::elementX(Game::mainMenu_selectedItem) + 41, 512, 1);
    // Every item's label, the chosen one on its lighter bar, reads clearly.
    for (int i = 0; i < 4; ++i) EXPECT_GT(contrast(470, 264 + 60 * i + 16, 84, 30), 150) << i;
    // The list is shared too: it is emptied and the current list unset, so that later tests don't
    // find these items.
    Game::_list->clear();
    Game::_list = nullptr;
}

TEST_F(BoxesPaintTest, AVerticalListShowsItsSettingsAndTheSelectionBar) {
    settledIn(Game::OPTIONS_LIST);
    Game::_list = Game::_lists[Game::OPTIONS_LIST];
    Game::_loadedStrings[Game::WORD_ON] = str(u"on");
    Game::_loadedStrings[Game::WORD_OFF] = str(u"off");
    // The easy mode item takes its label from this loaded string, not from the text given to
    // addItem, which is why that text is "ignored" below.
    Game::_loadedStrings[Game::EASY_MODE_LABEL] = str(u"Easy mode: {0}");
    Game::_musicOn = false;
    Game::_effectsOn = true;
    Game::_effectVolumeLevel = 3;
    Game::easyMode = true;
    Game::_list->addItem(0, 0, Game::MUSIC_COMMAND, str(u"Music: {0}"));
    Game::_list->addItem(1, 0, Game::EFFECTS_COMMAND, str(u"Effects: {0}"));
    Game::_list->addItem(2, 0, Game::EASY_MODE_COMMAND, str(u"ignored"));
    Game::_list->addItem(3, 1, 3, str(u"Not now"));
    Game::_list->setSelectedItem(1);
    Game::paintListBox(0, Game::VERTICAL_LIST_LAYOUT, 0);
    drawPending();
    savePicture("list-options");
    // Unlike the main menu, this layout doesn't centre its items; they start at the top of the
    // list.
    EXPECT_EQ(Game::listItemsOffset, 0);
    // Rows are 50 px high from y 132, so y 207 is the middle of row 1, the selected one. The wide
    // tolerance allows for shading on the bar.
    EXPECT_LE(distance(pixel(160, 132 + 50 + 25), Game::SELECTION_YELLOW), 24); // the selected row
    EXPECT_GT(contrast(420, 132 + 50 + 6, 180, 38), 150);                       // its label on yellow
    // The labels carry their settings.
    EXPECT_TRUE(Game::listItemLabel(Game::MUSIC_COMMAND, str(u"Music: {0}"))->equals(str(u"Music: off")));
    EXPECT_TRUE(
        Game::listItemLabel(Game::EFFECTS_COMMAND, str(u"Effects: {0}"))->equals(str(u"Effects: on")));
    // This command has no setting to show, so the placeholder is dropped instead of filled.
    EXPECT_TRUE(Game::listItemLabel(Game::SOUND_COMMAND, str(u"Sound{0}"))->equals(str(u"Sound")));
    EXPECT_TRUE(Game::listItemLabel(Game::EASY_MODE_COMMAND, str(u"x"))->equals(str(u"Easy mode: on")));
    EXPECT_EQ(Game::listItemLabel(3, str(u"")), nullptr);
    // A state without a list look has items of no height.
    settledIn(7);
    EXPECT_EQ(Game::_getListItemHeight(0, 0, 3, nullptr, false), 0);
    Game::_list->clear();
    Game::_list = nullptr;
}

// The window can lose the focus in the middle of a drag; that drag's release
// never comes, and the next tap on the list still chooses its item.
TEST_F(BoxesPaintTest, AListDragCutShortByAPauseLeavesTheNextTapItsItem) {
    using Pointer = defaultpkg::quarn::PointerInput;
    settledIn(Game::OPTIONS_LIST);
    Game::_list = Game::_lists[Game::OPTIONS_LIST];
    for (int i = 0; i < 30; ++i) Game::_list->addItem(i, 0, 3, str(u"Item"));
    // The item itself carries command 3, but the tap is expected to post what stands in this slot.
    // The different number 7 shows which of the two was used.
    Game::_currentCommands[0] = 7;
    // Plays one frame: the pointer is set, then the list is painted, which is when it reacts to
    // it. The trigger is cleared every time, so the final check sees only what the last frame
    // posted.
    auto frame = [&](int state, int y) {
        pointer(state, 512, y);
        Game::_lastTrigger = -1;
        Game::paintListBox(0, Game::VERTICAL_LIST_LAYOUT, 0);
    };
    // Thirty items must overflow the list; without anything to scroll, the drag below would not be
    // tested.
    ASSERT_GT(Game::_list->getTotalPixels(), Game::_list->getHeight());
    frame(Pointer::PRESSED, 400);
    for (int y : {390, 370, 350}) frame(Pointer::DOWN, y);
    ASSERT_TRUE(Game::_list->isDragging());
    // Stands in for the pause: the pointer is reset with no RELEASED frame. The list then gets one
    // frame without a pointer before the new press.
    Game::resetPointerInput();
    frame(Pointer::NO_POINTER, 350);
    frame(Pointer::PRESSED, 300);
    // Pressed and released at the same height, so this is a tap and not another drag.
    frame(Pointer::RELEASED, 300);
    EXPECT_EQ(Game::_lastTrigger, 7);
    Game::_list->clear();
    Game::_list = nullptr;
}

} // namespace
