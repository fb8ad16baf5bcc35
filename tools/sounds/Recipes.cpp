/*
 * Parses the text of sound recipes, line by line, into Recipe objects. A "sound" line opens a
 * recipe, and the lines after it add its peak, echo and layers until the next one opens.
 * parseRecipes handles the lines, while Reader turns the settings of a layer line into fields and
 * reports errors at the current line.
 */
#include "Recipes.h"

#include <map>
#include <sstream>

#include "SoundError.h"

namespace sounds {

namespace {

// The settings of a layer that hold one number.
const std::map<std::string, double Layer::*> LAYER_NUMBERS = {
    {"at", &Layer::at},
    {"len", &Layer::length},
    {"level", &Layer::level},
    {"attack", &Layer::attack},
    {"release", &Layer::release},
    {"decay", &Layer::decay},
    {"formant", &Layer::formantScale},
    {"q", &Layer::q},
    {"breath", &Layer::breath},
    {"jitter", &Layer::jitter},
};

// Extends LineReader with the comma-separated values that layers use.
struct Reader : LineReader {
    // An empty text has no items and fails. "a,,b" keeps its empty middle item, but a comma at the
    // very end adds none.
    std::vector<std::string> list(const std::string& text) const {
        std::vector<std::string> items;
        std::stringstream in(text);
        for (std::string item; std::getline(in, item, ',');) items.push_back(item);
        if (items.empty()) fail("an empty list");
        return items;
    }

    std::vector<double> numbers(const std::string& text) const {
        std::vector<double> values;
        for (const std::string& item : list(text)) values.push_back(number(item));
        return values;
    }

    // "1:1,2.76:0.4" or a named wave built of harmonics.
    std::vector<std::pair<double, double>> partials(const std::string& text) const {
        static const std::map<std::string, int> WAVES = {
            {"sine", 0}, {"triangle", 1}, {"square", 2}, {"saw", 3}};
        auto wave = WAVES.find(text);
        std::vector<std::pair<double, double>> out;
        if (wave != WAVES.end()) {
            constexpr int HARMONICS = 24;
            // A sine is the first harmonic alone. Saw takes 1, 1/2, 1/3 and so on; square takes 1,
            // 1/3, 1/5 and triangle 1, 1/9, 1/25 from the odd harmonics. Even ones get 0 there and
            // are left out, so square and triangle have 12 partials.
            for (int k = 1; k <= (wave->second ? HARMONICS : 1); ++k) {
                double a =
                    wave->second == 3 ? 1.0 / k : (k % 2 ? (wave->second == 1 ? 1.0 / (k * k) : 1.0 / k) : 0);
                if (a > 0) out.push_back({k, a});
            }
            return out;
        }
        for (const std::string& item : list(text)) {
            // "2.76:0.4" is a partial at 2.76 times the base frequency with amplitude 0.4.
            size_t colon = item.find(':');
            if (colon == std::string::npos) fail("a partial is ratio:amplitude");
            out.push_back({number(item.substr(0, colon)), number(item.substr(colon + 1))});
        }
        return out;
    }

    // Tries the single-number settings first, then those with their own syntax. Each one replaces
    // the field, so a key given twice on a line keeps its last value. "wave" and "partials" are
    // interchangeable.
    void set(Layer& layer, const std::string& key, const std::string& value) const {
        if (auto field = LAYER_NUMBERS.find(key); field != LAYER_NUMBERS.end())
            layer.*field->second = number(value);
        else if (key == "pitch")
            layer.pitch = numbers(value);
        else if (key == "wave" || key == "partials")
            layer.partials = partials(value);
        else if (key == "vowel")
            layer.vowels = list(value);
        else if (key == "vibrato") {
            // "5,0.3" sets a rate of 5 and a depth of 0.3; neither can be given alone.
            std::vector<double> v = numbers(value);
            if (v.size() != 2) fail("vibrato is rate,depth");
            layer.vibratoRate = v[0];
            layer.vibratoDepth = v[1];
        } else
            fail("unknown setting '" + key + "'");
    }
};

const std::map<std::string, Layer::Kind> KINDS = {
    {"tone", Layer::TONE}, {"noise", Layer::NOISE}, {"voice", Layer::VOICE}};

} // namespace

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file) {
    std::vector<Recipe> recipes;
    std::stringstream lines(text);
    Reader reader{{file}};
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are skipped, so errors name the true line of the
        // file.
        ++reader.line;
        // Without a '#', find returns npos and the whole line is kept.
        line = line.substr(0, line.find('#'));
        std::stringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "sound") {
            Recipe recipe;
            // Kept for the check at the end, when the reader has moved on to the last line.
            recipe.line = reader.line;
            if (!(words >> recipe.name)) reader.fail("a sound needs a name");
            recipes.push_back(recipe);
            continue;
        }
        if (recipes.empty()) reader.fail("settings before the first sound");
        // Stays valid for the rest of this turn, because recipes grows only in the "sound" branch,
        // which has already continued.
        Recipe& recipe = recipes.back();
        if (word == "peak") {
            std::string v;
            words >> v;
            recipe.peak = reader.number(v);
        } else if (word == "echo") {
            std::string delay, gain;
            words >> delay >> gain;
            recipe.echoDelay = reader.number(delay);
            // Both values are read, so an echo line needs its delay and its gain, in that order.
            recipe.echoGain = reader.number(gain);
        } else if (auto kind = KINDS.find(word); kind != KINDS.end()) {
            Layer layer;
            layer.kind = kind->second;
            for (std::string pair; words >> pair;) {
                auto [key, value] = reader.setting(pair);
                reader.set(layer, key, value);
            }
            // Checked after the whole line is read, since the settings may come in any order.
            if (layer.length <= 0) reader.fail("a layer needs a length");
            recipe.layers.push_back(layer);
        } else
            reader.fail("unknown line '" + word + "'");
    }
    // Only now is each recipe complete, as its layers may follow on any line before the next
    // sound.
    for (const Recipe& r : recipes)
        if (r.layers.empty()) throw SoundError(file, r.line, "sound " + r.name + " has no layer");
    return recipes;
}

} // namespace sounds
