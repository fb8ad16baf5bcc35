/*
 * Converts text between encodings: UTF-8 is decoded into UTF-16 units, and UTF-16 units are
 * encoded as length-prefixed modified UTF-8. The two functions share no state.
 */
#include "Bytes.h"

namespace packer {

Bytes modifiedUtf8(const std::u16string& text) {
    Bytes body;
    for (char16_t c : text) {
        // Zero fails this test and takes the two-byte branch as C0 80, so the body never holds a
        // zero byte.
        if (c != 0 && c < 0x80) {
            body.push_back(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            body.push_back(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            body.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            body.push_back(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            body.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            body.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    // The prefix counts encoded bytes, not characters, so the body has to be complete first.
    ByteWriter out;
    out.u16(static_cast<int>(body.size()));
    out.append(body);
    return out.take();
}

bool decodeUtf8(const std::string& utf8, std::u16string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
        unsigned lead = byte(i);
        int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) return false;
        // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned next = byte(i + static_cast<std::size_t>(k));
            if ((next >> 6) != 2) return false;
            code = (code << 6) | (next & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return true;
}

} // namespace packer
