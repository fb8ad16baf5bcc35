/*
 * Turns the names file into id tables, looks numbers up by name and writes the same numbers out as
 * C++ constants. Names::parse copies each row of KINDS, fills the copy from the TOML table of that
 * name and stores it, and kind(), id() and header() then read what was stored. Whatever is refused
 * throws PackError, so a caller never receives a half-filled Names. readTextFile also supplies the
 * SVG text to renderSvg.
 */
#include "Names.h"

#include <fstream>
#include <sstream>

#include "PackError.h"

namespace packer {

namespace {

// The sound table counts its sounds in one byte.
constexpr int SOUND_LIMIT = 255;
const std::string COUNT_NAME = "COUNT";

// The kinds of ids, with the size of their number range in the game.
const NameKind KINDS[] = {
    {"outfits", "OutfitNames", 302, {}, {}},
    {"strings", "StringNames", 327, {}, {}},
    {"sounds", "SoundNames", SOUND_LIMIT, {}, {}, true},
    {"fonts", "FontNames", 8, {}, {}},
    {"styles", "StyleNames", 128, {}, {}},
    // The screen flow's own numbers.
    {"states", "StateNames", 115, {}, {}},
    {"commands", "CommandNames", 64, {}, {}},
    {"triggers", "TriggerNames", 128, {}, {}},
    {"predicates", "PredicateNames", 128, {}, {}},
    {"operations", "OperationNames", 256, {}, {}},
    {"resource_groups", "ResourceGroupNames", 128, {}, {}},
    {"custom_resources", "CustomResourceNames", 12, {}, {}},
};

// Names become C++ identifiers in the header, so the first character must be a letter: A_1 passes,
// while 1A, _A and Ab are refused.
bool isConstantName(const std::string& name) {
    if (name.empty() || !(name[0] >= 'A' && name[0] <= 'Z')) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

} // namespace

std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(path, "file", "cannot be read");
    std::ostringstream text;
    // An empty file gives an empty string: inserting no characters sets the fail bit of text, not
    // of in, and str() still works.
    text << in.rdbuf();
    return text.str();
}

toml::table parseToml(const std::string& text, const std::string& file) {
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& e) {
        throw PackError(file, "line " + std::to_string(e.source().begin.line), std::string(e.description()));
    }
}

toml::table loadToml(const std::string& path) {
    return parseToml(readTextFile(path), path);
}

Names Names::load(const std::string& path) {
    return parse(readTextFile(path), path);
}

Names Names::parse(const std::string& text, const std::string& file) {
    toml::table doc = parseToml(text, file);
    Names names;
    // The loop variable is a copy, so KINDS keeps its empty maps and starting limits for the next
    // parse. A kind with no table in the file is still stored, without names, and kind() can find
    // it.
    for (NameKind kind : KINDS) {
        if (const toml::table* entries = doc[kind.table].as_table()) {
            for (const auto& [key, value] : *entries) {
                std::string name(key.str());
                std::string entry = kind.table + "." + name;
                std::optional<std::int64_t> id = value.value<std::int64_t>();
                if (!isConstantName(name)) throw PackError(file, entry, "a name is capitals, digits and _");
                if (kind.countedByNames && name == COUNT_NAME)
                    throw PackError(file, entry, "COUNT is the count of the kind, which the build writes");
                if (!id || *id < 0 || *id >= kind.count)
                    throw PackError(file, entry,
                                    "the id must be a number from 0 to " + std::to_string(kind.count - 1));
                int n = static_cast<int>(*id);
                // The TOML parser already refuses a repeated key, so this catches two names
                // sharing one number. toml++ walks keys in sorted order: with A = 3 and B = 3, B
                // is the one reported.
                if (kind.byId.count(n))
                    throw PackError(file, entry, "id " + std::to_string(n) + " is already " + kind.byId[n]);
                kind.ids[name] = n;
                kind.byId[n] = name;
            }
        }
        // This must follow the loop, because the range check above needs count to be the limit
        // still. Gaps are counted too: ids 0, 1 and 4 give 5. The highest id allowed, 254, gives
        // 255, which still fits a byte.
        if (kind.countedByNames) kind.count = kind.byId.empty() ? 0 : kind.byId.rbegin()->first + 1;
        names.kinds_.push_back(std::move(kind));
    }
    // The first loop looks up only the kinds it knows, so a misspelled table would otherwise be
    // passed over in silence.
    for (const auto& [key, value] : doc) {
        bool known = false;
        for (const NameKind& kind : names.kinds_) known = known || kind.table == key.str();
        if (!known) throw PackError(file, std::string(key.str()), "not a kind of id");
    }
    return names;
}

const NameKind& Names::kind(const std::string& table) const {
    for (const NameKind& k : kinds_)
        if (k.table == table) return k;
    throw PackError("names", table, "not a kind of id");
}

// The file and entry are those of the content that uses the name, so the error points at the place
// of use.
int Names::id(const std::string& table, const std::string& name, const std::string& file,
              const std::string& entry) const {
    const NameKind& k = kind(table);
    auto found = k.ids.find(name);
    if (found == k.ids.end()) throw PackError(file, entry, "unknown " + table + " name " + name);
    return found->second;
}

std::string Names::header() const {
    std::ostringstream out;
    out << "#pragma once\n\n// Made by the build from content/names.toml; edit that file instead.\n"
           "namespace defaultpkg {\n";
    for (const NameKind& kind : kinds_) {
        out << "\nstruct " << kind.className << " {\n";
        // Walking byId puts the constants in number order, whatever their order in the names file.
        for (const auto& [id, name] : kind.byId)
            out << "    static constexpr int " << name << " = " << id << ";\n";
        if (kind.countedByNames)
            out << "    static constexpr int " << COUNT_NAME << " = " << kind.count << ";\n";
        out << "};\n";
    }
    out << "\n} // namespace defaultpkg\n";
    return out.str();
}

} // namespace packer
