#include "src/defaultpkg/AppMDZQuarn/toolkit/PaintedBundle.h"

#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"

#include <cmath>
#include <functional>

// How the shipped fonts and pictures of the controls look where the screens
// put them: labels against every ground they are drawn on, stacked bars,
// the selection bar in its panel and the meter under the title line.
namespace {

using defaultpkg::ElementScope;
using defaultpkg::quarn::Buttons;
using defaultpkg::quarn::Frames;
using defaultpkg::quarn::GameViewport;
using defaultpkg::quarn::ListItems;
using defaultpkg::quarn::StringDrawing;

constexpr int PLAY = 3, BACK = 7;
constexpr int IN_GAME_THEME = 2, MENU_FRAME = 2;
constexpr int CENTRED = 3;
constexpr int GREY = 0x808080;
constexpr int PARCHMENT = 0xFFF6DF;
// The middle of the bars' shading, as the label's centre sees it.
constexpr int BAR_GREEN = 0x77A31F, BAR_ORANGE = 0xF38701;
// A room's floor under a banner's translucent band.
constexpr int ROOM_DARK = 0x241C22;
// Deep enough inside a letter to pass its edge.
constexpr int CORE_DEPTH = 3;

double luminance(uint32_t rgb) {
    auto linear = [](int c) {
        double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(int(rgb >> 16) & 0xFF) + 0.7152 * linear(int(rgb >> 8) & 0xFF) +
           0.0722 * linear(int(rgb) & 0xFF);
}

double contrast(uint32_t a, uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ControlsLook : public glorp_test::PaintedBundle {
protected:
    static constexpr int X = 200, Y = 300, W = 624, H = 50;

    // What a label adds to its ground: how many pixels it changes, and the
    // shares of them that stand out plainly or are lost in the ground.
    struct Ink {
        int changed = 0;
        double strong = 0, lost = 0;
    };
    Ink inkOf(const std::function<void()>& ground, int font, const std::u16string& label) {
        clear();
        ElementScope element(*g, defineElement(X, Y, W, H));
        ground();
        drawPending();
        std::vector<uint32_t> before = pixels(X, Y, W, H);
        StringDrawing::_drawString(g, font, str(label), W / 2, H / 2, CENTRED);
        drawPending();
        std::vector<uint32_t> after = pixels(X, Y, W, H);
        Ink ink;
        int strong = 0, lost = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            if (distance(before[i], after[i]) <= 24) continue;
            ++ink.changed;
            double c = contrast(before[i], after[i]);
            strong += c >= 3.0;
            lost += c < 1.5;
        }
        if (ink.changed > 0) {
            ink.strong = double(strong) / ink.changed;
            ink.lost = double(lost) / ink.changed;
        }
        return ink;
    }

    // The colours of the pixels a label covers fully (the same drawn on
    // black and on white), leaving out those within depth pixels of the
    // letters' outer edge.
    std::vector<uint32_t> solidInkOf(int font, const std::u16string& label, int depth) {
        std::vector<uint32_t> on[2];
        for (int i = 0; i < 2; ++i) {
            clear(i == 0 ? 0 : 0xFFFFFF);
            ElementScope element(*g, defineElement(X, Y, W, H));
            StringDrawing::_drawString(g, font, str(label), W / 2, H / 2, CENTRED);
            drawPending();
            on[i] = pixels(X, Y, W, H);
        }
        auto solid = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= W || y >= H) return false;
            size_t i = size_t(y) * W + x;
            return on[0][i] != 0 && on[1][i] != 0xFFFFFF && distance(on[0][i], on[1][i]) <= 24;
        };
        std::vector<uint32_t> ink;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (solid(x, y) && solid(x - depth, y) && solid(x + depth, y) && solid(x, y - depth) &&
                    solid(x, y + depth))
                    ink.push_back(on[0][size_t(y) * W + x]);
        return ink;
    }

    void clear(int colour = 0) {
        g->setColor(colour);
        g->fillRect(0, 0, WIDTH, HEIGHT);
    }
    static int64_t defineElement(int x, int y, int w, int h) {
        return defaultpkg::quarn::Elements::defineElement(x, y, w, h);
    }
};

// The letters' cores, measured against the colour of each light ground the
// label is read on: hollow letters have cores of the ground's own lightness.
// Over a room's dark a banner is read by the edges of its letters.
TEST_F(ControlsLook, LabelsStandOutFromEveryGroundTheyAreDrawnOn) {
    const struct {
        const char* what;
        int font, ground;
    } cores[] = {
        {"a list item on the panel", ListItems::ITEM_FONT, PARCHMENT},
        {"the chosen item on the selection bar", ListItems::SELECTED_ITEM_FONT, ListItems::SELECTION_YELLOW},
        {"a label on its bar", Buttons::BUTTON_FONT, BAR_GREEN},
        {"a softkey label on its pressed bar", Buttons::SOFTKEY_FONT, BAR_ORANGE},
        {"a pressed button's label", Buttons::PRESSED_BUTTON_FONT, BAR_ORANGE},
    };
    auto shareAgainst = [](const std::vector<uint32_t>& ink, int ground, double least) {
        int n = 0;
        for (uint32_t p : ink) n += contrast(p, uint32_t(ground)) >= least;
        return double(n) / double(ink.size());
    };
    for (const auto& c : cores) {
        std::vector<uint32_t> core = solidInkOf(c.font, u"Easy mode: off", CORE_DEPTH);
        ASSERT_GT(core.size(), 200u) << c.what;
        EXPECT_GE(shareAgainst(core, c.ground, 3.0), 0.6) << c.what;
    }
    std::vector<uint32_t> banner = solidInkOf(GameViewport::BANNER_FONT, u"Free them all!", 0);
    ASSERT_GT(banner.size(), 400u);
    EXPECT_GE(shareAgainst(banner, ROOM_DARK, 3.0), 0.3);
}

