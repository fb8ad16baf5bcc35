/*
 * Measures and adjusts rendered sound held as interleaved float samples, where channel c of frame
 * n is at n * channels + c. removeOffset and level change the wave in place, cutLoop returns a new
 * one, and loudness and seamOf only measure. level relies on loudness, which filters each channel
 * through two weighting stages before averaging over gated blocks.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "SoundError.h"

namespace sounds {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double BLOCK_SECONDS = 0.4, BLOCK_STEP = 0.1;
constexpr double ABSOLUTE_GATE = -70, RELATIVE_GATE = -10, LOUDNESS_OFFSET = -0.691;
constexpr double OFFSET_CUTOFF = 5; // Hz

// A second-order filter whose z1 and z2 carry the history between samples, so each channel needs
// its own. In step, z1 must be updated before z2, because it uses the old z2.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double step(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two weighting stages, designed for any sample rate.
Biquad headShelf(int rate) {
    // The shelf lifts the high end by about 4 dB, a factor vh of about 1.585. The tangent makes
    // the corner frequency land correctly at the given rate.
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(PI * f0 / rate), vh = std::pow(10.0, gain / 20),
           vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad lowCut(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(PI * f0 / rate), a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// The floor keeps the logarithm finite: pure silence reads -120.691, far below the absolute gate.
double blockLoudness(double meanSquare) {
    return LOUDNESS_OFFSET + 10 * std::log10(std::max(meanSquare, 1e-12));
}

} // namespace

// Each output is the previous one plus the change in input, shrunk slightly; a constant input has
// no change, so its output fades to zero. At 44100 Hz keep is about 0.9993.
void removeOffset(Wave& wave) {
    double keep = 1 / (1 + 2 * PI * OFFSET_CUTOFF / wave.rate);
    for (int c = 0; c < wave.channels; ++c) {
        double lastIn = 0, lastOut = 0;
        for (int n = 0; n < wave.frames(); ++n) {
            float& s = wave.samples[size_t(n * wave.channels + c)];
            lastOut = keep * (lastOut + s - lastIn);
            // Must be saved before s is overwritten, since the filter needs the unfiltered input.
            lastIn = s;
            s = float(lastOut);
        }
    }
}

Wave cutLoop(const Wave& rendered, double loopSeconds, double crossfadeSeconds) {
    // Each edge is rounded from seconds separately, so the end carries no doubled rounding error
    // from the start.
    long start = std::lround(loopSeconds * rendered.rate), end = std::lround(2 * loopSeconds * rendered.rate);
    long fade = std::lround(crossfadeSeconds * rendered.rate);
    if (end + fade > rendered.frames() || fade > end - start)
        throw SoundError("the render is shorter than the loop and its crossfade");
    Wave loop = rendered;
    int ch = rendered.channels;
    loop.samples.assign(rendered.samples.begin() + start * ch, rendered.samples.begin() + end * ch);
    for (long n = 0; n < fade; ++n) {
        // The weight starts at 0, so the first frame is entirely the one that followed the loop's
        // last frame in the render. A fade of four frames gives 0, 0.25, 0.5 and 0.75 to the
        // second pass.
        float w = float(n) / float(fade);
        for (int c = 0; c < ch; ++c) {
            size_t i = size_t(n * ch + c);
            loop.samples[i] = w * loop.samples[i] + (1 - w) * rendered.samples[size_t((end + n) * ch + c)];
        }
    }
    return loop;
}

double loudness(const Wave& wave) {
    std::vector<double> weighted(size_t(wave.frames()), 0.0);
    for (int c = 0; c < wave.channels; ++c) {
        Biquad shelf = headShelf(wave.rate), cut = lowCut(wave.rate);
        for (int n = 0; n < wave.frames(); ++n) {
            double y = cut.step(shelf.step(wave.samples[size_t(n * wave.channels + c)]));
            weighted[size_t(n)] += y * y;
        }
    }
    // Blocks overlap by three quarters: at 48000 Hz they are 19200 frames long and start every
    // 4800.
    size_t block = size_t(BLOCK_SECONDS * wave.rate), step = size_t(BLOCK_STEP * wave.rate);
    if (weighted.size() < block) weighted.resize(block, 0.0);
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= weighted.size(); at += step) {
        double sum = 0;
        for (size_t n = at; n < at + block; ++n) sum += weighted[n];
        blocks.push_back(sum / double(block));
    }
    // Averages the energy of the blocks, not their decibels. It runs twice: a first result of -20
    // sets the second gate to -30. If no block passes, it returns 0, which blockLoudness can still
    // take.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (blockLoudness(b) > gate) sum += b, ++count;
        return count ? sum / count : 0.0;
    };
    double ungated = blockLoudness(gatedMean(ABSOLUTE_GATE));
    return blockLoudness(gatedMean(ungated + RELATIVE_GATE));
}

Seam seamOf(const Wave& loop, double seconds) {
    Seam seam;
    int ch = loop.channels, frames = loop.frames();
    // Limited to frames - 1 so that the backward reads below never go under frame 0. A loop of one
    // frame or none leaves the seam at zeros.
    int window = std::min(int(seconds * loop.rate), frames - 1);
    auto at = [&](int n, int c) { return double(loop.samples[size_t(n * ch + c)]); };
    for (int c = 0; c < ch && frames > 1; ++c) {
        seam.across = std::max(seam.across, std::fabs(at(0, c) - at(frames - 1, c)));
        for (int n = 1; n <= window; ++n) {
            seam.after = std::max(seam.after, std::fabs(at(n, c) - at(n - 1, c)));
            seam.before = std::max(seam.before, std::fabs(at(frames - n, c) - at(frames - n - 1, c)));
        }
    }
    return seam;
}

double level(Wave& wave, double targetLoudness, double ceiling) {
    double gain = targetLoudness - loudness(wave);
    // The smaller gain wins: going from -20 to -16 asks for 4 dB, but a peak at -3 under a ceiling
    // of -1 allows only 2.
    gain = std::min(gain, ceiling - decibels(peakOf(wave)));
    float factor = float(amplitudeOf(gain));
    for (float& s : wave.samples) s *= factor;
    return gain;
}

} // namespace sounds
