/*
 * Converts between the program's UTF-16 strings and the host's UTF-8 byte strings, one code point
 * at a time. Bytes that do not decode are stored as units 0xDC80 to 0xDCFF, which toHostText turns
 * back into single bytes. The strict checks in decodeUtf8 carry that round trip: whatever it
 * accepts must encode again to the same bytes, and whatever it refuses is kept byte by byte.
 */
#include "com/tallowmere/platform/io/HostText.h"

#include "java/lang/String.h"

#include <vector>

namespace com::tallowmere::platform::io {

using java::lang::String;
using memory::Reference;

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char16_t ESCAPED_BYTE = 0xDC00;
constexpr char16_t HIGH_SURROGATE = 0xD800;
constexpr char16_t LOW_SURROGATE = 0xDC00;
constexpr char16_t SURROGATE_END = 0xE000;
constexpr char32_t SUPPLEMENTARY = 0x10000;

bool isHigh(char16_t unit) {
    return unit >= HIGH_SURROGATE && unit < LOW_SURROGATE;
}
bool isLow(char16_t unit) {
    return unit >= LOW_SURROGATE && unit < SURROGATE_END;
}
// Bytes below 0x80 are valid UTF-8 by themselves and are never escaped, so the range starts at
// 0x80.
bool isEscapedByte(char16_t unit) {
    return unit >= ESCAPED_BYTE + 0x80 && unit <= ESCAPED_BYTE + 0xFF;
}

// U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < SUPPLEMENTARY) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

void appendUtf16(std::vector<char16_t>& out, char32_t point) {
    if (point < SUPPLEMENTARY) {
        out.push_back(static_cast<char16_t>(point));
        return;
    }
    // U+1F480 less 0x10000 is 0xF480, which splits into 0xD83D and 0xDC80.
    point -= SUPPLEMENTARY;
    out.push_back(static_cast<char16_t>(HIGH_SURROGATE + (point >> 10)));
    out.push_back(static_cast<char16_t>(LOW_SURROGATE + (point & 0x3FF)));
}

// The length of the well-formed UTF-8 sequence at `at` and its code point,
// or 0 when the bytes there are not one.
int decodeUtf8(std::string_view bytes, size_t at, char32_t& point) {
    unsigned char lead = bytes[at];
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and up would pass U+10FFFF.
    int length = lead < 0x80                   ? 1
                 : lead >= 0xC2 && lead < 0xE0 ? 2
                 : lead >= 0xE0 && lead < 0xF0 ? 3
                 : lead >= 0xF0 && lead < 0xF5 ? 4
                                               : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    static constexpr unsigned char LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    point = lead & LEAD_BITS[length];
    for (int index = 1; index < length; ++index) {
        unsigned char next = bytes[at + index];
        if ((next & 0xC0) != 0x80) return 0;
        point = point << 6 | (next & 0x3F);
    }
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, SUPPLEMENTARY};
    bool surrogate = point >= HIGH_SURROGATE && point < SURROGATE_END;
    // E0 80 AF would decode to 0x2F, below the 0x800 that three bytes need, and would come back as
    // one byte. A surrogate is refused because a stored high one could pair with an escaped byte
    // after it.
    if (point < SMALLEST[length] || point > 0x10FFFF || surrogate) return 0;
    return length;
}

} // namespace

std::string toHostText(const Reference<String>& text) {
    std::string out;
    // Null text gives an empty string.
    int length = text ? text->length() : 0;
    for (int index = 0; index < length; ++index) {
        char16_t unit = text->charAt(index);
        // Pairs are tested before escaped bytes because the ranges overlap: the 0xDC80 in 0xD83D
        // 0xDC80 is half of U+1F480, not the byte 0x80.
        if (isHigh(unit) && index + 1 < length && isLow(text->charAt(index + 1))) {
            char16_t low = text->charAt(++index);
            appendUtf8(out, SUPPLEMENTARY + ((unit - HIGH_SURROGATE) << 10) + (low - LOW_SURROGATE));
        } else if (isEscapedByte(unit)) {
            out += static_cast<char>(unit - ESCAPED_BYTE);
        } else if (isHigh(unit) || isLow(unit)) {
            appendUtf8(out, REPLACEMENT);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

Reference<String> fromHostText(std::string_view bytes) {
    std::vector<char16_t> units;
    for (size_t at = 0; at < bytes.size();) {
        char32_t point = 0;
        int length = decodeUtf8(bytes, at, point);
        if (length == 0) {
            units.push_back(static_cast<char16_t>(ESCAPED_BYTE + static_cast<unsigned char>(bytes[at])));
            // Moves on one byte only, so C3 41 becomes 0xDCC3 and then a plain A.
            at += 1;
        } else {
            appendUtf16(units, point);
            at += length;
        }
    }
    return new String(units.data(), static_cast<int>(units.size()));
}

} // namespace com::tallowmere::platform::io
