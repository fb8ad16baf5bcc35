/*
 * Turns UTF-16 units into UTF-8 bytes, joining surrogate pairs into one code point before
 * encoding. A length of zero or less gives an empty string.
 */
#include "Utf8Text.h"

namespace host {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// Picks the shortest form, one to four bytes, and puts six bits in each byte after the first: 0xE9
// becomes C3 A9.
void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string utf16ToUtf8(const char16_t* units, int length) {
    std::string text;
    for (int index = 0; index < length; ++index) {
        char32_t unit = units[index];
        if (isHighSurrogate(unit) && index + 1 < length && isLowSurrogate(units[index + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The increment consumes the low
            // half, so the loop does not meet it again as a lone surrogate.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++index] - 0xDC00));
        } else {
            appendUtf8(text, isHighSurrogate(unit) || isLowSurrogate(unit) ? REPLACEMENT : unit);
        }
    }
    return text;
}

} // namespace host
