/*
 * Packs the styles manifest and one language's texts into binary tables. Both readers collect
 * entries in a map keyed by numeric id, so the output runs in id order however the sources are
 * arranged. For texts, readLanguageFile turns markup into in-band characters, checks the result
 * against the fonts and the size limit, and adds it with its placements to a map that readTexts
 * shares between the files. The tables are written only once the last file is read, and input that
 * breaks a rule throws PackError, so no partial table is returned.
 */
#include "Texts.h"

#include <map>
#include <set>
#include <sstream>

#include "PackError.h"
#include "TomlFields.h"

namespace packer {

namespace {

constexpr int HEADER_BYTES = 3;
// The last three bases take an id on top: style 5 is 0xF105 as a paragraph style and 0xF205 as a
// word style, and an outfit's id is added to 0xE000.
constexpr char16_t INLINE_OUTFIT = 0xE000, WORD_STYLE_END = 0xF000, TAB = 0xF001, PARAGRAPH_FLAG = 0xF002,
                   PAGE_BREAK = 0xF003, PARAGRAPH_END = 0xF004, VISIBLE_HYPHEN = 0xF006, SOFT_HYPHEN = 0xF007,
                   ZERO_WIDTH_BREAK = 0xF008, NO_BREAK_SPACE = 0xF009, PARAGRAPH_STYLE = 0xF100,
                   WORD_STYLE = 0xF200, FIRST_SPECIAL = 0xE000;
// Just past the private characters, which the game keeps for its markup.
constexpr char16_t PRIVATE_END = 0xF900;
// Stands where the next string id would be in the check file, so it must not be the id of a
// string.
constexpr int CHECK_END = -1;
constexpr int MAX_UTF_BYTES = 65533; // the block length field holds the bytes and their count

// Looked up with the whole tag, so these take no argument: [tab 2] ends as unknown markup.
const std::map<std::string, char16_t> SIMPLE_TAGS = {
    {"tab", TAB},
    {"flag", PARAGRAPH_FLAG},
    {"page", PAGE_BREAK},
    {"hyphen", VISIBLE_HYPHEN},
    {"soft-hyphen", SOFT_HYPHEN},
    {"break", ZERO_WIDTH_BREAK},
    {"nbsp", NO_BREAK_SPACE},
};

// Text areas of the string check and their boxes; any other id is unbounded.
const std::set<int> CHECK_AREAS = {22, 24, 83, 92, 97, 99, 101, 108, 110, 116};
const std::map<std::string, int> CHECK_MODES = {{"line", 0}, {"lines", 1}, {"page", 2}};

// ORs the bits of space-separated words: "right vcentre" is 8 | 2 = 10, and "centre" equals
// "hcentre vcentre", 1 | 2 = 3. "left" and "top" add no bit, so they read the same as an empty
// text.
int alignmentFromWords(const std::string& words, const std::string& file, const std::string& entry) {
    static const std::map<std::string, int> WORDS = {{"left", 0},      {"top", 0},      {"hcentre", 1},
                                                     {"vcentre", 2},   {"centre", 3},   {"right", 8},
                                                     {"bottom", 0x20}, {"indent", 0x80}};
    int bits = 0;
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        auto found = WORDS.find(word);
        if (found == WORDS.end()) throw PackError(file, entry, "unknown alignment word " + word);
        bits |= found->second;
    }
    return bits;
}

std::string codeOf(char16_t c) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

// Runs on the output of markupToText, so it sees the in-band characters rather than the tags.
void checkGlyphs(const std::u16string& text, const BitmapFonts& fonts, const std::string& file,
                 const std::string& entry) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'{') { // a run-time tag such as {0} is replaced before it is drawn
            // At most two characters may stand between the braces: {12} is skipped, while {123} or
            // an unclosed brace is checked like ordinary text.
            std::size_t close = text.find(u'}', i);
            if (close != std::u16string::npos && close - i <= 3) {
                i = close;
                continue;
            }
        }
        // These two are markup characters checked by the glyph they stand for, so they must be
        // swapped before the next test skips the special range.
        if (c == VISIBLE_HYPHEN) c = u'-';
        if (c == NO_BREAK_SPACE) c = u' ';
        if (c >= FIRST_SPECIAL) continue;
        if (!fonts.covers(c)) throw PackError(file, entry, "the bitmap fonts have no glyph for " + codeOf(c));
    }
}

} // namespace

