/*
 * Pins how byte streams count and deliver: reads, skips and closing over a byte array, and the
 * range calls that the two base classes build out of single-byte ones. The probe helpers turn
 * lists of unsigned values into char arrays and back, so bytes above 0x7F can be written and
 * compared plainly. Expectations inside a test depend on their order, because reads and skips move
 * the position at which the next call starts.
 */
#include "midp/java/io/StreamProbes.h"

#include <gtest/gtest.h>

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;
using glorp_test::byteArray;
using glorp_test::bytesOf;
using java::io::ByteArray;
using java::io::ByteArrayInputStream;
using java::io::InputStream;
using Bytes = std::vector<unsigned char>;

TEST(ByteArrayInputStream, ReadsBytesUnsignedThenAnswersMinusOne) {
    Reference<ByteArrayInputStream> stream = new ByteArrayInputStream(byteArray({0x80, 0x01}));
    EXPECT_EQ(stream->available(), 2);
    EXPECT_EQ(stream->read(), 128);
    EXPECT_EQ(stream->read(), 1);
    EXPECT_EQ(stream->read(), -1);
    EXPECT_EQ(stream->available(), 0);
}

TEST(ByteArrayInputStream, RangeReadsAndSkipsStopAtTheEnd) {
    Reference<ByteArrayInputStream> stream = new ByteArrayInputStream(byteArray({1, 2, 3, 4, 5}));
    ByteArray buffer = new Array<char>(8);
    EXPECT_EQ(stream->read(buffer, 0, 0), 0);
    EXPECT_EQ(stream->read(buffer, 1, 2), 2);
    // The read went in at offset 1, so slot 0 still holds the zero the new array began with.
    EXPECT_EQ(bytesOf(buffer, 3), (Bytes{0, 1, 2}));
    EXPECT_EQ(stream->skip(-4), 0);
    EXPECT_EQ(stream->skip(1), 1);
    // Two bytes were read and one was skipped, so a request for eight gets the two that are left
    // of five.
    EXPECT_EQ(stream->read(buffer, 0, 8), 2);
    EXPECT_EQ(bytesOf(buffer, 2), (Bytes{4, 5}));
    EXPECT_EQ(stream->read(buffer, 0, 8), -1);
    // At the end even a request for no bytes answers -1, while the same call before the end
    // answered 0.
    EXPECT_EQ(stream->read(buffer, 0, 0), -1);
    EXPECT_EQ(stream->skip(100), 0);
}

TEST(ByteArrayInputStream, EmptyArrayAndSkipPastTheEnd) {
    Reference<ByteArrayInputStream> empty = new ByteArrayInputStream(byteArray({}));
    ByteArray buffer = new Array<char>(5);
    EXPECT_EQ(empty->available(), 0);
    EXPECT_EQ(empty->read(), -1);
    EXPECT_EQ(empty->read(buffer), -1);
    EXPECT_EQ(empty->skip(3), 0);

    Reference<ByteArrayInputStream> three = new ByteArrayInputStream(byteArray({7, 8, 9}));
    EXPECT_EQ(three->skip(100), 3);
    EXPECT_EQ(three->available(), 0);
}

TEST(ByteArrayInputStream, CloseLetsGoOfTheArray) {
    ByteArray array = byteArray({1, 2});
    Reference<ByteArrayInputStream> stream = new ByteArrayInputStream(array);
    // One count belongs to the local handle and one to the stream.
    EXPECT_EQ(array->referenceCount, 2);
    stream->close();
    EXPECT_EQ(array->referenceCount, 1);
}

TEST(InputStream, DefaultRangeReadDeliversOnlyWhatWasRead) {
    Reference<InputStream> stream = new glorp_test::ByteSource({0x41, 0x42, 0x43});
    ByteArray buffer = byteArray({9, 9, 9, 9, 9, 9});
    EXPECT_EQ(stream->read(buffer, 1, 0), 0);
    EXPECT_EQ(stream->read(buffer, 1, 5), 3);
    // Slot 0 lies before the offset and the last two lie past the three delivered bytes, so they
    // keep their 9.
    EXPECT_EQ(bytesOf(buffer, 6), (Bytes{9, 0x41, 0x42, 0x43, 9, 9}));
    EXPECT_EQ(stream->read(buffer, 0, 5), -1);
    EXPECT_EQ(bytesOf(buffer, 6), (Bytes{9, 0x41, 0x42, 0x43, 9, 9}));
}

TEST(InputStream, ReadFastIntIsBigEndian) {
    struct Case {
        Bytes bytes;
        int expected;
    };
    // The second row is -66052; its high bytes would spoil the result if they were sign-extended
    // before being joined. The empty row gives -1, the same int that four 0xFF bytes would make.
    const Case cases[] = {
        {{0x12, 0x34, 0x56, 0x78}, 0x12345678},
        {{0xFF, 0xFE, 0xFD, 0xFC}, static_cast<int>(0xFFFEFDFC)},
        {{}, -1},
    };
    for (const Case& c : cases) {
        Reference<InputStream> stream = new ByteArrayInputStream(byteArray(c.bytes));
        EXPECT_EQ(stream->readFastInt(), c.expected);
    }
}

TEST(OutputStream, DefaultRangeWritePassesEachByteSigned) {
    glorp_test::SinkLog log;
    Reference<java::io::OutputStream> sink = new glorp_test::RecordingSink(log);
    ByteArray bytes = byteArray({1, 2, 0x80, 4, 5});
    sink->write(bytes, 1, 0);
    EXPECT_TRUE(log.bytes.empty());
    sink->write(bytes, 1, 3);
    sink->write(bytes);
    // The range write gives 2, 0x80, 4 and the whole array follows it; the write of length 0 left
    // no trace.
    EXPECT_EQ(log.bytes, (Bytes{2, 0x80, 4, 1, 2, 0x80, 4, 5}));
}

} // namespace
