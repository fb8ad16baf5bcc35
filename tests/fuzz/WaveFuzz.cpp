// Feeds arbitrary bytes to the WAVE reader: it may find no samples, but it
// never reads past the file or gives more samples than there are bytes.

#include "com/tallowmere/platform/media/WaveSamples.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<int8_t> samples =
        com::tallowmere::platform::media::readWaveSamples(data, static_cast<int>(size));
    if (samples.size() > size) std::abort();
    return 0;
}
