#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"

namespace defaultpkg::quarn {

// The index of the string table: where each text's record lies, so the
// loader can read the texts it wants in one forward pass.
struct StringTable : Text {
    static constexpr int HEADER_BYTES = 3;
    static constexpr int FIRST_RECORD = HEADER_BYTES + 2;
    static constexpr int RECORD_HEAD_BYTES = 4; // id and block length

    static void _initStringSupport();
};

} // namespace defaultpkg::quarn