// Choosing an item changes its colours, not the weight of its letters.
TEST_F(ControlsLook, TheChosenItemKeepsTheWeightOfTheOthers) {
    auto parchment = [&] {
        g->setColor(PARCHMENT);
        g->fillRect(0, 0, W, H);
    };
    auto selection = [&] { Frames::fillWithLightAndShadow(g, ListItems::SELECTION_YELLOW); };
    for (const char16_t* label : {u"Music: on", u"Reset game"}) {
        Ink plain = inkOf(parchment, ListItems::ITEM_FONT, label);
        Ink chosen = inkOf(selection, ListItems::SELECTED_ITEM_FONT, label);
        double plainWeight = plain.changed * plain.strong, chosenWeight = chosen.changed * chosen.strong;
        ASSERT_GT(plainWeight, 0);
        EXPECT_NEAR(chosenWeight / plainWeight, 1.0, 0.15) << std::u16string(label).size();
    }
}

// The two softkey bars, 50 pixels apart, keep a clear gap between them, and
// the secondary bar's ends have the primary's outline.
TEST_F(ControlsLook, StackedBarsKeepAGapAndOneShape) {
    clear(GREY);
    Buttons::paintSoftkeysAsList(str(u"Try again"), str(u"Give up"), PLAY, BACK, false, false);
    drawPending();
    std::vector<uint32_t> band = pixels(0, 540, WIDTH, 60);
    int run = 0, longest = 0;
    for (int row = 0; row < 60; ++row) {
        bool clearRow = true;
        for (int x = 0; x < WIDTH && clearRow; ++x)
            clearRow = distance(band[size_t(row) * WIDTH + x], GREY) <= 8;
        run = clearRow ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 6);

    constexpr int LEFT = 0, RIGHT = 1, OTHER_RIGHT = 3, OTHER_LEFT = 4;
    for (auto [frame, other] : {std::pair{LEFT, OTHER_LEFT}, std::pair{RIGHT, OTHER_RIGHT}}) {
        clear();
        g->drawOutfit(defaultpkg::OutfitNames::BAR_BUTTON, 100, 100, frame);
        g->drawOutfit(defaultpkg::OutfitNames::BAR_BUTTON, 300, 100, other);
        drawPending();
        std::vector<uint32_t> a = pixels(100, 100, 54, 56), b = pixels(300, 100, 54, 56);
        int lit = 0, differ = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            lit += a[i] != 0;
            differ += (a[i] != 0) != (b[i] != 0);
        }
        ASSERT_GT(lit, 0);
        EXPECT_LE(differ, lit / 50) << frame;
    }
}

// The options' selection bar spans the list, 13 pixels inside the panel on
// each side; the panel's inner line still shows beside both of its ends.
TEST_F(ControlsLook, TheSelectionBarMeetsThePanelsInnerLine) {
    constexpr int PANEL_X = 139, PANEL_Y = 90, PANEL_W = 745, PANEL_H = 596;
    constexpr int LIST_X = 152, LIST_W = 719, ITEM_Y = 232, ITEM_H = 50;
    clear();
    {
        int64_t panel = defineElement(PANEL_X, PANEL_Y, PANEL_W, PANEL_H);
        ElementScope element(*g, panel);
        Frames::paintTextBoxBG(g, MENU_FRAME, false, false, panel, 0, 0);
    }
    {
        ElementScope item(*g, defineElement(LIST_X, ITEM_Y, LIST_W, ITEM_H));
        Frames::fillWithLightAndShadow(g, ListItems::SELECTION_YELLOW);
    }
    drawPending();
    auto dark = [](uint32_t p) { return luminance(p) < 0.05; };
    for (int y : {ITEM_Y + 10, ITEM_Y + ITEM_H / 2, ITEM_Y + ITEM_H - 10}) {
        EXPECT_TRUE(dark(pixel(LIST_X - 1, y))) << y;
        EXPECT_TRUE(dark(pixel(LIST_X + LIST_W, y))) << y;
        EXPECT_FALSE(dark(pixel(LIST_X, y))) << y;
    }
}

// The title line over the game ("Paused") ends above both meters' bars.
TEST_F(ControlsLook, TheMetersLeaveTheTitleLineClear) {
    clear();
    Buttons::paintTitleBarByTheme(str(u"Paused"), IN_GAME_THEME, 0);
    drawPending();
    Box title = litBox(0, 0, WIDTH, 150);
    ASSERT_FALSE(title.empty());
    const struct {
        int x, track, fill;
    } meters[] = {{GameViewport::THREAT_METER_X, GameViewport::THREAT_BACK, GameViewport::THREAT_FILL},
                  {GameViewport::TIME_METER_X, GameViewport::TIME_BACK, GameViewport::TIME_FILL}};
    for (const auto& m : meters) {
        clear();
        GameViewport::paintMeter_horizontal(g, 1024, GameViewport::METER_WIDTH, m.x, GameViewport::METER_Y,
                                            m.track, m.fill, true);
        drawPending();
        Box bar = litBox(title.left, 0, title.right - title.left, 150);
        ASSERT_FALSE(bar.empty()) << m.x;
        EXPECT_GE(bar.top, title.bottom) << m.x;
    }
}

} // namespace
