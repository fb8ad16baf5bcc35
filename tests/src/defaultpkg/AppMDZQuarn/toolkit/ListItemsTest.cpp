/*
 * Checks the width recorded for a list item's touch area, with and without a label.
 */
#include "src/defaultpkg/TextFixture.h"

namespace {

using Game = defaultpkg::AppMDZQuarn;

class ListItemsTest : public glorp_test::TextFixture {};

TEST_F(ListItemsTest, ItemTouchAreaIsItsLabelAndAMarginAndNoLabelMeasuresZero) {
    struct Case {
        const char16_t* label; // null for no label
        int width;
    };
    const Case cases[] = {{nullptr, 64}, {u"", 64}, {u"AB", 2 * LETTER + SPACING + 64}};
    for (const Case& c : cases) {
        // The result arrives in a static field; -1 makes a call that records nothing fail. "AB"
        // gives 13 + 64 = 77.
        defaultpkg::List::item_width_tmp = -1;
        Game::recordListItemWidth(0, c.label ? str(c.label) : nullptr);
        EXPECT_EQ(defaultpkg::List::item_width_tmp, c.width);
    }
}

} // namespace
