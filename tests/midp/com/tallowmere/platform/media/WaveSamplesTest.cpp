/*
 * Builds small wave files in memory and compares the signed 8-bit samples that readWaveSamples
 * returns for them, with damaged or incomplete files expected to give the samples present or none.
 */
#include "com/tallowmere/platform/media/WaveSamples.h"

#include "SoundFixture.h"

namespace {

using com::tallowmere::platform::media::readWaveSamples;
using glorp_test::SoundFixture;
using namespace std::string_literals;

std::vector<int8_t> samplesOf(const std::string& file) {
    // The length goes along because the files contain zero bytes.
    return readWaveSamples(reinterpret_cast<const uint8_t*>(file.data()), int(file.size()));
}

struct WaveCase {
    const char* what;
    std::string file;
    std::vector<int8_t> samples;
};

class WaveSamplesTest : public SoundFixture {};

// Stored 8-bit samples are centred on 128, so 0x80 becomes 0 and 0xFF becomes 127. A 16-bit sample
// is low byte first: 34 12 is 0x1234 and gives 0x12, which is 18.
TEST_F(WaveSamplesTest, ReadsTheDataChunkByTheBitsOfTheFormat) {
    const WaveCase cases[] = {
        {"8-bit", wave(format(8) + chunk("data", "\x80\x00\xFF"s)), {0, -128, 127}},
        {"16-bit keeps the high byte", wave(format(16) + chunk("data", "\x34\x12\x00\x80"s)), {18, -128}},
        {"18-byte format", wave(format(16, 2) + chunk("data", "\x00\x7F"s)), {127}},
        {"no format is 8-bit", wave(chunk("data", "\x81")), {1}},
        {"odd chunk before data is padded",
         wave(chunk("LIST", "abc") + "\0"s + format(8) + chunk("data", "\x82")),
         {2}},
        {"data larger than the file", wave(format(8) + chunk("data", "\x83\x84", 1000)), {3, 4}},
        {"no data chunk", wave(format(8)), {}},
        {"chunk larger than the file", wave(chunk("junk", "xy", 0x7FFFFFFF) + chunk("data", "\x85")), {}},
        {"cut header", wave(format(8)) + "da", {}},
    };
    for (const WaveCase& test : cases) EXPECT_EQ(samplesOf(test.file), test.samples) << test.what;
}

} // namespace