// Builds one nine-byte record per style: font, alignment, four paddings, line spacing, tab and
// callbacks. A record does not hold its id; its position in the table is the id.
Bytes readStyles(const std::string& path, const Names& names) {
    toml::table doc = loadToml(path);
    allowOnly(doc, {"style"}, path, "styles");
    std::map<int, Bytes> records;
    const toml::array* list = doc["style"].as_array();
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* t = list->get(i)->as_table();
        if (!t) throw PackError(path, "style", "a style is a table");
        std::string entry = "style " + textOf(t->get("name"), path, "style");
        allowOnly(*t, {"name", "font", "align", "padding", "line_spacing", "tab", "callbacks"}, path, entry);
        int id = names.id("styles", textOf(t->get("name"), path, entry), path, entry);
        if (records.count(id)) throw PackError(path, entry, "the style is declared twice");
        ByteWriter r;
        r.u8(names.id("fonts", textOf(t->get("font"), path, entry + ".font"), path, entry + ".font"));
        r.u8(t->get("align")
                 ? alignmentFromWords(textOf(t->get("align"), path, entry), path, entry + ".align")
                 : 0);
        const toml::array* padding = (*t)["padding"].as_array();
        if (padding && padding->size() != 4)
            throw PackError(path, entry + ".padding", "needs [top, bottom, left, right]");
        for (std::size_t k = 0; k < 4; ++k) {
            // Without a padding list the four bytes are still written, as zeros, to keep the
            // record's length fixed.
            std::optional<std::int64_t> v =
                padding ? padding->get(k)->value<std::int64_t>() : std::int64_t{0};
            if (!v || *v < 0 || *v > 255) throw PackError(path, entry + ".padding", "paddings are 0 to 255");
            r.u8(static_cast<int>(*v));
        }
        r.u8(integerOr(*t, "line_spacing", 0, 255, 0, path, entry));
        if (!t->get("tab")) throw PackError(path, entry, "needs a tab size");
        // The fallback of 0 is never taken, as a missing tab has just been refused.
        r.u8(integerOr(*t, "tab", 1, 255, 0, path, entry));
        // One bit per callback, so the order and repeats do not matter: foreground with speak
        // gives 1 | 4 = 5.
        int callbacks = 0;
        if (const toml::array* flags = (*t)["callbacks"].as_array()) {
            static const std::map<std::string, int> BITS = {
                {"foreground", 1}, {"background", 2}, {"speak", 4}};
            for (const toml::node& f : *flags) {
                auto bit = BITS.find(textOf(&f, path, entry + ".callbacks"));
                if (bit == BITS.end())
                    throw PackError(path, entry + ".callbacks", "foreground, background or speak");
                callbacks |= bit->second;
            }
        }
        r.u8(callbacks);
        records[id] = r.take();
    }
    // The highest id plus one, not the number of records: ids 0 to 11 and 13 give 14, and the loop
    // below then reports 12. A gap let through would shift each later style to a wrong id.
    int count = records.empty() ? 0 : records.rbegin()->first + 1;
    if (count < MIN_STYLE_COUNT)
        throw PackError(path, "styles", "at least " + std::to_string(MIN_STYLE_COUNT) + " styles are needed");
    for (int id = 0; id < count; ++id)
        if (!records.count(id))
            throw PackError(path, "style " + std::to_string(id), "missing: styles are numbered without gaps");
    ByteWriter out;
    out.zeros(HEADER_BYTES);
    out.u8(count);
    for (const auto& [id, bytes] : records) out.append(bytes);
    return out.take();
}

