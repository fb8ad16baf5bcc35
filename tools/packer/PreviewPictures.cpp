// Draws pictures as the game would place them, to PNG, for looking at:
//   glorp-preview sheet CONTENT_FOLDER OUT.png MANIFEST...
//     every outfit of the manifests, one row each, every frame at real size
//     in its tile, the anchor point marked;
//   glorp-preview screen CONTENT_FOLDER OUT.png LAYOUT.toml
//     outfits drawn at screen points with their anchors, in the layout's order.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "Names.h"
#include "PackError.h"
#include "PictureManifest.h"
#include "SpriteSheets.h"

namespace fs = std::filesystem;
using namespace packer;

namespace {

// The left and top bits are not needed here: anchorOffset takes their absence as offset 0.
constexpr int ANCHOR_HCENTRE = 1, ANCHOR_VCENTRE = 2, ANCHOR_RIGHT = 8, ANCHOR_BOTTOM = 32;
constexpr int GAP = 12, LABEL_HEIGHT = 16, SHEET_MARGIN = 12;
// A dusk backdrop in two close tones, so what is transparent shows as checks.
constexpr std::uint32_t CHECK_DARK = 0xFF2E3440, CHECK_LIGHT = 0xFF3A4150, TILE_EDGE = 0x60FFFFFF,
                        ANCHOR_MARK = 0xFFFF4080;
constexpr int CHECK_SIDE = 8;

// Lays one colour over another, both with straight alpha; the sum is divided by the resulting
// alpha because the channels are not premultiplied. White of alpha 96 over an opaque 46 gives (255
// * 96 + 46 * 159) / 255 = 124 in that channel, with alpha 255.
std::uint32_t over(std::uint32_t top, std::uint32_t under) {
    int a = alphaOf(top);
    if (a == 0) return under;
    int b = alphaOf(under);
    int out = a + b * (255 - a) / 255;
    if (out == 0) return 0;
    auto mix = [&](int shift) {
        int t = static_cast<int>((top >> shift) & 0xFF), u = static_cast<int>((under >> shift) & 0xFF);
        return static_cast<std::uint32_t>((t * a + u * b * (255 - a) / 255) / out);
    };
    return (static_cast<std::uint32_t>(out) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

// Pixels off the canvas are dropped, so callers may draw shapes that stick out on any side.
void blend(Picture& canvas, int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    canvas.at(x, y) = over(colour, canvas.at(x, y));
}

const Picture& pictureOf(const SpriteSheets& sheets, const FrameDef& f) {
    return sheets.group(f.group)
        .sprites[static_cast<std::size_t>(f.sprite)]
        .variants[static_cast<std::size_t>(f.variant)];
}

// One frame into its tile at (left, top): the picture at its place in the
// tile, then the frame's transform, pixel by pixel as the game's regions land.
void drawFrame(Picture& canvas, const SpriteSheets& sheets, const OutfitDef& o, const FrameDef& f, int left,
               int top) {
    const Picture& p = pictureOf(sheets, f);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t c = p.at(x, y);
            if (alphaOf(c) == 0) continue;
            int tx = 0, ty = 0;
            // Each pixel goes through as a region of 1 x 1, by the same function that
            // SpriteSheets::write uses for whole regions. With a flip across a width of 10, column
            // 0 has the corners 10 and 9 and lands in column 9.
            transformedCorner(f.transform, o.tileWidth, o.tileHeight, f.x + x, f.y + y, 1, 1, tx, ty);
            blend(canvas, left + tx, top + ty, c);
        }
}

// The distance from the tile's top left corner to its anchor; taking it from a screen point gives
// where the tile starts. Centre is tested before right and bottom, and halves round down: a width
// of 15 gives 7.
void anchorOffset(const OutfitDef& o, int& dx, int& dy) {
    dx = o.anchor & ANCHOR_HCENTRE ? o.tileWidth / 2 : o.anchor & ANCHOR_RIGHT ? o.tileWidth : 0;
    dy = o.anchor & ANCHOR_VCENTRE ? o.tileHeight / 2 : o.anchor & ANCHOR_BOTTOM ? o.tileHeight : 0;
}

// The sum of the two square numbers alternates: (0, 0) is dark, (8, 0) light and (8, 8) dark
// again.
void checks(Picture& canvas) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            canvas.at(x, y) = (x / CHECK_SIDE + y / CHECK_SIDE) % 2 ? CHECK_LIGHT : CHECK_DARK;
}

// The line runs just outside the tile, so it covers none of the tile's own pixels. The rows take
// the corners and the columns leave them out, since a partly clear colour blended twice would show
// brighter there. The cross at the anchor is opaque, so its doubled centre does not matter.
void tileEdge(Picture& canvas, int left, int top, const OutfitDef& o) {
    for (int x = left - 1; x <= left + o.tileWidth; ++x) {
        blend(canvas, x, top - 1, TILE_EDGE);
        blend(canvas, x, top + o.tileHeight, TILE_EDGE);
    }
    for (int y = top; y < top + o.tileHeight; ++y) {
        blend(canvas, left - 1, y, TILE_EDGE);
        blend(canvas, left + o.tileWidth, y, TILE_EDGE);
    }
    int ax = 0, ay = 0;
    anchorOffset(o, ax, ay);
    for (int d = -3; d <= 3; ++d) {
        blend(canvas, left + ax + d, top + ay, ANCHOR_MARK);
        blend(canvas, left + ax, top + ay + d, ANCHOR_MARK);
    }
}

struct Label {
    int x, y;
    std::string text;
};

// Copies the canvas into a cairo surface, writes the labels over it and saves the result; the
// canvas itself stays as it was.
void writePng(const Picture& canvas, const std::vector<Label>& labels, const std::string& path) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < canvas.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.width; ++x) {
            std::uint32_t c = canvas.at(x, y);
            std::uint32_t a = c >> 24;
            // Cairo's ARGB32 wants channels multiplied by alpha: 200 at alpha 128 becomes 200 *
            // 128 / 255 = 100.
            auto pre = [&](int shift) { return ((c >> shift) & 0xFF) * a / 255; };
            row[x] = (a << 24) | (pre(16) << 16) | (pre(8) << 8) | pre(0);
        }
    }
    // Cairo has to be told that its memory was written directly before it draws on it.
    cairo_surface_mark_dirty(surface.get());
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.9, 0.9, 0.85);
    cairo_select_font_face(cr.get(), "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 11);
    for (const Label& l : labels) {
        cairo_move_to(cr.get(), l.x, l.y);
        cairo_show_text(cr.get(), l.text.c_str());
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw PackError(path, "file", "cannot be written");
}

std::string nameOf(const Names& names, int id) {
    const NameKind& kind = names.kind("outfits");
    auto found = kind.byId.find(id);
    return found == kind.byId.end() ? std::to_string(id) : found->second;
}

// The rows are gone through twice, once to measure and once to draw; both have to step by the same
// amounts or the last rows would fall off the canvas. Three frames 20 wide take 12 + 3 * (20 + 12)
// = 108 pixels, and the right margin makes 120. Colour variants are outfits too and get rows of
// their own.
void sheet(const Names& names, const std::vector<std::string>& manifests, const std::string& out) {
    SpriteSheets sheets;
    for (const std::string& m : manifests) readPictureManifest(m, names, sheets);
    int width = 0, height = SHEET_MARGIN;
    for (const auto& [id, o] : sheets.outfits()) {
        int row = SHEET_MARGIN + static_cast<int>(o.frames.size()) * (o.tileWidth + GAP);
        width = std::max(width, row);
        height += LABEL_HEIGHT + o.tileHeight + GAP;
    }
    Picture canvas(width + SHEET_MARGIN, height);
    checks(canvas);
    std::vector<Label> labels;
    int top = SHEET_MARGIN;
    for (const auto& [id, o] : sheets.outfits()) {
        labels.push_back({SHEET_MARGIN, top + LABEL_HEIGHT - 4,
                          std::to_string(id) + " " + nameOf(names, id) + "  " + std::to_string(o.tileWidth) +
                              "x" + std::to_string(o.tileHeight)});
        top += LABEL_HEIGHT;
        int left = SHEET_MARGIN;
        for (const FrameDef& f : o.frames) {
            drawFrame(canvas, sheets, o, f, left, top);
            // Drawn after the frame, so the anchor cross stays visible on top of it.
            tileEdge(canvas, left, top, o);
            left += o.tileWidth + GAP;
        }
        top += o.tileHeight + GAP;
    }
    writePng(canvas, labels, out);
}

std::uint32_t colourOf(const std::string& hex, const std::string& file) {
    if (hex.size() != 7 || hex[0] != '#') throw PackError(file, "background", "colours are written #rrggbb");
    return 0xFF000000u | static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
}

// A layout names the manifests it draws from, a size, a backdrop and the
// placements: { outfit = "NAME", frame = 0, at = [x, y], repeat = [n, dx, dy] },
// or { rect = [x, y, w, h], colour = 0xAARRGGBB } for a box the game fills.
void screen(const Names& names, const fs::path& content, const std::string& layoutPath,
            const std::string& out) {
    toml::table layout = loadToml(layoutPath);
    SpriteSheets sheets;
    if (const toml::array* list = layout["manifests"].as_array())
        for (const toml::node& m : *list)
            readPictureManifest((content / "pictures" / m.value_or(std::string())).string(), names, sheets);
    int width = layout["size"][0].value_or(1024), height = layout["size"][1].value_or(768);
    Picture canvas(width, height);
    std::uint32_t backdrop = colourOf(layout["background"].value_or(std::string("#2e3440")), layoutPath);
    std::fill(canvas.argb.begin(), canvas.argb.end(), backdrop);
    std::vector<Label> labels;
    if (const toml::array* draws = layout["draw"].as_array())
        for (const toml::node& node : *draws) {
            const toml::table& d = *node.as_table();
            if (d["rect"]) {
                // a plain box, for the text areas the game lays over pictures
                int x = d["rect"][0].value_or(0), y = d["rect"][1].value_or(0);
                int w = d["rect"][2].value_or(0), h = d["rect"][3].value_or(0);
                // An opaque 0xAARRGGBB does not fit a signed 32-bit int, so the value is read as
                // 64 bits and then narrowed. Without a colour the box is a half-clear pink.
                std::uint32_t c = static_cast<std::uint32_t>(d["colour"].value_or(0x80FF4080LL));
                for (int j = y; j < y + h; ++j)
                    for (int i = x; i < x + w; ++i) blend(canvas, i, j, c);
                continue;
            }
            std::string name = d["outfit"].value_or(std::string());
            int id = names.id("outfits", name, layoutPath, "draw");
            auto found = sheets.outfits().find(id);
            if (found == sheets.outfits().end())
                throw PackError(layoutPath, "draw " + name, "no manifest of the layout defines it");
            const OutfitDef& o = found->second;
            // Frame numbers wrap round: 5 in an outfit of 4 frames draws frame 1.
            int frame = d["frame"].value_or(0) % static_cast<int>(o.frames.size());
            int ax = 0, ay = 0;
            anchorOffset(o, ax, ay);
            // Copy k is shifted by k steps from the first. At x = 100, with a tile 40 wide
            // anchored at its centre and a step of 50, the copies start at 80, 130 and 180.
            int copies = d["repeat"][0].value_or(1), stepX = d["repeat"][1].value_or(0),
                stepY = d["repeat"][2].value_or(0);
            for (int k = 0; k < copies; ++k)
                drawFrame(canvas, sheets, o, o.frames[static_cast<std::size_t>(frame)],
                          d["at"][0].value_or(0) - ax + k * stepX, d["at"][1].value_or(0) - ay + k * stepY);
        }
    writePng(canvas, labels, out);
}

} // namespace

int main(int argc, char** argv) {
    // A mode, the content folder, the output and at least one manifest or layout are needed. Wrong
    // usage exits with 2, a PackError with 1.
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: %s sheet CONTENT_FOLDER OUT.png MANIFEST...\n"
                     "       %s screen CONTENT_FOLDER OUT.png LAYOUT.toml\n",
                     argv[0], argv[0]);
        return 2;
    }
    std::string mode = argv[1];
    fs::path content = argv[2];
    try {
        Names names = Names::load((content / "names.toml").string());
        // sheet takes all the remaining arguments as manifests, screen just the first as its
        // layout.
        if (mode == "sheet")
            sheet(names, std::vector<std::string>(argv + 4, argv + argc), argv[3]);
        else if (mode == "screen")
            screen(names, content, argv[4], argv[3]);
        else
            throw PackError(mode, "mode", "is neither sheet nor screen");
    } catch (const PackError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
