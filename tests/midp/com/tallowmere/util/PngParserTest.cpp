/*
 * Checks PngParser against pictures whose pixels are computed independently of it. Picture derives
 * both the encoded file and the expected pixels from one formula, so the two can be compared
 * without stored images. For files libpng would not write, chunksOf takes a file apart, a test
 * edits the chunks, and pngOf joins them again with fresh checksums. Each stream is handed to the
 * parser positioned after the signature. Pictures that can't be decoded are expected to keep their
 * size and be wholly transparent.
 */
#include "com/tallowmere/util/PngParser.h"

#include "java/io/ByteArrayInputStream.h"
#include "java/io/DataInputStream.h"
#include "java/lang/String.h"
#include "javax/microedition/lcdui/Image.h"

#include "midp/javax/microedition/lcdui/SurfaceFixture.h"
#include "support/RuntimeValues.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <png.h>
#include <string>
#include <vector>
#include <zlib.h>

using com::tallowmere::memory::Reference;
using com::tallowmere::util::PngParser;
using javax::microedition::lcdui::Image;

namespace {

constexpr int PICTURE_WIDTH = 13;
constexpr int PICTURE_HEIGHT = 7;
constexpr int PALETTE_ENTRIES = 20;
const std::string SIGNATURE = "\x89PNG\r\n\x1A\n";

// A fixed pattern that differs between neighbours and channels, so a shifted row or swapped
// channel shows up. For x 2, y 1, channel 0 it is 74 + 91 + 0 + 14 = 179; channel 1 gives 232. The
// mask keeps the result within one byte.
int sample(int x, int y, int channel) {
    return (x * 37 + y * 91 + channel * 53 + x * y * 7) & 0xFF;
}

struct Palette {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
};

Palette makePalette(int alphaEntries) {
    Palette palette;
    for (int index = 0; index < PALETTE_ENTRIES; ++index) {
        // Blue wraps around: entry 19 is red 247, green 46 and blue 551 & 0xFF = 39.
        palette.colours.push_back({png_byte(index * 13), png_byte(255 - index * 11), png_byte(index * 29)});
    }
    // Five entries give the alphas 3, 53, 103, 153 and 203. The list may be shorter than the
    // palette.
    for (int index = 0; index < alphaEntries; ++index) palette.alphas.push_back(png_byte(index * 50 + 3));
    return palette;
}

// One picture's description, written by libpng.
struct Picture {
    int colourType = PNG_COLOR_TYPE_RGB;
    int filter = PNG_FILTER_NONE;
    int alphaEntries = 0;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    // Small buffers make libpng split the data over many IDAT chunks.
    size_t idatSize = 8192;

    // Grey and palette pictures share the default of one value per pixel.
    int channels() const {
        switch (colourType) {
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;
        }
    }
    // A palette picture stores indexes, so the value is reduced to 0 to 19 and the channel is
    // ignored: 179 becomes entry 19.
    int valueAt(int x, int y, int channel) const {
        return colourType == PNG_COLOR_TYPE_PALETTE ? sample(x, y, 0) % PALETTE_ENTRIES
                                                    : sample(x, y, channel);
    }

    // What each pixel must come out as, 0xAARRGGBB.
    std::vector<uint32_t> expected() const {
        Palette palette = makePalette(alphaEntries);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < PICTURE_HEIGHT; ++y) {
            for (int x = 0; x < PICTURE_WIDTH; ++x) {
                // For a palette picture r holds the index at first, not a red value.
                uint32_t r = valueAt(x, y, 0), g = valueAt(x, y, 1), b = valueAt(x, y, 2),
                         a = valueAt(x, y, 3);
                if (colourType == PNG_COLOR_TYPE_RGB) a = 0xFF;
                if (colourType == PNG_COLOR_TYPE_PALETTE) {
                    png_color colour = palette.colours[r];
                    // Entries past the end of the alpha list are opaque. This lookup needs the
                    // index, so it must come before r is overwritten with the red value.
                    a = r < palette.alphas.size() ? palette.alphas[r] : 0xFF;
                    r = colour.red, g = colour.green, b = colour.blue;
                }
                pixels.push_back(a << 24 | r << 16 | g << 8 | b);
            }
        }
        return pixels;
    }

