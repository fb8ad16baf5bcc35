#pragma once

#include <string>
#include <vector>

namespace sounds {

// Interleaved samples in the range -1..1.
struct Wave {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    int frames() const { return channels ? int(samples.size() / size_t(channels)) : 0; }
};

// 16-bit PCM files; samples outside -1..1 are a fault, not clipped quietly.
void writeWave(const Wave& wave, const std::string& path);
Wave readWave(const std::string& path);

double peakOf(const Wave& wave);
double decibels(double amplitude);
double amplitudeOf(double decibels);

} // namespace sounds
