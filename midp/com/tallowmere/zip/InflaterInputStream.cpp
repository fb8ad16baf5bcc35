/*
 * Inflates a DEFLATE stream, with or without a zlib header, into a ring that serves both as output
 * buffer and as the history that matches copy from. read and skip go through the ring and call
 * fillWindow when it holds too little; inflateBytesImpl then steps a state machine through block
 * headers, stored bytes, symbols and matches. Work that does not fit the ring is kept in
 * `remaining` and `state` until the next call. Any fault in the data sets `damaged`, which ends
 * decoding, while bytes decoded before it are still handed out.
 */
#include "com/tallowmere/zip/InflaterInputStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

namespace com::tallowmere::zip {

using java::io::ByteArray;
using java::io::InputStream;
using memory::Reference;

namespace {

constexpr int RAW_WINDOW_SIZE = 32768;
constexpr int MIN_WINDOW_BITS = 8;
constexpr int END_OF_BLOCK = 256;
constexpr int FIRST_LENGTH_SYMBOL = 257;
constexpr int LENGTH_CODES = 29;
constexpr int DISTANCE_CODES = 30;
constexpr int CODE_LENGTH_CODES = 19;
constexpr int MAX_DISTANCE_SYMBOLS = 32;
constexpr int BYTE_BITS = 8;

// The widths of the format's fixed fields, in bits, and the bases that
// counts read from them start at.
constexpr int HEADER_BYTE_BITS = BYTE_BITS; // the method byte, then the flags byte
constexpr int WINDOW_INFO_SHIFT = 4;        // the window size sits in the method byte's high half
constexpr int FINAL_FLAG_BITS = 1;
constexpr int BLOCK_TYPE_BITS = 2;
constexpr int STORED_LENGTH_BITS = 16; // the length, then its complement
constexpr int LITERAL_COUNT_BITS = 5;
constexpr int LITERAL_COUNT_BASE = FIRST_LENGTH_SYMBOL;
constexpr int DISTANCE_COUNT_BITS = 5;
constexpr int DISTANCE_COUNT_BASE = 1;
constexpr int CODE_LENGTH_COUNT_BITS = 4;
constexpr int CODE_LENGTH_COUNT_BASE = 4;
constexpr int CODE_LENGTH_BITS = 3;

// The values are the two-bit block types of the stream, so the order is fixed.
enum BlockType { STORED_BLOCK, FIXED_BLOCK, DYNAMIC_BLOCK };

enum CodeLengthSymbol { REPEAT_PREVIOUS = 16, REPEAT_ZERO = 17, REPEAT_ZERO_LONG = 18 };

// How often each repeat symbol repeats: its base plus its extra bits.
struct Repeat {
    int base;
    int extraBits;
};
constexpr Repeat REPEATS[] = {{3, 2}, {3, 3}, {11, 7}}; // from REPEAT_PREVIOUS on

constexpr int G_LEN_BASE[LENGTH_CODES] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int G_LEN_EXTRA[LENGTH_CODES] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int G_DIST_BASE[DISTANCE_CODES] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                             33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int G_DIST_EXTRA[DISTANCE_CODES] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int G_CODELEN_ORDER[CODE_LENGTH_CODES] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                    11, 4,  12, 3, 13, 2, 14, 1, 15};

// The fixed code's lengths, as runs of (first symbol past the run, length).
struct LengthRun {
    int end;
    int length;
};
constexpr LengthRun FIXED_LITERAL_LENGTHS[] = {{144, 8}, {256, 9}, {280, 7}, {288, 8}};
constexpr int FIXED_DISTANCE_LENGTH = 5;

} // namespace

InflaterInputStream::InflaterInputStream(Reference<InputStream> source, bool nowrap) : in(source) {
    windowSize = RAW_WINDOW_SIZE;
    // The header sets the window size, so it has to be read before the ring is allocated.
    if (!nowrap) readZlibHeader();
    window = new memory::Array<char>(windowSize);
    windowData = window.data();
    if (damaged) {
        // A header cut short makes a stream that is at its end from the start.
        ended = true;
        state = END;
    }
}

InflaterInputStream::~InflaterInputStream() {
    close();
}

