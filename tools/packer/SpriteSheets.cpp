/*
 * Gathers sprite groups and outfits and returns them as the bytes of three files: outfits,
 * palettes and images. addGroup and setOutfit just collect; write then packs each group's trimmed
 * sprites onto power-of-two sheets, draws each sheet once per colour variant, bleeds colour into
 * clear pixels and reduces the base variant to palette indexes. The other variants reuse those
 * indexes and differ in their palette, which is why all variants of a sprite must share one size
 * and one trim box. Groups must be added before write, since frames point at them by index.
 */
#include "SpriteSheets.h"

#include <libimagequant.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>

#include "Owned.h"
#include "PackError.h"

namespace packer {

namespace {

// Linear filtering reads one pixel beyond a region's edge; a gutter this wide
// on every side keeps a neighbour's pixels out.
constexpr int GUTTER = 1;
constexpr int MIN_SHEET_SIDE = 32;
// Colours of the reduction, leaving room for the transparent twins.
constexpr int QUANTISED_COLOURS = 192;
constexpr int PALETTE_LIMIT = 256;
static_assert(QUANTISED_COLOURS < PALETTE_LIMIT, "the visible colours always have entries of their own");
constexpr int HEADER_BYTES_OUTFITS = 3, HEADER_BYTES_PALETTES = 3, HEADER_BYTES_IMAGES = 5;

// One sprite's place on a sheet. trim is measured in the whole picture; x and y point past the
// gutter, at the first trimmed pixel.
struct Slot {
    int sprite;
    Box trim;
    int x = 0, y = 0; // of the trimmed picture on the sheet
};

struct Sheet {
    int width = 0, height = 0;
    std::vector<Slot> slots;
};

// The room taken with a gutter on both sides: a width of 10 needs 12.
int slotWidth(const Slot& s) {
    return s.trim.width + 2 * GUTTER;
}
int slotHeight(const Slot& s) {
    return s.trim.height + 2 * GUTTER;
}

int powerOfTwoAtLeast(int n) {
    int p = MIN_SHEET_SIDE;
    while (p < n) p *= 2;
    return p;
}

// Shelves left to right, top to bottom; returns how many slots fit in the height.
std::size_t shelfPack(std::vector<Slot>& slots, int width, int maxHeight, int& usedHeight) {
    // x and y are the next free corner, and shelf is the height of the tallest slot on the current
    // shelf.
    int x = 0, y = 0, shelf = 0;
    std::size_t placed = 0;
    for (Slot& s : slots) {
        if (slotWidth(s) > width) break;
        // In a width of 64, three slots 30 wide put the third on a new shelf, since 60 + 30 is too
        // much.
        if (x + slotWidth(s) > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        // Stopping here, instead of trying smaller slots further on, keeps the placed ones a run
        // at the front of the list, which packSheet relies on to split it.
        if (y + slotHeight(s) > maxHeight) break;
        s.x = x + GUTTER;
        s.y = y + GUTTER;
        x += slotWidth(s);
        shelf = std::max(shelf, slotHeight(s));
        ++placed;
    }
    usedHeight = y + shelf;
    return placed;
}

// The smallest power-of-two sheet that holds all the slots, or a full sheet
// of as many as fit.
Sheet packSheet(std::vector<Slot>& remaining) {
    Sheet best;
    long bestArea = 0;
    for (int width = MIN_SHEET_SIDE; width <= MAX_SHEET_SIDE; width *= 2) {
        // Each width is tried on a copy, because shelfPack writes positions into the slots even
        // when they do not all fit.
        std::vector<Slot> trial = remaining;
        int used = 0;
        if (shelfPack(trial, width, MAX_SHEET_SIDE, used) != trial.size()) continue;
        int height = powerOfTwoAtLeast(used);
        // The squarest sheet first, then the smallest: long thin textures waste the cache.
        long area = static_cast<long>(std::max(width, height)) * MAX_SHEET_SIDE * MAX_SHEET_SIDE * 4 +
                    static_cast<long>(width) * height;
        // Empty slots mean that nothing has been found yet; the caller never passes an empty list.
        // 64 x 64 beats 128 x 32, although both have 4096 pixels, because the longer side counts
        // first.
        if (best.slots.empty() || area < bestArea) {
            best = {width, height, trial};
            bestArea = area;
        }
    }
    if (!best.slots.empty()) {
        remaining.clear();
        return best;
    }
    // Not everything fits one sheet. packGroup has refused slots larger than a sheet, so at least
    // one is placed each time and its loop comes to an end.
    int used = 0;
    std::size_t placed = shelfPack(remaining, MAX_SHEET_SIDE, MAX_SHEET_SIDE, used);
    Sheet full{MAX_SHEET_SIDE, MAX_SHEET_SIDE,
               std::vector<Slot>(remaining.begin(), remaining.begin() + static_cast<long>(placed))};
    remaining.erase(remaining.begin(), remaining.begin() + static_cast<long>(placed));
    return full;
}

struct PackedGroup {
    std::vector<Sheet> sheets;
    std::vector<std::pair<int, int>> where; // per sprite: sheet, slot
};

PackedGroup packGroup(const SheetGroup& group) {
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < group.sprites.size(); ++i) {
        const Sprite& sprite = group.sprites[i];
        // The trim box becomes the union over all variants, so that one geometry and one set of
        // indexes serve every colouring. A variant with an empty box does not widen it.
        Box trim = opaqueBounds(sprite.variants[0]);
        for (const Picture& v : sprite.variants) {
            if (v.width != sprite.variants[0].width || v.height != sprite.variants[0].height)
                throw PackError(sprite.file, sprite.entry, "colour variants differ in size");
            Box b = opaqueBounds(v);
            if (b.width == 0) continue;
            if (trim.width == 0) {
                trim = b;
                continue;
            }
            // The far edges are worked out before x and y move. Boxes at x 2, width 8, and x 5,
            // width 9, join to right = 14, x = 2 and width 12.
            int right = std::max(trim.x + trim.width, b.x + b.width);
            int bottom = std::max(trim.y + trim.height, b.y + b.height);
            trim.x = std::min(trim.x, b.x);
            trim.y = std::min(trim.y, b.y);
            trim.width = right - trim.x;
            trim.height = bottom - trim.y;
        }
        Slot slot{static_cast<int>(i), trim};
        if (slotWidth(slot) > MAX_SHEET_SIDE || slotHeight(slot) > MAX_SHEET_SIDE)
            throw PackError(sprite.file, sprite.entry,
                            "a picture of " + std::to_string(trim.width) + " x " +
                                std::to_string(trim.height) + " does not fit a sheet of " +
                                std::to_string(MAX_SHEET_SIDE) + " x " + std::to_string(MAX_SHEET_SIDE) +
                                " with its gutter");
        slots.push_back(slot);
    }
    // Tall slots first waste less height on each shelf. The sort is stable so that sprites of
    // equal size keep their order and the same input gives the same sheets.
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        if (a.trim.height != b.trim.height) return a.trim.height > b.trim.height;
        return a.trim.width > b.trim.width;
    });
    // Fully transparent pictures take no room; they become empty regions.
    std::vector<Slot> empty, remaining;
    for (const Slot& s : slots) (s.trim.width == 0 ? empty : remaining).push_back(s);
    PackedGroup packed;
    packed.where.resize(group.sprites.size());
    while (!remaining.empty()) packed.sheets.push_back(packSheet(remaining));
    // A group whose sprites are all clear still needs an image for its empty regions to name.
    if (packed.sheets.empty()) packed.sheets.push_back({MIN_SHEET_SIDE, MIN_SHEET_SIDE, {}});
    for (Slot& s : empty) packed.sheets[0].slots.push_back(s);
    for (std::size_t k = 0; k < packed.sheets.size(); ++k)
        for (std::size_t j = 0; j < packed.sheets[k].slots.size(); ++j)
            packed.where[static_cast<std::size_t>(packed.sheets[k].slots[j].sprite)] = {static_cast<int>(k),
                                                                                        static_cast<int>(j)};
    return packed;
}

