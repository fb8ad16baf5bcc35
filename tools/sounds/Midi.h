#pragma once

#include <string>

#include "Score.h"

namespace sounds {

// A type 1 MIDI file of the form played `passes` times, one track per part,
// with a little silence at the end for the last notes to ring out.
std::string midiFile(const Score& score, int passes);

} // namespace sounds
