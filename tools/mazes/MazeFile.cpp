/*
 * Turns the catalogue text into maze entries and back, and collects every complaint as a message
 * instead of stopping at the first. Reading walks the lines once: header, fields, then drawing,
 * with each full-height drawing put through the grid rules. The catalogue check starts from the
 * messages of reading and adds what needs the entries side by side, such as order, shared labels
 * and mirror twins, plus the route search. Writing leaves out a label that reading would derive
 * from the name again.
 */
#include "MazeFile.h"

#include "MazeGrid.h"
#include "RouteSolver.h"

#include <cctype>
#include <istream>
#include <map>
#include <ostream>

namespace mazes {

namespace {

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The test for npos comes first because a blank string has no last character to measure to; it
// yields an empty string.
std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// What a level properties word can carry: the difficulty in its low half,
// the par time in its high half, read back with sign extension.
constexpr int LARGEST_DIFFICULTY = 65535;
// One more would not survive the sign extension: 32768 in the high half reads back as -32768.
constexpr int LARGEST_PAR_MS = 32767;

// Accepts plain digits with blanks around them, so a sign or a decimal point fails. Nine digits at
// most keep std::stoi in range, as 999999999 fits an int of 32 bits. On failure value keeps what
// it held.
bool parseNumber(const std::string& s, int& value) {
    std::string t = trimmed(s);
    if (t.empty() || t.size() > 9) return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = std::stoi(t);
    return true;
}

} // namespace

// Apostrophes vanish and each other run of punctuation or blanks becomes one underscore, with none
// at either end: "Miller's  Old-Yard!" gives MILLERS_OLD_YARD. A name without letters or digits
// gives an empty label.
std::string labelFromName(const std::string& name) {
    std::string label;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (c == '\'')
            continue;
        else if (!label.empty() && label.back() != '_')
            label += '_';
    }
    while (!label.empty() && label.back() == '_') label.pop_back();
    return label;
}

