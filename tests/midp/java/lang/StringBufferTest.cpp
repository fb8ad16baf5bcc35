/*
 * Covers how StringBuffer grows, appends, inserts, deletes and turns into a String, and the +
 * operators on strings. Results are compared as std::u16string built from the stored length, so
 * zero units inside the text count. Compile-time checks settle which argument types are accepted,
 * and a few tests look at capacity and chars directly, since the growth rule and leftover units
 * cannot be seen in the text.
 */
#include "java/lang/StringBuffer.h"

#include <gtest/gtest.h>

#include <string>

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using java::lang::String;
using java::lang::StringBuffer;

namespace {

Reference<String> text(const char16_t* literal) {
    return new String(literal);
}

std::u16string unitsOf(const Reference<StringBuffer>& buffer) {
    return std::u16string(buffer->chars, buffer->length());
}

std::u16string unitsOf(const Reference<String>& string) {
    // An empty string may have no buffer, and std::u16string must not be built from a null
    // pointer.
    return std::u16string(string->chars ? string->chars : u"", string->length());
}

Reference<StringBuffer> bufferOf(const char16_t* literal) {
    return new StringBuffer(text(literal));
}

// Turns the question whether an expression compiles into a constant, so that a rejected type can
// be asserted as well as an accepted one.
template <class T>
concept Concatenates = requires(Reference<String> text, T value) {
    text + value;
};

template <class T>
concept Appends = requires(Reference<StringBuffer> buffer, T value) {
    buffer->append(value);
};

} // namespace

// A literal or a pointer must not pass as a bool, nor a narrow char as its number.
static_assert(Concatenates<bool> && Concatenates<char16_t> && Concatenates<int> && Concatenates<String*>);
static_assert(!Concatenates<const char16_t*> && !Concatenates<const char*> && !Concatenates<char>);
// Unlike +, append does take a char16_t literal directly.
static_assert(Appends<bool> && Appends<const char16_t*> && Appends<String*> && Appends<StringBuffer*>);
static_assert(Appends<char16_t> && !Appends<char> && !Appends<const char*>);

TEST(StringBufferTest, GrowthDoublesOrMakesRoomForALargeAddition) {
    struct Case {
        int capacity;
        int used;
        int added;
        int grown;
    };
    // Six units fill a capacity of 16 exactly and nothing grows. One more needs 17, and doubling
    // to 32 is enough. When the doubled size leaves nothing to spare, the added count goes on top:
    // 10 + 22 needs all 32, so 32 + 22 = 54. In the same way 0 grows to 1, and 1 grows to 2 + 1 =
    // 3.
    const Case cases[] = {{16, 10, 6, 16}, {16, 10, 7, 32}, {16, 10, 22, 54}, {0, 0, 1, 1}, {1, 1, 1, 3}};
    for (const Case& test : cases) {
        Reference<StringBuffer> buffer = new StringBuffer(test.capacity);
        for (int unit = 0; unit < test.used; ++unit) buffer->append(u'x');
        std::u16string added(test.added, u'y');
        buffer->append(added.data(), test.added);
        EXPECT_EQ(buffer->capacity, test.grown) << test.capacity << "+" << test.added;
        EXPECT_EQ(unitsOf(buffer), std::u16string(test.used, u'x') + added);
    }
    // Building from a string adds 16 spare units to its length of 10.
    EXPECT_EQ(bufferOf(u"0123456789")->capacity, 26);
}

TEST(StringBufferTest, AppendForms) {
    Reference<StringBuffer> buffer = new StringBuffer(0);
    const char16_t* noLiteral = nullptr;
    // A null handle and a null literal each append the word null, while both kinds of empty string
    // append nothing.
    buffer->append(Reference<String>())->append(new String())->append(text(u""))->append(noLiteral);
    buffer->append(false)->append(true)->append(-42)->append(u'!')->append(u"lit");
    EXPECT_EQ(unitsOf(buffer), u"nullnullfalsetrue-42!lit");
}

TEST(StringBufferTest, AppendingAStringStopsAtAZeroUnit) {
    ArrayReference<char> bytes = new Array<char>(3);
    // The byte at index 1 is never set and stays zero, which puts a zero unit between a and b.
    bytes[0] = 'a';
    bytes[2] = 'b';
    Reference<String> zeroInside = new String(bytes, 0, 3);
    EXPECT_EQ(unitsOf(bufferOf(u"<")->append(zeroInside)), u"<a");
    // Insert goes by the string's length and carries the zero and the b along, where append gave
    // up at the zero.
    EXPECT_EQ(unitsOf(bufferOf(u"<")->insert(1, zeroInside)), std::u16string(u"<a\0b", 4));
}

