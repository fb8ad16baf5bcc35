/*
 * Decodes a PNG into 0xAARRGGBB words. readChunks first gathers header, palette, transparency and
 * all image data into a Picture; only then is the claimed size weighed against the data and memory
 * set aside. rebuildPixels inflates the data and goes down the rows, undoing each filter before
 * turning the row into pixels. The variant marked by a CGBI chunk has red and blue exchanged at
 * the end. Failures do not throw here: they leave a transparent picture, or an empty one when the
 * size is not believed.
 */
#include "com/tallowmere/util/PngParser.h"

#include "com/tallowmere/zip/InflaterInputStream.h"
#include "java/io/ByteArrayInputStream.h"
#include "java/io/DataInputStream.h"
#include "javax/microedition/lcdui/Image.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace com::tallowmere::util {

using java::io::ByteArray;
using java::io::DataInputStream;
using javax::microedition::lcdui::Image;
using memory::Array;
using memory::Reference;

namespace {

// Each value is the chunk's four ASCII letters as one big-endian int, just as readInt delivers
// them: "IHDR" is 49 48 44 52.
enum ChunkType : int {
    IHDR = 0x49484452,
    PLTE = 0x504C5445,
    TRNS = 0x74524E53,
    IDAT = 0x49444154,
    IEND = 0x49454E44,
    CGBI = 0x43674249,
};

enum ColourType : int { TRUECOLOUR = 2, INDEXED = 3, TRUECOLOUR_ALPHA = 6 };

// The order matters: the values 0 to 4 are the filter bytes that stand before each row.
enum Filter : int { NONE, SUB, UP, AVERAGE, PAETH };

constexpr int CRC_BYTES = 4;
constexpr int HEADER_BYTES = 13;
constexpr int SUPPORTED_BIT_DEPTH = 8;
constexpr int NOT_INTERLACED = 0;
constexpr int COLOUR_SCHEME = 24;
constexpr int MAX_PALETTE_ENTRIES = 256;
constexpr int RGB_BYTES = 3;
// Chunk data is taken in pieces of this size, so a damaged length cannot ask
// for more memory than the stream really holds.
constexpr int READ_PIECE = 64 * 1024;
// Every pixel word has to fit an int-sized count of bytes.
constexpr int64_t MAX_PIXELS = INT32_MAX / 4;
// DEFLATE cannot shrink data by more than this, and no PNG packs more than
// eight pixels in a byte: a picture claiming more pixels than its data can
// hold is damaged, and its size is not believed.
constexpr int64_t MOST_INFLATION = 1032;
constexpr int64_t MOST_PIXELS_PER_BYTE = 8;

// What the chunk walk collects. `imageData` joins all IDAT chunks, because the compressed stream
// runs on across their borders.
struct Picture {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    bool cgbi = false;
    bool damaged = false;
    std::vector<char> imageData;
    std::vector<char> palette;
    std::vector<char> transparency;
    bool paletteRead = false;
    bool transparencyRead = false;
};

int bytesPerPixel(int colourType) {
    switch (colourType) {
    case TRUECOLOUR:
        return 3;
    case INDEXED:
        return 1;
    case TRUECOLOUR_ALPHA:
        return 4;
    // Zero marks a colour type that is not decoded; isSupported tests for it.
    default:
        return 0;
    }
}

bool isSupported(const Picture& picture) {
    return bytesPerPixel(picture.colourType) > 0 && picture.bitDepth == SUPPORTED_BIT_DEPTH &&
           picture.interlace == NOT_INTERLACED;
}

int64_t rowBytes(const Picture& picture) {
    // The extra byte is the row's filter type: a truecolour row of 100 pixels takes 1 + 3 * 100 =
    // 301 bytes. 64 bits hold the result for any int width.
    return 1 + int64_t{bytesPerPixel(picture.colourType)} * picture.width;
}

bool hasBelievableSize(const Picture& picture) {
    int64_t pixels = int64_t{picture.width} * picture.height;
    // With no image data at all the limit is 8 * 1032 * 1 = 8256 pixels, so a 100 x 100 picture
    // without data is refused before its pixels are allocated.
    int64_t mostPixels = MOST_PIXELS_PER_BYTE * MOST_INFLATION * (int64_t(picture.imageData.size()) + 1);
    return picture.width > 0 && picture.height > 0 && pixels <= MAX_PIXELS && pixels <= mostPixels;
}

unsigned byteAt(const std::vector<char>& bytes, size_t at) {
    // A plain char may be signed; without the cast a byte of 0xFF could come out as a huge number.
    return static_cast<unsigned char>(bytes[at]);
}

int bigEndianAt(const std::vector<char>& bytes, size_t at) {
    // The shifts work on unsigned values, so a high top byte cannot overflow. It makes the result
    // negative, which hasBelievableSize turns down for a width or height.
    return static_cast<int>(byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 |
                            byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3));
}