// Makes one pass over the UTF-16 text, copying plain characters and replacing each tag with a
// single character. With paragraphs set, the result always ends in PARAGRAPH_END; without it, line
// breaks and paragraph styles are refused.
std::u16string markupToText(const std::string& source, bool paragraphs, const Names& names,
                            const std::string& file, const std::string& entry) {
    std::u16string in;
    if (!decodeUtf8(source, in)) throw PackError(file, entry, "not UTF-8");
    std::u16string out;
    bool inWord = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        char16_t c = in[i];
        if (c == u'\n') {
            if (!paragraphs) throw PackError(file, entry, "a label is one line");
            // A word style may not run across paragraphs, so it has to be closed on the line that
            // opened it.
            if (inWord) throw PackError(file, entry, "[word] is not closed by [/word] before the line ends");
            out += PARAGRAPH_END;
            continue;
        }
        // A private character typed directly would be indistinguishable from one produced by a
        // tag.
        if (c >= FIRST_SPECIAL && c < PRIVATE_END)
            throw PackError(file, entry, "the private character " + codeOf(c) + " is written as markup");
        if (c != u'[') {
            out += c;
            continue;
        }
        // Only the opening bracket needs doubling; a ] outside a tag is copied as it is.
        if (i + 1 < in.size() && in[i + 1] == u'[') {
            out += u'[';
            ++i;
            continue;
        }
        std::size_t close = in.find(u']', i);
        if (close == std::u16string::npos) throw PackError(file, entry, "a [ is not closed");
        std::string tag;
        // Characters beyond ASCII become '?', which occurs in no built-in tag, so they cannot
        // match one by losing their high bits.
        for (std::size_t k = i + 1; k < close; ++k) tag += static_cast<char>(in[k] < 0x80 ? in[k] : '?');
        // Moves to the closing bracket, and the loop's own increment then steps past it.
        i = close;
        // Splits at the first space only, so a name may contain spaces: "style Big Title" gives
        // "style" and "Big Title".
        std::string word = tag.substr(0, tag.find(' '));
        std::string argument = tag.find(' ') == std::string::npos ? "" : tag.substr(tag.find(' ') + 1);
        std::string where = entry + ", [" + tag + "]";
        auto simple = SIMPLE_TAGS.find(tag);
        if (simple != SIMPLE_TAGS.end()) {
            out += simple->second;
        } else if (word == "style" && !argument.empty()) {
            if (!paragraphs) throw PackError(file, where, "a label has no paragraph style");
            out += static_cast<char16_t>(PARAGRAPH_STYLE + names.id("styles", argument, file, where));
        } else if (word == "word" && !argument.empty()) {
            if (inWord) throw PackError(file, where, "word styles do not nest");
            out += static_cast<char16_t>(WORD_STYLE + names.id("styles", argument, file, where));
            inWord = true;
        } else if (tag == "/word") {
            if (!inWord) throw PackError(file, where, "no [word] to close");
            out += WORD_STYLE_END;
            inWord = false;
        } else if (word == "outfit" && !argument.empty()) {
            out += static_cast<char16_t>(INLINE_OUTFIT + names.id("outfits", argument, file, where));
        } else {
            throw PackError(file, where, "unknown markup");
        }
    }
    if (inWord) throw PackError(file, entry, "[word] is not closed by [/word]");
    // Closes the last paragraph unless a line break already did: "a\nb" becomes a, end, b, end. An
    // empty text becomes a single empty paragraph.
    if (paragraphs && (out.empty() || out.back() != PARAGRAPH_END)) out += PARAGRAPH_END;
    return out;
}

