/*
 * Turns a UTF-16 address into printable ASCII and passes it to the chosen opener, or to SDL when
 * none is set. Both get the same encoded text.
 */
#include "WebPages.h"

#include "Utf8Text.h"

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
    static const char HEX[] = "0123456789ABCDEF";
    std::string address;
    // An address is plain ASCII; anything else is percent-encoded as UTF-8.
    for (unsigned char byte : utf16ToUtf8(url, length)) {
        // Spaces, control characters and DEL are encoded too. A percent sign passes unchanged, so
        // an existing %20 is not encoded twice.
        if (byte > 0x20 && byte < 0x7F) {
            address += char(byte);
            continue;
        }
        address += '%';
        address += HEX[byte >> 4];
        address += HEX[byte & 0xF];
    }
    if (chosenOpener()) return chosenOpener()(address);
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace host
