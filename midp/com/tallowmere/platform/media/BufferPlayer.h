#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "javax/microedition/media/Player.h"

#include <cstdint>
#include <vector>

namespace com::tallowmere::platform::media {

class AudioPlayerVolumeControl;

// A short sound held in memory and played through the mixer. Players of the
// same resource share one copy of its samples.
class BufferPlayer : public javax::microedition::media::Player {
public:
    struct SampleBlock {
        std::vector<int8_t> samples;
        int shares = 1;
    };

    explicit BufferPlayer(memory::Reference<java::lang::String> locator);
    ~BufferPlayer() override;

    memory::Reference<javax::microedition::media::Control>
    getControl(memory::Reference<java::lang::String> name) override;
    void close() override;
    void deallocate() override;
    int getState() override { return _state; }
    void prefetch() override;
    void realize() override;
    void setLoopCount(int count) override;
    long long setMediaTime(long long time) override;
    void start() override;
    void stop() override;

    // Adds the next `count` frames of the sound to the accumulator.
    void mix(int count, int32_t* accumulator);

    int _state = UNREALIZED;
    int _loopCount = 1;
    memory::Reference<javax::microedition::media::Control> _volumeControl;
    BufferPlayer* _nextPlayer = nullptr;
    memory::Reference<AudioMixer> _mixer;
    SampleBlock* _samples = nullptr;
    int _position = 0;
    memory::Reference<java::lang::String> _locator;

private:
    void releaseSamples();
    AudioPlayerVolumeControl* volume();
};

} // namespace com::tallowmere::platform::media