CatalogueFile readCatalogue(std::istream& in, const std::string& fileName) {
    CatalogueFile file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // Takes the line counted from 0 and reports it counted from 1, which is why calls that use
    // entry.line subtract one.
    auto fail = [&](size_t line, const std::string& entry, const std::string& reason) {
        file.errors.push_back(fileName + ":" + std::to_string(line + 1) + ": " + entry + reason);
    };
    size_t i = 0;
    while (i < lines.size()) {
        std::string line = trimmed(lines[i]);
        if (line.empty() || line[0] == '#') {
            ++i;
            continue;
        }
        if (!startsWith(line, "maze ")) {
            fail(i, "", "expected \"maze N: name\", found \"" + line + "\"");
            ++i;
            continue;
        }
        MazeEntry entry;
        entry.line = static_cast<int>(i + 1);
        size_t colon = line.find(':');
        // The prefix "maze " holds no colon, so colon is at least 5 and the subtraction cannot
        // wrap. For "maze 17: Dewdrop" the colon is at 7 and two characters, "17", are parsed.
        // Later colons belong to the name.
        if (colon == std::string::npos || !parseNumber(line.substr(5, colon - 5), entry.index)) {
            fail(i, "", "expected \"maze N: name\", found \"" + line + "\"");
            ++i;
            continue;
        }
        std::string who = "maze " + std::to_string(entry.index) + ": ";
        entry.name = trimmed(line.substr(colon + 1));
        if (entry.name.empty()) fail(i, who, "has no name");
        ++i;
        bool difficultySeen = false, parSeen = false;
        // Fields may come in any order, and a repeated one overrides the earlier. The first line
        // that is no field ends the header, so the drawing has to follow without a blank line.
        while (i < lines.size()) {
            std::string field = trimmed(lines[i]);
            auto value = [&](const char* key) { return field.substr(std::string(key).size()); };
            if (startsWith(field, "label:"))
                entry.label = trimmed(value("label:"));
            else if (startsWith(field, "difficulty:")) {
                difficultySeen = parseNumber(value("difficulty:"), entry.difficulty);
                if (!difficultySeen) fail(i, who, "difficulty is not a number");
            } else if (startsWith(field, "par:")) {
                parSeen = parseNumber(value("par:"), entry.parMs);
                if (!parSeen) fail(i, who, "par is not a number");
            } else
                break;
            ++i;
        }
        if (entry.label.empty()) entry.label = labelFromName(entry.name);
        for (char c : entry.label)
            if (!(std::isupper(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_')) {
                fail(entry.line - 1, who,
                     "label \"" + entry.label + "\" is not made of capitals, digits and \"_\"");
                break;
            }
        if (!difficultySeen) fail(entry.line - 1, who, "has no difficulty");
        if (!parSeen) fail(entry.line - 1, who, "has no par time");
        int rows = 0;
        // Stopping at a blank line or the next header keeps a drawing that is too short from
        // swallowing the entry after it. Rows are stored untrimmed, since blanks in them are part
        // of the maze.
        while (i < lines.size() && rows < TEXT_ROWS && !trimmed(lines[i]).empty() &&
               !startsWith(trimmed(lines[i]), "maze ")) {
            if (lines[i].size() != TEXT_COLUMNS)
                fail(i, who,
                     "row " + std::to_string(rows) + " has " + std::to_string(lines[i].size()) +
                         " characters, not 11");
            entry.text += lines[i];
            ++rows;
            ++i;
        }
        if (rows != TEXT_ROWS)
            fail(i, who, "has " + std::to_string(rows) + " rows, not 13");
        else
            for (const std::string& breach : ruleBreaches(entry.text)) fail(entry.line - 1, who, breach);
        // Entries with errors are kept too, so that the later mazes still stand at their own place
        // when the order is checked.
        file.entries.push_back(entry);
    }
    return file;
}

std::vector<std::string> catalogueBreaches(const CatalogueFile& file, const std::string& fileName,
                                           size_t mazes) {
    std::vector<std::string> errors = file.errors;
    auto fail = [&](const MazeEntry& e, const std::string& reason) {
        errors.push_back(fileName + ":" + std::to_string(e.line) + ": maze " + std::to_string(e.index) +
                         ": " + reason);
    };
    if (file.entries.size() != mazes)
        errors.push_back(fileName + ": holds " + std::to_string(file.entries.size()) + " mazes, not " +
                         std::to_string(mazes));
    // Both maps go from a key to the index of the first maze that had it. emplace leaves an
    // existing key alone, so a third twin is also reported against the first.
    std::map<std::string, int> seen, labels;
    for (size_t i = 0; i < file.entries.size(); ++i) {
        const MazeEntry& e = file.entries[i];
        // Indexes count from 0 in file order, so the first entry has to be maze 0.
        if (e.index != static_cast<int>(i)) fail(e, "stands in place " + std::to_string(i));
        if (e.difficulty < 0 || e.difficulty > LARGEST_DIFFICULTY)
            fail(e, "difficulty does not fit its half of the word");
        if (e.parMs < 0 || e.parMs > LARGEST_PAR_MS) fail(e, "par time does not fit its half of the word");
        auto label = labels.emplace(e.label, e.index);
        if (!label.second) fail(e, "has the label of maze " + std::to_string(label.first->second));
        // mirrorKey addresses characters by position and needs the full length.
        if (e.text.size() != TEXT_LENGTH) continue;
        auto twin = seen.emplace(mirrorKey(e.text), e.index);
        if (!twin.second) fail(e, "is maze " + std::to_string(twin.first->second) + " mirrored");
        // The route search runs only on a text that keeps the grid rules, so it can count on one
        // start, one exit and civilians within reach.
        if (ruleBreaches(e.text).empty() && countRescues(MazeGraph::of(e.text), 1) == 0)
            fail(e, "no route frees every civilian");
    }
    return errors;
}

// The preamble goes out as given; for the result to be read back it should hold only blank lines
// and lines starting with "#". Each text needs its full length, because textRows cuts it at fixed
// places.
void writeCatalogue(std::ostream& out, const std::vector<MazeEntry>& entries, const std::string& preamble) {
    out << preamble;
    for (const MazeEntry& e : entries) {
        out << "\nmaze " << e.index << ": " << e.name << "\n";
        if (e.label != labelFromName(e.name)) out << "label: " << e.label << "\n";
        out << "difficulty: " << e.difficulty << "\npar: " << e.parMs << "\n";
        for (const std::string& row : textRows(e.text)) out << row << "\n";
    }
}

} // namespace mazes
