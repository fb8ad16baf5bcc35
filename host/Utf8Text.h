#pragma once

#include <string>

namespace host {

// UTF-16 as UTF-8, as the system's libraries take text; a lone surrogate
// becomes the replacement character.
std::string utf16ToUtf8(const char16_t* units, int length);

} // namespace host
