#pragma once

#include "Wave.h"

namespace sounds {

// The second pass of a render that played the form three times: it begins
// with the first pass's last notes still ringing, just as it does when it
// loops. The synthesiser's chorus and its block timing never repeat exactly,
// so the loop opens on the third pass's start and crossfades into the second
// pass: the last sample runs on into the first as it did in the render.
Wave cutLoop(const Wave& rendered, double loopSeconds, double crossfadeSeconds);

// Takes out a constant offset, which some instruments' samples carry, with a
// gentle high-pass far below the lowest bass note. Run over the whole render
// before the loop is cut, so both ends of the loop see the filter settled.
void removeOffset(Wave& wave);

// Gated loudness in LUFS, K-weighted as broadcasters measure it. A sound
// shorter than one measuring block is measured as a meter would hear it
// played once, in silence.
double loudness(const Wave& wave);

// A loop's seam: the step from its last frame to its first, beside the
// largest steps between neighbouring frames within `seconds` either side.
struct Seam {
    double across = 0, before = 0, after = 0;
};
Seam seamOf(const Wave& loop, double seconds);

// Scales to the target loudness, but never past the peak ceiling (dBFS).
// Returns the gain applied, in dB.
double level(Wave& wave, double targetLoudness, double ceiling);

} // namespace sounds