Picture drawSheet(const SheetGroup& group, const Sheet& sheet, std::size_t variant) {
    Picture out(sheet.width, sheet.height);
    for (const Slot& s : sheet.slots) {
        const Picture& source = group.sprites[static_cast<std::size_t>(s.sprite)].variants[variant];
        if (s.trim.width == 0) continue;
        // The gutter repeats the edge, so a tile cut from a larger surface
        // filters into itself and shows no seam; beyond it colour is bled.
        for (int y = -GUTTER; y < s.trim.height + GUTTER; ++y)
            for (int x = -GUTTER; x < s.trim.width + GUTTER; ++x) {
                // For a width of 10, column -1 reads column 0 and column 10 reads column 9.
                int sx = std::clamp(x, 0, s.trim.width - 1), sy = std::clamp(y, 0, s.trim.height - 1);
                out.at(s.x + x, s.y + y) = source.at(s.trim.x + sx, s.trim.y + sy);
            }
    }
    return out;
}

// The sum of the squared differences of all four bytes; quantise passes values with alpha 0 so
// that just the colour counts. The greatest value, 4 * 255 * 255 = 260100, is far below the
// UINT32_MAX that the searches start from.
std::uint32_t channelDistance(std::uint32_t a, std::uint32_t b) {
    std::uint32_t d = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int x = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        d += static_cast<std::uint32_t>(x * x);
    }
    return d;
}

