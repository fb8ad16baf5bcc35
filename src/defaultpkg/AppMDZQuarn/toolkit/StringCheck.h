#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Loader.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/FormattedString.h"

namespace defaultpkg::quarn {

// Lays out every string in each box it is shown in and reports where one
// does not fit or breaks a word: "id=placement:code,...; id=...".
struct StringCheck : Loader, StringDrawing {
    static constexpr int END_OF_CHECKS = -1;
    static constexpr int ALL_STRINGS_GROUP = 1;
    static constexpr int NO_FONT = -1;
    enum Mode : int { SINGLE_LINE = 0, MULTI_LINE = 1, PAGED = 2 };
    enum Result : int { FITS = 0, BROKEN_WORD = 1, TOO_WIDE = 2, TOO_TALL = 3 };

    // The first call runs the check, the next clears its report.
    static void _checkStrings();
    static int _validateString(Reference<String> text, int fontId, int area, bool multiLine, bool textBox);
    // True when a line other than the last ends inside a word.
    static bool _isValidTextBoxContent(Reference<FormattedString> formatted);
    // The report over the check resource for the strings loaded now.
    static Reference<String> stringCheckReport();

private:
    static void loadStringsOf(ArrayReference<byte> groups);
};

} // namespace defaultpkg::quarn
