#include "BundleFiles.h"
#include "ToolkitFixture.h"

#include "defaultpkg/AppMDZQuarn/screens/CommentScreens.h"
#include "defaultpkg/AppMDZQuarn/screens/RankChart.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Softkeys.h"
#include "defaultpkg/ContentNames.h"
#include "defaultpkg/Outfit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

// The packed pictures against the places the screens draw them.
namespace {

using com::tallowmere::memory::Reference;
using defaultpkg::OutfitNames;

constexpr int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 768;
constexpr int ANY = 0;
constexpr uint32_t CARD_CREAM = 0xFFF6DF;

class PackedPicturesTest : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        host::useBundleDirectory(GLORP_PACKED_BUNDLE_DIR);
        loadEveryImage();
    }

    void clear() {
        g->setColor(0);
        g->fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    }

    static int brightness(uint32_t rgb) {
        return std::min({channel(rgb, 0), channel(rgb, 8), channel(rgb, 16)});
    }

    // Which pixels of a rectangle show more than a faint shadow, row by row.
    static std::vector<bool> drawnIn(int x, int y, int width, int height) {
        constexpr int SHADOW_LEVEL = 30;
        std::vector<uint32_t> rgb = pixels(x, y, width, height);
        std::vector<bool> drawn(rgb.size());
        for (size_t i = 0; i < rgb.size(); ++i)
            drawn[i] = std::max({channel(rgb[i], 16), channel(rgb[i], 8), channel(rgb[i], 0)}) > SHADOW_LEVEL;
        return drawn;
    }

    // The mask grown by reach pixels along one axis: (1, 0) across, (0, 1) down.
    static std::vector<bool> spread(const std::vector<bool>& mask, int width, int height, int reach, int dx,
                                    int dy) {
        std::vector<bool> out(mask.size());
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                for (int d = -reach; d <= reach && !out[size_t(row) * width + column]; ++d) {
                    int c = column + d * dx, r = row + d * dy;
                    if (c >= 0 && c < width && r >= 0 && r < height && mask[size_t(r) * width + c])
                        out[size_t(row) * width + column] = true;
                }
        return out;
    }

    // The mask grown by reach pixels each way.
    static std::vector<bool> grown(const std::vector<bool>& mask, int width, int height, int reach) {
        return spread(spread(mask, width, height, reach, 1, 0), width, height, reach, 0, 1);
    }
};

