#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/String.h"

namespace com::tallowmere::platform {

// Opens the page in the desktop's browser; false when nothing took it.
bool openBrowser(memory::Reference<java::lang::String> url);

} // namespace com::tallowmere::platform
