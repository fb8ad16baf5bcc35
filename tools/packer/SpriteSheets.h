#pragma once

#include <map>
#include <string>
#include <vector>

#include "Bytes.h"
#include "Picture.h"

namespace packer {

// The bundle's bounds on one image: the conversion buffer's pixels and the
// resource buffer's bytes.
constexpr int MAX_IMAGE_PIXELS = 1114465;
constexpr int MAX_PIXEL_BYTES = 1512803;
// Sheets are square powers of two up to this side, so every sheet suits a
// texture and stays within both bounds at 8 bits per pixel.
constexpr int MAX_SHEET_SIDE = 1024;
constexpr int OUTFIT_COUNT = 302;

// One picture placed on a sheet, drawn once per colour variant of its group.
struct Sprite {
    std::string file, entry; // where it was declared, for messages
    std::vector<Picture> variants;
};

// Pictures that share sheets; a sheet holds one pixel block and one palette
// per colour variant, so a colour variant costs a palette, not pixels.
struct SheetGroup {
    std::string file;
    std::vector<std::string> variantNames;
    std::vector<Sprite> sprites;
};

// The region transforms of frames.
enum Transform {
    TRANS_NONE = 0,
    TRANS_MIRROR_ROT180 = 1,
    TRANS_MIRROR = 2,
    TRANS_ROT180 = 3,
    TRANS_MIRROR_ROT270 = 4,
    TRANS_ROT90 = 5,
    TRANS_ROT270 = 6,
    TRANS_MIRROR_ROT90 = 7,
};

struct FrameDef {
    int group = 0, sprite = 0, variant = 0;
    int x = 0, y = 0; // the untrimmed picture's corner in the tile, before the transform
    int transform = TRANS_NONE;
};

struct OutfitDef {
    std::string file, entry;
    int tileWidth = 0, tileHeight = 0, anchor = 0, ticksPerFrame = 0, customId = 0;
    std::vector<FrameDef> frames;
};

struct SpriteFiles {
    Bytes outfits, palettes, images;
};

class SpriteSheets {
public:
    int addGroup(SheetGroup group);
    const SheetGroup& group(int index) const { return groups_[static_cast<std::size_t>(index)]; }
    // A second definition of an outfit id stops the build.
    void setOutfit(int id, OutfitDef outfit);
    bool hasOutfit(int id) const { return outfits_.count(id) != 0; }
    const std::map<int, OutfitDef>& outfits() const { return outfits_; }
    // Ids that no content defines are written as outfits that draw nothing.
    SpriteFiles write() const;

private:
    std::vector<SheetGroup> groups_;
    std::map<int, OutfitDef> outfits_;
};

// Where a trimmed region of size (w, h) at (x, y) of a tile tw x th lands
// after a transform: the frame offset of the transformed region.
void transformedCorner(int transform, int tileWidth, int tileHeight, int x, int y, int w, int h, int& outX,
                       int& outY);

// Reduces straight-alpha pixels to at most 256 palette entries with alpha;
// transparent pixels take a transparent twin of their neighbour's colour.
struct Indexed {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indexes;
};
Indexed quantise(const Picture& picture, const std::string& file);
// Transparent pixels take the colour of the nearest visible pixel, alpha 0.
void bleed(Picture& picture);
// Rows of palette indexes, padded to whole bytes, at the least bits per pixel
// that holds the palette.
int bitsPerPixelFor(std::size_t paletteSize);
Bytes packIndexes(const std::vector<std::uint8_t>& indexes, int width, int height, int bitsPerPixel);
// One pixel block of "images": its length, then zlib data of the raw length and pixels.
Bytes pixelBlock(const Bytes& pixels);

} // namespace packer
