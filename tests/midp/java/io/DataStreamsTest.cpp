/*
 * Holds the binary format of the data streams to exact bytes, then reads those bytes back through
 * the matching calls. Writers end in a RecordingSink, whose SinkLog lives outside the sink and can
 * be read after the streams are gone; readers start from an in-memory array. The other tests cover
 * the edges: sources that run dry, damaged or overlong text, sources that deliver less than was
 * asked, and how often a wrapper closes what it wraps.
 */
#include "java/io/DataInputStream.h"
#include "java/io/PrintStream.h"
#include "midp/java/io/StreamProbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using com::tallowmere::memory::Reference;
using glorp_test::byteArray;
using glorp_test::SinkLog;
using java::io::ByteArrayInputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::lang::String;
using Bytes = std::vector<unsigned char>;

// The explicit length carries a zero unit through, which the writeUTF round trip relies on.
Reference<String> text(const std::u16string& units) {
    return new String(units.data(), static_cast<int>(units.size()));
}

// Goes by length and charAt, so zero units are kept and a string without a buffer is never
// dereferenced: its length is 0 and the loop does not run.
std::u16string unitsOf(Reference<String> s) {
    std::u16string units;
    for (int index = 0; index < s->length(); ++index) units += s->charAt(index);
    return units;
}

Reference<DataInputStream> reader(const Bytes& bytes) {
    return new DataInputStream(new ByteArrayInputStream(byteArray(bytes)));
}

TEST(DataStreams, TypedValuesAreBigEndianBothWays) {
    // The two bytes before a text count encoded bytes, not units. The first text is 1 + 1 + 2 + 3
    // = 7: its zero unit goes out as a plain 0x00. A surrogate pair is not merged into one
    // four-byte form; D83D and DE00 take three bytes apiece, which makes 6.
    const Bytes expected = {
        0x01,                                                 // writeBoolean(true)
        0x80,                                                 // writeByte(-128)
        0xFF, 0xFE,                                           // writeShort(-2)
        0x20, 0xAC,                                           // writeChar(U+20AC)
        0x00, 0x00, 0x01, 0x00,                               // writeInt(256)
        0xFF, 0xFF, 0xFF, 0xFF,                               // writeInt(-1)
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,       // writeLong(2^32)
        0x00, 0x41, 0x00, 0x42,                               // writeChars("AB")
        0x00, 0x07, 0x41, 0x00, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, // writeUTF
        0x00, 0x06, 0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80,       // writeUTF of a surrogate pair
        0x00, 0x00,                                           // writeUTF of nothing
    };
    const std::u16string utf = {u'A', 0, u'\u00E9', u'\u20AC'};
    const std::u16string pair = u"\U0001F600";

    SinkLog log;
    {
        Reference<DataOutputStream> out = new DataOutputStream(new glorp_test::RecordingSink(log));
        out->writeBoolean(true);
        out->writeByte(-128);
        out->writeShort(-2);
        out->writeChar(0x20AC);
        out->writeInt(256);
        out->writeInt(-1);
        // Only a bit of the upper half is set, so swapped halves would show up as 1.
        out->writeLong(1LL << 32);
        out->writeChars(text(u"AB"));
        out->writeUTF(text(utf));
        out->writeUTF(text(pair));
        out->writeUTF(new String());
    }
    EXPECT_EQ(log.bytes, expected);

    Reference<DataInputStream> in = reader(expected);
    EXPECT_TRUE(in->readBoolean());
    EXPECT_EQ(in->readByte(), -128);
    EXPECT_EQ(in->readShort(), -2);
    EXPECT_EQ(in->readChar(), u'\u20AC');
    EXPECT_EQ(in->readInt(), 256);
    EXPECT_EQ(in->readInt(), -1);
    EXPECT_EQ(in->readLong(), 1LL << 32);
    // writeChars stores no length, so the reader has to know that two units follow and fetch them
    // one by one.
    EXPECT_EQ(in->readUnsignedShort(), 0x41);
    EXPECT_EQ(in->readUnsignedShort(), 0x42);
    EXPECT_EQ(unitsOf(in->readUTF()), utf);
    EXPECT_EQ(unitsOf(in->readUTF()), pair);
    Reference<String> empty = in->readUTF();
    EXPECT_EQ(empty->length(), 0);
    // A stored length of 0 comes back as the string form that has no buffer at all, so callers
    // must not read chars without a check.
    EXPECT_EQ(empty->chars, nullptr);
    EXPECT_EQ(in->available(), 0);
}

TEST(DataStreams, ReadsPastTheEndCombineWhatTheSourceGave) {
    // An exhausted source hands out -1 and no error is raised. That is non-zero and so reads as
    // true, stays -1 as a signed byte, and becomes 255 as an unsigned one.
    EXPECT_TRUE(reader({})->readBoolean());
    EXPECT_EQ(reader({})->readByte(), -1);
    EXPECT_EQ(reader({})->readUnsignedByte(), 255);
    // The missing low byte arrives as -1 with all its bits set, which swamps the 0x12 already read
    // and turns the whole value into -1. The three-byte int below ends the same way.
    EXPECT_EQ(reader({0x12})->readShort(), -1);
    EXPECT_EQ(reader({0x12, 0x34, 0x56})->readInt(), -1);
    EXPECT_EQ(reader({0xFF, 0xFE})->readUnsignedShort(), 65534);
    EXPECT_EQ(unitsOf(reader({})->readUTF()), u"");
}