// Only the window size is taken from the header; method, dictionary flag
// and check bits are not examined.
void InflaterInputStream::readZlibHeader() {
    int method = takeBits(HEADER_BYTE_BITS);
    takeBits(HEADER_BYTE_BITS);
    // A method byte of 0x78 gives 1 << (7 + 8) = 32768. The size is a power of two by
    // construction, and the masks with `windowSize - 1` depend on that.
    windowSize = 1 << ((method >> WINDOW_INFO_SHIFT) + MIN_WINDOW_BITS);
}

int InflaterInputStream::available() {
    // Counts only bytes already decoded, so 0 can mean that nothing has been decoded yet. -1 comes
    // once the stream has ended and the ring is empty.
    if (!ended) return availableBytes;
    return availableBytes > 0 ? availableBytes : -1;
}

void InflaterInputStream::close() {
    window = nullptr;
    windowData = nullptr;
    availableBytes = 0;
    // With no bytes waiting and `ended` set, later reads return -1 without touching the freed
    // ring.
    ended = true;
    state = END;
    literalTable = nullptr;
    distanceTable = nullptr;
    if (in) {
        in->close();
        in = nullptr;
    }
}

int InflaterInputStream::read() {
    if (availableBytes < 1 && !ended) fillWindow();
    if (availableBytes < 1) return -1;
    // The cast keeps a byte of 0xFF at 255, apart from the -1 that means the end.
    int value = static_cast<unsigned char>(windowData[readPos]);
    readPos = (readPos + 1) & (windowSize - 1);
    --availableBytes;
    return value;
}

int InflaterInputStream::read(ByteArray b) {
    return read(b, 0, b.length());
}

int InflaterInputStream::read(ByteArray b, int off, int len) {
    if (len <= 0) return 0;
    return transfer(b.data() + off, len);
}

long long InflaterInputStream::skip(long long n) {
    if (n <= 0) return 0;
    // Skipped bytes still have to be decoded, since later matches may refer to them. One call
    // skips at most INT_MAX.
    return transfer(nullptr, static_cast<int>(std::min<long long>(n, INT_MAX)));
}

// Hands out up to len decoded bytes, copying them to destination unless it
// is null; returns how many.
int InflaterInputStream::transfer(char* destination, int len) {
    int total = 0;
    while (len > 0) {
        // A request larger than the ring is met in several rounds, each refilling what the last
        // one emptied.
        if (availableBytes < len && !ended) fillWindow();
        if (availableBytes == 0) break;
        int k = std::min(availableBytes, len);
        // The waiting bytes may wrap: with a ring of 32768, `readPos` at 32760 and 20 bytes to
        // copy, 8 come from the end and 12 from the start.
        int firstPiece = std::min(k, windowSize - readPos);
        if (destination) {
            std::memcpy(destination + total, windowData + readPos, static_cast<size_t>(firstPiece));
            std::memcpy(destination + total + firstPiece, windowData, static_cast<size_t>(k - firstPiece));
        }
        readPos = (readPos + k) & (windowSize - 1);
        availableBytes -= k;
        total += k;
        len -= k;
    }
    return total;
}

// Decodes into the part of the ring whose bytes have been handed out.
void InflaterInputStream::fillWindow() {
    while (availableBytes < windowSize && !ended) {
        // Asking only for the free room keeps the decoder from writing over bytes not yet handed
        // out.
        int produced = inflateBytesImpl(windowSize - availableBytes);
        if (produced > 0) availableBytes += produced;
    }
}

int InflaterInputStream::inflateBytesImpl(int n) {
    int produced = 0;
    // No step produces more than `n - produced`, so the caller's room is not exceeded. -1 is
    // returned only when the stream ended without a byte.
    while (produced < n && state != END) {
        switch (state) {
        case HEADER:
            readBlockHeader();
            break;
        case STORED:
            produced += readUncompressed(n - produced);
            break;
        case FIXED:
            buildPredefinedHuffmanTrees();
            literalTable = &fixedLiteralTable;
            distanceTable = &fixedDistanceTable;
            state = SYMBOL;
            break;
        case DYNAMIC:
            buildDynamicHuffmanTrees();
            break;
        case SYMBOL:
            decodeSymbolStep(produced);
            break;
        case BLOCK_END:
            endBlock();
            break;
        case COPY:
            produced += copyMatch(n - produced);
            break;
        case END:
            break;
        }
        if (damaged) {
            ended = true;
            state = END;
        }
    }
    return produced > 0 ? produced : -1;
}