    std::string write() const {
        std::string out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // No error handler was given, so libpng reports an error by jumping back to this point.
        // The write structures are then freed and the result is an empty string.
        if (setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            return "";
        }
        png_set_write_fn(
            png, &out,
            [](png_structp png, png_bytep data, size_t length) {
                static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
            },
            nullptr);
        png_set_compression_buffer_size(png, idatSize);
        png_set_IHDR(png, info, PICTURE_WIDTH, PICTURE_HEIGHT, bitDepth, colourType, interlace,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        Palette palette = makePalette(alphaEntries);
        if (colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_PLTE(png, info, palette.colours.data(), PALETTE_ENTRIES);
            // With no alpha entries the tRNS chunk is left out altogether, which makes the whole
            // palette opaque.
            if (alphaEntries > 0) png_set_tRNS(png, info, palette.alphas.data(), alphaEntries, nullptr);
        }
        // The filter is a mask: a single bit forces that filter on the rows, while PNG_ALL_FILTERS
        // lets libpng choose one for each row.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
        png_write_info(png, info);
        if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
        int sampleBytes = bitDepth / 8;
        std::vector<std::vector<png_byte>> rows(PICTURE_HEIGHT);
        std::vector<png_bytep> rowPointers;
        for (int y = 0; y < PICTURE_HEIGHT; ++y) {
            for (int x = 0; x < PICTURE_WIDTH; ++x) {
                // Counts bytes, not channels. At 16 bits each value is written twice, so 0xB3
                // becomes 0xB3B3 and byte order doesn't matter.
                for (int channel = 0; channel < channels() * sampleBytes; ++channel) {
                    rows[y].push_back(png_byte(valueAt(x, y, channel / sampleBytes)));
                }
            }
            // The pointer is taken once the row is complete, because push_back may move a row's
            // bytes while it grows.
            rowPointers.push_back(rows[y].data());
        }
        png_write_image(png, rowPointers.data());
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        return out;
    }
};

// The parser is given a stream that stands at the first chunk's length field, so the eight
// signature bytes are skipped here.
Reference<java::io::DataInputStream> streamOf(const std::string& png) {
    Reference<java::io::ByteArrayInputStream> file =
        new java::io::ByteArrayInputStream(testing_support::bytes(png));
    Reference<java::io::DataInputStream> in = new java::io::DataInputStream(file);
    in->skip(SIGNATURE.size());
    return in;
}

PngParser::Pixels decode(const std::string& png) {
    return PngParser::decodePixels(streamOf(png));
}

// Reads width * height pixels in row order; a picture of size zero gives an empty list.
std::vector<uint32_t> pixelsOf(const PngParser::Pixels& decoded) {
    const int* argb = decoded.argb.get();
    return std::vector<uint32_t>(argb, argb + decoded.width * decoded.height);
}

// The whole pixel must be zero, not just its alpha. An empty picture passes as well, so callers
// check the size separately.
bool allTransparent(const PngParser::Pixels& decoded) {
    for (uint32_t pixel : pixelsOf(decoded)) {
        if (pixel != 0) return false;
    }
    return true;
}

struct Chunk {
    std::string type;
    std::string data;
};

// Highest byte first, as PNG stores its numbers: 13 becomes 00 00 00 0D.
std::string bigEndian32(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

uint32_t bigEndianAt(const std::string& bytes, size_t at) {
    // The cast to uint8_t comes first, since a signed char of 0x80 or more would otherwise spread
    // its sign into the higher bytes.
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
}

// Splits a complete file into its chunks. The checksums are dropped, since pngOf computes new
// ones.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    for (size_t at = SIGNATURE.size(); at + 8 <= png.size();) {
        uint32_t length = bigEndianAt(png, at);
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        // Length, type and checksum take four bytes each, so an empty chunk moves on by 12.
        at += 12 + length;
    }
    return chunks;
}

std::string pngOf(const std::vector<Chunk>& chunks) {
    std::string out = SIGNATURE;
    for (const Chunk& chunk : chunks) {
        std::string typeAndData = chunk.type + chunk.data;
        // The checksum covers type and data but not the length. Computing it afresh keeps an
        // edited chunk consistent, so the edit is the only thing out of order.
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
        out += bigEndian32(chunk.data.size()) + typeAndData + bigEndian32(crc);
    }
    return out;
}

std::string headerData(int width, int height, int colourType) {
    // The 13 header bytes are width, height, bit depth 8, colour type, and three zeros for
    // compression, filter method and no interlacing.
    return bigEndian32(width) + bigEndian32(height) + char(8) + char(colourType) + std::string(3, '\0');
}

