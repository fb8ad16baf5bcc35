#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packer {

using Bytes = std::vector<std::uint8_t>;

// Big-endian writer of the bundle's fixed layouts.
class ByteWriter {
public:
    void u8(int v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void s8(int v) { u8(v); }
    void u16(int v) {
        u8(v >> 8);
        u8(v);
    }
    void s16(int v) { u16(v); }
    void s32(std::int32_t v) {
        u16(static_cast<int>(static_cast<std::uint32_t>(v) >> 16));
        u16(v & 0xFFFF);
    }
    void boolean(bool v) { u8(v ? 1 : 0); }
    void zeros(int n) { bytes_.insert(bytes_.end(), static_cast<std::size_t>(n), 0); }
    void append(const Bytes& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    void field(std::int64_t v, int width) {
        for (int i = width - 1; i >= 0; --i) u8(static_cast<int>(v >> (8 * i)));
    }
    std::size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

// The data-stream text block: a 2-byte length, then modified UTF-8 of the
// UTF-16 text (U+0000 as two bytes, each surrogate as its own three bytes).
Bytes modifiedUtf8(const std::u16string& text);

// UTF-8 source text as UTF-16; an invalid sequence gives false.
bool decodeUtf8(const std::string& utf8, std::u16string& out);

} // namespace packer
