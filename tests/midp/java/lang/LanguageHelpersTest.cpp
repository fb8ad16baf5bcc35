/*
 * Fixes the exact results of the small language helpers: number parsing, lower case, float
 * constants, the clock and array copies. Most checks are tables of input and expected value,
 * weighted towards the limits where a plausible rewrite would differ. The array helpers move
 * values between vectors and reference-counted arrays, so that whole arrays can be compared at
 * once.
 */
#include "java/lang/Character.h"
#include "java/lang/Float.h"
#include "java/lang/Integer.h"
#include "java/lang/Math.h"
#include "java/lang/Short.h"
#include "java/lang/String.h"
#include "java/lang/System.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using java::lang::Character;
using java::lang::Integer;
using java::lang::String;
using java::lang::System;

namespace {

Reference<String> text(const char16_t* literal) {
    return new String(literal);
}

template <class T>
ArrayReference<T> arrayOf(std::vector<T> values) {
    ArrayReference<T> array = new Array<T>(static_cast<int>(values.size()));
    for (int index = 0; index < array.length(); ++index) array[index] = values[index];
    return array;
}

template <class T>
std::vector<T> valuesOf(const ArrayReference<T>& array) {
    return std::vector<T>(array.data(), array.data() + array.length());
}

} // namespace

TEST(LanguageHelpersTest, ParseIntAcceptsAnyText) {
    struct Case {
        const char16_t* input;
        int radix;
        int expected;
    };
    // No input is refused. A unit that is no digit counts as 0 but still takes a place, so "1 2"
    // is 1 * 100 + 0 * 10 + 2 = 102, and "1-1" is 101. Letters keep their value even beyond the
    // radix: z is 35 in base 10. Large values wrap in 32 bits, so 4294967297, which is 2^32 + 1,
    // gives 1.
    const Case cases[] = {
        {u"-12", 10, -12},
        {u"00e9", 16, 233},
        {u"7F", 16, 127},
        {u"", 10, 0},
        {u"-", 10, 0},
        {u"1 2", 10, 102},
        {u"z", 10, 35},
        {u"\u00C9", 10, 0},
        {u"2147483647", 10, 2147483647},
        {u"2147483648", 10, -2147483647 - 1},
        {u"-2147483648", 10, -2147483647 - 1},
        {u"4294967297", 10, 1},
        {u"1-1", 10, 101},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Integer::parseInt(text(test.input), test.radix), test.expected);
    }
    EXPECT_EQ(Integer::parseInt(text(u"0042")), 42);
    EXPECT_EQ(Integer::parseInt(new String()), 0);
    // The parsed int is cut to 16 bits: 0xFFFF becomes -1 and 0x10001 becomes 1.
    EXPECT_EQ(java::lang::Short::parseShort(text(u"ffff"), 16), -1);
    EXPECT_EQ(java::lang::Short::parseShort(text(u"10001"), 16), 1);
}

TEST(LanguageHelpersTest, ParseIntReadsTheTextOfEveryInt) {
    // The lowest int matters most here, since its magnitude of 2^31 has no positive int; the
    // parser has to get back to it from its text in all four bases.
    for (int value : {0, 1, -1, 35, -36, 65535, -2147483647 - 1, 2147483647}) {
        for (int radix : {2, 10, 16, 36}) {
            EXPECT_EQ(Integer::parseInt(Integer::toString(value, radix), radix), value)
                << value << " " << radix;
        }
    }
}

TEST(LanguageHelpersTest, LowerCaseCoversAsciiAndLatinCapitalsOnly) {
    struct Case {
        char16_t input;
        char16_t expected;
    };
    // Capitals from U+00C0 to U+00DE move up by 0x20. U+00DF just behind them stays, as do @ and [
    // on either side of A to Z. U+0100 is a capital as well but lies outside the ranges covered.
    const Case cases[] = {
        {u'A', u'a'},           {u'Z', u'z'},           {u'\u00C0', u'\u00E0'}, {u'\u00C9', u'\u00E9'},
        {u'\u00DE', u'\u00FE'}, {u'\u00DF', u'\u00DF'}, {u'[', u'['},           {u'@', u'@'},
        {u'\u00E9', u'\u00E9'}, {u'a', u'a'},           {u'\u0100', u'\u0100'},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Character::toLowerCase(test.input), test.expected) << static_cast<int>(test.input);
}

