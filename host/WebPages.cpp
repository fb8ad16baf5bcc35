#include "WebPages.h"

#include <SDL.h>

#include <string>

namespace host {

namespace {

std::function<bool(const std::string&)>& chosenOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

} // namespace

void useWebPageOpener(std::function<bool(const std::string& address)> opener) {
    chosenOpener() = std::move(opener);
}

bool openWebPage(const char16_t* url, int length) {
    std::string address;
    for (int index = 0; index < length; ++index) {
        char16_t unit = url[index];
        // An address is plain ASCII; anything else is percent-encoded as UTF-8.
        if (unit > 0x20 && unit < 0x7F) {
            address += char(unit);
            continue;
        }
        char32_t code = unit;
        if (unit >= 0xD800 && unit < 0xDC00 && index + 1 < length && url[index + 1] >= 0xDC00 &&
            url[index + 1] < 0xE000)
            code = 0x10000 + ((unit - 0xD800) << 10) + (url[++index] - 0xDC00);
        std::string bytes;
        if (code < 0x80) {
            bytes += char(code);
        } else if (code < 0x800) {
            bytes += char(0xC0 | (code >> 6));
            bytes += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += char(0xE0 | (code >> 12));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        } else {
            bytes += char(0xF0 | (code >> 18));
            bytes += char(0x80 | ((code >> 12) & 0x3F));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        }
        static const char HEX[] = "0123456789ABCDEF";
        for (unsigned char byte : bytes) {
            address += '%';
            address += HEX[byte >> 4];
            address += HEX[byte & 0xF];
        }
    }
    if (chosenOpener()) return chosenOpener()(address);
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace host