// Frames the screens ask for, and the tile sizes their layouts rest on: the
// wallpaper repeats every 332 pixels, the slider's caps are clipped to 30, the
// meters and slider bars to their height, and each keeper stands from its x
// to the right edge of the screen.
TEST_F(PackedPicturesTest, OutfitsHaveTheFramesAndTilesTheScreensDrawWith) {
    const struct {
        int id, leastFrames, width, height;
    } cases[] = {
        {OutfitNames::PADLOCK, 1, ANY, ANY},
        {OutfitNames::CHART_PANEL_CORNERS, 4, ANY, ANY},
        {OutfitNames::CHART_PANEL_EDGES, 6, ANY, ANY},
        {OutfitNames::RANK_UNLOCK_MARKER, 1, ANY, ANY},
        {OutfitNames::RANK_DIGITS, 10, ANY, ANY},
        {OutfitNames::RANK_GAUGE, 1, ANY, ANY},
        {OutfitNames::MENU_BOTTOM_PICTURE, 1, ANY, ANY},
        {OutfitNames::WALLPAPER_TILE, 2, 332, SCREEN_HEIGHT},
        {OutfitNames::WALLPAPER_OVERLAY, 1, ANY, ANY},
        {OutfitNames::SLIDER_TRACK, 3, 30, ANY},
        {OutfitNames::SLIDER_REACHABLE, 2, ANY, ANY},
        {OutfitNames::SLIDER_CHOSEN, 3, 30, ANY},
        {OutfitNames::SLIDER_TICK, 1, ANY, ANY},
        {OutfitNames::SLIDER_PLUS, 3, ANY, ANY},
        {OutfitNames::SLIDER_MINUS, 3, ANY, ANY},
        {OutfitNames::BUILDING_PUFF, 5, ANY, ANY},
        {OutfitNames::BUILDING, 5, ANY, ANY},
        {OutfitNames::BUILDING_COLOUR, 2, ANY, ANY},
        {OutfitNames::KEEPER_TORTOISE, 3, SCREEN_WIDTH - 482, SCREEN_HEIGHT - 162},
        {OutfitNames::KEEPER_HARE, 3, SCREEN_WIDTH - 616, SCREEN_HEIGHT - 162},
        {OutfitNames::KEEPER_FOX, 3, SCREEN_WIDTH - 578, SCREEN_HEIGHT - 162},
        {OutfitNames::KEEPER_OWL, 3, SCREEN_WIDTH - 527, SCREEN_HEIGHT - 162},
        {OutfitNames::SPEECH_BUBBLE, 1, ANY, ANY},
        {OutfitNames::THREAT_METER_FILL, 2, ANY, ANY},
        {OutfitNames::THREAT_METER_TRACK, 2, ANY, ANY},
        {OutfitNames::THREAT_METER_BADGE, 4, ANY, ANY},
        {OutfitNames::TIME_METER_FILL, 2, ANY, ANY},
        {OutfitNames::TIME_METER_TRACK, 2, ANY, ANY},
        {OutfitNames::TIME_METER_BADGE, 4, ANY, ANY},
        {OutfitNames::PAR_PIN, 2, ANY, ANY},
    };
    for (const auto& c : cases) {
        Reference<defaultpkg::Outfit> o = Game::getOutfit(c.id);
        EXPECT_GE(o->getFrameCount(), c.leastFrames) << c.id;
        if (c.width != ANY) {
            EXPECT_EQ(o->getTileWidth(), c.width) << c.id;
        }
        if (c.height != ANY) {
            EXPECT_EQ(o->getTileHeight(), c.height) << c.id;
        }
    }
    EXPECT_LE(Game::getOutfit(OutfitNames::CHART_PANEL_CORNERS)->getTileWidth(), 75);
    EXPECT_LE(Game::getOutfit(OutfitNames::WALLPAPER_OVERLAY)->getTileWidth(), 666);
    for (int bar : {OutfitNames::SLIDER_TRACK, OutfitNames::SLIDER_REACHABLE, OutfitNames::SLIDER_CHOSEN})
        EXPECT_LE(Game::getOutfit(bar)->getTileHeight(), 63) << bar;
}

// The comment's text runs over the bubble's parchment, and every keeper's
// feet reach the foot of the screen.
TEST_F(PackedPicturesTest, TheBubbleCarriesTheTextAndTheKeepersStandOnTheFoot) {
    constexpr int TEXT_X = 297, TEXT_Y = 264, TEXT_WIDTH = 328, TEXT_HEIGHT = 185;
    clear();
    g->drawOutfit(OutfitNames::SPEECH_BUBBLE, 245, 230);
    drawPending();
    EXPECT_EQ(pixel(240, 226), 0u); // beyond its corner
    for (int x : {TEXT_X, TEXT_X + TEXT_WIDTH / 2, TEXT_X + TEXT_WIDTH - 1})
        for (int y : {TEXT_Y, TEXT_Y + TEXT_HEIGHT / 2, TEXT_Y + TEXT_HEIGHT - 1})
            EXPECT_GT(brightness(pixel(x, y)), 200) << x << "," << y;

    const struct {
        int id, x;
    } keepers[] = {{OutfitNames::KEEPER_TORTOISE, 482},
                   {OutfitNames::KEEPER_HARE, 616},
                   {OutfitNames::KEEPER_FOX, 578},
                   {OutfitNames::KEEPER_OWL, 527}};
    for (const auto& k : keepers)
        for (int face = 0; face < 3; ++face) {
            clear();
            g->drawOutfit(k.id, k.x, SCREEN_HEIGHT - 606, face);
            drawPending();
            EXPECT_FALSE(litBox(k.x, SCREEN_HEIGHT - 1, SCREEN_WIDTH - k.x, 1).empty())
                << k.id << " " << face;
        }
    clear();
    g->drawOutfit(OutfitNames::KEEPER_FOX, 578, SCREEN_HEIGHT - 606, 2);
    g->drawOutfit(OutfitNames::SPEECH_BUBBLE, 245, 230);
    g->drawOutfit(OutfitNames::THREAT_METER_BADGE, 145, -23, 2);
    g->drawOutfit(OutfitNames::BUILDING, 20, 260, 4);
    savePicture("packed-comment");
}