TEST(LanguageHelpersTest, MathAndFloatValues) {
    // This is pi rounded to float and then widened, so it differs from the nearest double after
    // the seventh decimal.
    EXPECT_EQ(java::lang::Math::PI, 3.1415927410125732);
    // Compares bits, because -0.0f == 0.0f holds and an ordinary comparison would miss a sign that
    // was left on.
    EXPECT_EQ(std::bit_cast<uint32_t>(java::lang::Math::abs(-0.0f)), 0u);
    EXPECT_EQ(java::lang::Math::abs(-2.5f), 2.5f);
    EXPECT_EQ(java::lang::Math::abs(java::lang::Float::NEGATIVE_INFINITY),
              java::lang::Float::POSITIVE_INFINITY);
    EXPECT_EQ(java::lang::Math::min(3, 3), 3);
    EXPECT_EQ(java::lang::Math::min(4, -2), -2);
    EXPECT_EQ(java::lang::Float::MAX_VALUE, 3.4028235e38f);
    EXPECT_GT(java::lang::Float::MIN_VALUE, 0.0f);
    // Half of the smallest positive float rounds to zero; half of the smallest normal one would
    // not.
    EXPECT_EQ(java::lang::Float::MIN_VALUE / 2, 0.0f);
    EXPECT_TRUE(std::isinf(java::lang::Float::POSITIVE_INFINITY) && java::lang::Float::POSITIVE_INFINITY > 0);
    EXPECT_TRUE(std::isnan(java::lang::Float::NaN));
}

TEST(LanguageHelpersTest, WallClockCountsMillisecondsSince2001) {
    // Takes seconds and drops what is less than a millisecond: 1000.5 becomes 1000.
    EXPECT_EQ(java::lang::detail::millisecondsOf(1.0005), 1000);
    EXPECT_EQ(java::lang::detail::millisecondsOf(0.0), 0);
    // Twenty-five years with six leap days are 9131 days of 86,400,000 milliseconds. The host's
    // clock has to be past that point for the test to pass.
    constexpr long long START_OF_2026 = 788918400000LL;
    EXPECT_GT(System::currentTimeMillis(), START_OF_2026);
}

TEST(LanguageHelpersTest, ArrayCopy) {
    ArrayReference<int> ints = arrayOf<int>({1, 2, 3, 4});
    // Source and target overlap. Copying upwards one by one would spread the first 1 over the
    // whole array; the copy the other way, next, would spread the 3 if it ran downwards. Both
    // directions must act as if the source had been set aside first.
    System::arraycopy(ints, 0, ints, 1, 3);
    EXPECT_EQ(valuesOf(ints), (std::vector<int>{1, 1, 2, 3}));
    System::arraycopy(ints, 1, ints, 0, 3);
    EXPECT_EQ(valuesOf(ints), (std::vector<int>{1, 2, 3, 3}));

    ArrayReference<short> shorts = new Array<short>(3);
    System::arraycopy(arrayOf<short>({-1, 7}), 0, shorts, 1, 2);
    EXPECT_EQ(valuesOf(shorts), (std::vector<short>{0, -1, 7}));
    ArrayReference<char> bytes = arrayOf<char>({9, 8});
    System::arraycopy(arrayOf<char>({-128, 5}), 1, bytes, 0, 1);
    EXPECT_EQ(valuesOf(bytes), (std::vector<char>{5, 8}));
    ArrayReference<long long> longs = new Array<long long>(1);
    // The value needs more than 32 bits, so a copy by way of int would lose it.
    System::arraycopy(arrayOf<long long>({1LL << 40}), 0, longs, 0, 1);
    EXPECT_EQ(longs[0], 1LL << 40);
    System::arraycopy(ArrayReference<int>(new Array<int>(0)), 0, ints, 0, 0);
    EXPECT_EQ(valuesOf(ints), (std::vector<int>{1, 2, 3, 3}));
}
