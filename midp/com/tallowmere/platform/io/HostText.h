#pragma once

#include "com/tallowmere/memory/Reference.h"

#include <string>
#include <string_view>

namespace com::tallowmere::platform::io {

// Names cross to the host as UTF-8. A byte that is not UTF-8 (a path the
// system made) comes back as a lone low surrogate, so that turning it back
// gives the very same byte and the path still opens.
std::string toHostText(const memory::Reference<java::lang::String>& text);
memory::Reference<java::lang::String> fromHostText(std::string_view bytes);

} // namespace com::tallowmere::platform::io
