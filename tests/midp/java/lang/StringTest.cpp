/*
 * Pins the behaviour of String: its two empty forms, reference counts, hashing, comparison,
 * searching, cutting and number text. The thread through it is how length is known. Operations
 * that go by the stored length see units behind an embedded zero, while scanning ones stop at it,
 * and an empty string may have no chars at all. The helpers therefore compare by length and guard
 * against a null buffer.
 */
#include "java/lang/String.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using java::lang::Integer;
using java::lang::Object;
using java::lang::String;

namespace {

Reference<String> text(const char16_t* literal) {
    return new String(literal);
}

std::u16string unitsOf(const Reference<String>& string) {
    return std::u16string(string->chars ? string->chars : u"", string->length());
}

} // namespace

TEST(StringTest, EmptyTextHasTwoFormsThatBehaveAlike) {
    Reference<String> literal = text(u"");
    Reference<String> bufferless = new String();
    ASSERT_NE(literal->chars, nullptr);
    EXPECT_EQ(literal->chars[0], u'\0');
    EXPECT_EQ(bufferless->chars, nullptr);
    for (const Reference<String>& empty : {literal, bufferless}) {
        EXPECT_EQ(empty->length(), 0);
        EXPECT_EQ(empty->hashCode(), 0);
        EXPECT_EQ(empty->indexOf(u'a'), -1);
        // Empty text is never found, not even in itself, although endsWith accepts it as a suffix.
        EXPECT_EQ(text(u"abc")->indexOf(empty), -1);
        EXPECT_EQ(empty->indexOf(empty), -1);
        EXPECT_TRUE(empty->endsWith(u""));
        EXPECT_FALSE(empty->endsWith(u"a"));
        // Trimming either empty form gives the one without a buffer.
        EXPECT_EQ(empty->trim()->chars, nullptr);
    }
    EXPECT_TRUE(literal->equals(bufferless));
    EXPECT_TRUE(bufferless->equals(literal));
}

TEST(StringTest, HandlesCountAndReleaseTheString) {
    Reference<String> first = text(u"a");
    // A raw pointer adds no count, so it can watch the string while handles come and go, but it
    // must not be used after the last of them.
    String* string = first.get();
    // releaseRef ends a handle's life in place of its destructor.
    alignas(Reference<String>) unsigned char storage[sizeof(Reference<String>)];
    // Raw storage runs no destructor when the test ends, so the count given up by releaseRef is
    // not given up a second time.
    auto* second = new (storage) Reference<String>(first);
    EXPECT_EQ(string->referenceCount, 2);
    second->releaseRef();
    // While other handles remain, releaseRef lowers the count but leaves the pointer as it was.
    // The last release, at the end of this test, nulls its handle instead.
    EXPECT_EQ(second->get(), string);
    EXPECT_EQ(string->referenceCount, 1);
    Reference<Object> asObject = first;
    EXPECT_EQ(string->referenceCount, 2);
    // Self-assignment must come out even; the count stays at 2 for first and asObject.
    first = first;
    EXPECT_EQ(string->referenceCount, 2);
    asObject = nullptr;
    first.releaseRef();
    EXPECT_EQ(first, nullptr);
}

TEST(StringTest, TypeTestsAnswerStringAndObject) {
    Reference<String> string = text(u"x");
    EXPECT_TRUE(string->instanceOf(java::lang::STRING_CLASS_ID));
    EXPECT_TRUE(string->instanceOf(java::lang::OBJECT_CLASS_ID));
    EXPECT_FALSE(string->instanceOf(java::lang::GRAPHICS_CLASS_ID));
    EXPECT_EQ(string->queryInterface(java::lang::STRING_CLASS_ID), string.get());
    EXPECT_EQ(string->queryInterface(java::lang::OBJECT_CLASS_ID), static_cast<Object*>(string.get()));
    EXPECT_EQ(string->queryInterface(java::lang::GRAPHICS_CLASS_ID), nullptr);
}