std::string deflated(const std::string& raw, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound leaves enough room for a single Z_FINISH call to write everything; the string
    // is cut to the real length afterwards.
    std::string out(deflateBound(&stream, raw.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = raw.size();
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = out.size();
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

constexpr int ZLIB_WINDOW = 15;
// A negative window size makes zlib leave out its header and checksum.
constexpr int RAW_WINDOW = -15;

} // namespace

TEST(PngParser, AgreesWithLibpngForEveryFilterAndKind) {
    // The second number is the count of alpha entries. With 5 for a palette of 20, both the listed
    // alphas and the opaque remainder are used.
    const int kinds[][2] = {
        {PNG_COLOR_TYPE_RGB, 0},
        {PNG_COLOR_TYPE_RGB_ALPHA, 0},
        {PNG_COLOR_TYPE_PALETTE, 0},
        {PNG_COLOR_TYPE_PALETTE, 5},
    };
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                           PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    for (const auto& kind : kinds) {
        for (int filter : filters) {
            // The 16-byte size spreads the compressed data over many chunks, so rows and filter
            // bytes continue across chunk borders.
            for (size_t idatSize : {size_t{8192}, size_t{16}}) {
                Picture picture{.colourType = kind[0], .filter = filter, .alphaEntries = kind[1]};
                picture.idatSize = idatSize;
                PngParser::Pixels decoded = decode(picture.write());
                SCOPED_TRACE(testing::Message() << "colour type " << kind[0] << ", alpha entries " << kind[1]
                                                << ", filter " << filter << ", IDAT size " << idatSize);
                ASSERT_EQ(decoded.width, PICTURE_WIDTH);
                ASSERT_EQ(decoded.height, PICTURE_HEIGHT);
                EXPECT_EQ(pixelsOf(decoded), picture.expected());
            }
        }
    }
}

TEST(PngParser, ReadsTheVariantWithRawDataAndRedAndBlueExchanged) {
    // Stored as blue, green, red, alpha, with a filter byte before each row.
    std::string raw;
    std::vector<uint32_t> expected;
    for (int y = 0; y < PICTURE_HEIGHT; ++y) {
        raw += '\0';
        for (int x = 0; x < PICTURE_WIDTH; ++x) {
            int b = sample(x, y, 0), g = sample(x, y, 1), r = sample(x, y, 2), a = sample(x, y, 3);
            raw += {char(b), char(g), char(r), char(a)};
            expected.push_back(uint32_t(a) << 24 | r << 16 | g << 8 | b);
        }
    }
    // The CgBI chunk stands before the header here, and its data needs an explicit length because
    // it contains a zero byte.
    std::string png = pngOf({{"CgBI", std::string("\x50\x00\x20\x06", 4)},
                             {"IHDR", headerData(PICTURE_WIDTH, PICTURE_HEIGHT, PNG_COLOR_TYPE_RGB_ALPHA)},
                             {"IDAT", deflated(raw, RAW_WINDOW)},
                             {"IEND", ""}});
    EXPECT_EQ(pixelsOf(decode(png)), expected);
}

TEST(PngParser, GivesKindsItDoesNotDecodeTransparentAtTheirSize) {
    // One grey, one 16-bit and one interlaced picture. Each is a valid file, so its size must
    // still be reported.
    Picture kinds[] = {
        {.colourType = PNG_COLOR_TYPE_GRAY},
        {.colourType = PNG_COLOR_TYPE_RGB, .bitDepth = 16},
        {.colourType = PNG_COLOR_TYPE_RGB, .interlace = PNG_INTERLACE_ADAM7},
    };
    for (const Picture& kind : kinds) {
        PngParser::Pixels decoded = decode(kind.write());
        EXPECT_EQ(decoded.width, PICTURE_WIDTH);
        EXPECT_EQ(decoded.height, PICTURE_HEIGHT);
        EXPECT_TRUE(allTransparent(decoded));
    }
}

TEST(PngParser, WalksOnPastEmptyChunksUntilTheEnd) {
    Picture picture{.colourType = PNG_COLOR_TYPE_RGB_ALPHA, .filter = PNG_ALL_FILTERS};
    picture.idatSize = 32;
    std::vector<Chunk> chunks = chunksOf(picture.write());
    std::vector<Chunk> withEmpty;
    for (const Chunk& chunk : chunks) {
        // An empty chunk goes in ahead of each IDAT, so chunks without data must neither end the
        // walk nor disturb the compressed data around them.
        if (chunk.type == "IDAT") withEmpty.push_back({withEmpty.size() % 2 ? "IDAT" : "teXt", ""});
        withEmpty.push_back(chunk);
    }
    // One chunk is added per IDAT, so this makes sure the picture really was split into at least
    // three.
    ASSERT_GT(withEmpty.size(), chunks.size() + 2);
    EXPECT_EQ(pixelsOf(decode(pngOf(withEmpty))), picture.expected());

    // Removes IEND. The data is complete by then, so a stream that stops after the last IDAT must
    // still give the full picture.
    withEmpty.pop_back();
    EXPECT_EQ(withEmpty.back().type, "IDAT");
    EXPECT_EQ(pixelsOf(decode(pngOf(withEmpty))), picture.expected());
}

TEST(PngParser, GivesDamagedPicturesTransparent) {
    Picture indexed{.colourType = PNG_COLOR_TYPE_PALETTE, .filter = PNG_FILTER_SUB};
    std::vector<Chunk> shortPalette = chunksOf(indexed.write());
    for (Chunk& chunk : shortPalette) {
        // Leaves four colours of three bytes each. The pixel at x 1, y 0 has index 37 % 20 = 17
        // and so points past them.
        if (chunk.type == "PLTE") chunk.data.resize(3 * 4);
    }
    std::vector<Chunk> noPalette;
    for (const Chunk& chunk : chunksOf(indexed.write())) {
        if (chunk.type != "PLTE") noPalette.push_back(chunk);
    }
    // One filter byte and 39 colour bytes make up a single row. PNG defines the filter types 0 to
    // 4, so 5 is the first unknown one.
    std::string badFilter(1 + 3 * PICTURE_WIDTH, '\x01');
    badFilter[0] = 5;
    // A row needs 40 bytes with its filter byte; this is one short.
    std::string cutRows(3 * PICTURE_WIDTH, '\0');
    auto rgb = [](const std::string& raw) {
        return pngOf({{"IHDR", headerData(PICTURE_WIDTH, 1, PNG_COLOR_TYPE_RGB)},
                      {"IDAT", deflated(raw, ZLIB_WINDOW)},
                      {"IEND", ""}});
    };
    const std::pair<const char*, std::string> cases[] = {
        {"palette index past the palette", pngOf(shortPalette)},
        {"palette picture without palette", pngOf(noPalette)},
        {"unknown filter type", rgb(badFilter)},
        {"data short of the rows", rgb(cutRows)},
    };
    for (const auto& [what, png] : cases) {
        PngParser::Pixels decoded = decode(png);
        // Without this check a picture of size zero would count as transparent.
        EXPECT_GT(decoded.width * decoded.height, 0) << what;
        EXPECT_TRUE(allTransparent(decoded)) << what;
    }
}

TEST(PngParser, SurvivesCutAndFlippedPictures) {
    Picture picture{.colourType = PNG_COLOR_TYPE_PALETTE, .filter = PNG_ALL_FILTERS, .alphaEntries = 3};
    picture.idatSize = 40;
    std::string png = picture.write();
    // Tries each length from the bare signature up to one byte short of the file.
    for (size_t length = SIGNATURE.size(); length < png.size(); ++length) {
        PngParser::Pixels decoded = decode(png.substr(0, length));
        // A cut that leaves no usable header gives no size, so there is nothing to compare.
        if (decoded.width == 0) continue;
        EXPECT_EQ(decoded.width, PICTURE_WIDTH) << length;
        // Half a picture is not accepted: the result is either fully transparent or fully right,
        // as when only the ending is missing.
        EXPECT_TRUE(allTransparent(decoded) || pixelsOf(decoded) == picture.expected()) << length;
    }
    // Starts after the signature, which streamOf skips anyway. Bit 67, for example, is bit 3 of
    // byte 8.
    for (size_t bit = SIGNATURE.size() * 8; bit < png.size() * 8; ++bit) {
        std::string flipped = png;
        flipped[bit / 8] ^= char(1 << bit % 8);
        // A flip may change the size, the colours or nothing at all, so the result is not
        // compared; decoding only has to return.
        decode(flipped);
    }
}

class PngImages : public glorp_test::SurfaceFixture {};

TEST_F(PngImages, AreMadeFromTheDecodedPixels) {
    for (int colourType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA}) {
        Reference<Image> image = PngParser::parsePNG(streamOf(Picture{.colourType = colourType}.write()));
        EXPECT_EQ(image->getWidth(), PICTURE_WIDTH);
        EXPECT_EQ(image->getHeight(), PICTURE_HEIGHT);
        // The scheme is 24 with and without alpha; hasAlpha() is what tells the two kinds apart.
        EXPECT_EQ(image->getColorScheme(), 24);
        EXPECT_EQ(image->hasAlpha(), colourType == PNG_COLOR_TYPE_RGB_ALPHA);
    }
}