TEST(StringBufferTest, AppendingABufferCopiesItsCurrentLength) {
    Reference<StringBuffer> source = bufferOf(u"abcde");
    source->delete_kw(1, 3);
    EXPECT_EQ(unitsOf(bufferOf(u">")->append(source)), u">ade");
    // Appending a buffer to itself must settle the count before the length changes: three units
    // are copied, not a tail that keeps moving away.
    source->append(source);
    EXPECT_EQ(unitsOf(source), u"adeade");
}

TEST(StringBufferTest, InsertAndDelete) {
    struct Case {
        int start;
        int end;
        const char16_t* expected;
    };
    // The end is exclusive: 1 to 3 removes b and c, and equal bounds remove nothing.
    const Case deletions[] = {{1, 3, u"ade"}, {2, 2, u"abcde"}, {3, 5, u"abc"}, {0, 5, u""}};
    for (const Case& test : deletions) {
        Reference<StringBuffer> buffer = bufferOf(u"abcde");
        buffer->delete_kw(test.start, test.end);
        EXPECT_EQ(unitsOf(buffer), test.expected);
    }
    Reference<StringBuffer> buffer = new StringBuffer(0);
    // Starting without room, the text becomes xy, x-y, x-y. and abx-y. in turn. Position 3 is the
    // end of x-y, where inserting is allowed, and the last call with a count of 0 changes nothing.
    buffer->insert(0, u"xy", 2)->insert(1, u'-')->insert(3, u'.')->insert(0, text(u"ab"))->insert(1, u"q", 0);
    EXPECT_EQ(unitsOf(buffer), u"abx-y.");
}

TEST(StringBufferTest, SetLengthKeepsDroppedUnitsUntilRegrownWithZeros) {
    Reference<StringBuffer> buffer = bufferOf(u"abcdef");
    buffer->setLength(3);
    EXPECT_EQ(unitsOf(buffer), u"abc");
    // Shortening moves only the length, so the old d is still in the buffer. Growing again must
    // overwrite it, or dropped text would come back.
    EXPECT_EQ(buffer->chars[3], u'd');
    buffer->setLength(6);
    EXPECT_EQ(unitsOf(buffer), std::u16string(u"abc\0\0\0", 6));
    buffer->setCharAt(4, u'Z');
    EXPECT_EQ(buffer->charAt(4), u'Z');
    // The capacity is 6 + 16 = 22, so this length also forces a new buffer, whose added units must
    // be zero.
    buffer->setLength(30);
    EXPECT_EQ(buffer->length(), 30);
    EXPECT_EQ(buffer->chars[29], u'\0');
}

TEST(StringBufferTest, ToStringCopiesAndLeavesTheBufferReusable) {
    Reference<String> empty = Reference<StringBuffer>(new StringBuffer(0))->toString();
    // Even a buffer without any capacity yields a string that has chars of its own, unlike new
    // String().
    ASSERT_NE(empty->chars, nullptr);
    EXPECT_EQ(empty->length(), 0);
    Reference<StringBuffer> buffer = bufferOf(u"ab");
    Reference<String> first = buffer->toString();
    buffer->append(u'c');
    EXPECT_EQ(unitsOf(first), u"ab");
    EXPECT_EQ(unitsOf(buffer->toString()), u"abc");
}

TEST(StringBufferTest, Concatenation) {
    EXPECT_EQ(unitsOf(text(u"x") + true), u"xtrue");
    EXPECT_EQ(unitsOf(text(u"x") + false), u"xfalse");
    EXPECT_EQ(unitsOf(text(u"ab") + -5), u"ab-5");
    // A char16_t joins as the letter B, not as the number 66.
    EXPECT_EQ(unitsOf(text(u"a") + u'\u0042'), u"aB");
    EXPECT_EQ(unitsOf(text(u"ab") + text(u"cd") + new String()), u"abcd");
    // Joining two empty texts still gives the form with a buffer.
    Reference<String> empty = text(u"") + text(u"");
    ASSERT_NE(empty->chars, nullptr);
    EXPECT_EQ(empty->length(), 0);
    EXPECT_EQ(unitsOf(String::valueOf(u'Q')), u"Q");
}
