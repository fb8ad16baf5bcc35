#pragma once

#include "AudioQueues.h"
#include "BundleFiles.h"
#include "RunLoop.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace glorp_test {

// A bundle of sound files in a scratch folder, silent queues and a run loop
// on virtual time.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr int64_t MILLISECOND = 1'000'000;

    void SetUp() override {
        host::useSilentAudio();
        host::useBundleDirectory(bundle.path());
        host::mainRunLoop().setClock(clock());
    }

    static std::string le16(int value) { return {char(value & 0xFF), char((value >> 8) & 0xFF)}; }
    static std::string le32(uint32_t value) { return le16(int(value & 0xFFFF)) + le16(int(value >> 16)); }

    // A RIFF WAVE file of the given chunks.
    static std::string wave(const std::string& chunks) {
        return "RIFF" + le32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks;
    }
    static std::string chunk(const std::string& id, const std::string& body, int declaredSize = -1) {
        return id + le32(uint32_t(declaredSize < 0 ? body.size() : declaredSize)) + body;
    }
    static std::string format(int bits, int extraBytes = 0) {
        return chunk("fmt ", le16(1) + le16(1) + le32(22050) + le32(22050 * bits / 8) + le16(bits / 8) +
                                 le16(bits) + std::string(size_t(extraBytes), '\0'));
    }
    // 8-bit samples, stored with the offset of 128.
    static std::string eightBit(const std::vector<int>& samples) {
        std::string body;
        for (int sample : samples) body += char(sample + 128);
        return wave(format(8) + chunk("data", body));
    }
    static std::string sixteenBit(int frames, int value) {
        std::string body;
        for (int frame = 0; frame < frames; ++frame) body += le16(value);
        return wave(format(16) + chunk("data", body));
    }

    void writeResource(const std::string& name, const std::string& bytes) {
        std::ofstream(bundle / name, std::ios::binary) << bytes;
    }

    // Outlives every test: the main run loop keeps the last clock it was given.
    static host::VirtualRunLoopClock& clock() {
        static host::VirtualRunLoopClock& virtualClock = *new host::VirtualRunLoopClock;
        return virtualClock;
    }

    testing_support::ScratchFolder bundle;
};

} // namespace glorp_test
