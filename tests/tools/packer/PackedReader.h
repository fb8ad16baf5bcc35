/*
 * Decodes packed files back into plain values so that tests can compare them. Reader walks a byte
 * buffer and throws when a read would pass its end. readSprites uses one Reader for each of the
 * three sprite files, taking the outfits first because they hold the number of pixel blocks. The
 * result links by index: outfit frame, region, image record, then block and palette.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bytes.h"

namespace packer_test {

// Reads back the big-endian layouts the packer writes, as the game does.
class Reader {
public:
    // The reader keeps a reference, so the buffer must outlive it.
    explicit Reader(const packer::Bytes& bytes, std::size_t at = 0) : bytes_(bytes), at_(at) {}
    int u8() {
        if (at_ >= bytes_.size()) throw std::out_of_range("read past the end");
        return bytes_[at_++];
    }
    int s8() { return static_cast<std::int8_t>(u8()); }
    int u16() {
        // The high byte is read in a statement of its own, because C++ does not fix which side of
        // | runs first. The bytes 1 and 2 give 258.
        int high = u8();
        return high << 8 | u8();
    }
    int s16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t s32() {
        // Shifted as unsigned, so a high half of 0x8000 or more does not overflow a signed value.
        std::uint32_t high = static_cast<std::uint32_t>(u16());
        return static_cast<std::int32_t>(high << 16 | static_cast<std::uint32_t>(u16()));
    }
    packer::Bytes take(std::size_t n) {
        if (at_ + n > bytes_.size()) throw std::out_of_range("read past the end");
        packer::Bytes out(bytes_.begin() + static_cast<long>(at_),
                          bytes_.begin() + static_cast<long>(at_ + n));
        at_ += n;
        return out;
    }
    void skip(std::size_t n) { take(n); }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const packer::Bytes& bytes_;
    std::size_t at_;
};

struct ImageRecord {
    int block, palette, orientation, bpp, width, height;
};
struct Region {
    int image, x, y, width, height;
};
struct Frame {
    int region, dx, dy, transform;
    bool swapped;
};
struct Outfit {
    int tileWidth, tileHeight, anchor, ticks, custom;
    std::vector<Frame> frames;
};

struct SpriteData {
    std::vector<ImageRecord> images;
    std::vector<Region> regions;
    std::vector<Outfit> outfits;
    int blockCount = 0;
    std::vector<std::vector<std::uint32_t>> palettes;
    std::vector<packer::Bytes> blocks; // inflated pixels, raw length checked

    // The colour of pixel (x, y) of an image record.s image.
    std::uint32_t pixel(int image, int x, int y) const {
        const ImageRecord& s = images[static_cast<std::size_t>(image)];
        // Rows begin on a whole byte: 6 pixels of 2 bits, 4 to a byte, take (6 + 3) / 4 = 2 bytes.
        int perByte = 8 / s.bpp, rowBytes = (s.width + perByte - 1) / perByte;
        int byte =
            blocks[static_cast<std::size_t>(s.block)][static_cast<std::size_t>(y * rowBytes + x / perByte)];
        // The leftmost pixel sits in the highest bits. With 2 bits and x = 5, the second pixel of
        // its byte, the shift is 8 - 2 * 2 = 4.
        int index = (byte >> (8 - s.bpp * (x % perByte + 1))) & ((1 << s.bpp) - 1);
        return palettes[static_cast<std::size_t>(s.palette)][static_cast<std::size_t>(index)];
    }
};

inline SpriteData readSprites(const packer::Bytes& outfits, const packer::Bytes& palettes,
                              const packer::Bytes& images) {
    SpriteData d;
    Reader o(outfits, 3);
    // The count comes before its records. Braces evaluate their values from left to right, so the
    // reads follow the order in the file.
    for (int i = 0, n = o.s16(); i < n; ++i)
        d.images.push_back({o.s16(), o.s16(), o.s8(), o.s8(), o.s16(), o.s16()});
    for (int i = 0, n = o.s16(); i < n; ++i)
        d.regions.push_back({o.s16(), o.s16(), o.s16(), o.s16(), o.s16()});
    for (int i = 0, n = o.s16(); i < n; ++i) {
        Outfit out{o.s16(), o.s16(), o.s16(), o.s16(), o.s16(), {}};
        for (int k = 0, f = o.s16(); k < f; ++k)
            out.frames.push_back({o.s16(), o.s16(), o.s16(), o.s8(), o.u8() != 0});
        d.outfits.push_back(out);
    }
    d.blockCount = o.s16();
    if (!o.atEnd()) throw std::runtime_error("outfits has bytes after its block count");
    Reader p(palettes, 3);
    for (int i = 0, n = p.s16(); i < n; ++i) {
        std::vector<std::uint32_t> colours;
        int count = p.u16();
        p.u8();
        for (int k = 0; k < count; ++k) colours.push_back(static_cast<std::uint32_t>(p.s32()));
        d.palettes.push_back(colours);
    }
    if (!p.atEnd()) throw std::runtime_error("palettes has bytes after its records");
    Reader im(images, 5);
    for (int k = 0; k < d.blockCount; ++k) {
        packer::Bytes packed = im.take(static_cast<std::size_t>(im.s32()));
        // Room for 4 MiB. A block that inflates to more makes uncompress fail and is reported by
        // the same error.
        packer::Bytes raw(1 << 22);
        uLongf size = raw.size();
        if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK)
            throw std::runtime_error("a block is not a zlib stream");
        raw.resize(size);
        // The inflated bytes start with their own length, which must match what follows exactly.
        Reader r(raw);
        std::int32_t length = r.s32();
        d.blocks.push_back(r.take(static_cast<std::size_t>(length)));
        if (!r.atEnd()) throw std::runtime_error("a block holds more than its raw length");
    }
    if (!im.atEnd()) throw std::runtime_error("images has bytes after its blocks");
    return d;
}

} // namespace packer_test
