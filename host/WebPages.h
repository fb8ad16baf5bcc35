#pragma once

namespace host {

// Hands the address to the desktop's browser without a shell in between.
// False when nothing could take it.
bool openWebPage(const char16_t* url, int length);

} // namespace host