// A colour variant's palette: each entry takes the mean colour of the
// variant's pixels that the base maps to it, keeping the base's alpha.
std::vector<std::uint32_t> variantPalette(const Indexed& base, const Picture& variant) {
    // Red, green and blue sums and the pixel count for each entry. Index i means the same pixel in
    // both pictures, as they are drawn from one sheet.
    std::vector<std::array<std::uint64_t, 4>> sums(base.palette.size(), {0, 0, 0, 0});
    for (std::size_t i = 0; i < base.indexes.size(); ++i) {
        std::uint32_t c = variant.argb[i];
        auto& s = sums[base.indexes[i]];
        s[0] += (c >> 16) & 0xFF;
        s[1] += (c >> 8) & 0xFF;
        s[2] += c & 0xFF;
        s[3] += 1;
    }
    std::vector<std::uint32_t> palette = base.palette;
    for (std::size_t k = 0; k < palette.size(); ++k) {
        const auto& s = sums[k];
        if (s[3] == 0) continue;
        auto mean = [&](int ch) {
            return static_cast<std::uint32_t>((s[static_cast<std::size_t>(ch)] + s[3] / 2) / s[3]);
        };
        palette[k] = (palette[k] & 0xFF000000u) | (mean(0) << 16) | (mean(1) << 8) | mean(2);
    }
    return palette;
}

} // namespace

// Spreads colour outward from all pixels that are not clear at once, breadth first, so a clear
// pixel takes the colour of one the fewest steps away. Its alpha stays 0. In a picture that is
// wholly clear the queue starts empty and nothing changes.
void bleed(Picture& picture) {
    std::vector<char> known(picture.argb.size(), 0);
    std::deque<int> frontier;
    for (std::size_t i = 0; i < picture.argb.size(); ++i)
        if (alphaOf(picture.argb[i]) != 0) {
            known[i] = 1;
            frontier.push_back(static_cast<int>(i));
        }
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!frontier.empty()) {
        int i = frontier.front();
        frontier.pop_front();
        int x = i % picture.width, y = i / picture.width;
        for (const auto& step : steps) {
            int nx = x + step[0], ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
            std::size_t n = static_cast<std::size_t>(ny) * picture.width + nx;
            if (known[n]) continue;
            known[n] = 1;
            picture.argb[n] = picture.argb[static_cast<std::size_t>(i)] & 0x00FFFFFFu;
            frontier.push_back(static_cast<int>(n));
        }
    }
}

