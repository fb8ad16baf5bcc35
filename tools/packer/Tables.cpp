/*
 * Turns TOML descriptions of property files, sounds and database tables into the named byte files
 * of a bundle. Each reader checks its document as it goes and throws PackError naming the path and
 * entry, so a caller gets a complete set or nothing. Property entries become lines of text in one
 * of two forms, while sounds and tables become binary records. Sounds are gathered by id first and
 * written in id order afterwards. The database reader only parses, and passes its tables to
 * writeDatabase, which checks limits again and lays out the three database files.
 */
#include "Tables.h"

#include <filesystem>
#include <set>

#include "PackError.h"
#include "TomlFields.h"

namespace packer {

namespace {

constexpr int MAX_COLON_ENTRIES = 100;
constexpr int MAX_EQUALS_ENTRIES = 64;
// Counts of zero bytes written at the start of each binary file, before any other data.
constexpr int HEADER_BYTES_AUDIO = 3, HEADER_BYTES_DBMETA = 3, HEADER_BYTES_DB = 4;
// The first two match the u16 that stores a table's length and row count, the last two the u8 that
// stores its field count and each width. A larger limit would need a wider number in the output.
constexpr int MAX_TABLE_BYTES = 65535, MAX_ROWS = 65535, MAX_FIELDS = 255, MAX_WIDTH = 255;
constexpr int MAX_GROUP = 127;

// Keys are lower case and have no dot, and the lookup is exact, so a file ending in .MP3 is
// refused.
const std::map<std::string, int> SOUND_FORMATS = {{"mid", 1}, {"wav", 2}, {"mp3", 3}, {"ogg", 4}};
const std::map<std::string, int> SOUND_KINDS = {{"effect", 0}, {"music", 1}};

Bytes asciiBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Callers pass key and value joined, which is enough because a break in either one would split the
// line.
void refuseLineBreaks(const std::string& s, const std::string& file, const std::string& entry) {
    if (s.find_first_of("\r\n") != std::string::npos) throw PackError(file, entry, "a property is one line");
}

Bytes colonFile(const toml::table& entries, const std::string& file, const std::string& entry) {
    std::string out;
    // A toml table iterates in key order, so the output does not depend on the order in which the
    // entries were typed.
    for (const auto& [key, value] : entries) {
        std::string k(key.str()), where = entry + "." + k, v = textOf(&value, file, where);
        refuseLineBreaks(k + v, file, where);
        if (k.find(':') != std::string::npos)
            throw PackError(file, where, "a key of this file holds no colon");
        // The unsigned type matters: where char is signed, a byte such as 0xC3 would be negative
        // and pass the test.
        for (unsigned char c : k + v)
            if (c >= 0x80) throw PackError(file, where, "this file is read as bytes, so it holds ASCII only");
        out += k + ": " + v + "\n";
    }
    // Exactly 100 entries pass and 101 are refused.
    if (entries.size() > MAX_COLON_ENTRIES) throw PackError(file, entry, "more than 100 properties");
    return asciiBytes(out);
}

std::string escaped(const std::string& utf8, const std::string& file, const std::string& entry) {
    std::u16string text;
    if (!decodeUtf8(utf8, text)) throw PackError(file, entry, "not UTF-8");
    std::string out;
    for (char16_t c : text) {
        // A backslash is escaped too, so no text can read as an escape by accident.
        if (c >= 0x80 || c == u'\\') {
            // Six characters and the closing null take seven bytes, as a 16-bit unit never needs
            // more than four hex digits.
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Bytes equalsFile(const toml::table& entries, const std::string& file, const std::string& entry) {
    std::string out;
    for (const auto& [key, value] : entries) {
        std::string k(key.str()), where = entry + "." + k, v = textOf(&value, file, where);
        refuseLineBreaks(k + v, file, where);
        if (k.find('=') != std::string::npos || k.empty() || k[0] == '!' || k.front() <= ' ' ||
            k.back() <= ' ')
            throw PackError(file, where,
                            "a key holds no equals sign and neither starts with ! nor with a blank");
        // Escaping comes after the key checks, so those see the key as typed. The result is ASCII,
        // as asciiBytes needs for one byte per character.
        out += escaped(k, file, where) + "=" + escaped(v, file, where) + "\n";
    }
    if (entries.size() > MAX_EQUALS_ENTRIES) throw PackError(file, entry, "more than 64 properties");
    return asciiBytes(out);
}

bool safeBundleName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

} // namespace

BundleFiles readPropertyFiles(const std::string& path) {
    toml::table doc = loadToml(path);
    BundleFiles files;
    const toml::array* list = doc["file"].as_array();
    allowOnly(doc, {"file"}, path, "properties");
    // The list is null when the document has no such array; the loop then does not run and the
    // result is empty.
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* t = list->get(i)->as_table();
        std::string entry = "file " + std::to_string(i);
        if (!t) throw PackError(path, entry, "a property file is a table");
        allowOnly(*t, {"name", "form", "entries"}, path, entry);
        std::string name = textOf(t->get("name"), path, entry + ".name");
        // From here on messages name the file instead of its position in the list.
        entry = "file " + name;
        if (!safeBundleName(name)) throw PackError(path, entry, "a bundle file name holds no folder");
        const toml::table* entries = (*t)["entries"].as_table();
        if (!entries) throw PackError(path, entry, "needs entries = { key = \"value\" }");
        std::string form = textOf(t->get("form"), path, entry + ".form");
        if (form == "colon")
            files[name] = colonFile(*entries, path, entry);
        else if (form == "equals")
            files[name] = equalsFile(*entries, path, entry);
        else
            throw PackError(path, entry + ".form", "colon or equals");
    }
    return files;
}

BundleFiles readSounds(const std::string& path, const Names& names) {
    toml::table doc = loadToml(path);
    allowOnly(doc, {"sound"}, path, "sounds");
    struct Sound {
        // A shared value of -1 means the sound has its own file; otherwise it is the id of the
        // owner.
        int kind = 0, format = 0, shared = -1;
        bool looped = false;
        std::string source;
    };
    std::map<int, Sound> sounds;
    const toml::array* list = doc["sound"].as_array();
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* t = list->get(i)->as_table();
        if (!t) throw PackError(path, "sound", "a sound is a table");
        std::string entry = "sound " + textOf(t->get("name"), path, "sound");
        allowOnly(*t, {"name", "kind", "file", "looped", "shares"}, path, entry);
        int id = names.id("sounds", textOf(t->get("name"), path, entry), path, entry);
        if (sounds.count(id)) throw PackError(path, entry, "the sound is declared twice");
        Sound s;
        auto kind = SOUND_KINDS.find(textOf(t->get("kind"), path, entry + ".kind"));
        if (kind == SOUND_KINDS.end()) throw PackError(path, entry + ".kind", "effect or music");
        s.kind = kind->second;
        s.looped = (*t)["looped"].value_or(false);
        if (t->get("shares") && t->get("file"))
            throw PackError(path, entry, "a sound has a file or shares one");
        if (t->get("shares")) {
            std::string owner = textOf(t->get("shares"), path, entry + ".shares");
            s.shared = names.id("sounds", owner, path, entry + ".shares");
            auto found = sounds.find(s.shared);
            // An owner must not itself share, so one step always leads from a sharing sound to the
            // one with the file.
            if (found == sounds.end() || found->second.shared != -1)
                throw PackError(path, entry + ".shares",
                                "shares the file of a sound declared above it with its own file");
            // Records are written by rising id, so this puts the owner's record before the one
            // that refers to it. Declaration order alone does not ensure that, because ids come
            // from the names.
            if (s.shared > id) throw PackError(path, entry + ".shares", "the owner must have a lower id");
            // The record of a sharing sound also carries a format, and having no file name to
            // derive it from, it takes the owner's.
            s.format = found->second.format;
        } else {
            s.source = textOf(t->get("file"), path, entry + ".file");
            std::string suffix = std::filesystem::path(s.source).extension().string();
            // The extension includes its dot, which substr drops: ".ogg" is looked up as "ogg".
            // The empty case is handled apart because substr(1) on an empty string throws.
            auto format = SOUND_FORMATS.find(suffix.empty() ? "" : suffix.substr(1));
            if (format == SOUND_FORMATS.end())
                throw PackError(path, entry + ".file", "a .mid, .wav, .mp3 or .ogg file");
            s.format = format->second;
        }
        sounds[id] = s;
    }
    BundleFiles files;
    ByteWriter audio;
    audio.zeros(HEADER_BYTES_AUDIO);
    // One record for every sound the names hold, an absent one for a name
    // without a sound of its own.
    int count = names.kind("sounds").count;
    audio.u8(count);
    // Sound files are found relative to the folder of the sound list, not the working directory.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (int id = 0; id < count; ++id) {
        auto found = sounds.find(id);
        audio.boolean(found != sounds.end());
        // An absent sound is the false flag alone, with no fields after it.
        if (found == sounds.end()) continue;
        const Sound& s = found->second;
        audio.boolean(s.looped);
        audio.u8(s.kind);
        audio.u8(s.format);
        audio.u8(0);
        audio.boolean(false);
        audio.s8(s.shared);
        // A sharing sound has a record but adds no file of its own.
        if (s.shared != -1) continue;
        std::string data = readTextFile((folder / s.source).string());
        auto suffix = std::filesystem::path(s.source).extension().string();
        // The suffix keeps its dot here, so sound 5 from an .mp3 file is stored as "au5.mp3".
        files["au" + std::to_string(id) + suffix] = Bytes(data.begin(), data.end());
    }
    files["audio"] = audio.take();
    return files;
}

// The "dbmeta" file holds both table counts, then each table's field count, widths and row count,
// then all the groups. The "db" and "dbgame" files hold the values, each table preceded by its
// byte length.
BundleFiles writeDatabase(const std::vector<DatabaseTable>& tables, const std::string& file) {
    ByteWriter meta, framework, game;
    meta.zeros(HEADER_BYTES_DBMETA);
    framework.zeros(HEADER_BYTES_DB);
    game.zeros(HEADER_BYTES_DB);
    int frameworkCount = 0, gameCount = 0;
    bool gameSeen = false;
    for (const DatabaseTable& t : tables) {
        // The metadata is one list split only by the two counts, so a framework table after a game
        // table would be counted on the wrong side.
        if (gameSeen && !t.game)
            throw PackError(file, t.entry, "framework tables come before the game tables");
        gameSeen = gameSeen || t.game;
        (t.game ? gameCount : frameworkCount)++;
    }
    meta.u8(frameworkCount);
    meta.u8(gameCount);
    for (const DatabaseTable& t : tables) {
        if (t.widths.size() > MAX_FIELDS) throw PackError(file, t.entry, "more than 255 fields");
        if (t.rows.size() > MAX_ROWS) throw PackError(file, t.entry, "more than 65535 rows");
        if (t.group < 0 || t.group > MAX_GROUP)
            throw PackError(file, t.entry, "resource groups are 0 to 127");
        meta.u8(static_cast<int>(t.widths.size()));
        for (int w : t.widths) {
            if (w < 0 || w > MAX_WIDTH) throw PackError(file, t.entry, "a field is 0 to 255 bytes wide");
            meta.u8(w);
        }
        meta.u16(static_cast<int>(t.rows.size()));
        // Each table is built in its own buffer because its length must be written before its
        // data.
        ByteWriter data;
        // Values are stored field by field, not row by row. With widths 1 and 2 and three rows,
        // the three values of the first field come first, then the three of the second, 9 bytes in
        // all.
        for (std::size_t f = 0; f < t.widths.size(); ++f) {
            int w = t.widths[f];
            for (std::size_t r = 0; r < t.rows.size(); ++r) {
                std::string where = t.entry + ", row " + std::to_string(r);
                if (t.rows[r].size() != t.widths.size())
                    throw PackError(file, where, "a row has one value per field");
                std::int64_t v = t.rows[r][f];
                // The range takes in both signed and unsigned readings of a field: one byte
                // accepts -128 to 255, two bytes -32768 to 65535. Widths of 8 and more skip the
                // check, since any 64-bit value fits and the shift by 64 would be undefined.
                if (w > 0 && w < 8) {
                    std::int64_t low = -(std::int64_t{1} << (8 * w - 1)),
                                 high = (std::int64_t{1} << (8 * w)) - 1;
                    if (v < low || v > high)
                        throw PackError(file, where,
                                        "the value " + std::to_string(v) + " does not fit a field of " +
                                            std::to_string(w) + " bytes");
                }
                // Such a field takes no space, so any other value would be lost silently.
                if (w == 0 && v != 0) throw PackError(file, where, "a field of width 0 holds only 0");
                data.field(v, w);
            }
        }
        if (data.size() > MAX_TABLE_BYTES)
            throw PackError(file, t.entry, "a table holds at most 65535 bytes");
        ByteWriter& out = t.game ? game : framework;
        out.u16(static_cast<int>(data.size()));
        out.append(data.bytes());
    }
    // Groups follow after the records of all tables, in the same table order, hence a second pass.
    for (const DatabaseTable& t : tables) meta.u8(t.group);
    return {{"dbmeta", meta.take()}, {"db", framework.take()}, {"dbgame", game.take()}};
}

BundleFiles readDatabase(const std::string& path) {
    toml::table doc = loadToml(path);
    allowOnly(doc, {"table"}, path, "database");
    std::vector<DatabaseTable> tables;
    const toml::array* list = doc["table"].as_array();
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* t = list->get(i)->as_table();
        DatabaseTable table;
        table.entry = "table " + std::to_string(i);
        if (!t) throw PackError(path, table.entry, "a table is a table");
        allowOnly(*t, {"name", "file", "group", "fields", "rows"}, path, table.entry);
        // The name is optional and only makes messages clearer; it is not written to the output.
        if (t->get("name")) table.entry += " (" + textOf(t->get("name"), path, table.entry) + ")";
        std::string file = textOf(t->get("file"), path, table.entry + ".file");
        if (file != "db" && file != "dbgame") throw PackError(path, table.entry + ".file", "db or dbgame");
        table.game = file == "dbgame";
        table.group =
            t->get("group") ? integer(t->get("group"), 0, MAX_GROUP, path, table.entry + ".group") : 0;
        const toml::array* fields = (*t)["fields"].as_array();
        if (!fields) throw PackError(path, table.entry, "needs fields = [widths in bytes]");
        for (const toml::node& w : *fields)
            table.widths.push_back(integer(&w, 0, MAX_WIDTH, path, table.entry + ".fields"));
        // A table without rows is allowed and gets a row count of 0. Row lengths and value ranges
        // are left to writeDatabase.
        if (const toml::array* rows = (*t)["rows"].as_array()) {
            for (const toml::node& row : *rows) {
                const toml::array* values = row.as_array();
                if (!values) throw PackError(path, table.entry + ".rows", "a row is a list of numbers");
                std::vector<std::int64_t> r;
                for (const toml::node& v : *values) {
                    std::optional<std::int64_t> n = v.value<std::int64_t>();
                    if (!n) throw PackError(path, table.entry + ".rows", "a row is a list of numbers");
                    r.push_back(*n);
                }
                table.rows.push_back(r);
            }
        }
        tables.push_back(table);
    }
    return writeDatabase(tables, path);
}

} // namespace packer