TEST(StringTest, HashIsThePolynomialOverEveryUnit) {
    // The hash so far is multiplied by 31 before the next unit is added, so ab gives 31 * 97 + 98
    // = 3105 and the order of units matters.
    EXPECT_EQ(text(u"a")->hashCode(), 97);
    EXPECT_EQ(text(u"ab")->hashCode(), 31 * 97 + 98);
    // Wraps in 32 bits.
    EXPECT_EQ(text(u"hello world, hello world")->hashCode(), static_cast<int>(0x2ae7688cu));
    EXPECT_NE(text(u"ab")->hashCode(), text(u"ba")->hashCode());
}

TEST(StringTest, BytesAreSignExtendedAndAZeroByteIsKept) {
    ArrayReference<char> bytes = new Array<char>(4);
    const char raw[] = {'A', static_cast<char>(0xE9), 0, 'b'};
    for (int index = 0; index < 4; ++index) bytes[index] = raw[index];
    Reference<String> string = new String(bytes, 0, 4);
    // The byte 0xE9 is negative as a signed char and widens to 0xFFE9, not to U+00E9. The count of
    // 4 keeps the expected text from ending at its zero.
    EXPECT_EQ(unitsOf(string), std::u16string(u"A\uFFE9\0b", 4));
    // The arguments are an offset and a count, so this takes the single byte at index 1.
    EXPECT_EQ(unitsOf(new String(bytes, 1, 1)), u"\uFFE9");
    // Length-based operations see every unit; scans stop at the zero.
    EXPECT_EQ(string->length(), 4);
    EXPECT_EQ(string->charAt(3), u'b');
    EXPECT_EQ(string->indexOf(u'b'), -1);
    // Starting at 3 begins behind the zero at index 2, so the b that the search from 0 missed is
    // found.
    EXPECT_EQ(string->indexOf(u'b', 3), 3);
    EXPECT_TRUE(string->equals(Reference<String>(new String(u"A\uFFE9\0b", 4))));
    // The only difference comes after the zero, so a comparison that stopped there would call the
    // two equal.
    EXPECT_FALSE(string->equals(Reference<String>(new String(u"A\uFFE9\0c", 4))));
    EXPECT_NE(string->hashCode(), Reference<String>(new String(u"A\uFFE9", 2))->hashCode());
}

TEST(StringTest, EqualsComparesUnitsAndRejectsOthers) {
    Reference<String> abc = text(u"abc");
    EXPECT_TRUE(abc->equals(text(u"abc")));
    EXPECT_TRUE(abc->equals(u"abc"));
    EXPECT_FALSE(abc->equals(u"abd"));
    EXPECT_FALSE(abc->equals(u"ab"));
    EXPECT_FALSE(abc->equals(Reference<String>()));
    // An object that is not a String compares unequal instead of being read as one.
    EXPECT_FALSE(abc->equals(Reference<Object>(new Object())));
}

