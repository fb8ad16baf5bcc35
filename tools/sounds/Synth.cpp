/*
 * Renders a recipe into a wave, one layer at a time. Each layer is drawn sample by sample as a
 * tone, filtered noise or a voice, shaped by its envelope and scaled to its own level; the layers
 * are then added at their start times, echoed, and scaled together to the recipe's peak.
 * Randomness comes from generators seeded by the recipe's name and the layer's index, so renaming
 * a recipe or reordering its layers changes its noise.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "SoundError.h"

namespace sounds {

namespace {

constexpr double TAU = 6.283185307179586;
constexpr double TOP_OF_BAND = 9500; // Hz; partials fade out on the way there
constexpr double FADE_BAND = 1500;
constexpr double EDGE_FADE = 0.003;   // seconds at the very end of every effect
constexpr double ECHO_FLOOR = 0.01;   // echoes stop once this quiet
constexpr double VOICE_FLOOR = 0.015; // harmonics between formants stay faintly audible
constexpr double SOURCE_TILT = 1.0;   // a voice's harmonics fall off as 1/k^tilt
constexpr double BREATH_GAIN = 1.2;

// Three formants: centres in Hz, linear amplitudes, and widths in Hz between the points where
// resonance falls to half.
struct Vowel {
    std::array<double, 3> frequency, amplitude, width;
};

const std::map<std::string, Vowel> VOWELS = {
    {"a", {{730, 1090, 2440}, {1, 0.55, 0.25}, {90, 110, 170}}},
    {"e", {{530, 1840, 2480}, {1, 0.5, 0.3}, {80, 110, 170}}},
    {"i", {{300, 2200, 2900}, {1, 0.35, 0.3}, {70, 120, 170}}},
    {"o", {{500, 800, 2400}, {1, 0.6, 0.12}, {80, 100, 170}}},
    {"u", {{320, 800, 2300}, {1, 0.3, 0.08}, {70, 100, 170}}},
    {"m", {{250, 1200, 2400}, {1, 0.08, 0.04}, {60, 150, 200}}},
    {"n", {{280, 1600, 2500}, {1, 0.1, 0.05}, {60, 150, 200}}},
};

// Reproducible noise: the same recipe always gives the same bytes.
struct Noise {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits give -1 up to just under 1. The low bits are dropped because they repeat
        // after short cycles in this kind of generator.
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

uint32_t seedOf(const std::string& name, size_t layer) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
    return h ^ uint32_t(layer * 2654435761u);
}

// Breakpoints spread evenly over u in 0..1.
double along(const std::vector<double>& points, double u, bool logarithmic) {
    // Needs at least one point, and nonzero ones when logarithmic.
    if (points.size() == 1) return points[0];
    double x = std::clamp(u, 0.0, 1.0) * double(points.size() - 1);
    // Keeps u = 1 inside the last segment: with three points x is 2, i becomes 1 and f is 1, which
    // gives the last point without reading past it.
    size_t i = std::min(size_t(x), points.size() - 2);
    double f = x - double(i);
    // Equal steps in time become equal musical intervals: halfway from 220 to 440 Hz is about 311,
    // not 330.
    if (logarithmic) return points[i] * std::pow(points[i + 1] / points[i], f);
    return points[i] + (points[i + 1] - points[i]) * f;
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(x * TAU / 2);
}

// The release counts back from the layer's end, and decay is the time to fall to about 37 percent.
// The tests for zero avoid dividing by it.
double envelope(const Layer& layer, double t) {
    double a = layer.attack > 0 ? smoothStep(t / layer.attack) : 1;
    double r = layer.release > 0 ? smoothStep((layer.length - t) / layer.release) : 1;
    double d = layer.decay > 0 ? std::exp(-t / layer.decay) : 1;
    return a * r * d;
}

// Full up to 8000 Hz, half at 8750 and nothing from 9500, so a rising partial leaves without a
// click.
double bandFade(double frequency) {
    return smoothStep((TOP_OF_BAND - frequency) / FADE_BAND);
}

// A band filter whose centre may move every sample: two state-variable
// stages, so the skirts fall steeply enough that a low rumble keeps no hiss on
// top. They are the trapezoidal kind, which stays stable and on its centre up
// to the top of the band.
struct BandFilter {
    // The filter's memory from sample to sample, one pair for each stage; every sound filtered
    // needs a BandFilter of its own.
    double band[2] = {0, 0}, low[2] = {0, 0};
    double step(double in, double centre, double q, int rate) {
        // The tangent grows without bound towards half the sample rate, so the centre is capped.
        // Multiplying by damping below holds the gain at the centre to 1 whatever q is.
        double g = std::tan(TAU / 2 * std::min(centre, TOP_OF_BAND) / rate), damping = 1 / q;
        double a1 = 1 / (1 + g * (g + damping)), a2 = g * a1, a3 = g * a2;
        for (int stage = 0; stage < 2; ++stage) {
            double v3 = in - low[stage];
            double v1 = a1 * band[stage] + a2 * v3;
            double v2 = low[stage] + a2 * band[stage] + a3 * v3;
            band[stage] = 2 * v1 - band[stage];
            low[stage] = 2 * v2 - low[stage];
            in = v1 * damping;
        }
        return in;
    }
};

// Glides through the vowels as along does through breakpoints. A formantScale of 1.5 moves the
// first formant of "a" from 730 to 1095 Hz and widens it from 90 to 135.
Vowel vowelAt(const Layer& layer, double u) {
    std::vector<const Vowel*> chain;
    for (const std::string& v : layer.vowels) {
        auto found = VOWELS.find(v);
        if (found == VOWELS.end()) throw SoundError("unknown vowel '" + v + "'");
        chain.push_back(&found->second);
    }
    Vowel out{};
    for (int f = 0; f < 3; ++f) {
        std::vector<double> freq, amp, width;
        for (const Vowel* v : chain) {
            freq.push_back(v->frequency[size_t(f)]);
            amp.push_back(v->amplitude[size_t(f)]);
            width.push_back(v->width[size_t(f)]);
        }
        out.frequency[size_t(f)] = along(freq, u, true) * layer.formantScale;
        out.amplitude[size_t(f)] = along(amp, u, false);
        out.width[size_t(f)] = along(width, u, false) * layer.formantScale;
    }
    return out;
}

// A formant is never narrower than the spacing of the harmonics, so one of
// them always stands near its peak: a pitch gliding past a narrow formant
// would otherwise slip between harmonics and the voice drop out mid-word.
double resonance(const Vowel& v, double frequency, double spacing) {
    double sum = VOICE_FLOOR;
    for (size_t f = 0; f < 3; ++f) {
        double x = (frequency - v.frequency[f]) / (std::max(v.width[f], spacing) / 2);
        sum += v.amplitude[f] / (1 + x * x);
    }
    return sum;
}

std::vector<double> drawLayer(const Layer& layer, const std::string& name, size_t index) {
    const int rate = EFFECT_RATE;
    size_t count = size_t(layer.length * rate);
    std::vector<double> out(count);
    Noise noise{seedOf(name, index)};
    // A second stream, so the drift does not use up numbers meant for the noise.
    Noise drift{seedOf(name, index + 1000)};
    BandFilter filter, breathLow, breathHigh;
    // Also caps a tone at 64 partials and a voice at 64 harmonics.
    std::vector<double> phases(64, 0.0);
    double wander = 0, wanderTarget = 0;
    for (size_t n = 0; n < count; ++n) {
        double t = double(n) / rate, u = t / layer.length;
        if (n % 512 == 0) wanderTarget = drift.next() * layer.jitter;
        // Closes 0.4 percent of the gap each sample, about 87 percent before the next target, so
        // the pitch drifts without steps.
        wander += (wanderTarget - wander) * 0.004;
        double semitones = wander + layer.vibratoDepth * std::sin(TAU * layer.vibratoRate * t);
        double f0 = along(layer.pitch, u, true) * std::pow(2.0, semitones / 12);
        double s = 0;
        if (layer.kind == Layer::TONE) {
            for (size_t p = 0; p < layer.partials.size() && p < phases.size(); ++p) {
                double f = f0 * layer.partials[p].first;
                // Adding up the phase keeps the wave continuous while the pitch moves; computing
                // it from t and the current frequency would make it jump.
                phases[p] += TAU * f / rate;
                s += layer.partials[p].second * bandFade(f) * std::sin(phases[p]);
            }
        } else if (layer.kind == Layer::NOISE) {
            s = filter.step(noise.next(), f0, layer.q, rate);
        } else {
            Vowel v = vowelAt(layer, u);
            for (size_t k = 1; k <= phases.size() && f0 * double(k) < TOP_OF_BAND; ++k) {
                double f = f0 * double(k);
                phases[k - 1] += TAU * f / rate;
                s += std::pow(double(k), -SOURCE_TILT) * resonance(v, f, f0) * bandFade(f) *
                     std::sin(phases[k - 1]);
            }
            // Both filters get the same hiss, shaped around the first two formants, so the breath
            // follows the vowel.
            double hiss = noise.next();
            s += layer.breath * BREATH_GAIN *
                 (breathLow.step(hiss, v.frequency[0], 3, rate) +
                  0.6 * breathHigh.step(hiss, v.frequency[1], 3, rate));
        }
        out[n] = s * envelope(layer, t);
    }
    double peak = 0;
    for (double s : out) peak = std::max(peak, std::fabs(s));
    // Makes level the layer's actual peak whatever its partials or filter did; a silent layer
    // stays at zero instead of dividing by it.
    double gain = peak > 0 ? amplitudeOf(layer.level) / peak : 0;
    for (double& s : out) s *= gain;
    return out;
}

void addEcho(std::vector<double>& mix, double delay, double gain) {
    if (delay <= 0 || gain <= 0) return;
    size_t d = size_t(delay * EFFECT_RATE);
    // Needs a gain below 1. At 0.5 this gives 7 repeats, as 0.5 to the seventh is about 0.008,
    // under the floor.
    int repeats = int(std::ceil(std::log(ECHO_FLOOR) / std::log(gain)));
    mix.resize(mix.size() + d * size_t(repeats));
    // Runs forwards in place, so each sample read already holds earlier echoes and one pass builds
    // the whole chain.
    for (size_t n = d; n < mix.size(); ++n) mix[n] += gain * mix[n - d];
}

} // namespace

Wave synthesise(const Recipe& recipe) {
    std::vector<double> mix;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        const Layer& layer = recipe.layers[i];
        std::vector<double> drawn = drawLayer(layer, recipe.name, i);
        size_t start = size_t(layer.at * EFFECT_RATE);
        if (mix.size() < start + drawn.size()) mix.resize(start + drawn.size());
        for (size_t n = 0; n < drawn.size(); ++n) mix[start + n] += drawn[n];
    }
    // Comes before the peak is measured, so echoes that pile up are counted in the final level.
    addEcho(mix, recipe.echoDelay, recipe.echoGain);
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    if (peak <= 0) throw SoundError("sound " + recipe.name + " is silent");
    double gain = amplitudeOf(recipe.peak) / peak;
    size_t fade = std::min(mix.size(), size_t(EDGE_FADE * EFFECT_RATE));
    Wave wave;
    wave.rate = EFFECT_RATE;
    for (size_t n = 0; n < mix.size(); ++n) {
        // Falls to exactly 0 on the last sample, so a cut-off echo ends without a click. With a
        // fade of 0 the condition is never true, and nothing is divided by it.
        double edge = n + fade >= mix.size() ? double(mix.size() - 1 - n) / double(fade) : 1;
        wave.samples.push_back(float(mix[n] * gain * edge));
    }
    return wave;
}

} // namespace sounds