// Reduces a picture that has been bled to a palette and one index per pixel. Visible pixels follow
// the library's mapping; clear ones are matched by their bled colour to the nearest visible colour
// of the reduction and get that colour with alpha 0.
Indexed quantise(const Picture& picture, const std::string& file) {
    // The library image keeps using this buffer, so it is declared first and outlives it.
    std::vector<unsigned char> rgba(picture.argb.size() * 4);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        std::uint32_t c = picture.argb[i];
        rgba[4 * i] = static_cast<unsigned char>(c >> 16);
        rgba[4 * i + 1] = static_cast<unsigned char>(c >> 8);
        rgba[4 * i + 2] = static_cast<unsigned char>(c);
        rgba[4 * i + 3] = static_cast<unsigned char>(c >> 24);
    }
    Owned<liq_attr, liq_attr_destroy> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), QUANTISED_COLOURS);
    Owned<liq_image, liq_image_destroy> image(
        liq_image_create_rgba(attr.get(), rgba.data(), picture.width, picture.height, 0));
    liq_result* raw = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK)
        throw PackError(file, "sheet", "the colours cannot be reduced to a palette");
    Owned<liq_result, liq_result_destroy> result(raw);
    liq_set_dithering_level(result.get(), 0.5f);
    std::vector<std::uint8_t> mapped(picture.argb.size());
    liq_write_remapped_image(result.get(), image.get(), mapped.data(), mapped.size());
    const liq_palette* liqPalette = liq_get_palette(result.get());

    std::vector<std::uint32_t> reduced;
    for (unsigned k = 0; k < liqPalette->count; ++k) {
        const liq_color& c = liqPalette->entries[k];
        std::uint32_t argb = (static_cast<std::uint32_t>(c.a) << 24) |
                             (static_cast<std::uint32_t>(c.r) << 16) |
                             (static_cast<std::uint32_t>(c.g) << 8) | c.b;
        reduced.push_back(c.a == 0 ? 0 : argb);
    }

    // Transparent pixels keep the bled colour through a twin entry of alpha
    // 0, so filtering at an edge blends toward the edge's own colour. The
    // visible colours take their entries first, and twins that find the
    // palette full share the nearest clear entry, so a clear pixel never
    // shows a colour.
    Indexed out;
    // Keyed by the full ARGB value. A twin has alpha 0, so it cannot be taken for the visible
    // entry of the same colour.
    std::unordered_map<std::uint32_t, std::uint8_t> entryOf;
    auto addEntry = [&](std::uint32_t argb) {
        out.palette.push_back(argb);
        return entryOf[argb] = static_cast<std::uint8_t>(out.palette.size() - 1);
    };
    // There are at most 192 reduced colours and this runs before any twin is made, so the palette
    // cannot run full here.
    auto visibleEntry = [&](std::uint32_t argb) {
        auto found = entryOf.find(argb);
        return found != entryOf.end() ? found->second : addEntry(argb);
    };
    auto twinEntry = [&](std::uint32_t rgb) {
        auto found = entryOf.find(rgb);
        if (found != entryOf.end()) return found->second;
        if (out.palette.size() < PALETTE_LIMIT) return addEntry(rgb);
        // With at most 192 entries from visible pixels, a palette of 256 holds at least 64 twins
        // by now, so the search finds one. The choice is remembered under this colour without a
        // new entry.
        std::size_t best = 0;
        std::uint32_t bestDistance = UINT32_MAX;
        for (std::size_t k = 0; k < out.palette.size(); ++k) {
            if (alphaOf(out.palette[k]) != 0) continue;
            std::uint32_t d = channelDistance(out.palette[k], rgb);
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        return entryOf[rgb] = static_cast<std::uint8_t>(best);
    };
    out.indexes.resize(mapped.size());
    for (std::size_t i = 0; i < mapped.size(); ++i)
        if (alphaOf(picture.argb[i]) != 0) out.indexes[i] = visibleEntry(reduced[mapped[i]]);
    std::unordered_map<std::uint32_t, std::uint32_t> twinOf;
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        if (alphaOf(picture.argb[i]) != 0) continue;
        std::uint32_t rgb = picture.argb[i] & 0x00FFFFFFu;
        auto twin = twinOf.find(rgb);
        if (twin == twinOf.end()) {
            std::size_t best = 0;
            std::uint32_t bestDistance = UINT32_MAX;
            for (std::size_t k = 0; k < reduced.size(); ++k) {
                if (alphaOf(reduced[k]) == 0) continue;
                // Alpha is masked off, since a half-clear colour can be the nearest as well as an
                // opaque one.
                std::uint32_t d = channelDistance(reduced[k] & 0x00FFFFFFu, rgb);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            twin = twinOf.emplace(rgb, reduced.empty() ? 0u : reduced[best] & 0x00FFFFFFu).first;
        }
        out.indexes[i] = twinEntry(twin->second);
    }
    return out;
}

// The fewest bits that can number the entries: 2 need 1 bit, 3 need 2, 5 need 4 and 17 need 8.
int bitsPerPixelFor(std::size_t paletteSize) {
    for (int bits : {1, 2, 4})
        if (paletteSize <= (1u << bits)) return bits;
    return 8;
}

