#include "src/defaultpkg/AppMDZQuarn/screens/MenuScreenFixture.h"

#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/ContentNames.h"
#include "defaultpkg/FontData.h"
#include "defaultpkg/Outfit.h"

// The pictures written into the help pages' lines, drawn with the shipped
// fonts and art.
namespace {

using com::tallowmere::memory::Reference;
using defaultpkg::FontNames;
using defaultpkg::StringNames;
using defaultpkg::quarn::StringDrawing;
using Anchor = javax::microedition::lcdui::Graphics;

constexpr int PEN_X = 200, LINE_TOP = 200;
constexpr int MEASURED = 120; // square measured round the pen
// The lettering's outline and edge smoothing reach this far under the baseline.
constexpr int UNDER_BASELINE = 3;
constexpr int LEAST_PICTURES = 10;
constexpr int HELP_STATE = 62;

class HelpPictures : public glorp_test::MenuScreenFixture {
protected:
    void SetUp() override {
        MenuScreenFixture::SetUp();
        textBoxIn(HELP_STATE, 0);
        start();
    }

    // What one run of text lights, written at the pen on a cleared surface.
    Box drawnAtPen(const std::u16string& text) {
        g->setColor(0);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        Game::_drawString(g, FontNames::BODY, str(text), PEN_X, LINE_TOP, Anchor::TOP | Anchor::LEFT);
        drawPending();
        return litBox(PEN_X - MEASURED / 2, LINE_TOP - MEASURED / 2, MEASURED * 2, MEASURED * 2);
    }
};

// Each page teaches with at least one picture beside its words.
TEST_F(HelpPictures, EveryHelpPageHasAPicture) {
    for (int page = StringNames::HELP_DRAW; page <= StringNames::HELP_PAUSE; ++page) {
        Reference<java::lang::String> text = Game::_loadedStrings[page];
        ASSERT_TRUE(text) << page;
        bool pictured = false;
        for (int i = 0; i < text->length() && !pictured; ++i)
            pictured = StringDrawing::_isOutfitChar(text->charAt(i));
        EXPECT_TRUE(pictured) << "help page " << page - StringNames::HELP_DRAW + 1;
    }
}

// A picture in a line starts at the pen, rests on the baseline as the capital
// beside it does, and stays between the line's top and the foot of its
// descenders, so it neither floats over the line above nor covers the words.
TEST_F(HelpPictures, EveryPictureInTheHelpStandsOnItsLine) {
    Box capital = drawnAtPen(u"H");
    ASSERT_FALSE(capital.empty());
    int lineBottom = LINE_TOP + Game::getFont(FontNames::BODY)->getHeight();
    int pictures = 0;
    for (int page = StringNames::HELP_DRAW; page <= StringNames::HELP_PAUSE; ++page) {
        Reference<java::lang::String> text = Game::_loadedStrings[page];
        ASSERT_TRUE(text) << page;
        for (int i = 0; i < text->length(); ++i) {
            char16_t unit = text->charAt(i);
            if (!StringDrawing::_isOutfitChar(unit)) continue;
            ++pictures;
            int outfit = unit - StringDrawing::FIRST_SPECIAL;
            Box picture = drawnAtPen(std::u16string(1, unit));
            ASSERT_FALSE(picture.empty()) << outfit;
            EXPECT_GE(picture.left, PEN_X) << outfit;
            EXPECT_LE(picture.right, PEN_X + Game::getOutfit(outfit)->getTileWidth()) << outfit;
            EXPECT_GE(picture.top, LINE_TOP) << outfit;
            EXPECT_LE(picture.bottom, lineBottom) << outfit;
            EXPECT_GE(picture.bottom, capital.bottom - UNDER_BASELINE) << outfit;
            EXPECT_LE(picture.top, capital.top) << outfit;
        }
    }
    EXPECT_GE(pictures, LEAST_PICTURES);

    for (int page = StringNames::HELP_DRAW; page <= StringNames::HELP_PAUSE; ++page) {
        enterState(HELP_STATE, 1000, Game::_loadedStrings[page]);
        at(900);
        paintFrame();
        savePicture("help-page-" + std::to_string(page - StringNames::HELP_DRAW + 1));
    }
}

} // namespace