void InflaterInputStream::readBlockHeader() {
    finalBlock = takeBits(FINAL_FLAG_BITS) != 0;
    int type = takeBits(BLOCK_TYPE_BITS);
    if (damaged) return;
    switch (type) {
    case STORED_BLOCK:
        // -1 means that the block's length is still to be read. A long block takes several calls,
        // and only the first may read it.
        remaining = -1;
        state = STORED;
        break;
    case FIXED_BLOCK:
        state = FIXED;
        break;
    case DYNAMIC_BLOCK:
        state = DYNAMIC;
        break;
    default:
        damaged = true;
        break;
    }
}

// The stored length's complement is not compared. A source that delivers
// less than the block holds ends the stream after what it did deliver.
int InflaterInputStream::readUncompressed(int n) {
    if (remaining == -1) {
        // The length fields start on a byte border. At most two whole bytes are left in the bit
        // buffer then, and the two 16-bit fields use them up, so the block's contents can be read
        // straight from `in` without losing any.
        alignToByte();
        int length = takeBits(STORED_LENGTH_BITS);
        takeBits(STORED_LENGTH_BITS);
        if (damaged) return 0;
        remaining = length;
    }
    int wanted = std::min(n, remaining);
    int copied = 0;
    while (copied < wanted) {
        // Each piece stops at the end of the ring, because the source writes directly into it.
        int piece = std::min(wanted - copied, windowSize - writePos);
        int delivered = std::max(in->read(window, writePos, piece), 0);
        writePos = (writePos + delivered) & (windowSize - 1);
        historyBytes = std::min(historyBytes + delivered, windowSize);
        copied += delivered;
        if (delivered < piece) {
            damaged = true;
            break;
        }
    }
    remaining -= copied;
    // An empty stored block also ends here, without having read any contents.
    if (remaining == 0) state = BLOCK_END;
    return copied;
}

void InflaterInputStream::decodeSymbolStep(int& produced) {
    int symbol = decodeSymbol(*literalTable);
    if (damaged) return;
    if (symbol < END_OF_BLOCK) {
        putByte(symbol);
        ++produced;
        return;
    }
    if (symbol == END_OF_BLOCK) {
        state = BLOCK_END;
        return;
    }
    int lengthCode = symbol - FIRST_LENGTH_SYMBOL;
    // The fixed code also has symbols 286 and 287, which stand for no length; distance codes 30
    // and 31 are turned down below in the same way.
    if (lengthCode >= LENGTH_CODES) {
        damaged = true;
        return;
    }
    // Symbol 266 is length code 9, with base 13 and one extra bit: a set bit gives 14.
    int length = G_LEN_BASE[lengthCode] + takeBits(G_LEN_EXTRA[lengthCode]);
    int distanceCode = decodeSymbol(*distanceTable);
    if (damaged) return;
    if (distanceCode >= DISTANCE_CODES) {
        damaged = true;
        return;
    }
    // Distance code 10 has base 33 and four extra bits; extra bits of 5 give a distance of 38.
    int distance = G_DIST_BASE[distanceCode] + takeBits(G_DIST_EXTRA[distanceCode]);
    if (damaged) return;
    // Reaching before the first decoded byte would hand out bytes that the
    // data never held.
    if (distance > historyBytes) {
        damaged = true;
        return;
    }
    // Only the match is noted here; copyMatch carries it out, over several calls if the ring fills
    // up.
    remaining = length;
    copyDistance = distance;
    state = COPY;
}

// Copies forward one byte at a time, so a match nearer than its length
// repeats its own output.
int InflaterInputStream::copyMatch(int n) {
    int count = std::min(n, remaining);
    int mask = windowSize - 1;
    // The mask wraps a start before the ring's beginning: `writePos` 2 and distance 5 give -3,
    // which becomes 32765 in a ring of 32768.
    int from = (writePos - copyDistance) & mask;
    for (int index = 0; index < count; ++index) {
        // With distance 1 and length 5 after an "a", each copied byte is the source of the next,
        // and five more follow.
        putByte(static_cast<unsigned char>(windowData[from]));
        from = (from + 1) & mask;
    }
    remaining -= count;
    if (remaining == 0) state = SYMBOL;
    return count;
}

