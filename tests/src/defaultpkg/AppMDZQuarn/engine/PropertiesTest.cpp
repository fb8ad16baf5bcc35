/*
 * Checks the reader of key and value files and its handling of Unicode escapes. A test writes a
 * small file into the bundle, has it read into the game's static property table and looks keys up
 * there. Escapes are converted before the text is split into lines, and each read replaces the
 * table left by the one before.
 */
#include "FlowFixture.h"

namespace {

using com::tallowmere::memory::Reference;
using java::lang::String;

class PropertiesTest : public EngineFixture {
protected:
    static Reference<String> value(const char16_t* key) { return Game::getPropertyValue(new String(key)); }
    static std::u16string textOf(const Reference<String>& s) {
        // A missing value and an empty one are told apart: a null reference becomes the marker
        // text, a string without characters an empty one.
        return s ? std::u16string(s->chars ? s->chars : u"", s->length()) : u"<null>";
    }
    bool read(const std::string& content) {
        writeBundleFile("props.txt", content);
        return Game::readPropertyFileFromResource(new String(u"/props.txt"));
    }
};

TEST_F(PropertiesTest, LinesGiveTrimmedPairsAndTheFirstKeyWins) {
    ASSERT_TRUE(
        read(" key = value one \r\nsplit=a=b\n!comment=x\n !bang=y\n#hash=z\nno equals\n\nkey=second"));
    EXPECT_EQ(textOf(value(u"key")), u"value one");
    EXPECT_EQ(textOf(value(u"split")), u"a=b");
    EXPECT_EQ(textOf(value(u"!comment")), u"<null>");
    EXPECT_EQ(textOf(value(u"!bang")), u"y");
    EXPECT_EQ(textOf(value(u"#hash")), u"z");
    // The five are key, split, !bang, #hash and the second key. An exclamation mark starts a
    // comment only as the very first character, and a duplicate takes up an entry although lookup
    // finds the earlier one.
    EXPECT_EQ(Game::propertiesCount, 5);
    EXPECT_EQ(textOf(Game::getPropertyValue(nullptr)), u"<null>");
}

TEST_F(PropertiesTest, EscapesBecomeCharactersAndMalformedOnesStay) {
    struct Case {
        const char* text;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"\\u0041xy", u"Axy"},     {"caf\\u00e9!", u"caf\u00e9!"}, {"a\\u00zz", u"a\\u00zz"},
        {"end\\u00", u"end\\u00"}, {"\\u\\u0042", u"\\uB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(Game::convertStringToUnicode(
                      new String(std::u16string(c.text, c.text + strlen(c.text)).c_str()))),
                  c.expected)
            << c.text;
    ASSERT_TRUE(read("\\u0041=1\nline\\u000anext=2"));
    EXPECT_EQ(textOf(value(u"A")), u"1");
    EXPECT_EQ(textOf(value(u"next")), u"2") << "an escaped line feed splits the line";
}

TEST_F(PropertiesTest, AReadReplacesTheTableAndStopsAtItsSize) {
    ASSERT_TRUE(read("a=1\nb=2\nc=3\nd=4\ne=5"));
    ASSERT_TRUE(read("x=1\ny=2\nz=3"));
    EXPECT_EQ(textOf(value(u"d")), u"<null>");
    std::string many;
    for (int i = 0; i < 70; ++i) many += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    ASSERT_TRUE(read(many));
    // Of the 70 lines the first 64 are kept, k0 to k63. The read still succeeds and the rest are
    // dropped.
    EXPECT_EQ(Game::propertiesCount, 64);
    EXPECT_EQ(textOf(value(u"k63")), u"63");
    EXPECT_EQ(textOf(value(u"k64")), u"<null>");
    EXPECT_FALSE(Game::readPropertyFileFromResource(new String(u"/absent.txt")));
}

} // namespace
