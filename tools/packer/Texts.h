#pragma once

#include <string>
#include <vector>

#include "BitmapFonts.h"
#include "Bytes.h"
#include "Names.h"

namespace packer {

constexpr int MIN_STYLE_COUNT = 13;

// "styles" from the styles manifest.
Bytes readStyles(const std::string& path, const Names& names);

struct TextFiles {
    Bytes table; // the string table, named after its language
    Bytes check; // where each string is shown, for the string check
};

// The string table and its check placements from one language's texts, which
// may be spread over several files; a string is written in one of them only.
TextFiles readTexts(const std::string& path, const Names& names, const BitmapFonts& fonts);
TextFiles readTexts(const std::vector<std::string>& paths, const Names& names, const BitmapFonts& fonts);

// Readable markup to the in-band characters: [style NAME], [word NAME] ...
// [/word], [outfit NAME], [tab], [flag], [page], [hyphen], [soft-hyphen],
// [break], [nbsp], [[ for a bracket; each line of a text is a paragraph.
std::u16string markupToText(const std::string& source, bool paragraphs, const Names& names,
                            const std::string& file, const std::string& entry);

} // namespace packer