TEST(StringTest, IndexOfUnit) {
    Reference<String> string = text(u"abcabc");
    struct Case {
        int ch;
        int from;
        int expected;
    };
    // A negative start counts as 0, and a start at or beyond the length of 6 finds nothing. Unit 0
    // is not found, so the terminator never passes for a match. 0x10062 must not be cut to 16
    // bits, or it would become b and match at 1.
    const Case cases[] = {
        {u'b', 0, 1},  {u'b', 2, 4}, {u'b', -5, 1},    {u'b', 5, -1}, {u'c', 6, -1},
        {u'c', 7, -1}, {0, 0, -1},   {0x10062, 0, -1}, {u'z', 0, -1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(string->indexOf(test.ch, test.from), test.expected) << test.ch << " from " << test.from;
    }
}

TEST(StringTest, IndexOfText) {
    Reference<String> string = text(u"abababc");
    struct Case {
        const char16_t* wanted;
        int from;
        int expected;
    };
    // Searching for abc fails on the third unit at 0 and again at 2 before it succeeds at 4, so
    // the search has to start afresh after a partial match. Start 6 is the last unit and still
    // matches; 7 is the length and does not.
    const Case cases[] = {
        {u"abc", 0, 4}, {u"ab", 1, 2}, {u"ab", -3, 0},     {u"abcd", 0, -1},     {u"c", 7, -1},
        {u"c", 6, 6},   {u"c", 8, -1}, {u"abababc", 0, 0}, {u"abababcx", 0, -1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(string->indexOf(text(test.wanted), test.from), test.expected);
    }
}

TEST(StringTest, EndsWith) {
    Reference<String> string = text(u"file.png");
    EXPECT_TRUE(string->endsWith(u".png"));
    EXPECT_TRUE(string->endsWith(u"file.png"));
    EXPECT_TRUE(string->endsWith(u""));
    EXPECT_FALSE(string->endsWith(u".jpg"));
    // The suffix is two units longer than the text, so its start would fall at -2, before the
    // buffer.
    EXPECT_FALSE(string->endsWith(u"a file.png"));
}

TEST(StringTest, SubstringCopiesItsOwnBuffer) {
    Reference<String> string = text(u"hello");
    Reference<String> middle = string->substring(1, 4);
    EXPECT_EQ(unitsOf(middle), u"ell");
    // The copy has a buffer of its own, so it does not depend on the source string staying alive.
    EXPECT_NE(middle->chars, string->chars + 1);
    // The end index is exclusive, and the copy is closed with a zero where the source goes on with
    // o.
    EXPECT_EQ(middle->chars[3], u'\0');
    EXPECT_EQ(unitsOf(string->substring(2)), u"llo");
    Reference<String> empty = string->substring(5);
    // Cutting at the very end gives an empty string with a buffer, whereas trimming to nothing
    // gives one without.
    ASSERT_NE(empty->chars, nullptr);
    EXPECT_EQ(empty->length(), 0);
    EXPECT_EQ(Reference<String>(new String())->substring(0, 0)->length(), 0);
}

TEST(StringTest, TrimDropsControlsAndSpaces) {
    struct Case {
        const char16_t* input;
        const char16_t* expected;
    };
    // Units up to the space go from both ends, control units included, while inner spaces stay.
    // U+00A0 is above that range, so it remains and also shields the plain space in front of it.
    const Case cases[] = {
        {u"a", u"a"},
        {u" a b ", u"a b"},
        {u"\t\r\n a\x01", u"a"},
        {u"a \u00A0", u"a \u00A0"},
    };
    for (const Case& test : cases) {
        Reference<String> input = text(test.input);
        Reference<String> trimmed = input->trim();
        // Even when there is nothing to cut, the result is a new object, so identity must not be
        // used to tell whether anything was trimmed.
        EXPECT_NE(trimmed.get(), input.get());
        EXPECT_EQ(unitsOf(trimmed), test.expected);
    }
    for (const char16_t* blank : {u"", u"   ", u"\t\n\r\n"}) {
        Reference<String> trimmed = text(blank)->trim();
        EXPECT_EQ(trimmed->length(), 0);
        EXPECT_EQ(trimmed->chars, nullptr);
    }
}

TEST(StringTest, IntegerText) {
    struct Case {
        int value;
        int radix;
        const char16_t* expected;
    };
    // A radix outside 2 to 36 falls back to 10, as with 1 and 37. Negative values are a minus sign
    // and a magnitude in all bases, so -1 in base 16 is not ffffffff. The lowest int in base 2
    // needs the most room: a sign and 32 digits.
    const Case cases[] = {
        {0, 10, u"0"},
        {-5, 10, u"-5"},
        {255, 16, u"ff"},
        {7, 1, u"7"},
        {35, 37, u"35"},
        {35, 36, u"z"},
        {-2147483647 - 1, 10, u"-2147483648"},
        {-2147483647 - 1, 2, u"-10000000000000000000000000000000"},
        {2147483647, 10, u"2147483647"},
        {-1, 16, u"-1"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(unitsOf(Integer::toString(test.value, test.radix)), test.expected) << test.value;
    }
    EXPECT_EQ(unitsOf(Integer::toString(-12)), u"-12");
    EXPECT_EQ(unitsOf(String::valueOf(40)), u"40");
}

TEST(StringTest, WstrlenStopsAtTheFirstZero) {
    EXPECT_EQ(String::wstrlen(u""), 0);
    EXPECT_EQ(String::wstrlen(u"abc"), 3);
    // The literal goes on after its zero, but the count ends there at 2; text that holds zeros
    // needs its length passed separately.
    EXPECT_EQ(String::wstrlen(u"ab\0c"), 2);
}
