/*
 * Lower-cases single UTF-16 units by testing them against two ranges of capitals, and holds the
 * digit table that Integer indexes by value.
 */
#include "java/lang/Character.h"

namespace java::lang {

namespace {

constexpr char16_t CASE_DISTANCE = u'a' - u'A';

struct CapitalRange {
    char16_t first;
    char16_t last;
};

// The Latin-1 run includes U+00D7, which becomes U+00F7 like its neighbours.
constexpr CapitalRange CAPITALS[] = {{u'A', u'Z'}, {u'\u00C0', u'\u00DE'}};

} // namespace

// The position is the digit's value, so the order matters: digits[11] is u'b'.
const char16_t Character::digits[36] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8',
                                        u'9', u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h',
                                        u'i', u'j', u'k', u'l', u'm', u'n', u'o', u'p', u'q',
                                        u'r', u's', u't', u'u', u'v', u'w', u'x', u'y', u'z'};

char16_t Character::toLowerCase(char16_t ch) {
    for (const CapitalRange& range : CAPITALS) {
        // The sum is an int, hence the cast: u'A' is 65, and 65 + 32 gives 97, u'a'.
        if (ch >= range.first && ch <= range.last) return static_cast<char16_t>(ch + CASE_DISTANCE);
    }
    return ch;
}

} // namespace java::lang
