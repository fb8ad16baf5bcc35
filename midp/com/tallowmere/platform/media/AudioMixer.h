#pragma once

#include "AudioQueues.h"
#include "com/tallowmere/memory/Reference.h"
#include "com/tallowmere/platform/media/Fades.h"
#include "java/lang/Object.h"
#include "java/lang/String.h"

#include <cstdint>
#include <memory>

namespace com::tallowmere::platform::media {

class BufferPlayer;

// Sums every started sample player into one queue of 16-bit mono sound at
// 22,050 frames a second, 2,048 frames a buffer.
class AudioMixer : public java::lang::Object {
public:
    static constexpr int SAMPLE_RATE = 22050;
    static constexpr int BUFFER_BYTES = 4096;
    static constexpr int BUFFER_FRAMES = BUFFER_BYTES / 2;
    static constexpr int BUFFER_COUNT = 3;
    static constexpr int MIX_CAPACITY = 3072;

    ~AudioMixer() override;

    static memory::Reference<AudioMixer> getInstance();
    void start();
    static void restart();
    static void fadeInPlayers();
    static void fadeOutPlayers();

    void addPlayer(BufferPlayer* player);
    void removePlayer(BufferPlayer* player);
    BufferPlayer* getPlayer(memory::Reference<java::lang::String> locator);

    // One buffer's worth of the started players, clamped to 16 bits.
    void mixInto(int16_t* frames, int count);

    static inline memory::Reference<AudioMixer> _instance;

    BufferPlayer* _players = nullptr;
    std::unique_ptr<host::AudioQueue> _queue;
    bool _started = false;
    int32_t _mixBuffer[MIX_CAPACITY] = {};
    double _fadeTarget = 1.0;
    double _fadeStart = 1.0;
    double _fadeVolume = 1.0;
    Fade _fade;

private:
    AudioMixer() = default;
    void handleOutputBuffer(int tag);
    void fillAndEnqueue(int tag);
    void fadeTick();
    void setQueueVolume(double volume);
};

} // namespace com::tallowmere::platform::media
