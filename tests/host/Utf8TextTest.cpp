/*
 * Checks the conversion from UTF-16 for characters of one to four bytes, and that half a surrogate
 * pair becomes U+FFFD.
 */
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8TextTest, EncodesEachWidthAndReplacesLoneSurrogates) {
    struct Case {
        std::u16string text;
        std::string utf8;
    } cases[] = {
        {u"Glorp", "Glorp"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD83D)) + u"a", "\xEF\xBF\xBD"
                                                     "a"},
        {std::u16string(1, char16_t(0xDE00)), "\xEF\xBF\xBD"},
    };
    // The "a" after a lone first half must survive, not be swallowed as its partner.
    for (const Case& c : cases)
        EXPECT_EQ(host::utf16ToUtf8(c.text.data(), int(c.text.size())), c.utf8) << c.utf8;
}
