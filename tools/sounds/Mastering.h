#pragma once

#include "Wave.h"

namespace sounds {

// The second pass of a render that played the form three times: it begins
// with the first pass's last notes still ringing, just as it does when it
// loops. The synthesiser's chorus and its block timing never repeat exactly,
// so the loop opens on the third pass's start and crossfades into the second
// pass: the last sample runs on into the first as it did in the render.
Wave cutLoop(const Wave& rendered, double loopSeconds, double crossfadeSeconds);

// Gated loudness in LUFS, K-weighted as broadcasters measure it.
double loudness(const Wave& wave);

// Scales to the target loudness, but never past the peak ceiling (dBFS).
// Returns the gain applied, in dB.
double level(Wave& wave, double targetLoudness, double ceiling);

} // namespace sounds
