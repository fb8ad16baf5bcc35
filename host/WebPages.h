#pragma once

#include <functional>
#include <string>

namespace host {

// Hands the address to the desktop's browser without a shell in between.
// False when nothing could take it.
bool openWebPage(const char16_t* url, int length);

// Addresses go to `opener` from now on, as they would go to the browser, so
// that a test sees what would have opened; an empty function gives back the
// desktop's browser.
void useWebPageOpener(std::function<bool(const std::string& address)> opener);

} // namespace host
