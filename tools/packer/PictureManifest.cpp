/*
 * Turns one TOML picture manifest into a sprite group and a set of outfits and hands both to a
 * SpriteSheets. The colour swaps are read first, because a sprite is rendered once per colour
 * variant as soon as a frame asks for it. The outfits are then gone through three times: to check
 * their names and keys, to build their definitions in the order written, and to register them
 * under their numeric ids. Manifest carries the growing group and the cache of rendered sprites,
 * and its group is moved out before the last pass.
 */
#include "PictureManifest.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "PackError.h"
#include "TomlFields.h"

namespace packer {

namespace {

constexpr int ANCHOR_HCENTRE = 1, ANCHOR_VCENTRE = 2, ANCHOR_LEFT = 4, ANCHOR_RIGHT = 8, ANCHOR_TOP = 16,
              ANCHOR_BOTTOM = 32;
// Offsets, frame times and custom ids are stored as signed shorts.
constexpr int SHORT_LOW = -32768, SHORT_HIGH = 32767;

const std::map<std::string, int> TRANSFORMS = {
    {"none", TRANS_NONE},
    {"mirror", TRANS_MIRROR},
    {"rot90", TRANS_ROT90},
    {"rot180", TRANS_ROT180},
    {"rot270", TRANS_ROT270},
    {"mirror_rot90", TRANS_MIRROR_ROT90},
    {"mirror_rot180", TRANS_MIRROR_ROT180},
    {"mirror_rot270", TRANS_MIRROR_ROT270},
};

// A missing node, something other than an array and an array of the wrong length all end in the
// same PackError, before a and b are touched.
void pair(const toml::node* node, const std::string& file, const std::string& entry, int& a, int& b) {
    const toml::array* values = node ? node->as_array() : nullptr;
    if (!values || values->size() != 2) throw PackError(file, entry, "needs two numbers");
    a = integer(values->get(0), SHORT_LOW, SHORT_HIGH, file, entry);
    b = integer(values->get(1), SHORT_LOW, SHORT_HIGH, file, entry);
}

int transformNamed(const toml::node* node, const std::string& file, const std::string& entry) {
    auto found = TRANSFORMS.find(textOf(node, file, entry + ".transform"));
    if (found == TRANSFORMS.end()) throw PackError(file, entry + ".transform", "unknown transform");
    return found->second;
}

std::string lowerCase(std::string s) {
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // step through unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The working state of one manifest. The group's variantNames have to be complete before the first
// call of sprite, since a sprite gets its pictures for the names present at that moment, in the
// same order.
struct Manifest {
    std::string file;
    std::filesystem::path folder;
    const Names& names;
    SpriteSheets& sheets;
    SheetGroup group;
    std::map<std::string, std::map<std::string, std::string>> recolours;
    // SVG, layer and turn to an index into group.sprites, so that frames asking for the same
    // drawing share one sprite.
    std::map<std::tuple<std::string, std::string, double>, int> spriteOf;

    // Gives the index of the sprite for this drawing, rendering it on first use. A turn of 90
    // reached as step 1 of 4 and as step 2 of 8 is the same key, so the second request finds the
    // first sprite. The entry kept for error messages is that of the frame that asked first.
    int sprite(const std::string& svg, const std::string& layer, double turn, const std::string& entry) {
        auto key = std::make_tuple(svg, layer, turn);
        auto found = spriteOf.find(key);
        if (found != spriteOf.end()) return found->second;
        Sprite s{file, entry, {}};
        for (const std::string& variant : group.variantNames) {
            Drawing d{(folder / svg).string(), layer, turn, {}};
            if (!variant.empty()) d.recolour = recolours[variant];
            s.variants.push_back(renderSvg(d, entry));
        }
        group.sprites.push_back(std::move(s));
        return spriteOf[key] = static_cast<int>(group.sprites.size()) - 1;
    }
};

// table points into the parsed document, which therefore has to outlive the list.
struct Declared {
    std::string entry;
    const toml::table* table;
};

} // namespace

// Joins the bits of all the words, in any order: "top left" gives 16 | 4 = 20 and "centre" gives 1
// | 2 = 3. Text without a word leaves 0, which is refused.
int anchorFromWords(const std::string& words, const std::string& file, const std::string& entry) {
    static const std::map<std::string, int> WORDS = {
        {"left", ANCHOR_LEFT},
        {"right", ANCHOR_RIGHT},
        {"hcentre", ANCHOR_HCENTRE},
        {"top", ANCHOR_TOP},
        {"bottom", ANCHOR_BOTTOM},
        {"vcentre", ANCHOR_VCENTRE},
        {"centre", ANCHOR_HCENTRE | ANCHOR_VCENTRE},
    };
    int anchor = 0;
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        auto found = WORDS.find(word);
        if (found == WORDS.end()) throw PackError(file, entry, "unknown anchor word " + word);
        anchor |= found->second;
    }
    if (anchor == 0) throw PackError(file, entry, "needs an anchor such as \"top left\"");
    return anchor;
}

void readPictureManifest(const std::string& path, const Names& names, SpriteSheets& sheets) {
    toml::table doc = loadToml(path);
    allowOnly(doc, {"colours", "outfit"}, path, "manifest");
    Manifest m{path, std::filesystem::path(path).parent_path(), names, sheets, {}, {}, {}};
    m.group.file = path;
    // Index 0 is the base, drawn without swaps; its empty name is what sprite tests for.
    m.group.variantNames.push_back("");
    if (const toml::table* colours = doc["colours"].as_table()) {
        for (const auto& [name, swaps] : *colours) {
            std::string entry = "colours." + std::string(name.str());
            const toml::table* table = swaps.as_table();
            if (!table) throw PackError(path, entry, "needs a table of colour swaps");
            for (const auto& [from, to] : *table) {
                std::string target = textOf(&to, path, entry);
                if (from.str().size() != 7 || from.str()[0] != '#' || target.size() != 7 || target[0] != '#')
                    throw PackError(path, entry, "colours are written #rrggbb");
                m.recolours[std::string(name.str())][lowerCase(std::string(from.str()))] = target;
            }
            m.group.variantNames.push_back(std::string(name.str()));
        }
    }

    std::map<std::string, Declared> byName;
    std::vector<Declared> order;
    if (const toml::array* list = doc["outfit"].as_array()) {
        // A first pass over names and keys, so that a slip in a later outfit is reported before
        // any SVG is rendered.
        for (const toml::node& node : *list) {
            const toml::table* t = node.as_table();
            std::string name = t ? t->get("name") ? textOf(t->get("name"), path, "outfit") : "" : "";
            std::string entry = "outfit " + name;
            if (!t || name.empty()) throw PackError(path, "outfit", "every outfit needs a name");
            allowOnly(
                *t, {"name", "variants", "tile", "anchor", "ticks", "custom", "frames", "like", "transform"},
                path, entry);
            byName[name] = {entry, t};
            order.push_back({entry, t});
        }
    }

    struct Built {
        OutfitDef outfit;
        std::map<std::string, std::string> variantNames;
    };
    std::map<std::string, Built> built;
    // Going in written order and looking in built means that like can reach back but not forward,
    // which also rules out cycles.
    for (const Declared& d : order) {
        const toml::table& t = *d.table;
        std::string name = textOf(t.get("name"), path, d.entry);
        OutfitDef o;
        o.file = path;
        o.entry = d.entry;
        int transform = TRANS_NONE;
        if (const toml::node* tr = t.get("transform")) transform = transformNamed(tr, path, d.entry);
        if (const toml::node* like = t.get("like")) {
            auto source = built.find(textOf(like, path, d.entry));
            if (source == built.end())
                throw PackError(path, d.entry, "like names no outfit declared above it in this manifest");
            o = source->second.outfit;
            o.file = path;
            o.entry = d.entry;
            // The transforms from TRANS_MIRROR_ROT270 up exchange the axes, so a 20 x 30 tile
            // becomes 30 x 20. A tile given below still overrides this.
            if (transform >= TRANS_MIRROR_ROT270) std::swap(o.tileWidth, o.tileHeight);
            for (FrameDef& f : o.frames) {
                // The transform is set, not combined with an earlier one, so a source frame that
                // has its own is refused.
                if (f.transform != TRANS_NONE)
                    throw PackError(path, d.entry, "like takes an outfit whose frames are not transformed");
                f.transform = transform;
            }
        } else if (transform != TRANS_NONE) {
            throw PackError(path, d.entry, "transform goes with like");
        }
        if (t.get("tile")) pair(t.get("tile"), path, d.entry + ".tile", o.tileWidth, o.tileHeight);
        if (t.get("anchor"))
            o.anchor = anchorFromWords(textOf(t.get("anchor"), path, d.entry), path, d.entry + ".anchor");
        if (!t.get("anchor") && !t.get("like")) o.anchor = ANCHOR_TOP | ANCHOR_LEFT;
        if (t.get("ticks"))
            o.ticksPerFrame = integer(t.get("ticks"), 0, SHORT_HIGH, path, d.entry + ".ticks");
        if (t.get("custom")) o.customId = integer(t.get("custom"), 1, SHORT_HIGH, path, d.entry + ".custom");
        if (const toml::node* framesNode = t.get("frames")) {
            const toml::array* frames = framesNode->as_array();
            if (!frames) throw PackError(path, d.entry + ".frames", "needs a list of frames");
            o.frames.clear();
            for (std::size_t i = 0; i < frames->size(); ++i) {
                std::string fe = d.entry + ".frames[" + std::to_string(i) + "]";
                const toml::table* f = frames->get(i)->as_table();
                if (!f) throw PackError(path, fe, "a frame is a table such as { svg = \"arrow.svg\" }");
                allowOnly(*f, {"svg", "layer", "at", "turns", "transform"}, path, fe);
                std::string svg = textOf(f->get("svg"), path, fe + ".svg");
                std::string layer = f->get("layer") ? textOf(f->get("layer"), path, fe + ".layer") : "";
                int x = 0, y = 0;
                if (f->get("at")) pair(f->get("at"), path, fe + ".at", x, y);
                int turns = f->get("turns") ? integer(f->get("turns"), 1, 64, path, fe + ".turns") : 1;
                int frameTransform =
                    f->get("transform") ? transformNamed(f->get("transform"), path, fe) : TRANS_NONE;
                // turns = 4 adds four frames, at 0, 90, 180 and 270 degrees. The group is written
                // as 0 until addGroup gives the real index, and variant 0 is the base colouring.
                for (int k = 0; k < turns; ++k) {
                    int s = m.sprite(svg, layer, 360.0 * k / turns, fe);
                    o.frames.push_back({0, s, 0, x, y, frameTransform});
                }
            }
        }
        // Checked this late because the size may come from like or from tile; pair itself lets
        // zero and negative numbers through.
        if (o.tileWidth <= 0 || o.tileHeight <= 0)
            throw PackError(path, d.entry, "needs a tile = [width, height]");
        // The variant names start empty even with like: an outfit's variants are not inherited.
        Built b{o, {}};
        if (const toml::node* variants = t.get("variants")) {
            const toml::table* vt = variants->as_table();
            if (!vt)
                throw PackError(path, d.entry + ".variants", "needs a table of colour variant = outfit name");
            for (const auto& [variant, outfitName] : *vt) {
                if (!m.recolours.count(std::string(variant.str())))
                    throw PackError(path, d.entry + ".variants",
                                    "unknown colour variant " + std::string(variant.str()));
                b.variantNames[std::string(variant.str())] = textOf(&outfitName, path, d.entry + ".variants");
            }
        }
        built[name] = b;
    }

    int group = sheets.addGroup(std::move(m.group));
    for (const Declared& d : order) {
        std::string name = textOf(d.table->get("name"), path, d.entry);
        Built& b = built[name];
        // This has to come before the variants below copy the outfit, or their frames would keep
        // group 0.
        for (FrameDef& f : b.outfit.frames) f.group = group;
        sheets.setOutfit(names.id("outfits", name, path, d.entry), b.outfit);
        const std::vector<std::string>& variantNames = sheets.group(group).variantNames;
        for (const auto& [variant, outfitName] : b.variantNames) {
            // A variant is the same outfit with its frames pointed at another colouring: with the
            // names "", "blue" and "red", the variant red gets index 2. The search finds a match
            // because the name was checked against the colour swaps above.
            OutfitDef v = b.outfit;
            v.entry = d.entry + ".variants." + variant;
            int index = 0;
            for (std::size_t k = 0; k < variantNames.size(); ++k)
                if (variantNames[k] == variant) index = static_cast<int>(k);
            for (FrameDef& f : v.frames) f.variant = index;
            sheets.setOutfit(names.id("outfits", outfitName, path, v.entry), v);
        }
    }
}

} // namespace packer