void InflaterInputStream::putByte(int value) {
    windowData[writePos] = static_cast<char>(value);
    writePos = (writePos + 1) & (windowSize - 1);
    // Counts how far back a match may reach, up to one full ring; older bytes have been written
    // over.
    if (historyBytes < windowSize) ++historyBytes;
}

void InflaterInputStream::endBlock() {
    literalTable = nullptr;
    distanceTable = nullptr;
    if (finalBlock) {
        // Bytes of the last block may still wait in the ring; `ended` only stops further decoding.
        ended = true;
        state = END;
    } else {
        state = HEADER;
    }
}

// Rejects lengths that claim more codes than the lengths can hold. A code
// with unused room is accepted; meeting one of its unused codes while
// decoding counts as damage.
bool InflaterInputStream::buildHuffmanTable(HuffmanTable& table, const int* lengths, int count) {
    table = HuffmanTable();
    for (int symbol = 0; symbol < count; ++symbol) ++table.lengthCounts[lengths[symbol]];
    // Length 0 marks a symbol that is not used, so it must take no code.
    table.lengthCounts[0] = 0;

    int room = 1;
    for (int length = 1; length <= MAX_CODE_LENGTH; ++length) {
        // `room` is the number of codes still free at this length; it doubles with each added bit.
        // Three codes of length 1 leave 2 - 3 = -1 and are rejected.
        room = (room << 1) - table.lengthCounts[length];
        if (room < 0) return false;
        if (table.lengthCounts[length] > 0) table.maxLength = length;
    }

    // Gives out codes in order of length, then symbol. For A to D with lengths 2, 1, 3, 3 the
    // first codes are 0, 10 and 110 in binary, the first indexes 0, 1 and 2, and `symbols` becomes
    // B, A, C, D.
    int code = 0;
    int index = 0;
    for (int length = 1; length <= MAX_CODE_LENGTH; ++length) {
        table.firstCode[length] = code;
        table.firstIndex[length] = index;
        code = (code + table.lengthCounts[length]) << 1;
        index += table.lengthCounts[length];
    }

    int next[MAX_CODE_LENGTH + 1];
    // A running copy of the first indexes: each symbol placed moves its length's slot on, while
    // the table keeps the starts that decodeSymbol needs.
    std::copy(std::begin(table.firstIndex), std::end(table.firstIndex), next);
    for (int symbol = 0; symbol < count; ++symbol) {
        if (lengths[symbol] > 0) table.symbols[next[lengths[symbol]]++] = symbol;
    }
    return true;
}

void InflaterInputStream::buildPredefinedHuffmanTrees() {
    // These tables do not depend on the data, so one build serves all fixed blocks of the stream.
    if (fixedTablesBuilt) return;
    int lengths[MAX_LITERAL_SYMBOLS];
    int symbol = 0;
    for (const LengthRun& run : FIXED_LITERAL_LENGTHS) {
        for (; symbol < run.end; ++symbol) lengths[symbol] = run.length;
    }
    buildHuffmanTable(fixedLiteralTable, lengths, MAX_LITERAL_SYMBOLS);
    std::fill_n(lengths, MAX_DISTANCE_SYMBOLS, FIXED_DISTANCE_LENGTH);
    buildHuffmanTable(fixedDistanceTable, lengths, MAX_DISTANCE_SYMBOLS);
    fixedTablesBuilt = true;
}

void InflaterInputStream::buildDynamicHuffmanTrees() {
    int literalCount = takeBits(LITERAL_COUNT_BITS) + LITERAL_COUNT_BASE;
    int distanceCount = takeBits(DISTANCE_COUNT_BITS) + DISTANCE_COUNT_BASE;
    int codeLengthCount = takeBits(CODE_LENGTH_COUNT_BITS) + CODE_LENGTH_COUNT_BASE;

    int codeLengthLengths[CODE_LENGTH_CODES] = {};
    // The lengths arrive in the order of G_CODELEN_ORDER, and those not sent stay 0: a count of 5
    // sets only symbols 16, 17, 18, 0 and 8.
    for (int index = 0; index < codeLengthCount; ++index)
        codeLengthLengths[G_CODELEN_ORDER[index]] = takeBits(CODE_LENGTH_BITS);
    if (damaged) return;

    HuffmanTable codeLengthTable;
    int lengths[MAX_LITERAL_SYMBOLS + MAX_DISTANCE_SYMBOLS] = {};
    if (!buildHuffmanTable(codeLengthTable, codeLengthLengths, CODE_LENGTH_CODES) ||
        !readCodeLengths(codeLengthTable, lengths, literalCount + distanceCount) ||
        !buildHuffmanTable(dynamicLiteralTable, lengths, literalCount) ||
        !buildHuffmanTable(dynamicDistanceTable, lengths + literalCount, distanceCount)) {
        damaged = true;
        return;
    }
    literalTable = &dynamicLiteralTable;
    distanceTable = &dynamicDistanceTable;
    state = SYMBOL;
}

