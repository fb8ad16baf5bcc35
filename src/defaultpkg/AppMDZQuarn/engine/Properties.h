#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"

namespace defaultpkg::quarn {

// Key and value files of the bundle, the application's own properties, and
// the escapes that stand for characters beyond plain text.
struct Properties : Persistence, Resources {
    static constexpr int MAX_PAIRS = 64;
    static constexpr int KEY = 0;
    static constexpr int VALUE = 1;

    static void initializeProperties();
    // False when the bundle has no such file.
    static bool readPropertyFileFromResource(Reference<String> name);
    static Reference<String> getPropertyValue(Reference<String> key);
    static Reference<String> convertStringToUnicode(Reference<String> text, Reference<String> prefix);
    static Reference<String> convertStringToUnicode(Reference<String> text);
    static Reference<String> convertUnicodeToChar(Reference<String> digits);
    static Reference<String> getApplicationProperty(Reference<String> key);
    // Lets go of the table and its strings.
    static void releaseProperties();
};

} // namespace defaultpkg::quarn
