/*
 * Walks the chunks of a WAVE file from just past the RIFF header and returns the first "data"
 * chunk as signed 8-bit samples. The bit depth comes from a "fmt " chunk met earlier on the way;
 * without one, 8 bits are assumed.
 */
#include "com/tallowmere/platform/media/WaveSamples.h"

#include <algorithm>
#include <cstring>

namespace com::tallowmere::platform::media {

namespace {

constexpr int RIFF_HEADER_BYTES = 12;
constexpr int CHUNK_HEADER_BYTES = 8;
constexpr int BITS_PER_SAMPLE_OFFSET = 14;
constexpr int DEFAULT_BITS = 8;
constexpr int UNSIGNED_CENTRE = 128;

uint32_t littleEndian32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

} // namespace

std::vector<int8_t> readWaveSamples(const uint8_t* bytes, int length) {
    int bits = DEFAULT_BITS;
    int at = RIFF_HEADER_BYTES;
    while (length - at >= CHUNK_HEADER_BYTES) {
        const uint8_t* id = bytes + at;
        int left = length - at - CHUNK_HEADER_BYTES;
        // Compared as unsigned, so a size of 2^31 or more is cut to the bytes left instead of
        // turning negative.
        int size = int(std::min<uint32_t>(littleEndian32(bytes + at + 4), uint32_t(left)));
        const uint8_t* body = bytes + at + CHUNK_HEADER_BYTES;
        if (std::memcmp(id, "data", 4) == 0) {
            std::vector<int8_t> samples;
            if (bits <= DEFAULT_BITS) {
                // Unsigned 8-bit sound rests at 128: 128 becomes 0, 0 becomes -128 and 255 becomes
                // 127.
                for (int index = 0; index < size; ++index)
                    samples.push_back(int8_t(body[index] - UNSIGNED_CENTRE));
            } else {
                // The high byte of each 16-bit little-endian sample.
                for (int index = 1; index < size; index += 2) samples.push_back(int8_t(body[index]));
            }
            return samples;
        }
        if (std::memcmp(id, "fmt ", 4) == 0 && size >= BITS_PER_SAMPLE_OFFSET + 2)
            bits = body[BITS_PER_SAMPLE_OFFSET] | body[BITS_PER_SAMPLE_OFFSET + 1] << 8;
        // Chunks of odd size are followed by a pad byte.
        at += CHUNK_HEADER_BYTES + size + (size & 1);
    }
    return {};
}

} // namespace com::tallowmere::platform::media