// The leftmost pixel goes into a byte's highest bits and each row starts on a new byte. At 2 bits,
// a width of 5 takes (5 + 3) / 4 = 2 bytes a row, and x = 0, 3 and 4 get the shifts 6, 0 and 6.
// The indexes have to fit the bits, or they would spill into their neighbours.
Bytes packIndexes(const std::vector<std::uint8_t>& indexes, int width, int height, int bitsPerPixel) {
    int perByte = 8 / bitsPerPixel;
    int rowBytes = (width + perByte - 1) / perByte;
    Bytes out(static_cast<std::size_t>(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int value = indexes[static_cast<std::size_t>(y) * width + x];
            int shift = 8 - bitsPerPixel * (x % perByte + 1);
            out[static_cast<std::size_t>(y) * rowBytes + x / perByte] |=
                static_cast<std::uint8_t>(value << shift);
        }
    return out;
}

// The length of the plain pixels is compressed together with them, and the compressed length goes
// in front: 100 bytes of pixels are 104 before compression.
Bytes pixelBlock(const Bytes& pixels) {
    ByteWriter raw;
    raw.s32(static_cast<std::int32_t>(pixels.size()));
    raw.append(pixels);
    uLongf packedSize = compressBound(raw.size());
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.bytes().data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw PackError("images", "block", "zlib cannot compress the pixels");
    packed.resize(packedSize);
    ByteWriter block;
    block.s32(static_cast<std::int32_t>(packed.size()));
    block.append(packed);
    return block.take();
}

// In a tile of 20 x 20, bits 5 (flip across the height, then swap) send the region at (5, 4), 6 x
// 8 in size, to the corners (16, 5) and (8, 11), so the result is (8, 5).
void transformedCorner(int transform, int tw, int th, int x, int y, int w, int h, int& outX, int& outY) {
    // The transform numbers are bits: a flip across the tile's height, one
    // across its width, then the two axes exchanged. The region's new corner
    // is the least of its two mapped corners.
    constexpr int FLIP_Y = 1, FLIP_X = 2, SWAP_AXES = 4, ALL_BITS = 7;
    int bits = transform >= 0 && transform <= ALL_BITS ? transform : TRANS_NONE;
    auto map = [&](int px, int py, int& mx, int& my) {
        int fx = bits & FLIP_X ? tw - px : px, fy = bits & FLIP_Y ? th - py : py;
        mx = bits & SWAP_AXES ? fy : fx;
        my = bits & SWAP_AXES ? fx : fy;
    };
    int ax, ay, bx, by;
    map(x, y, ax, ay);
    map(x + w, y + h, bx, by);
    outX = std::min(ax, bx);
    outY = std::min(ay, by);
}

// The index returned is what FrameDef::group has to hold.
int SpriteSheets::addGroup(SheetGroup group) {
    groups_.push_back(std::move(group));
    return static_cast<int>(groups_.size()) - 1;
}

// Both checks come before storing, so a refused outfit leaves the earlier one in place. A custom
// outfit may go without frames.
void SpriteSheets::setOutfit(int id, OutfitDef outfit) {
    auto earlier = outfits_.find(id);
    if (earlier != outfits_.end())
        throw PackError(outfit.file, outfit.entry,
                        "outfit " + std::to_string(id) + " is already defined by " + earlier->second.file +
                            ", " + earlier->second.entry);
    if (outfit.customId <= 0 && outfit.frames.empty())
        throw PackError(outfit.file, outfit.entry, "an outfit that is not custom needs a frame");
    outfits_[id] = std::move(outfit);
}

SpriteFiles SpriteSheets::write() const {
    // Counts stand before their records and are known only once all groups are packed, so the
    // records are gathered in writers of their own first.
    ByteWriter imageRecords, regions, palettes, images;
    int imageCount = 0, regionCount = 0, blockCount = 0;
    // region index per group, sprite and variant
    std::vector<std::vector<std::vector<int>>> regionOf(groups_.size());
    std::vector<std::vector<Box>> trimOf(groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const SheetGroup& group = groups_[g];
        PackedGroup packed = packGroup(group);
        regionOf[g].assign(group.sprites.size(), std::vector<int>(group.variantNames.size(), 0));
        trimOf[g].resize(group.sprites.size());
        for (const Sheet& sheet : packed.sheets) {
            std::vector<Picture> drawn;
            // Bleeding has to come before the base is reduced, because quantise and variantPalette
            // both read the colour of clear pixels.
            for (std::size_t v = 0; v < group.variantNames.size(); ++v) {
                drawn.push_back(drawSheet(group, sheet, v));
                bleed(drawn.back());
            }
            Indexed base = quantise(drawn[0], group.file);
            int bits = bitsPerPixelFor(base.palette.size());
            Bytes pixels = packIndexes(base.indexes, sheet.width, sheet.height, bits);
            if (sheet.width * sheet.height > MAX_IMAGE_PIXELS ||
                static_cast<int>(pixels.size()) > MAX_PIXEL_BYTES)
                throw PackError(group.file, "sheet", "a sheet exceeds the bounds of one image");
            // The pixels are stored once per sheet, while each variant adds an image and a
            // palette: a base with two variants gives one block, three images and three palettes.
            images.append(pixelBlock(pixels));
            for (std::size_t v = 0; v < group.variantNames.size(); ++v) {
                std::vector<std::uint32_t> colours = v == 0 ? base.palette : variantPalette(base, drawn[v]);
                palettes.u16(static_cast<int>(colours.size()));
                palettes.boolean(false);
                for (std::uint32_t c : colours) palettes.s32(static_cast<std::int32_t>(c));
                imageRecords.s16(blockCount);
                imageRecords.s16(imageCount); // one palette per image, in step
                imageRecords.s8(0);
                imageRecords.s8(bits);
                imageRecords.s16(sheet.width);
                imageRecords.s16(sheet.height);
                for (const Slot& s : sheet.slots) {
                    regions.s16(imageCount);
                    regions.s16(s.trim.width ? s.x : 0);
                    regions.s16(s.trim.width ? s.y : 0);
                    regions.s16(s.trim.width);
                    regions.s16(s.trim.height);
                    regionOf[g][static_cast<std::size_t>(s.sprite)][v] = regionCount++;
                    trimOf[g][static_cast<std::size_t>(s.sprite)] = s.trim;
                }
                ++imageCount;
            }
            ++blockCount;
        }
    }
    // The empty region below names image 0, so there has to be one.
    if (imageCount == 0) throw PackError("pictures", "sheets", "there are no pictures to draw outfits from");

    ByteWriter outfits;
    outfits.zeros(HEADER_BYTES_OUTFITS);
    outfits.s16(imageCount);
    outfits.append(imageRecords.bytes());
    // Outfits without content draw nothing: one frame on an empty region.
    const int emptyRegion = regionCount++;
    regions.s16(0);
    regions.s16(0);
    regions.s16(0);
    regions.s16(0);
    regions.s16(0);
    outfits.s16(regionCount);
    outfits.append(regions.bytes());
    outfits.s16(OUTFIT_COUNT);
    // Every id in the range gets a record, defined or not, so that a record's place in the list is
    // its id.
    for (int id = 0; id < OUTFIT_COUNT; ++id) {
        auto found = outfits_.find(id);
        if (found == outfits_.end()) {
            // The same layout as a real record: five shorts of the outfit, a count of one frame,
            // its region, then two shorts and two bytes of the frame.
            outfits.zeros(10);
            outfits.s16(1);
            outfits.s16(emptyRegion);
            outfits.zeros(6);
            continue;
        }
        const OutfitDef& o = found->second;
        outfits.s16(o.tileWidth);
        outfits.s16(o.tileHeight);
        outfits.s16(o.anchor);
        outfits.s16(o.ticksPerFrame);
        outfits.s16(o.customId);
        outfits.s16(static_cast<int>(o.frames.size()));
        for (const FrameDef& f : o.frames) {
            // The sheet holds just the trimmed part, so the trim's offset moves into the tile: a
            // frame at x = 4 whose trim starts at 3 has its region at 7 before the transform.
            const Box& trim = trimOf[static_cast<std::size_t>(f.group)][static_cast<std::size_t>(f.sprite)];
            int dx = 0, dy = 0;
            transformedCorner(f.transform, o.tileWidth, o.tileHeight, f.x + trim.x, f.y + trim.y, trim.width,
                              trim.height, dx, dy);
            outfits.s16(regionOf[static_cast<std::size_t>(f.group)][static_cast<std::size_t>(f.sprite)]
                                [static_cast<std::size_t>(f.variant)]);
            outfits.s16(dx);
            outfits.s16(dy);
            outfits.s8(f.transform);
            outfits.boolean(f.transform >= TRANS_MIRROR_ROT270);
        }
    }
    outfits.s16(blockCount);

    SpriteFiles files;
    files.outfits = outfits.take();
    ByteWriter paletteFile;
    paletteFile.zeros(HEADER_BYTES_PALETTES);
    paletteFile.s16(imageCount);
    paletteFile.append(palettes.bytes());
    files.palettes = paletteFile.take();
    ByteWriter imageFile;
    imageFile.zeros(HEADER_BYTES_IMAGES);
    imageFile.append(images.bytes());
    files.images = imageFile.take();
    return files;
}

} // namespace packer