// Appends exactly `length` bytes of the stream to `out`, or says it could not.
bool readData(DataInputStream* in, int length, std::vector<char>& out) {
    ByteArray piece = new Array<char>(std::min(length, READ_PIECE));
    while (length > 0) {
        int wanted = std::min(length, READ_PIECE);
        // The stream may deliver less than asked, so the loop goes on until the whole length is
        // in; an end before that is a failure.
        int got = in->read(piece, 0, wanted);
        if (got <= 0) return false;
        out.insert(out.end(), piece.data(), piece.data() + got);
        length -= got;
    }
    return true;
}

bool readHeader(DataInputStream* in, int length, Picture& picture) {
    std::vector<char> header;
    if (length < HEADER_BYTES || !readData(in, HEADER_BYTES, header)) return false;
    picture.width = bigEndianAt(header, 0);
    picture.height = bigEndianAt(header, 4);
    picture.bitDepth = byteAt(header, 8);
    picture.colourType = byteAt(header, 9);
    picture.interlace = byteAt(header, 12);
    // Bytes past the thirteen known ones are passed over, to leave the stream at the chunk's
    // checksum.
    return in->skip(length - HEADER_BYTES) == length - HEADER_BYTES;
}

// Only the first of each is kept; a later one is passed over.
bool readOnce(DataInputStream* in, int length, std::vector<char>& out, bool& read) {
    if (read) return in->skip(length) == length;
    read = true;
    return readData(in, length, out);
}

// False when the chunk is cut short.
bool readChunk(DataInputStream* in, int type, int length, Picture& picture) {
    switch (type) {
    case IHDR:
        return readHeader(in, length, picture);
    case PLTE:
        return readOnce(in, length, picture.palette, picture.paletteRead);
    case TRNS:
        return readOnce(in, length, picture.transparency, picture.transparencyRead);
    case IDAT:
        // The joined data is later copied into an array whose length is an int. The sum is taken
        // in 64 bits so that it cannot wrap before the test.
        if (int64_t(picture.imageData.size()) + length > INT32_MAX) return false;
        return readData(in, length, picture.imageData);
    case CGBI:
        picture.cgbi = true;
        return in->skip(length) == length;
    default:
        return in->skip(length) == length;
    }
}

// Only IEND, a negative length or the end of the stream ends the walk; a
// chunk cut short marks the picture damaged.
void readChunks(DataInputStream* in, Picture& picture) {
    for (;;) {
        int length = in->readInt();
        if (length < 0) return;
        int type = in->readInt();
        if (type == IEND) return;
        if (!readChunk(in, type, length, picture)) {
            picture.damaged = true;
            return;
        }
        // The checksum is passed over, not compared. A stream that ends here is not marked
        // damaged, so what was gathered so far is still decoded.
        if (in->skip(CRC_BYTES) != CRC_BYTES) return;
    }
}