// Where the slide carries a keeper furthest left, the drawing either still
// runs off the right of the screen or ends in its own outline; at rest every
// keeper's head stands clear of the bubble and its tail.
TEST_F(PackedPicturesTest, KeepersCoverTheEdgeThroughTheSlideAndClearTheBubble) {
    using Comments = defaultpkg::quarn::CommentScreens;
    constexpr int CLEARANCE = 12, LONGEST_END = 48;
    Reference<defaultpkg::Outfit> bubble = Game::getOutfit(OutfitNames::SPEECH_BUBBLE);
    const int AREA_X = Comments::BUBBLE_X - CLEARANCE, AREA_Y = Comments::BUBBLE_Y - CLEARANCE;
    const int AREA_WIDTH = bubble->getTileWidth() + 2 * CLEARANCE;
    const int AREA_HEIGHT = bubble->getTileHeight() + 2 * CLEARANCE;
    const int top = SCREEN_HEIGHT - Comments::KEEPER_FROM_BOTTOM;
    clear();
    g->drawOutfit(OutfitNames::SPEECH_BUBBLE, Comments::BUBBLE_X, Comments::BUBBLE_Y);
    drawPending();
    std::vector<bool> nearBubble =
        grown(drawnIn(AREA_X, AREA_Y, AREA_WIDTH, AREA_HEIGHT), AREA_WIDTH, AREA_HEIGHT, CLEARANCE);

    for (const Comments::Keeper& k : Comments::KEEPERS)
        for (int face = 0; face < 3; ++face) {
            int x = SCREEN_WIDTH - k.fromRight;
            clear();
            g->drawOutfit(k.outfit, x, top, face);
            drawPending();
            std::vector<bool> keeper = drawnIn(AREA_X, AREA_Y, AREA_WIDTH, AREA_HEIGHT);
            int touching = 0;
            for (size_t i = 0; i < keeper.size(); ++i) touching += keeper[i] && nearBubble[i];
            EXPECT_EQ(touching, 0) << k.outfit << " " << face;

            clear();
            g->drawOutfit(k.outfit, x - Comments::COMMENT_SLIDE_OVERSHOOT, top, face);
            drawPending();
            // A drawing that ends on the screen ends in a rounded outline, not
            // in the straight cut of its picture's edge.
            Box drawn = litBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
            if (drawn.right == SCREEN_WIDTH) continue;
            Box end = litBox(drawn.right - 1, 0, 1, SCREEN_HEIGHT);
            EXPECT_LT(end.bottom - end.top, LONGEST_END) << k.outfit << " " << face;
        }
}

// Bars that stand under a picture keep clear of it: the raised answer bars
// of a question under the bubble at either end of its bob, and the button
// under the rank counter, whose digits stand inside its windows.
TEST_F(PackedPicturesTest, BarsUnderAPictureKeepClearOfIt) {
    using Comments = defaultpkg::quarn::CommentScreens;
    using Keys = defaultpkg::quarn::Softkeys;
    using Chart = defaultpkg::quarn::RankChart;
    constexpr int GAP = 2, ANSWER_BAR_WIDTH = 160; // wider than the bar of "Yes" or "No"
    auto drawnCount = [](int x, int y, int width, int height) {
        std::vector<bool> drawn = drawnIn(x, y, width, height);
        return std::count(drawn.begin(), drawn.end(), true);
    };
    const int answerTop = Keys::PRIMARY_Y + Keys::RAISED_DY;
    const int answerLeft = SCREEN_WIDTH / 2 + Keys::RAISED_DX - ANSWER_BAR_WIDTH / 2;
    for (int bob : {-Comments::BUBBLE_BOB, Comments::BUBBLE_BOB}) {
        clear();
        g->drawOutfit(OutfitNames::SPEECH_BUBBLE, Comments::BUBBLE_X, Comments::BUBBLE_Y + bob);
        drawPending();
        EXPECT_EQ(drawnCount(answerLeft, answerTop - GAP, ANSWER_BAR_WIDTH, GAP + 2 * Keys::SOFTKEY_HEIGHT),
                  0)
            << "bob " << bob;
    }

    const int64_t button = defaultpkg::quarn::Buttons::POINTER_BUTTON;
    const int buttonX = int(button >> 48), buttonY = int(button >> 32 & 0xFFFF);
    const int buttonWidth = int(button >> 16 & 0xFFFF), buttonHeight = int(button & 0xFFFF);
    clear();
    g->drawOutfit(OutfitNames::RANK_GAUGE, Chart::GAUGE_X, Chart::GAUGE_Y);
    for (int i = 0; i < 4; ++i)
        g->drawOutfit(OutfitNames::RANK_DIGITS, Chart::FIRST_DIGIT_X + i * Chart::DIGIT_SPACING,
                      Chart::GAUGE_Y, 8);
    drawPending();
    EXPECT_GT(drawnCount(Chart::GAUGE_X, Chart::GAUGE_Y, 190, buttonY - Chart::GAUGE_Y), 0);
    EXPECT_EQ(drawnCount(buttonX, buttonY - GAP, buttonWidth, GAP + buttonHeight), 0);

    clear();
    g->drawOutfit(OutfitNames::RANK_DIGITS, Chart::FIRST_DIGIT_X, Chart::GAUGE_Y, 8);
    drawPending();
    Box digit = litBox(Chart::FIRST_DIGIT_X, Chart::GAUGE_Y, Chart::DIGIT_SPACING, buttonY - Chart::GAUGE_Y);
    ASSERT_FALSE(digit.empty());
    clear();
    g->drawOutfit(OutfitNames::RANK_GAUGE, Chart::GAUGE_X, Chart::GAUGE_Y);
    drawPending();
    constexpr int WHEEL_LIGHT = 120; // the wheel's shaded rims are lighter than this, its frame darker
    std::vector<uint32_t> behind =
        pixels(digit.left, digit.top, digit.right - digit.left, digit.bottom - digit.top);
    EXPECT_EQ(std::count_if(behind.begin(), behind.end(),
                            [](uint32_t rgb) { return brightness(rgb) <= WHEEL_LIGHT; }),
              0);
}

