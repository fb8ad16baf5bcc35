/*
 * Converts between ints and text in a given radix. Formatting fills a fixed buffer from its end
 * and copies the used tail into a String; parsing folds the units from left to right through
 * digitOf. Both compute on unsigned values, where wrapping is well defined.
 */
#include "java/lang/Integer.h"

#include "java/lang/Character.h"
#include "java/lang/String.h"

#include <cstdint>

namespace java::lang {

using com::tallowmere::memory::Reference;

namespace {

constexpr int MIN_RADIX = 2;
constexpr int MAX_RADIX = 36;
constexpr int DECIMAL = 10;
constexpr int FIRST_LETTER_DIGIT = 10;
// 32 binary digits and a sign.
constexpr int WIDEST_TEXT = 33;

int digitOf(char16_t unit) {
    char16_t lower = Character::toLowerCase(unit);
    if (lower >= u'0' && lower <= u'9') return lower - u'0';
    if (lower >= u'a' && lower <= u'z') return lower - u'a' + FIRST_LETTER_DIGIT;
    return 0;
}

} // namespace

Reference<String> Integer::toString(int value, int radix) {
    if (radix < MIN_RADIX || radix > MAX_RADIX) radix = DECIMAL;
    char16_t text[WIDEST_TEXT];
    int start = WIDEST_TEXT;
    // Unsigned, so that the most negative int has a magnitude too.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // The lowest digit comes first, hence the backward fill. 255 in radix 16 writes two digits and
    // leaves start at 31; testing at the end lets 0 still write one digit.
    do {
        text[--start] = Character::digits[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    if (value < 0) text[--start] = u'-';
    return new String(text + start, WIDEST_TEXT - start);
}

Reference<String> Integer::toString(int value) {
    return toString(value, DECIMAL);
}

int Integer::parseInt(Reference<String> s, int radix) {
    int length = s->length();
    bool negative = length > 0 && s->charAt(0) == u'-';
    uint32_t value = 0;
    for (int index = negative ? 1 : 0; index < length; ++index) {
        // In radix 10, "-12" gives 1, then 1 * 10 + 2 = 12, which the return negates.
        value = value * radix + digitOf(s->charAt(index));
    }
    return static_cast<int>(negative ? 0u - value : value);
}

int Integer::parseInt(Reference<String> s) {
    return parseInt(s, DECIMAL);
}

} // namespace java::lang