// Picks whichever of left (a), above (b) and above left (c) lies nearest to a + b - c. For 50, 60
// and 52 the estimate is 58, the distances are 8, 2 and 6, and the result is 60. Ties go to a,
// then b; another order would rebuild other bytes than were encoded.
int paethPredictor(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Rebuilds one row in place; `above` is null for the first row. False for a
// filter type that does not exist.
bool unfilterRow(int filter, unsigned char* row, const unsigned char* above, int length, int bpp) {
    if (filter < NONE || filter > PAETH) return false;
    for (int x = 0; x < length; ++x) {
        // The left neighbour is the same byte of the previous pixel, `bpp` bytes back, and must
        // already be rebuilt; hence the walk from left to right. Neighbours outside the picture
        // count as 0.
        int a = x >= bpp ? row[x - bpp] : 0;
        int b = above ? above[x] : 0;
        int c = above && x >= bpp ? above[x - bpp] : 0;
        int predicted = filter == SUB       ? a
                        : filter == UP      ? b
                        : filter == AVERAGE ? (a + b) / 2
                        : filter == PAETH   ? paethPredictor(a, b, c)
                                            : 0;
        // Sums wrap at 256, as the filters require: 250 + 10 gives 4.
        row[x] = static_cast<unsigned char>(row[x] + predicted);
    }
    return true;
}

std::vector<uint32_t> colourTable(const Picture& picture) {
    // A leftover of fewer than three bytes makes no entry: 10 palette bytes give 3 colours.
    int entries = std::min(int(picture.palette.size()) / RGB_BYTES, MAX_PALETTE_ENTRIES);
    std::vector<uint32_t> table(entries);
    for (int index = 0; index < entries; ++index) {
        // The transparency data may be shorter than the palette. With one alpha byte and three
        // colours, the first takes that alpha and the other two are opaque.
        uint32_t alpha = size_t(index) < picture.transparency.size()
                             ? byteAt(picture.transparency, index) << 24
                             : Image::OPAQUE;
        const size_t at = size_t(index) * RGB_BYTES;
        table[index] = alpha | byteAt(picture.palette, at) << 16 | byteAt(picture.palette, at + 1) << 8 |
                       byteAt(picture.palette, at + 2);
    }
    return table;
}

// Turns one rebuilt row into pixel words. False for a palette index that the
// palette does not hold.
bool assembleRow(const Picture& picture, const unsigned char* row, const std::vector<uint32_t>& table,
                 int* pixels) {
    for (int x = 0; x < picture.width; ++x) {
        const unsigned char* p = row + x * bytesPerPixel(picture.colourType);
        uint32_t word = 0;
        switch (picture.colourType) {
        case TRUECOLOUR:
            word = Image::OPAQUE | p[0] << 16 | p[1] << 8 | p[2];
            break;
        case TRUECOLOUR_ALPHA:
            // The bytes 12 34 56 80 become 0x80123456. Alpha is widened to unsigned first, since
            // 0x80 shifted by 24 does not fit a signed int.
            word = uint32_t(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
            break;
        case INDEXED:
            if (p[0] >= table.size()) return false;
            word = table[p[0]];
            break;
        }
        pixels[x] = static_cast<int>(word);
    }
    return true;
}

// The inflated data: per row a filter byte, then the row. Empty when the
// image data does not inflate to the whole of it.
ByteArray inflate(const Picture& picture) {
    // The cast relies on rebuildPixels having held this length to INT32_MAX beforehand.
    int rawLength = static_cast<int>(picture.height * rowBytes(picture));
    ByteArray imageData = new Array<char>(static_cast<int>(picture.imageData.size()));
    std::copy(picture.imageData.begin(), picture.imageData.end(), imageData.data());
    Reference<java::io::ByteArrayInputStream> source = new java::io::ByteArrayInputStream(imageData);
    // The exchanged variant carries raw DEFLATE, so for it the inflater is told not to expect a
    // zlib header.
    Reference<zip::InflaterInputStream> inflater = new zip::InflaterInputStream(source, picture.cgbi);
    ByteArray raw = new Array<char>(rawLength);
    // One call is enough: the inflater's read goes on until the buffer is full or its data ends,
    // so a smaller count means that rows are missing.
    if (inflater->read(raw, 0, rawLength) != rawLength) return nullptr;
    return raw;
}

bool rebuildPixels(const Picture& picture, int* pixels) {
    if (picture.colourType == INDEXED && !picture.paletteRead) return false;
    int64_t rawLength = picture.height * rowBytes(picture);
    // A second limit, now in bytes with the filter bytes counted: 100 bytes of image data allow at
    // most 1032 * 101 = 104232 inflated bytes. It must come before inflate, which allocates that
    // many.
    if (rawLength > INT32_MAX || rawLength > MOST_INFLATION * (int64_t(picture.imageData.size()) + 1))
        return false;
    ByteArray raw = inflate(picture);
    if (!raw) return false;
    std::vector<uint32_t> table = colourTable(picture);
    int stride = static_cast<int>(rowBytes(picture));
    unsigned char* rows = reinterpret_cast<unsigned char*>(raw.data());
    for (int y = 0; y < picture.height; ++y) {
        unsigned char* row = rows + int64_t{y} * stride;
        // Points at the previous row past its filter byte. That row is already rebuilt, as the
        // filters need, so the rows have to be taken from the top down.
        const unsigned char* above = y > 0 ? row - stride + 1 : nullptr;
        if (!unfilterRow(row[0], row + 1, above, stride - 1, bytesPerPixel(picture.colourType))) return false;
        if (!assembleRow(picture, row + 1, table, pixels + int64_t{y} * picture.width)) return false;
    }
    return true;
}

void exchangeRedAndBlue(int* pixels, int64_t count) {
    for (int64_t index = 0; index < count; ++index) {
        uint32_t word = static_cast<uint32_t>(pixels[index]);
        // Alpha and green stay where they are while the outer two colours trade places: 0x80112233
        // becomes 0x80332211.
        pixels[index] =
            static_cast<int>((word << 16 & 0x00FFFFFF) | (word >> 16 & 0xFF) | (word & 0xFF00FF00));
    }
}

} // namespace

PngParser::Pixels PngParser::decodePixels(Reference<DataInputStream> in) {
    Picture picture;
    readChunks(in.get(), picture);
    if (!hasBelievableSize(picture)) picture.width = picture.height = 0;
    int64_t count = int64_t{picture.width} * picture.height;
    // make_unique fills the array with zeros, so a picture skipped below is already fully
    // transparent. A size that was not believed gives an empty array.
    Pixels decoded{picture.width, picture.height, std::make_unique<int[]>(count)};
    int* pixels = decoded.argb.get();
    if (count > 0 && isSupported(picture) && !picture.damaged) {
        if (!rebuildPixels(picture, pixels)) {
            // Rows before the failing one may already be written; clearing them keeps a
            // half-decoded picture from showing.
            std::fill(pixels, pixels + count, 0);
        } else if (picture.cgbi) {
            exchangeRedAndBlue(pixels, count);
        }
    }
    return decoded;
}

Reference<Image> PngParser::parsePNG(Reference<DataInputStream> in) {
    Pixels decoded = decodePixels(in);
    // release gives up the array to the new image; nothing in the parser frees it afterwards.
    return new Image(decoded.argb.release(), decoded.width, decoded.height, COLOUR_SCHEME, false, true);
}

} // namespace com::tallowmere::util
