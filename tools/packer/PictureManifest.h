#pragma once

#include <string>

#include "Names.h"
#include "SpriteSheets.h"

namespace packer {

// Reads one manifest of pictures: its outfits, their frames drawn from SVG
// files beside it, and the colour variants of its sheets.
void readPictureManifest(const std::string& path, const Names& names, SpriteSheets& sheets);

// MIDP anchor bits from words such as "top left" or "centre".
int anchorFromWords(const std::string& words, const std::string& file, const std::string& entry);

} // namespace packer
