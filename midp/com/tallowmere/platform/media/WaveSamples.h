#pragma once

#include <cstdint>
#include <vector>

namespace com::tallowmere::platform::media {

// The sound of a RIFF WAVE file as signed 8-bit samples, whatever its
// header says of rate and channels: only the bits per sample of "fmt " and
// the "data" chunk are read. Chunk sizes are held to the bytes there are,
// and a file without "data" has no samples.
std::vector<int8_t> readWaveSamples(const uint8_t* bytes, int length);

} // namespace com::tallowmere::platform::media