// Lead bytes decide the form whatever the continuation bytes hold; a form
// cut by the stored length or by the end of data is dropped, and reading
// stops at the stored length.
TEST(DataStreams, ReadUtfKeepsToTheBytesItWasGiven) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::u16string expected;
        int next;
    };
    // A lead of 0x80 is taken as the start of a three-byte form: 0x81 gives 1 << 6 and 0x82 gives
    // 2, together 0x42, the letter B. In the third row the length of 2 covers 0x41 and 0xE2 only,
    // so 0xE2 is used up and dropped, and 0x82 is the next byte in the stream.
    const Case cases[] = {
        {"two-byte zero", {0x00, 0x02, 0xC0, 0x80, 0x07}, std::u16string(1, u'\0'), 0x07},
        {"continuation byte as lead", {0x00, 0x03, 0x80, 0x81, 0x82, 0x07}, u"B", 0x07},
        {"form cut by the length", {0x00, 0x02, 0x41, 0xE2, 0x82, 0xAC}, u"A", 0x82},
        {"data ends inside the text", {0x00, 0x05, 0x41, 0x42}, u"AB", -1},
        {"data ends inside a form", {0x00, 0x04, 0x41, 0xC3}, u"A", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reference<DataInputStream> in = reader(c.bytes);
        EXPECT_EQ(unitsOf(in->readUTF()), c.expected);
        // The byte after the text shows exactly where readUTF stopped; -1 means that it ran into
        // the end of the data.
        EXPECT_EQ(in->read(), c.next);
    }
}

TEST(DataStreams, OverlongTextIsCutAfterTheLastUnitThatFits) {
    // The stored length has 16 bits, so 65535 bytes is the limit. After 65534 one-byte units the
    // two-byte form would reach 65536 and is left out, and the text ends there: the b behind it is
    // dropped too, although one byte was still free.
    std::u16string units(65534, u'a');
    units += u"\u00E9bc";
    SinkLog log;
    Reference<DataOutputStream> out = new DataOutputStream(new glorp_test::RecordingSink(log));
    out->writeUTF(text(units));
    out->writeByte(0x07);

    Reference<DataInputStream> in = reader(log.bytes);
    EXPECT_EQ(unitsOf(in->readUTF()), std::u16string(65534, u'a'));
    // The marker follows the text directly, so the stored length agrees with the bytes that were
    // really written.
    EXPECT_EQ(in->read(), 0x07);
}

TEST(DataStreams, ReadFullyAndSkipBytesGoToTheSource) {
    Reference<DataInputStream> in = reader({1, 2, 3, 4, 5, 6});
    java::io::ByteArray buffer = byteArray({9, 9, 9, 9});
    in->readFully(buffer, 1, 2);
    EXPECT_EQ(glorp_test::bytesOf(buffer, 4), (Bytes{9, 1, 2, 9}));
    EXPECT_EQ(in->skipBytes(2), 2);
    in->readFully(buffer);
    // Bytes 3 and 4 were skipped, so only 5 and 6 remain for four slots. The call returns without
    // filling the rest, and the old 2 and 9 stay.
    EXPECT_EQ(glorp_test::bytesOf(buffer, 4), (Bytes{5, 6, 2, 9}));
}

// An array source whose range reads hand out two bytes at the most.
class TrickleSource : public ByteArrayInputStream {
public:
    using ByteArrayInputStream::ByteArrayInputStream;
    using ByteArrayInputStream::read;
    // Only the length is capped; position and end of data remain the base class's work. The using
    // line for read keeps the other overloads visible, which this override would otherwise hide.
    int read(java::io::ByteArray b, int off, int len) override {
        return ByteArrayInputStream::read(b, off, std::min(len, 2));
    }
};

TEST(DataStreams, WholeCountReadsGoOnPastShortDeliveries) {
    // The text takes five bytes, so deliveries of two can part 0xC3 from its 0xA9. A reader that
    // took the first short delivery for the end would lose text and leave the stream at the wrong
    // place.
    Reference<DataInputStream> in = new DataInputStream(
        new TrickleSource(byteArray({0x00, 0x05, 0x41, 0xC3, 0xA9, 0x42, 0x43, 1, 2, 3, 4, 5})));
    EXPECT_EQ(unitsOf(in->readUTF()), u"A\u00E9BC");
    java::io::ByteArray buffer = byteArray({9, 9, 9, 9, 9, 9});
    in->readFully(buffer);
    // Five bytes were left for six slots, so the reads go on until the source is empty and the
    // last slot keeps its 9.
    EXPECT_EQ(glorp_test::bytesOf(buffer, 6), (Bytes{1, 2, 3, 4, 5, 9}));
}

TEST(DataStreams, WrappersCloseWhatTheyWrapOnce) {
    bool closed = false;
    // This handle keeps the probe alive beyond the inner block, so the flag can only have been set
    // by the wrapper's going away.
    Reference<java::io::InputStream> source = new glorp_test::ClosingProbe(byteArray({1}), closed);
    { Reference<DataInputStream> in = new DataInputStream(source); }
    EXPECT_TRUE(closed);

    SinkLog log;
    Reference<DataOutputStream> out = new DataOutputStream(new glorp_test::RecordingSink(log));
    out->close();
    out->close();
    // Dropping the last handle destroys a stream that was closed twice already; the log still
    // shows a single flush and close.
    out = nullptr;
    EXPECT_EQ(log.events, "flush;close;");

    SinkLog printLog;
    {
        Reference<java::io::PrintStream> print =
            new java::io::PrintStream(new glorp_test::RecordingSink(printLog));
    }
    // A print stream that is dropped without a close flushes its sink twice, yet closes it once.
    EXPECT_EQ(printLog.events, "flush;flush;close;");
}

} // namespace