namespace {

// One string ready to be written: its in-band text, and its placements already packed at three
// bytes each, with their count.
struct TextEntry {
    std::u16string text;
    Bytes placements;
    int count = 0;
};

// Adds the strings of one file to entries, which already holds those of the files read before it;
// that is how a string repeated across files is found.
void readLanguageFile(const std::string& path, const Names& names, const BitmapFonts& fonts,
                      std::map<int, TextEntry>& entries) {
    toml::table doc = loadToml(path);
    for (const auto& [key, value] : doc) {
        std::string name(key.str());
        std::string entry = "string " + name;
        const toml::table* t = value.as_table();
        if (!t) throw PackError(path, entry, "a string is a table with a text or label");
        allowOnly(*t, {"text", "label", "check"}, path, entry);
        int id = names.id("strings", name, path, entry);
        if (entries.count(id))
            throw PackError(path, entry, "the string is written in another texts file too");
        if (t->get("text") && t->get("label")) throw PackError(path, entry, "has both a text and a label");
        bool paragraphs = t->get("text") != nullptr;
        // With neither key present this looks up the missing label, and textOf stops with "needs a
        // text".
        std::string source = textOf(paragraphs ? t->get("text") : t->get("label"), path, entry);
        if (paragraphs && !source.empty() && source.back() == '\n') source.pop_back();
        TextEntry e;
        e.text = markupToText(source, paragraphs, names, path, entry);
        checkGlyphs(e.text, fonts, path, entry);
        // The two bytes taken off are the count that the encoded block starts with; 65533 bytes of
        // text plus these two just fit the 16-bit length field.
        if (modifiedUtf8(e.text).size() - 2 > MAX_UTF_BYTES)
            throw PackError(path, entry, "the text is too long");

        const toml::array* check = (*t)["check"].as_array();
        if (!check || check->empty())
            throw PackError(path, entry, "needs the boxes it is shown in, check = [{ mode, area, font }]");
        ByteWriter placements;
        for (std::size_t k = 0; k < check->size(); ++k) {
            std::string pe = entry + ".check[" + std::to_string(k) + "]";
            const toml::table* p = check->get(k)->as_table();
            if (!p) throw PackError(path, pe, "a placement is a table");
            allowOnly(*p, {"mode", "area", "font"}, path, pe);
            auto mode = CHECK_MODES.find(textOf(p->get("mode"), path, pe + ".mode"));
            if (mode == CHECK_MODES.end()) throw PackError(path, pe + ".mode", "line, lines or page");
            // The fallback of -1 is not among the areas, so a missing area is refused by the same
            // test as an unknown one.
            int area = integerOr(*p, "area", 0, 255, -1, path, pe);
            if (!CHECK_AREAS.count(area))
                throw PackError(path, pe + ".area", "not a text area of the string check");
            // Stays -1 when no font is named, which only the "lines" and "page" modes allow.
            int font = -1;
            if (p->get("font"))
                font = names.id("fonts", textOf(p->get("font"), path, pe + ".font"), path, pe + ".font");
            if (mode->second == 0 && font < 0) throw PackError(path, pe, "a single line needs its font");
            // The first paragraph end must also be the last character, which means exactly one
            // paragraph. Labels contain no paragraph end and so skip this test.
            if (mode->second == 0 && paragraphs && e.text.find(PARAGRAPH_END) != e.text.size() - 1)
                throw PackError(path, pe, "a text of several paragraphs is not a single line");
            placements.s8(mode->second);
            placements.u8(area);
            placements.s8(font);
        }
        // The count is written as a signed byte, which ends at 127.
        if (check->size() > 127) throw PackError(path, entry, "too many placements");
        e.placements = placements.take();
        e.count = static_cast<int>(check->size());
        entries[id] = std::move(e);
    }
}

} // namespace

TextFiles readTexts(const std::string& path, const Names& names, const BitmapFonts& fonts) {
    return readTexts(std::vector<std::string>{path}, names, fonts);
}

// The string table is a zeroed header, a 16-bit number of strings, then id, block length and block
// for each. The check file has no header and no total: each string gives its id, its number of
// placements and the placements, up to the end mark.
TextFiles readTexts(const std::vector<std::string>& paths, const Names& names, const BitmapFonts& fonts) {
    std::map<int, TextEntry> entries;
    for (const std::string& path : paths) readLanguageFile(path, names, fonts, entries);

    ByteWriter table, checkFile;
    table.zeros(HEADER_BYTES);
    table.u16(static_cast<int>(entries.size()));
    for (const auto& [id, e] : entries) {
        Bytes utf = modifiedUtf8(e.text);
        table.u16(id);
        table.u16(static_cast<int>(utf.size()));
        table.append(utf);
        checkFile.s16(id);
        checkFile.s8(e.count);
        checkFile.append(e.placements);
    }
    checkFile.s16(CHECK_END);
    return {table.take(), checkFile.take()};
}

} // namespace packer
