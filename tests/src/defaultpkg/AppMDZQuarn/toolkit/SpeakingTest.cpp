#include "src/defaultpkg/TextFixture.h"

#include "defaultpkg/FormattedString.h"

namespace {

using com::tallowmere::memory::Reference;
using defaultpkg::FormattedString;
using Game = defaultpkg::AppMDZQuarn;

constexpr int BASELINE_OFFSET = 8;

// A paragraph in one style whose second line is three letters, drawn once
// plainly at y 300 and once revealed from that line's start at y 100.
class SpeakingTest : public glorp_test::TextFixture {
protected:
    void drawBoth(char16_t style) {
        std::u16string text = std::u16string(1, style) + u"AA AAA\uF004";
        Reference<FormattedString> layout = new FormattedString(22, 100, str(text));
        ASSERT_EQ(layout->getLineCount(), 2);
        layout->drawString(g, 100, 300, 1, 1);
        layout->drawString(g, 100, 100, 1, 1, 1, 0);
        drawPending();
    }
    // The top of the ink in the column of letter k (0 to 2) within a band of rows.
    static int inkTop(int k, int y, int height) {
        return litBox(100 + k * (LETTER + SPACING), y, LETTER, height).top;
    }
};

// The k-th coming letter has its baseline 30 × k / 4 px above the line's top.
TEST_F(SpeakingTest, ComingLettersOfTheSpeakingStyleDropIntoPlace) {
    drawBoth(char16_t(0xF100 + SPEAKING));
    const int rise[] = {7, 15, 22};
    for (int k = 0; k < 3; ++k) {
        int placed = inkTop(k, 250, 120);
        ASSERT_GT(placed, 250) << k;
        EXPECT_EQ(inkTop(k, 0, 200), placed - 200 - BASELINE_OFFSET - rise[k]) << k;
    }
}

TEST_F(SpeakingTest, OtherStylesRevealWithoutAnyEffect) {
    for (int style : {int(PLAIN), int(RIGHT)}) { // RIGHT has the speak flag but no effect
        g->setColor(0);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        drawBoth(char16_t(0xF100 + style));
        EXPECT_FALSE(litBox(0, 250, WIDTH, 120).empty()) << style;
        EXPECT_TRUE(litBox(0, 0, WIDTH, 200).empty()) << style;
    }
}

} // namespace
