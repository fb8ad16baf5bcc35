/*
 * Holds the product's texts as static members, so they are read without an instance. They get
 * their values in __clinit and lose them in __clfinalize, and readers have to stay between the two
 * calls.
 */
#pragma once

#include "com/tallowmere/memory/Reference.h"

namespace defaultpkg {

// The product's configuration: labels, names and languages.
struct Config {
    using Text = com::tallowmere::memory::Reference<java::lang::String>;

    static inline Text RESUME_BUTTON_LABEL;
    static inline Text PROJECT_NAME;
    static inline Text LOADING_LABEL;
    static inline Text PAUSE_LABEL;
    static inline Text APPLICATION_NAME;
    static inline Text AUDIO_RESOURCE_SUFFIX;
    static inline Text SECONDARY_SOFTKEY_PREFIX;
    static inline Text DEFAULT_LANGUAGE;
    static inline Text PRIMARY_SOFTKEY_PREFIX;
    static inline Text PROJECT_STATUS;
    static inline Text EXIT_BUTTON_LABEL;
    // Marks a UTF-16 escape in application property values.
    static inline Text CUSTOM_JAD_AND_MANIFEST_PREFIX_FOR_UNICODE_CHARACTER;
    static inline Text LANGUAGE_NAMES;
    static inline Text SUPPORTED_LANGUAGES;
    static inline Text LANDSCAPE_NOT_SUPPORTED_LABEL;
    static inline Text SELECT_BUTTON_LABEL;

    // Raised by __clinit and lowered by __clfinalize, which allows another full round of setup
    // afterwards.
    static inline bool __initialized = false;
    static void __clinit();
    static void __clfinalize();
};

} // namespace defaultpkg
