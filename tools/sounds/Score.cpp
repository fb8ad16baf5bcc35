/*
 * Turns the text of a score into parts filled with timed notes. Lines are first read into parts,
 * sections and a form; then the form is walked, and in each section the parts that are not resting
 * play their written line or a figure worked out from the chords. Positions inside a section count
 * from its start, and the running total of beats moves them to their place in the song. Parts must
 * stand before the lines that name them, the meter before the bars it measures, and a section's
 * chords before its written lines.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "SoundError.h"

namespace sounds {

namespace {

// A value of 12 or more, such as the 14 of add9, asks voicing for a tone an octave higher. Every
// entry needs at least two intervals, because the walk style reads the second one.
const std::map<std::string, std::vector<int>> QUALITIES = {
    {"", {0, 4, 7}},           {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},     {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},       {"add9", {0, 4, 7, 14}},
    {"madd9", {0, 3, 7, 14}},  {"dim", {0, 3, 6}},
    {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
    {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}},
    {"m9", {0, 3, 7, 10, 14}},
};

const std::set<std::string> STYLES = {"line", "pad", "arp", "bass", "walk", "pulse", "bell", "drums"};

// The settings of a part that hold one number.
const std::map<std::string, int Part::*> PART_NUMBERS = {
    {"program", &Part::program}, {"volume", &Part::volume}, {"pan", &Part::pan},
    {"octave", &Part::octave},   {"reverb", &Part::reverb},
};

// General MIDI percussion keys.
constexpr int KICK = 36, SIDE_STICK = 37, SHAKER = 70, TRIANGLE = 81;

struct Reader : LineReader {
    // "c", "f#", "bb": the pitch class and how many characters it took.
    int pitchClass(const std::string& text, size_t& used) const {
        static const int NATURALS[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
        char letter = char(std::tolower(text.empty() ? ' ' : text[0]));
        if (letter < 'a' || letter > 'g') fail("'" + text + "' does not start with a note name");
        int pc = NATURALS[letter - 'a'];
        used = 1;
        // Only the second character can be an accidental, so "bb" is b lowered to 10 while a lone
        // "b" stays at 11.
        if (text.size() > 1 && text[1] == '#')
            pc += 1, used = 2;
        else if (text.size() > 1 && text[1] == 'b')
            pc -= 1, used = 2;
        // "cb" gives -1 and "b#" gives 12; these fold to 11 and 0. The 12 is added first because %
        // keeps a negative sign.
        return (pc + 12) % 12;
    }

    // Splits off the bass after a slash, then looks up whatever follows the root as the quality:
    // "am/g" gives root 9, intervals 0 3 7 and bass 7. Start and length are left to parseScore,
    // since they depend on how many chords share the bar.
    Chord chord(const std::string& text) const {
        Chord c;
        std::string body = text, bass;
        if (size_t slash = text.find('/'); slash != std::string::npos) {
            body = text.substr(0, slash);
            bass = text.substr(slash + 1);
        }
        size_t used = 0;
        c.root = pitchClass(body, used);
        auto quality = QUALITIES.find(body.substr(used));
        if (quality == QUALITIES.end()) fail("unknown chord '" + text + "'");
        c.intervals = quality->second;
        c.bass = c.root;
        if (!bass.empty()) {
            c.bass = pitchClass(bass, used);
            if (used != bass.size()) fail("unknown bass note in '" + text + "'");
        }
        return c;
    }

    // "e5", "f#4:1.5", "r:2"; a missing length repeats the last one.
    Note note(const std::string& text, double& length) const {
        std::string pitch = text;
        if (size_t colon = text.find(':'); colon != std::string::npos) {
            pitch = text.substr(0, colon);
            length = number(text.substr(colon + 1));
        }
        Note n;
        n.length = length;
        if (pitch == "r") {
            // A rest: parseScore counts its length but stores no note.
            n.key = -1;
            return n;
        }
        size_t used = 0;
        int pc = pitchClass(pitch, used);
        int octave = int(number(pitch.substr(used)));
        // Puts c4 at 60, so "e5" is 12 * 6 + 4 = 76. A missing octave has already failed in
        // number.
        n.key = 12 * (octave + 1) + pc;
        if (n.key < 0 || n.key > 127) fail("note '" + text + "' is out of range");
        return n;
    }

    // Bars split by '|', every bar filled exactly.
    template <typename Item, typename Read>
    std::vector<std::vector<Item>> bars(std::stringstream& words, Read read) const {
        // Starting with one open bar makes '|' a separator, and a trailing '|' leaves an empty bar
        // that is dropped below. The lengths inside a bar are checked by parseScore, not here.
        std::vector<std::vector<Item>> out(1);
        for (std::string word; words >> word;) {
            if (word == "|")
                out.emplace_back();
            else
                out.back().push_back(read(word));
        }
        if (out.back().empty()) out.pop_back();
        return out;
    }
};

// A comment starts at a '#' that begins a word; inside a word it is a sharp.
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

uint32_t mix(uint32_t a, uint32_t b) {
    uint32_t h = (a * 2654435761u) ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    return h * 2246822519u;
}

// Small, repeatable differences in touch, so repeated figures breathe.
int touch(int velocity, const std::string& part, double start, int spread) {
    // Only the part's name and the start are hashed, so notes struck together in a part share one
    // offset and a chord keeps its balance.
    uint32_t h = 7;
    for (char c : part) h = mix(h, uint8_t(c));
    h = mix(h, uint32_t(std::lround(start * 96)));
    // With a spread of 6 the offset runs from -6 to 6, so 58 becomes 52 to 64. The floor is 1
    // because MIDI takes a note-on with velocity 0 as a note-off.
    return std::clamp(velocity + int(h % uint32_t(2 * spread + 1)) - spread, 1, 127);
}

// Chord tones placed in the part's octave, lowest first.
std::vector<int> voicing(const Chord& c, int octave) {
    // Tones from 8 semitones above the octave's c upwards drop an octave, which keeps neighbouring
    // chords close together. A minor in octave 4 has base 60: its a would be 69 and becomes 57,
    // giving 57, 60, 64.
    int base = 12 * (octave + 1);
    std::vector<int> keys;
    for (int i : c.intervals) {
        int key = base + (c.root + i) % 12;
        if (key >= base + 8) key -= 12;
        if (i >= 12) key += 12;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

int bassKey(int pc, int octave) {
    // Only pitch classes 10 and 11 drop an octave: in octave 2 a b flat would be 46 and becomes
    // 34.
    int base = 12 * (octave + 1);
    int key = base + pc;
    return key >= base + 10 ? key - 12 : key;
}

// Written lines, chord figures and drums all come through here and get the same touch. The start
// must already count from the beginning of the song, because it feeds the hash.
void add(std::vector<Note>& notes, const Part& part, double start, double length, int key, int velocity) {
    notes.push_back({start, length, key, touch(velocity, part.name, start, 6)});
}

// Here at is the section's start in the song and c.start the chord's place in the section. Loops
// that run up to end stop 1e-9 short of it, so rounding cannot add a note on the next chord's
// first beat.
void playChord(const Part& part, const Chord& c, const Chord* next, int meter, double at,
               std::vector<Note>& out) {
    std::vector<int> keys = voicing(c, part.octave);
    double end = c.start + c.length;
    if (part.style == "pad") {
        for (int k : keys) add(out, part, at + c.start, c.length, k, 58);
    } else if (part.style == "arp") {
        // Runs up and back down without repeating either end, so the cycle joins itself. A triad
        // gets two more tones an octave up, and the order 0 1 2 3 4 3 2 1 fills a four-beat chord
        // once in half-beat steps.
        std::vector<int> run = keys;
        for (size_t i = 0; i < 2 && i < keys.size(); ++i) run.push_back(keys[i] + 12);
        std::vector<size_t> order;
        for (size_t i = 0; i < run.size(); ++i) order.push_back(i);
        for (size_t i = run.size() - 2; i >= 1 && i < run.size(); --i) order.push_back(i);
        size_t step = 0;
        for (double b = c.start; b < end - 1e-9; b += 0.5, ++step)
            add(out, part, at + b, 1.0, run[order[step % order.size()]], step == 0 ? 72 : 62);
    } else if (part.style == "bass" || part.style == "walk") {
        int root = bassKey(c.bass, part.octave);
        if (part.style == "bass") {
            // The 0.1 leaves a gap before the next note. A chord filling a bar of four also gets
            // its fifth on the third beat, taken from the root even when another bass is written:
            // "am/g" plays g, then e.
            add(out, part, at + c.start, std::min(c.length, double(meter == 4 ? 2 : 3)) - 0.1, root, 82);
            if (meter == 4 && c.length >= 4)
                add(out, part, at + c.start + 2, 1.9, bassKey((c.root + 7) % 12, part.octave), 72);
        } else {
            // A section's last chord has no next one, so its walk leans back towards its own bass.
            int nextRoot = next ? bassKey(next->bass, part.octave) : root;
            int third = root + c.intervals[1], fifth = root + 7;
            // The fourth step lies a semitone from the next bass, on the side the line comes from.
            // From c to f in octave 2 the steps are 36, 40, 43, 40, leading to 41. Chords under
            // four beats play only the root and then fifths.
            std::vector<int> steps = {root, third, fifth, nextRoot > root ? nextRoot - 1 : nextRoot + 1};
            int beats = int(std::lround(c.length));
            for (int b = 0; b < beats; ++b) {
                int key = beats < 4 ? (b == 0 ? root : fifth) : steps[size_t(b % 4)];
                add(out, part, at + c.start + b, 0.85, key, b == 0 ? 84 : 70);
            }
        }
    } else if (part.style == "pulse") {
        for (double b = c.start; b < end - 1e-9; b += 1) {
            // Sections begin on a bar line, so a beat counted from the section's start is enough
            // to find the first beat of a bar.
            bool downbeat = std::fmod(b, meter) < 1e-9;
            if (meter == 3 && downbeat) continue; // the bass has the first beat of a waltz
            for (int k : keys) add(out, part, at + b, 0.8, k, downbeat ? 56 : 48);
        }
    } else if (part.style == "bell") {
        // Rolls the chord upwards a quarter of a beat apart, letting the tones ring over each
        // other.
        for (size_t i = 0; i < keys.size(); ++i)
            add(out, part, at + c.start + 0.25 * double(i), 2.0, keys[i], 50);
    }
}

void playDrums(const Part& part, const Section& s, int meter, double at, std::vector<Note>& out) {
    for (int bar = 0; bar < s.bars; ++bar) {
        double b0 = at + double(bar * meter);
        add(out, part, b0, 0.5, KICK, 60);
        if (meter == 4) add(out, part, b0 + 2, 0.5, SIDE_STICK, 44);
        // Counted from the section's start, so every section opens with the triangle.
        if (bar % 4 == 0) add(out, part, b0, 2, TRIANGLE, 30);
        for (int e = 0; e < 2 * meter; ++e) add(out, part, b0 + 0.5 * e, 0.4, SHAKER, e % 2 ? 30 : 42);
    }
}

// Every note longer than the gap to the next start of the same key is cut
// there, so the repeat is struck again rather than silenced by the last release.
void separateRepeats(std::vector<Note>& notes) {
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    // Needs the sort above: the first later start found is then the nearest one. Notes of one key
    // that start together are passed over, as cutting them against each other would leave no
    // length.
    for (size_t i = 0; i < notes.size(); ++i)
        for (size_t j = i + 1; j < notes.size(); ++j)
            if (notes[j].key == notes[i].key && notes[j].start > notes[i].start) {
                // Two notes of one key a beat apart end up at most 0.98 beats long.
                notes[i].length = std::min(notes[i].length, notes[j].start - notes[i].start - 0.02);
                break;
            }
}

} // namespace

// Whole microseconds, the unit in which a MIDI file states its tempo.
int Score::microsecondsPerBeat() const {
    return int(std::lround(60e6 / tempo));
}

// Uses the rounded beat, not the tempo itself, so rounding cannot add up to a drift: at 90 a
// minute, 16 beats last 10.666672 seconds.
double Score::loopSeconds() const {
    return beats * microsecondsPerBeat() / 1e6;
}

Score parseScore(const std::string& text, const std::string& file) {
    Score score;
    Reader reader{{file}};
    std::stringstream lines(text);
    Section* section = nullptr;
    auto partNamed = [&](const std::string& name) -> Part* {
        // The pointer leads into a vector that the next part line may move, so it is used only
        // within the current line.
        for (Part& p : score.parts)
            if (p.name == name) return &p;
        return nullptr;
    };
    for (std::string line; std::getline(lines, line);) {
        ++reader.line;
        line = withoutComment(line);
        std::stringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "title") {
            std::getline(words >> std::ws, score.title);
        } else if (word == "tempo" || word == "meter") {
            std::string v;
            words >> v;
            if (word == "tempo")
                score.tempo = reader.number(v);
            else
                score.meter = int(reader.number(v));
            // Also runs after a tempo line, where the meter already set, or the default 4, passes.
            if (score.meter != 3 && score.meter != 4) reader.fail("a bar holds 3 or 4 beats");
        } else if (word == "part") {
            Part p;
            if (!(words >> p.name)) reader.fail("a part needs a name");
            for (std::string pair; words >> pair;) {
                auto [key, value] = reader.setting(pair);
                if (key == "style")
                    p.style = value;
                else if (auto field = PART_NUMBERS.find(key); field != PART_NUMBERS.end())
                    p.*field->second = int(reader.number(value));
                else
                    reader.fail("unknown setting '" + key + "'");
            }
            // Stops a part line without a style too.
            if (!STYLES.count(p.style)) reader.fail("part " + p.name + " has no known style");
            score.parts.push_back(p);
        } else if (word == "section") {
            std::string name;
            words >> name;
            if (score.sections.count(name)) reader.fail("section " + name + " is written twice");
            // References into a std::map stay valid as more sections are added, so this pointer
            // holds until the next section line.
            section = &score.sections[name];
            section->name = name;
        } else if (word == "form") {
            for (std::string name; words >> name;) score.form.push_back(name);
        } else {
            // fail never returns, so section is not null below this point.
            if (!section) reader.fail("'" + word + "' outside a section");
            if (word == "chords") {
                auto bars = reader.bars<Chord>(words, [&](const std::string& w) { return reader.chord(w); });
                section->bars = int(bars.size());
                for (size_t b = 0; b < bars.size(); ++b)
                    for (size_t i = 0; i < bars[b].size(); ++i) {
                        Chord c = bars[b][i];
                        // Chords share their bar evenly: with two in a bar of four, the second
                        // chord of the second bar starts at 1 * 4 + 1 * 2 = 6 and lasts 2.
                        c.length = double(score.meter) / double(bars[b].size());
                        c.start = double(b) * score.meter + double(i) * c.length;
                        section->chords.push_back(c);
                    }
            } else if (word == "rest") {
                for (std::string name; words >> name;) {
                    if (!partNamed(name)) reader.fail("no part " + name);
                    section->resting.insert(name);
                }
            } else if (Part* p = partNamed(word); p && p->style == "line") {
                // Lives outside the bars, so a length carries over a '|', and each new line starts
                // again from 1 beat.
                double length = 1;
                auto bars =
                    reader.bars<Note>(words, [&](const std::string& w) { return reader.note(w, length); });
                // A line written before its section's chords stops here, since bars is still 0.
                if (int(bars.size()) != section->bars)
                    reader.fail("the line's bars differ from the chords' bars");
                std::vector<Note>& out = section->lines[word];
                for (size_t b = 0; b < bars.size(); ++b) {
                    double at = double(b) * score.meter, filled = 0;
                    for (Note n : bars[b]) {
                        n.start = at + filled;
                        filled += n.length;
                        n.velocity = std::fmod(n.start, score.meter) < 1e-9 ? 84 : 74;
                        if (n.key >= 0) out.push_back(n);
                    }
                    // The tolerance absorbs binary rounding, not rough decimals: three notes of
                    // 0.333 and a rest of 3 fall 0.001 short and fail.
                    if (std::fabs(filled - score.meter) > 1e-6)
                        reader.fail("bar " + std::to_string(b + 1) + " holds " + std::to_string(filled) +
                                    " beats");
                }
            } else
                reader.fail("no line part " + word);
        }
    }
    // From here on a stop names the last line of the file, as reading is over.
    if (score.form.empty()) reader.fail("the score has no form");
    for (const std::string& name : score.form) {
        auto found = score.sections.find(name);
        if (found == score.sections.end()) reader.fail("the form names no section " + name);
        const Section& s = found->second;
        for (Part& p : score.parts) {
            if (s.resting.count(p.name)) continue;
            if (p.style == "line") {
                auto line = s.lines.find(p.name);
                // A part with nothing written for this section is simply silent in it.
                if (line == s.lines.end()) continue;
                for (Note n : line->second)
                    add(p.notes, p, score.beats + n.start, n.length * 0.95, n.key, n.velocity);
            } else if (p.style == "drums") {
                playDrums(p, s, score.meter, score.beats, p.notes);
            } else {
                for (size_t i = 0; i < s.chords.size(); ++i)
                    playChord(p, s.chords[i], i + 1 < s.chords.size() ? &s.chords[i + 1] : nullptr,
                              score.meter, score.beats, p.notes);
            }
        }
        // Moved on only after all parts have played, because they share this value as the
        // section's start.
        score.beats += double(s.bars * score.meter);
    }
    // Waits for the whole form, so repeats across a section border are cut as well.
    for (Part& p : score.parts) separateRepeats(p.notes);
    return score;
}

} // namespace sounds