// Repeats may run on from the literal lengths into the distance lengths,
// but not past the last of them.
bool InflaterInputStream::readCodeLengths(const HuffmanTable& codeLengthTable, int* lengths, int count) {
    int previous = 0;
    int index = 0;
    while (index < count) {
        int symbol = decodeSymbol(codeLengthTable);
        if (damaged) return false;
        if (symbol < REPEAT_PREVIOUS) {
            lengths[index++] = symbol;
            previous = symbol;
            continue;
        }
        int value = symbol == REPEAT_PREVIOUS ? previous : 0;
        const Repeat& run = REPEATS[std::min<int>(symbol, REPEAT_ZERO_LONG) - REPEAT_PREVIOUS];
        // Symbol 18 with extra bits of 5 writes 11 + 5 = 16 zeros.
        int repeat = run.base + takeBits(run.extraBits);
        // After a run of zeros, a following REPEAT_PREVIOUS repeats zero, not the length before
        // the run.
        previous = value;
        if (damaged || index + repeat > count) return false;
        std::fill_n(lengths + index, repeat, value);
        index += repeat;
    }
    return true;
}

// Walks the code one bit at a time, from the first bit, which is the most
// significant of the code, until it falls inside the codes of a length.
int InflaterInputStream::decodeSymbol(const HuffmanTable& table) {
    // Looks ahead by the longest code, which near the end of the source may take in padding. Only
    // the bits of the code found are consumed, and takeBits then reports damage if they were not
    // real.
    needBits(table.maxLength);
    uint32_t bits = bitBuffer;
    int code = 0;
    for (int length = 1; length <= table.maxLength; ++length) {
        code = (code << 1) | static_cast<int>(bits & 1);
        bits >>= 1;
        // With the first codes 0, 10 and 110 from lengths 2, 1, 3, 3, the bits 1, 1, 0 fit no code
        // of length 1 or 2; at length 3 the code is 6, the offset 0, and the symbol is the one at
        // index 2.
        int offset = code - table.firstCode[length];
        if (offset >= 0 && offset < table.lengthCounts[length]) {
            takeBits(length);
            return table.symbols[table.firstIndex[length] + offset];
        }
    }
    // Also reached at once for a table without any codes, whose `maxLength` is 0.
    damaged = true;
    return 0;
}

// Fields are packed from the least significant bit of each byte up.
void InflaterInputStream::needBits(int k) {
    while (bitCount < k) {
        int value = in ? in->read() : -1;
        if (value < 0) {
            value = 0;
            // Past the end of the source zeros are supplied, so that looking ahead works for the
            // last codes; the count tells them from real bits.
            paddingBits += BYTE_BITS;
        }
        bitBuffer |= static_cast<uint32_t>(value & 0xFF) << bitCount;
        bitCount += BYTE_BITS;
    }
}

int InflaterInputStream::takeBits(int k) {
    if (k == 0) return 0;
    needBits(k);
    // With 10 bits buffered of which 8 are padding, two can be taken; asking for three is damage.
    if (k > bitCount - paddingBits) {
        damaged = true;
        return 0;
    }
    // From the buffer 10110 in binary, three bits give 110, which is 6, and leave 10.
    int value = static_cast<int>(bitBuffer & ((1u << k) - 1));
    bitBuffer >>= k;
    bitCount -= k;
    return value;
}

void InflaterInputStream::alignToByte() {
    // With 13 bits buffered, 5 are dropped and one whole byte stays.
    takeBits(bitCount % BYTE_BITS);
}

} // namespace com::tallowmere::zip
