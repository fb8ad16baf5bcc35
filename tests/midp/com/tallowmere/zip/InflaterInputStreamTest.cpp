/*
 * Checks InflaterInputStream against zlib and against streams written bit by bit. Generated data
 * is compressed by deflateSteps, read back through inflateAll and compared with the original.
 * BitWriter makes the streams zlib would not produce, such as matches that reach too far back.
 * Damaged or cut input is expected to end the stream after the bytes decoded so far. The random
 * generators have fixed seeds, so a failing round can be repeated.
 */
#include "com/tallowmere/zip/InflaterInputStream.h"
#include "midp/java/io/StreamProbes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <random>

namespace {

using com::tallowmere::memory::Reference;
using com::tallowmere::zip::InflaterInputStream;
using glorp_test::byteArray;
using java::io::ByteArray;
using java::io::ByteArrayInputStream;
using java::io::InputStream;
using Bytes = std::vector<unsigned char>;

// zlib takes a negative window size to mean deflate data without header or checksum. Such streams
// are read with nowrap set to true.
constexpr int RAW = -15;
constexpr int ZLIB = 15;
// Each two bits of input can ask for one match of the longest length.
constexpr size_t MAX_EXPANSION = 4 * 258;

struct DeflateStep {
    // The end is an offset into the whole data, not a length, so the steps must ascend and the
    // last one must reach the end of the data.
    size_t end;
    int level;
    int flush;
};

// zlib's output for data, fed in steps so that a stream can change its
// level or flush between blocks.
Bytes deflateSteps(const Bytes& data, int windowBits, int strategy, const std::vector<DeflateStep>& steps) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, steps.front().level, Z_DEFLATED, windowBits, 9, strategy), Z_OK);
    // deflateBound doesn't allow for flushes in between, so each step gets another 64 bytes of
    // room.
    Bytes out(deflateBound(&z, data.size()) + 64 * steps.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    size_t start = 0;
    for (const DeflateStep& step : steps) {
        // The level is changed before the step's input is handed over, because deflateParams
        // compresses waiting input with the old level.
        deflateParams(&z, step.level, strategy);
        z.next_in = const_cast<unsigned char*>(data.data() + start);
        z.avail_in = static_cast<uInt>(step.end - start);
        // Z_BUF_ERROR may pass, as it only says that no progress was possible, for instance with
        // empty input.
        EXPECT_NE(deflate(&z, step.flush), Z_STREAM_ERROR);
        start = step.end;
    }
    // The steps themselves don't finish the stream; this call writes out what is pending and marks
    // the last block.
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

Bytes deflateBytes(const Bytes& data, int level, int windowBits = ZLIB, int strategy = Z_DEFAULT_STRATEGY) {
    return deflateSteps(data, windowBits, strategy, {{data.size(), level, Z_NO_FLUSH}});
}

// Words from a small vocabulary with now and then a run or a noisy patch,
// so that a stream holds literals, near and far matches and long runs.
Bytes sampleData(size_t size, unsigned seed) {
    static const char* const WORDS[] = {"maze ", "glorp ", "path ", "seedling ",
                                        "murk ", "exit ",  "\n",    "wall "};
    std::mt19937 random(seed);
    Bytes data;
    // About 80 of 100 picks add a word, 10 a run of up to 599 equal bytes and 10 up to 199 random
    // bytes.
    while (data.size() < size) {
        unsigned pick = random() % 100;
        if (pick < 80) {
            for (const char* c = WORDS[random() % 8]; *c; ++c) data.push_back(static_cast<unsigned char>(*c));
        } else if (pick < 90) {
            data.insert(data.end(), random() % 600, static_cast<unsigned char>(random()));
        } else {
            for (unsigned n = random() % 200; n > 0; --n)
                data.push_back(static_cast<unsigned char>(random()));
        }
    }
    // The last piece may go past the requested size and is cut off here.
    data.resize(size);
    return data;
}

// Noise hardly compresses.
Bytes randomData(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes data(size);
    for (unsigned char& byte : data) byte = static_cast<unsigned char>(random());
    return data;
}

Reference<InflaterInputStream> inflater(const Bytes& compressed, bool nowrap) {
    return new InflaterInputStream(new ByteArrayInputStream(byteArray(compressed)), nowrap);
}

// Reads to the end in range reads of the given size; gives up beyond limit
// bytes, which only a stream that never ends would reach.
Bytes inflateAll(const Bytes& compressed, bool nowrap, int chunk = 4096, size_t limit = SIZE_MAX) {
    Reference<InflaterInputStream> stream = inflater(compressed, nowrap);
    ByteArray buffer = new com::tallowmere::memory::Array<char>(chunk);
    Bytes out;
    // The limit is tested between reads, so the result can exceed it by up to one chunk. A caller
    // recognises a runaway stream by a size above the limit.
    while (out.size() <= limit) {
        int count = stream->read(buffer, 0, chunk);
        // A range read reports the end as 0, not as the -1 that read() gives.
        if (count == 0) break;
        out.insert(out.end(), buffer.data(), buffer.data() + count);
    }
    return out;
}

// Writes fields as the data format packs them: plain numbers from the
// lowest bit, Huffman codes from their first bit.
class BitWriter {
public:
    BitWriter& bits(unsigned value, int count) {
        // bits(1, 2) writes a 1 and then a 0.
        for (int index = 0; index < count; ++index) put((value >> index) & 1);
        return *this;
    }
    BitWriter& code(unsigned value, int length) {
        // code(0x30, 8) writes 0, 0, 1, 1 and then four zeros, the highest bit first.
        for (int index = length - 1; index >= 0; --index) put((value >> index) & 1);
        return *this;
    }
    BitWriter& bytes(const Bytes& more) {
        while (bitCount % 8) put(0);
        data.insert(data.end(), more.begin(), more.end());
        // The count must move along with the appended bytes, or the next put() would write into
        // the wrong bit position.
        bitCount += 8 * more.size();
        return *this;
    }
    // Fixed-code symbols.
    BitWriter& literal(unsigned symbol) {
        // The fixed code gives symbols 0 to 143 eight bits and 144 to 255 nine. The letter a, 97,
        // becomes 0x91.
        return symbol < 144 ? code(0x30 + symbol, 8) : code(0x190 + symbol - 144, 9);
    }
    BitWriter& distanceSymbol(unsigned symbol) { return code(symbol, 5); }
    BitWriter& lengthSymbol(unsigned symbol) {
        // Symbols 256 to 279 take seven bits and those from 280 take eight. The end of a block,
        // 256, is seven zeros, and 286 is 0xC6.
        return symbol < 280 ? code(symbol - 256, 7) : code(0xC0 + symbol - 280, 8);
    }
    Bytes data;

private:
    void put(unsigned bit) {
        // A new byte starts whenever the count is a multiple of eight. Bits not yet written stay
        // zero, so data is usable at any moment.
        if (bitCount % 8 == 0) data.push_back(0);
        data.back() |= static_cast<unsigned char>(bit << (bitCount % 8));
        ++bitCount;
    }
    size_t bitCount = 0;
};

constexpr unsigned END_OF_BLOCK = 256;
constexpr unsigned FIXED_BLOCK = 1;
constexpr unsigned FINAL = 1;

// Writes the bits 1, 1, 0, which make the byte 0x03. Followed by the seven zeros of an end code,
// this gives 03 00, the first hand-made stream below.
BitWriter finalFixedBlock() {
    return BitWriter().bits(FINAL, 1).bits(FIXED_BLOCK, 2);
}

TEST(InflaterInputStream, AgreesWithZlibAtEveryLevelRawAndWrapped) {
    // The first and third inputs are longer than the 65535 bytes a stored block can hold, so level
    // 0 needs several blocks for them. The last two cover a single byte and no data at all.
    const Bytes inputs[] = {sampleData(100000, 1), randomData(40000, 2), Bytes(70000, 'z'), Bytes{'q'},
                            Bytes{}};
    for (const Bytes& input : inputs) {
        for (int level = 0; level <= 9; ++level) {
            for (int windowBits : {RAW, ZLIB}) {
                SCOPED_TRACE(testing::Message()
                             << "size " << input.size() << " level " << level << " bits " << windowBits);
                EXPECT_EQ(inflateAll(deflateBytes(input, level, windowBits), windowBits < 0), input);
            }
        }
    }
}

TEST(InflaterInputStream, AgreesWithZlibOnEveryKindOfBlock) {
    const Bytes input = sampleData(300000, 3);
    // The steps change level or flush at 100000 and 200000 bytes. One flushed case also has a step
    // of a single byte, which puts two flush points right next to each other.
    const size_t third = input.size() / 3;
    struct Case {
        const char* name;
        int strategy;
        std::vector<DeflateStep> steps;
    };
    const Case cases[] = {
        {"fixed", Z_FIXED, {{input.size(), 6, Z_NO_FLUSH}}},
        {"huffman only", Z_HUFFMAN_ONLY, {{input.size(), 6, Z_NO_FLUSH}}},
        {"runs", Z_RLE, {{input.size(), 6, Z_NO_FLUSH}}},
        {"stored between compressed",
         Z_DEFAULT_STRATEGY,
         {{third, 9, Z_NO_FLUSH}, {2 * third, 0, Z_NO_FLUSH}, {input.size(), 9, Z_NO_FLUSH}}},
        {"flushed blocks",
         Z_DEFAULT_STRATEGY,
         {{third, 6, Z_SYNC_FLUSH},
          {third + 1, 6, Z_FULL_FLUSH},
          {2 * third, 1, Z_PARTIAL_FLUSH},
          {input.size(), 6, Z_BLOCK}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inflateAll(deflateSteps(input, RAW, c.strategy, c.steps), true), input);
    }
}

TEST(InflaterInputStream, RingTakesItsSizeFromTheHeader) {
    // The data is longer than the largest ring of 32768 bytes, so that one fills up too.
    const Bytes input = sampleData(40000, 4);
    struct Case {
        int windowBits;
        int ringSize;
    };
    for (Case c : {Case{9, 512}, Case{12, 4096}, Case{ZLIB, 32768}}) {
        SCOPED_TRACE(c.windowBits);
        Bytes compressed = deflateBytes(input, 9, c.windowBits);
        EXPECT_EQ(inflateAll(compressed, false, 700), input);
        // Decoding runs ahead until the ring is full.
        Reference<InflaterInputStream> stream = inflater(compressed, false);
        EXPECT_EQ(stream->read(), input[0]);
        // One byte has been taken from the full ring, so a ring of 512 has 511 left.
        EXPECT_EQ(stream->available(), c.ringSize - 1);
    }
}

// Skipped bytes are taken from the input: a wrong skip count shows in the
// bytes read after it.
TEST(InflaterInputStream, EveryWayOfReadingGivesTheSameBytesThenEnds) {
    const Bytes input = sampleData(150000, 5);
    Reference<InflaterInputStream> stream = inflater(deflateBytes(input, 6), false);
    ByteArray buffer = new com::tallowmere::memory::Array<char>(50000);
    std::mt19937 random(6);
    Bytes out;
    while (out.size() < input.size()) {
        // The loop runs only while data remains, so read() can't meet the end here. Mixing the
        // calls at random makes each start from whatever position the one before left.
        switch (random() % 4) {
        case 0:
            out.push_back(static_cast<unsigned char>(stream->read()));
            break;
        case 1: {
            int off = static_cast<int>(random() % 100);
            // Offset and count reach at most 99 + 40000, which fits the buffer of 50000. The count
            // returned may be smaller than requested, so only that many bytes are copied.
            int count = stream->read(buffer, off, static_cast<int>(random() % 40000) + 1);
            out.insert(out.end(), buffer.data() + off, buffer.data() + off + count);
            break;
        }
        case 2: {
            size_t count = static_cast<size_t>(stream->skip(random() % 5000));
            out.insert(out.end(), input.begin() + out.size(), input.begin() + out.size() + count);
            break;
        }
        default:
            // readFastInt takes four bytes at once. With fewer left, the round does nothing and
            // the next one draws another way of reading.
            if (input.size() - out.size() < 4) break;
            unsigned value = static_cast<unsigned>(stream->readFastInt());
            // The integer holds the first byte of the stream in its highest bits.
            for (int shift = 24; shift >= 0; shift -= 8)
                out.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    EXPECT_EQ(out, input);
    // The end looks different from each side: read() and available() give -1, while range reads
    // and skip() give 0.
    EXPECT_EQ(stream->read(), -1);
    EXPECT_EQ(stream->read(buffer, 0, 10), 0);
    EXPECT_EQ(stream->skip(10), 0);
    EXPECT_EQ(stream->available(), -1);
}

TEST(InflaterInputStream, AsksForMoreThanTheDataHolds) {
    const Bytes input = sampleData(1000, 7);
    Reference<InflaterInputStream> stream = inflater(deflateBytes(input, 6), false);
    ByteArray buffer = new com::tallowmere::memory::Array<char>(5000);
    // A request for zero bytes gives 0 as well, so 0 means the end only when something was asked
    // for.
    EXPECT_EQ(stream->read(buffer, 0, 0), 0);
    EXPECT_EQ(stream->skip(0), 0);
    EXPECT_EQ(stream->skip(-3), 0);
    // One call delivers all 1000 bytes instead of stopping at an inner buffer border.
    EXPECT_EQ(stream->read(buffer, 0, 5000), 1000);
    EXPECT_EQ(glorp_test::bytesOf(buffer, 1000), input);
    EXPECT_EQ(stream->read(buffer, 0, 5000), 0);
}

TEST(InflaterInputStream, ChecksumIsNeitherNeededNorChecked) {
    const Bytes input = sampleData(5000, 8);
    Bytes compressed = deflateBytes(input, 6);
    // The last four bytes of a zlib stream are its checksum.
    Bytes cut(compressed.begin(), compressed.end() - 4);
    Bytes wrongSum = compressed;
    wrongSum.back() ^= 0x5A;
    EXPECT_EQ(inflateAll(cut, false), input);
    EXPECT_EQ(inflateAll(wrongSum, false), input);
}

TEST(InflaterInputStream, HandMadeStreams) {
    // One literal and a match of length 10 at distance 1, which has to copy bytes that the match
    // itself has just written.
    const Bytes elevenAs(11, 'a');
    struct Case {
        const char* name;
        Bytes stream;
        Bytes expected;
    };
    // A stored block has its length low byte first, followed by the complement. In the fixed block
    // cases symbol 257 is a match of length 3 and distance symbol 1 means two bytes back, one more
    // than has been written. Symbols 286 and 30 fit the code but have no meaning.
    const Case cases[] = {
        {"only an end code", {0x03, 0x00}, {}},
        {"stored, complement ignored",
         {0x01, 0x05, 0x00, 0x12, 0x34, 'g', 'l', 'o', 'r', 'p'},
         {'g', 'l', 'o', 'r', 'p'}},
        {"two stored blocks",
         {0x00, 0x01, 0x00, 0xFE, 0xFF, 'a', 0x01, 0x02, 0x00, 0xFD, 0xFF, 'b', 'c'},
         {'a', 'b', 'c'}},
        {"stored after fixed, on the next byte",
         BitWriter()
             .bits(0, 1)
             .bits(FIXED_BLOCK, 2)
             .literal('x')
             .lengthSymbol(END_OF_BLOCK)
             .bits(FINAL, 1)
             .bits(0, 2)
             .bytes({0x01, 0x00, 0xFE, 0xFF, 'y'})
             .data,
         {'x', 'y'}},
        {"match nearer than its length",
         finalFixedBlock().literal('a').lengthSymbol(264).distanceSymbol(0).lengthSymbol(END_OF_BLOCK).data,
         elevenAs},
        // Damage ends the stream after the bytes decoded before it.
        {"reserved block type", {0x07, 0x00, 0x00}, {}},
        {"match before any output",
         finalFixedBlock().lengthSymbol(264).distanceSymbol(0).lengthSymbol(END_OF_BLOCK).data,
         {}},
        {"match reaching before the first byte",
         finalFixedBlock().literal('a').lengthSymbol(257).distanceSymbol(1).data,
         {'a'}},
        {"length symbol without a length",
         finalFixedBlock().literal('a').lengthSymbol(286).literal('b').data,
         {'a'}},
        {"distance symbol without a distance",
         finalFixedBlock().literal('a').lengthSymbol(257).distanceSymbol(30).data,
         {'a'}},
        {"stored block cut short", {0x01, 0x0A, 0x00, 0xF5, 0xFF, 'g', 'l', 'o'}, {'g', 'l', 'o'}},
        {"no final block", {0x00, 0x01, 0x00, 0xFE, 0xFF, 'a'}, {'a'}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inflateAll(c.stream, true), c.expected);
        // Reading byte by byte makes the decoder stop and resume in the middle of matches and
        // stored blocks.
        EXPECT_EQ(inflateAll(c.stream, true, 1), c.expected);
    }
}

TEST(InflaterInputStream, MissingZlibHeaderEndsAtOnce) {
    // The zlib header is two bytes long; the second stream has just the first of them.
    for (const Bytes& stream : {Bytes{}, Bytes{0x78}}) {
        Reference<InflaterInputStream> inflate = inflater(stream, false);
        EXPECT_EQ(inflate->read(), -1);
        EXPECT_EQ(inflate->available(), -1);
    }
}

// A cut stream gives a beginning of the data and nothing that is not in it.
TEST(InflaterInputStream, CutStreamsGiveABeginningOfTheData) {
    const Bytes input = sampleData(40000, 9);
    const Bytes streams[] = {deflateBytes(input, 0, RAW), deflateBytes(input, 6, RAW, Z_FIXED),
                             deflateBytes(input, 9, RAW)};
    for (const Bytes& whole : streams) {
        // Tries each cut below 64 bytes and then ever wider gaps, such as 101 bytes at 6400, to
        // keep long streams quick.
        for (size_t cut = 0; cut < whole.size(); cut += 1 + cut / 64) {
            SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << whole.size());
            Bytes out = inflateAll(Bytes(whole.begin(), whole.begin() + cut), true, 3000);
            // Has to come before the comparison, which would otherwise read past the end of the
            // input.
            ASSERT_LE(out.size(), input.size());
            ASSERT_TRUE(std::equal(out.begin(), out.end(), input.begin()));
        }
    }
}

// Flipped bits and noise must end the stream, without reading or writing
// outside memory and without producing more than the input could encode.
TEST(InflaterInputStream, DamagedStreamsEndCleanly) {
    const Bytes input = sampleData(8000, 10);
    const Bytes streams[] = {deflateBytes(input, 0), deflateBytes(input, 6, ZLIB, Z_FIXED),
                             deflateBytes(input, 9), deflateBytes(randomData(3000, 11), 9)};
    std::mt19937 random(12);
    // Bounds the running time on slow builds; fewer rounds are then run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int round = 0; round < 4000 && std::chrono::steady_clock::now() < deadline; ++round) {
        Bytes damaged = streams[round % 4];
        // Each tenth round uses pure noise, which may also be empty.
        if (round % 10 == 9) {
            damaged = randomData(random() % 600, static_cast<unsigned>(round));
        } else {
            for (unsigned flips = 1 + random() % 4; flips > 0; --flips) {
                // One to four flips, which may land on the same bit and cancel out.
                damaged[random() % damaged.size()] ^= static_cast<unsigned char>(1u << (random() % 8));
            }
        }
        // Reading a wrapped stream as raw data makes the decoder take the zlib header for a block
        // header.
        bool nowrap = round % 7 == 0;
        // The extra 32768 bytes leave a margin for very short input. inflateAll stops once it is
        // past the limit, so an endless stream fails the check instead of hanging the test.
        size_t limit = MAX_EXPANSION * damaged.size() + 32768;
        SCOPED_TRACE(round);
        ASSERT_LE(inflateAll(damaged, nowrap, 1 + static_cast<int>(random() % 5000), limit).size(), limit);
    }
}

TEST(InflaterInputStream, ClosingClosesTheSource) {
    bool closed = false;
    {
        Reference<InputStream> stream =
            new InflaterInputStream(new glorp_test::ClosingProbe(byteArray({0x03, 0x00}), closed), true);
    }
    EXPECT_TRUE(closed);
}

} // namespace
