/*
 * Passes a string's UTF-16 units to the host; url must not be null.
 */
#include "com/tallowmere/platform/Browser.h"

#include "WebPages.h"

namespace com::tallowmere::platform {

bool openBrowser(memory::Reference<java::lang::String> url) {
    return host::openWebPage(url->chars, url->length());
}

} // namespace com::tallowmere::platform
