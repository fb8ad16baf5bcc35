/*
 * Checks how numbered tags such as {0} in game texts are replaced by values. One test runs
 * expandTag on a string buffer over a table of inputs; the other calls getExpandedString, which
 * finds a template by its index in _loadedStrings and fills tag 0 with the first value and tag 1
 * with the second. Both depend on the fixture, which runs the StaticData initialiser before a test
 * and its release afterwards.
 */
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/StaticData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using com::tallowmere::memory::Reference;
using java::lang::String;
using Game = defaultpkg::AppMDZQuarn;

class TagExpansionTest : public ::testing::Test {
protected:
    static constexpr int LEVEL_TEXT = 5;
    // SetUp puts no text at this index, so a lookup here shows what a missing template gives.
    static constexpr int NOT_LOADED = 6;

    void SetUp() override {
        defaultpkg::StaticData::__clinit();
        Game::_loadedStrings[LEVEL_TEXT] = str(u"Level {0} of {1}");
    }
    void TearDown() override { defaultpkg::StaticData::__clfinalize(); }

    static Reference<String> str(const std::u16string& text) {
        return new String(text.c_str(), int(text.size()));
    }
    static std::u16string text(Reference<String> s) {
        std::u16string out;
        for (int i = 0; i < s->length(); ++i) out += s->charAt(i);
        return out;
    }
};

TEST_F(TagExpansionTest, ReplacesEveryTagOfItsNumberAndNothingElse) {
    struct Case {
        const char* what;
        std::u16string in;
        int tag;
        const char16_t* value; // null: no value
        std::u16string out;
    };
    const Case cases[] = {
        {"every occurrence", u"{0}+{0}", 0, u"x", u"x+x"},
        {"no digits are tag 0", u"a{}b", 0, u"x", u"axb"},
        {"a leading zero", u"{07}", 7, u"x", u"x"},
        {"another number", u"{1}", 0, u"x", u"{1}"},
        {"three digits are never a tag", u"{100}", 10, u"x", u"{100}"},
        {"not a digit", u"{x}", 0, u"x", u"{x}"},
        {"a brace left open at the end", u"ab{0", 0, u"x", u"ab{0"},
        {"no value leaves the placeholder", u"a{2}b", 2, nullptr, u"a\u0002b"},
        {"what is put in is not read again", u"{0}{0}", 0, u"{0}", u"{0}{0}"},
    };
    for (const Case& c : cases) {
        Reference<java::lang::StringBuffer> b = Game::initStringBuffer(str(c.in));
        // A null value is handed on as a null reference. The tag then becomes the character whose
        // code is the tag number: a{2}b with tag 2 turns into a, U+0002, b.
        Game::expandTag(b, c.tag, c.value ? str(c.value) : nullptr);
        EXPECT_EQ(text(b->toString()), c.out) << c.what;
    }
}

TEST_F(TagExpansionTest, ExpandedStringsFillTheirTagsInOrder) {
    EXPECT_EQ(text(Game::getExpandedString(LEVEL_TEXT, str(u"3"), str(u"7"))), u"Level 3 of 7");
    EXPECT_EQ(text(Game::getExpandedString(LEVEL_TEXT, str(u"3"))), u"Level 3 of {1}");
    // A value for tag 0 that holds tag 1 is filled by the pass for tag 1.
    EXPECT_EQ(text(Game::getExpandedString(LEVEL_TEXT, str(u"{1}"), str(u"7"))), u"Level 7 of 7");
    // An index of -1 and a slot without a text both yield the word null instead of failing, and a
    // value passed along is dropped.
    EXPECT_EQ(text(Game::getExpandedString(-1)), u"null");
    EXPECT_EQ(text(Game::getExpandedString(NOT_LOADED, str(u"3"))), u"null");
}

} // namespace
