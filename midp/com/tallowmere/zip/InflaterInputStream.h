#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/io/InputStream.h"

#include <cstdint>

namespace com::tallowmere::zip {

// Decodes DEFLATE data, raw or behind the two-byte zlib header, on demand:
// bytes are decoded only when a reader wants more than are waiting, and
// then as many as the ring has room for. The ring is both the history
// window and the output buffer. Checksums are not checked. Damaged data
// ends the stream where the damage is found.
class InflaterInputStream : public java::io::InputStream {
public:
    InflaterInputStream(memory::Reference<java::io::InputStream> source, bool nowrap);
    ~InflaterInputStream() override;

    using InputStream::read;
    int available() override;
    void close() override;
    int read() override;
    int read(java::io::ByteArray b) override;
    int read(java::io::ByteArray b, int off, int len) override;
    long long skip(long long n) override;

private:
    static constexpr int MAX_CODE_LENGTH = 15;
    static constexpr int MAX_LITERAL_SYMBOLS = 288;

    // A canonical prefix code: codes of one length are consecutive numbers
    // handed out in symbol order, and each length's first code follows the
    // last code of the length before.
    struct HuffmanTable {
        int maxLength = 0;
        int lengthCounts[MAX_CODE_LENGTH + 1] = {};
        int firstCode[MAX_CODE_LENGTH + 1] = {};
        int firstIndex[MAX_CODE_LENGTH + 1] = {};
        // The coded symbols ordered by length, then by symbol.
        int symbols[MAX_LITERAL_SYMBOLS] = {};
    };

    enum State { HEADER, STORED, FIXED, DYNAMIC, SYMBOL, BLOCK_END, COPY, END };

    void readZlibHeader();
    void fillWindow();
    int inflateBytesImpl(int n);
    void readBlockHeader();
    int readUncompressed(int n);
    void decodeSymbolStep(int& produced);
    int copyMatch(int n);
    void endBlock();
    void putByte(int value);

    bool buildHuffmanTable(HuffmanTable& table, const int* lengths, int count);
    void buildPredefinedHuffmanTrees();
    void buildDynamicHuffmanTrees();
    bool readCodeLengths(const HuffmanTable& codeLengthTable, int* lengths, int count);
    int decodeSymbol(const HuffmanTable& table);

    void needBits(int k);
    int takeBits(int k);
    void alignToByte();

    int transfer(char* destination, int len);

    memory::Reference<java::io::InputStream> in;
    int windowSize = 0;
    java::io::ByteArray window;
    char* windowData = nullptr;
    int readPos = 0;
    int writePos = 0;
    // Decoded bytes that matches may reach back to: all of them until the
    // ring has been filled once.
    int historyBytes = 0;
    uint32_t bitBuffer = 0;
    int bitCount = 0;
    // Zero bits that stand in for bytes past the source's end at the top of
    // bitBuffer: a code near the end is looked at in full width, but a bit
    // that was never read must not be used.
    int paddingBits = 0;
    int availableBytes = 0;
    bool ended = false;
    bool damaged = false;
    State state = HEADER;
    int remaining = -1;
    int copyDistance = 0;
    bool finalBlock = false;
    bool fixedTablesBuilt = false;
    const HuffmanTable* literalTable = nullptr;
    const HuffmanTable* distanceTable = nullptr;
    HuffmanTable fixedLiteralTable;
    HuffmanTable fixedDistanceTable;
    HuffmanTable dynamicLiteralTable;
    HuffmanTable dynamicDistanceTable;
};

} // namespace com::tallowmere::zip
