#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace host {

// A sound output fed with buffers of 16-bit samples, like a tape that plays
// what is queued on it. Every queue sounds through the one audio device,
// mixed there; without a device the queues still drain in real time, so the
// game runs the same in silence. Callbacks come on the main run loop.
class AudioQueue {
public:
    // `bufferPlayed` gets back the tag of each buffer once it has played or
    // a stop has dropped it, so that no buffer of the owner's is lost;
    // `runningChanged` hears when the queue starts or stops sounding.
    AudioQueue(int sampleRate, int channels, std::function<void(int tag)> bufferPlayed,
               std::function<void(bool running)> runningChanged);
    ~AudioQueue();
    AudioQueue(const AudioQueue&) = delete;
    AudioQueue& operator=(const AudioQueue&) = delete;

    // `frames` frames of interleaved samples, copied.
    void enqueue(int tag, const int16_t* samples, int frames);
    void start();
    // Immediately drops what is queued, handing it back as if played;
    // otherwise the queue stops once it has played everything queued.
    void stop(bool immediately);
    bool isRunning() const;
    // 0 to 1.
    void setVolume(float volume);

    struct State;

private:
    std::shared_ptr<State> state_;
};

// No device is opened from now on: the queues drain by the run loop's clock.
// Tests use this; the game never does.
void useSilentAudio();

// The device went away: queues go on draining silently, and the handler,
// if any, hears of it on the main run loop.
void onAudioDeviceLost(std::function<void()> handler);

} // namespace host
