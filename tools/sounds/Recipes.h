#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sounds {

// One layer of an effect: a pitched tone, a band of noise or a voice.
struct Layer {
    enum Kind { TONE, NOISE, VOICE } kind = TONE;
    double at = 0, length = 0.1;                             // seconds
    std::vector<double> pitch{440};                          // Hz, breakpoints spread evenly over the layer
    double level = 0;                                        // dB
    double attack = 0.004, release = 0.02, decay = 0;        // seconds; decay 0 holds
    double vibratoRate = 0, vibratoDepth = 0;                // Hz, semitones
    std::vector<std::pair<double, double>> partials{{1, 1}}; // frequency ratio, amplitude
    std::vector<std::string> vowels{"a"};
    double formantScale = 1; // smaller creatures have shorter throats
    double q = 4;            // noise band sharpness
    double breath = 0;       // share of breathy noise in a voice
    double jitter = 0;       // semitones of slow random pitch drift
};

struct Recipe {
    std::string name; // the file's name without .wav
    int line = 0;
    double peak = -2; // dBFS after normalising
    double echoDelay = 0, echoGain = 0;
    std::vector<Layer> layers;
};

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file);

} // namespace sounds