// The chosen run of the slider meets its caps without a step: the columns
// on either side of each join match, so the run reads as one bar.
TEST_F(PackedPicturesTest, TheSlidersChosenRunJoinsItsCapsWithoutAStep) {
    constexpr int MIDDLE = 0, RIGHT_CAP = 1, LEFT_CAP = 2, TILE = 30, X = 100, Y = 100, HEIGHT = 40, SIDE = 4;
    constexpr int MOST_DIFFERENCE = 24;
    for (auto [first, second] : {std::pair{MIDDLE, RIGHT_CAP}, std::pair{LEFT_CAP, MIDDLE}}) {
        g->setColor(CARD_CREAM);
        g->fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        g->drawOutfit(OutfitNames::SLIDER_CHOSEN, X, Y, first);
        g->drawOutfit(OutfitNames::SLIDER_CHOSEN, X + TILE, Y, second);
        drawPending();
        // The palette's dithering varies pixel by pixel, so each side of the
        // join is taken as the mean of a few columns.
        auto sideAt = [&](int from, int y, int shift) {
            int sum = 0;
            for (int x = from; x < from + SIDE; ++x) sum += channel(pixel(x, y), shift);
            return sum / SIDE;
        };
        for (int y = Y; y < Y + HEIGHT; ++y) {
            int difference = 0;
            for (int shift : {0, 8, 16})
                difference += std::abs(sideAt(X + TILE - SIDE, y, shift) - sideAt(X + TILE, y, shift));
            EXPECT_LE(difference, MOST_DIFFERENCE) << first << " " << second << " y " << y;
        }
    }
}

// A slider button with no step left keeps its dark outline on the card, so
// it reads as a button that is off rather than a smudge.
TEST_F(PackedPicturesTest, SpentSliderButtonsStayOutlinedOnTheCard) {
    constexpr int SPENT = 2, X = 100, Y = 100, SIZE = 46, DARK = 80;
    for (int button : {OutfitNames::SLIDER_PLUS, OutfitNames::SLIDER_MINUS}) {
        g->setColor(CARD_CREAM);
        g->fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        g->drawOutfit(button, X, Y, SPENT);
        drawPending();
        int darkest = 255;
        for (int y = Y; y < Y + SIZE; ++y)
            for (int x = X; x < X + SIZE; ++x)
                darkest = std::min(darkest, std::max({channel(pixel(x, y), 0), channel(pixel(x, y), 8),
                                                      channel(pixel(x, y), 16)}));
        EXPECT_LE(darkest, DARK) << button;
    }
}

} // namespace
