#pragma once

#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg::quarn {

// Texts of the string table with their numbered tags {0} to {7} filled in,
// built in the shared buffer sb.
struct TagExpansion : Text {
    static constexpr int TAG_COUNT = 8;
    static constexpr char16_t PLACEHOLDER = u'\u0002';

    static Reference<java::lang::StringBuffer> initStringBuffer(Reference<String> text);
    static void expandTag(Reference<java::lang::StringBuffer> buffer, int tag, Reference<String> value);
    static void _expandTag(Reference<java::lang::StringBuffer> buffer, int tag, Reference<String> value,
                           char16_t placeholder);
    static Reference<String> getExpandedString(int id, Reference<String> t0 = nullptr,
                                               Reference<String> t1 = nullptr, Reference<String> t2 = nullptr,
                                               Reference<String> t3 = nullptr, Reference<String> t4 = nullptr,
                                               Reference<String> t5 = nullptr, Reference<String> t6 = nullptr,
                                               Reference<String> t7 = nullptr);
    // The loaded text of an id; null for a negative id or a text not loaded.
    static Reference<String> loadedText(int id);
};

} // namespace defaultpkg::quarn
