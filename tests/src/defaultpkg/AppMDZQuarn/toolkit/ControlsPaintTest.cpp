/*
 * Paints softkey bars, pointer-style softkeys, themed buttons and section headers, and checks both
 * their look and what a tap on them does. The paint methods also handle the pointer, so a tap is
 * played by setting a pointer state and painting again, once for each phase. The outcome is then
 * read from the return value, Game::_lastTrigger or Game::selectedPage. Looks are checked after
 * drawPending, through litBox, grey levels or single pixels. Pointer, trigger and page are shared
 * state, so the cases reset them before each tap.
 */
#include "src/defaultpkg/AppMDZQuarn/toolkit/PaintedBundle.h"

namespace {

using Game = defaultpkg::AppMDZQuarn;

// Pointer states in the order of a tap: PRESS for the first frame, DOWN while held, RELEASE for
// the frame in which the finger lifts.
constexpr int NONE = 0, PRESS = 1, DOWN = 2, RELEASE = 4;
constexpr int PLAY = 3, BACK = 7, PAUSE = 12;

class ControlsPaintTest : public glorp_test::PaintedBundle {
protected:
    // The softkey bars of one frame with the pointer where the test put it.
    void softkeys(const char16_t* primary, const char16_t* secondary, int secondaryCommand = BACK) {
        // A null label is passed on as a null string, since a slot without a label behaves
        // differently from a labelled bar.
        Game::paintSoftkeysAsList(primary ? str(primary) : nullptr, secondary ? str(secondary) : nullptr,
                                  PLAY, secondaryCommand, false, false);
    }
    // The darkest and the brightest pixel in a rectangle, as grey levels.
    static std::pair<int, int> greyRange(int x, int y, int w, int h) {
        // Reads every second pixel in both directions, a quarter of them all, so a line one pixel
        // wide can be missed. An empty rectangle gives {255, 0}, a negative spread.
        int low = 255, high = 0;
        for (int row = y; row < y + h; row += 2)
            for (int column = x; column < x + w; column += 2) {
                uint32_t p = pixel(column, row);
                int grey = (channel(p, 16) * 3 + channel(p, 8) * 6 + channel(p, 0)) / 10;
                low = std::min(low, grey);
                high = std::max(high, grey);
            }
        return {low, high};
    }
};

// Settled, the primary bar lies at y 528 and the secondary at y 578.
TEST_F(ControlsPaintTest, SoftkeyBarsPostTheBarTheFingerLiftsOn) {
    struct Case {
        const char* what;
        const char16_t* secondary;
        int secondaryCommand;
        int pressX, pressY, releaseX, releaseY;
        // The command expected in _lastTrigger; -1 is the value set before each tap and so means
        // that nothing was posted.
        int posted;
    };
    // The bar under the finger at release decides, not the one pressed first. Without a label, the
    // secondary slot still reacts at x 360 as long as it has a command; with -128 it doesn't.
    const Case cases[] = {
        {"tap on the primary", u"Back", BACK, 512, 550, 512, 550, PLAY},
        {"pressed on one, lifted on the other", u"Back", BACK, 512, 550, 512, 600, BACK},
        {"lifted off both", u"Back", BACK, 512, 550, 900, 600, -1},
        {"an unlabelled slot is a whole-slot zone", nullptr, BACK, 360, 600, 360, 600, BACK},
        {"an empty slot posts nothing", nullptr, -128, 360, 600, 360, 600, -1},
    };
    for (const Case& c : cases) {
        Game::resetPointerInput();
        Game::_lastTrigger = -1;
        pointer(PRESS, c.pressX, c.pressY);
        // Each pointer state needs its own paint, because the bars look at the pointer while they
        // are painted. Leaving out a frame would hide that phase from them.
        softkeys(u"Play", c.secondary, c.secondaryCommand);
        pointer(DOWN, c.releaseX, c.releaseY);
        softkeys(u"Play", c.secondary, c.secondaryCommand);
        pointer(RELEASE, c.releaseX, c.releaseY);
        softkeys(u"Play", c.secondary, c.secondaryCommand);
        EXPECT_EQ(Game::_lastTrigger, c.posted) << c.what;
    }
}

TEST_F(ControlsPaintTest, SoftkeyBarsAreDrawnWithReadableLabels) {
    // The press is on the secondary bar, so one picture holds a bar at rest and a pressed one.
    pointer(PRESS, 512, 600);
    softkeys(u"Continue", u"Main menu");
    drawPending();
    savePicture("softkeys");
    // The areas meet at y 574, between the primary's top at 528 and the secondary's at 578, so
    // each box measures one bar.
    Box primary = litBox(0, 520, 1024, 54), secondary = litBox(0, 574, 1024, 50);
    ASSERT_FALSE(primary.empty());
    ASSERT_FALSE(secondary.empty());
    EXPECT_NEAR((primary.left + primary.right) / 2, 512, 3);
    // The label stands out from its bar, pressed or not.
    for (int y : {532, 582}) {
        // Starts 4 px below each bar's top and stays around the centre, where the label is.
        auto [low, high] = greyRange(440, y, 144, 38);
        EXPECT_GT(high - low, 140) << y;
    }
}

// A question's two bars stand 50 pixels apart; the lower one's leaves must
// not climb up to the upper one, whichever label is the wider.
TEST_F(ControlsPaintTest, TheLowerBarKeepsClearOfTheUpper) {
    constexpr int OUTLINE_GREY = 20; // the bars' outline is brighter; their soft shadow is not
    constexpr int LEAST_GAP = 8;
    // Gives the first and last row with a pixel brighter than the shadow limit, or {HEIGHT, -1} if
    // there is none. The screen is wiped first, so the rows belong to this call's bars alone.
    auto rowsDrawn = [&](const char16_t* primary, const char16_t* secondary) {
        g->setColor(0);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        pointer(NONE, 0, 0);
        softkeys(primary, secondary);
        drawPending();
        int top = HEIGHT, bottom = -1;
        for (int y = 500; y < 640; ++y)
            for (int x = 300; x < 724; ++x) {
                uint32_t p = pixel(x, y);
                if ((channel(p, 16) * 3 + channel(p, 8) * 6 + channel(p, 0)) / 10 <= OUTLINE_GREY) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return std::pair{top, bottom};
    };
    for (auto [upper, lower] : {std::pair{u"Yes", u"No"}, {u"No", u"Main menu"}}) {
        // Each bar is painted alone, with null for the other label, because their rows couldn't be
        // told apart in one picture.
        int upperBottom = rowsDrawn(upper, nullptr).second;
        int lowerTop = rowsDrawn(nullptr, lower).first;
        // Counts the free rows between the bars: an upper bar ending at row 573 and a lower one
        // starting at 582 leave 582 - 573 - 1 = 8, just enough.
        EXPECT_GE(lowerTop - upperBottom - 1, LEAST_GAP) << std::u16string(lower).size();
    }
}

TEST_F(ControlsPaintTest, PointerStyleShowsAnIconAndATextButton) {
    // State 20 is given its text button component before the flow starts and settles in that
    // state.
    component(20, Game::POINTER_TEXT_BUTTON);
    startFlow();
    settledIn(20);
    // Secondary command 12 has the pause icon; the primary its text button.
    pointer(NONE, 0, 0);
    // With no pointer on them the softkeys are only painted, so the call reports no activation.
    EXPECT_FALSE(Game::paintPointerStyleSoftkeys(false, 0, str(u"Start"), str(u"Pause"), PLAY, PAUSE, false));
    drawPending();
    EXPECT_FALSE(litBox(8, 716, 64, 46).empty());
    EXPECT_FALSE(litBox(354, 678, 316, 46).empty());

    struct Case {
        int secondary, superState;
        bool activated;
        int posted;
    } const cases[] = {
        {PAUSE, 1, true, PLAY}, {PAUSE, Game::SUSPENDED, true, -1}, // reported, but nothing is posted
    };
    for (const Case& c : cases) {
        Game::resetPointerInput();
        Game::_lastTrigger = -1;
        // The same tap is played in two super states. While suspended the method still returns
        // true, but the trigger must stay at -1.
        Game::_applicationSuperState = c.superState;
        pointer(PRESS, 500, 700);
        Game::paintPointerStyleSoftkeys(false, 0, str(u"Start"), str(u"Pause"), PLAY, c.secondary, false);
        pointer(RELEASE, 500, 700);
        EXPECT_EQ(
            Game::paintPointerStyleSoftkeys(false, 0, str(u"Start"), str(u"Pause"), PLAY, c.secondary, false),
            c.activated);
        EXPECT_EQ(Game::_lastTrigger, c.posted);
    }
    // The super state is shared, so it is set back to the running value for the checks that
    // follow.
    Game::_applicationSuperState = 1;

    // The icon's zone reaches past it; a command without an icon shows none.
    Game::resetPointerInput();
    Game::_lastTrigger = -1;
    // The icon was looked for at x 8 to 72 and y 716 to 762. This point is to the right of that
    // and above it, yet the tap must count.
    pointer(PRESS, 90, 705);
    Game::paintPointerStyleSoftkeys(false, 0, nullptr, str(u"Pause"), -128, PAUSE, false);
    pointer(RELEASE, 90, 705);
    EXPECT_TRUE(Game::paintPointerStyleSoftkeys(false, 0, nullptr, str(u"Pause"), -128, PAUSE, false));
    EXPECT_EQ(Game::_lastTrigger, PAUSE);
    // The earlier softkeys are wiped out, since litBox would find their pixels and the check for
    // an empty corner would fail.
    g->setColor(0);
    g->fillRect(0, 0, WIDTH, HEIGHT);
    pointer(NONE, 0, 0);
    EXPECT_FALSE(Game::paintPointerStyleSoftkeys(false, 0, nullptr, str(u"Other"), -128, 5, false));
    drawPending();
    EXPECT_TRUE(litBox(0, 690, 200, 78).empty());
}

TEST_F(ControlsPaintTest, ButtonsByThemeAndPress) {
    using Anchor = javax::microedition::lcdui::Graphics;
    g->setColor(0x3A6B35);
    g->fillRect(0, 0, WIDTH, HEIGHT);
    struct Case {
        int theme, x, y;
        bool pressed;
    } const cases[] = {{0, 60, 100, false}, {0, 420, 100, true}, {11, 60, 220, false}, {11, 420, 220, true}};
    // The four buttons stand in different places and stay on screen together for one picture.
    // Resetting the pointer keeps one button's press from carrying over to the next.
    for (const Case& c : cases) {
        Game::resetPointerInput();
        // The point is 100 px right and 20 px down from the button's corner, well inside its 316
        // by 46 px.
        pointer(c.pressed ? PRESS : NONE, c.x + 100, c.y + 20);
        Game::paintButton(c.theme, Game::defineElement(c.x, c.y, 316, 46), PLAY, str(u"Start the game"));
    }
    // A button without a label returns false and paints nothing; the pixel check at (200, 362),
    // inside its rectangle, must find the ground unchanged.
    EXPECT_FALSE(Game::paintButton(0, Game::defineElement(60, 340, 316, 46), PLAY, nullptr));
    pointer(NONE, 0, 0);
    Game::paintPointerIcon(PAUSE, 30, defaultpkg::OutfitNames::ICON_PAUSE);
    Game::_drawString(g, 0, str(u"Buttons"), 512, 30, Anchor::HCENTER | Anchor::TOP);
    drawPending();
    savePicture("buttons");
    EXPECT_EQ(pixel(200, 362), 0x3A6B35u); // no label, no button
    // The pressed plate of theme 11 carries white system text on light grey;
    // every other button keeps its label well apart from its ground.
    for (const Case& c : cases) {
        if (c.theme == 11 && c.pressed) continue;
        // Leaves out 60 px at either end and 6 px above and below (316 - 120 = 196, 46 - 12 = 34),
        // so that the button's edges don't add to the contrast of the label.
        auto [low, high] = greyRange(c.x + 60, c.y + 6, 196, 34);
        EXPECT_GT(high - low, 120) << c.theme << " " << c.pressed;
    }
}

// Settled, the page arrows stand at (83, 342) and (897, 342).
TEST_F(ControlsPaintTest, PageArrowsShowAndTurnOnlyWhereThereIsAPage) {
    constexpr int ABOUT_VIEW = 2;
    // The header is tested with the flow settled in this view, before any of it is painted.
    settledIn(ABOUT_VIEW);
    Game::SECTION_ARROW_Y_OFFSET = 190;
    struct Case {
        int page, pageCount;
        bool backward, forward;
    } const cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}, {0, 1, false, false}};
    // The first, middle and last of three pages cover each mix of arrows, and a single page has
    // neither.
    for (const Case& c : cases) {
        g->setColor(0);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        pointer(NONE, 0, 0);
        Game::paintSectionHeader(str(u"Help"), c.page, c.pageCount, true);
        drawPending();
        EXPECT_EQ(!litBox(83, 342, 44, 46).empty(), c.backward) << c.page << "/" << c.pageCount;
        EXPECT_EQ(!litBox(897, 342, 44, 46).empty(), c.forward) << c.page << "/" << c.pageCount;
        // The centres of the two arrows: 83 + 22 and 897 + 22, with y 342 + 23 = 365.
        for (int x : {105, 919}) {
            Game::resetPointerInput();
            // A tap may change the page, so it is set again before each arrow is tried.
            Game::selectedPage = c.page;
            pointer(PRESS, x, 365);
            Game::paintSectionHeader(str(u"Help"), c.page, c.pageCount, true);
            pointer(RELEASE, x, 365);
            Game::paintSectionHeader(str(u"Help"), c.page, c.pageCount, true);
            bool turns = x < 512 ? c.backward : c.forward;
            // On page 1 of 3 the left arrow leads to 0 and the right one to 2. On page 0 a tap
            // where the left arrow would be leaves the page at 0.
            EXPECT_EQ(Game::selectedPage, turns ? c.page + (x < 512 ? -1 : 1) : c.page) << c.page << " " << x;
        }
    }
    // The last wipe was made for the single-page case, so this also shows that the title is there
    // when neither arrow is.
    EXPECT_FALSE(litBox(224, 124, 565, 60).empty()); // the title
}

} // namespace
