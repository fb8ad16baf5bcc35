/*
 * Plays queues of 16-bit samples by mixing them into one SDL device, or lets them drain by the
 * clock when there is none. An AudioQueue shares its State with a single engine, whose mix()
 * consumes buffers on the device's thread while poll(), a timer on the main run loop, tells owners
 * what was played and whether the queue runs. One mutex guards what both threads touch in the
 * queues. The callbacks run with that mutex released, so they may call back into a queue.
 */
#include "AudioQueues.h"

#include "RunLoop.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace host {

namespace {

// The format mix() writes. A device buffer of 1024 frames at 44100 Hz lasts about 23 ms.
constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_FRAMES = 1024;
// How often the main run loop hands back played buffers.
constexpr int64_t POLL_NANOSECONDS = 5'000'000;
// Read once, when the engine is first built; a later change has no effect.
bool silent = false;

// The sound library reports each step of a failed probe on standard error.
// While the device is opened those reports are held back; a failure is
// told once, in the game's own line, with the reason.
void holdBackAlsaReport(const char*, int, const char*, int, const char*, ...) {}

} // namespace

struct AudioQueue::State {
    // The samples are interleaved by channel; the tag is what the owner gets back once the buffer
    // is finished or dropped.
    struct Buffer {
        int tag;
        std::vector<int16_t> samples;
    };

    int sampleRate;
    int channels;
    std::function<void(int)> bufferPlayed;
    std::function<void(bool)> runningChanged;
    // Shared with the device's thread under the engine's lock. Played
    // buffers' sample stores wait in `spare` for the next enqueue, so that a
    // queue in steady use allocates nothing.
    std::vector<Buffer> queued;
    std::vector<std::vector<int16_t>> spare;
    // Counted at the queue's own sample rate, with a fraction when that differs from the device's.
    double position = 0; // frames into the front buffer
    bool started = false;
    bool stopWhenDrained = false;
    float volume = 1;
    std::vector<int> played;
    bool reportedRunning = false;
    // A stop not yet told, even if the start before it never was.
    bool stopPending = false;
    bool disposed = false;

    // A frame past the end of one buffer is looked up in the next, so interpolation runs smoothly
    // over the seam: with buffers of 100 and 50 frames, frame 100 is the second one's frame 0.
    // Past the last buffer it gives silence.
    int16_t sampleAt(size_t buffer, int frame, int channel) const {
        while (buffer < queued.size()) {
            int frames = int(queued[buffer].samples.size()) / channels;
            if (frame < frames) return queued[buffer].samples[size_t(frame) * channels + channel];
            frame -= frames;
            ++buffer;
        }
        return 0;
    }

    // Moves the play position on by `frames`, handing back finished buffers.
    void advance(double frames) {
        // The remainder carries over: 99.5 plus a step of 1 in a buffer of 100 frames finishes it
        // and starts the next at 0.5. A buffer without frames is finished at once.
        position += frames;
        while (!queued.empty()) {
            int length = int(queued.front().samples.size()) / channels;
            if (position < length) break;
            position -= length;
            played.push_back(queued.front().tag);
            spare.push_back(std::move(queued.front().samples));
            queued.erase(queued.begin());
        }
        // A queue that merely runs dry stays started and goes on with the next enqueue; only one
        // asked to stop after draining ends here.
        if (queued.empty()) {
            position = 0;
            if (stopWhenDrained && started) {
                started = false;
                stopPending = true;
            }
        }
    }
};

namespace {

class AudioEngine {
public:
    static AudioEngine& instance() {
        // Deliberately never destroyed, so the device's thread and queues destroyed late in the
        // program's exit still find it.
        static AudioEngine& engine = *new AudioEngine;
        return engine;
    }

    void add(const std::shared_ptr<AudioQueue::State>& queue) {
        std::lock_guard<std::mutex> hold(lock_);
        queues_.push_back(queue);
    }

    // The run loop polls only while some queue plays or has news to tell,
    // so that a game with all its sound stopped sleeps between events.
    void wake() {
        if (poller_) return;
        // Restarts the clock, or the first poll would count the idle time since the last one as
        // time played.
        lastPoll_ = mainRunLoop().now();
        poller_ = mainRunLoop().addTimer(POLL_NANOSECONDS, POLL_NANOSECONDS, [this] { poll(); });
    }

    void remove(const std::shared_ptr<AudioQueue::State>& queue) {
        std::lock_guard<std::mutex> hold(lock_);
        // A poll under way may still hold this queue in a report; the flag keeps it from calling
        // an owner that is gone. Once the lock is released, mix() no longer sees the queue either.
        queue->disposed = true;
        queues_.erase(std::remove(queues_.begin(), queues_.end(), queue), queues_.end());
    }

    template <class Change>
    void change(const std::shared_ptr<AudioQueue::State>& queue, Change change) {
        // The mutex is not recursive, so the change must not call back into the engine or a queue.
        std::lock_guard<std::mutex> hold(lock_);
        change(*queue);
    }

    void onDeviceLost(std::function<void()> handler) { deviceLost_ = std::move(handler); }

private:
    AudioEngine() {
        if (silent) return;
        snd_lib_error_set_handler(holdBackAlsaReport);
        openDevice();
        snd_lib_error_set_handler(nullptr);
        // SDL opens a device paused, so mix() is first called after this. An id of 0 means no
        // device, and poll() then moves the queues on.
        if (device_)
            SDL_PauseAudioDevice(device_, 0);
        else
            std::fprintf(stderr, "glorpland: no sound device (%s); playing in silence\n", SDL_GetError());
    }

    void openDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec wanted = {};
        wanted.freq = DEVICE_RATE;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = DEVICE_CHANNELS;
        wanted.samples = DEVICE_FRAMES;
        wanted.callback = [](void* engine, Uint8* stream, int bytes) {
            static_cast<AudioEngine*>(engine)->mix(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        };
        wanted.userdata = this;
        SDL_AudioSpec got = {};
        // Allowing no changes makes SDL convert for the hardware, so mix() can count on stereo
        // floats at 44100 Hz.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    }

    // On the device's thread.
    void mix(float* out, int samples) {
        std::fill(out, out + samples, 0.0f);
        std::lock_guard<std::mutex> hold(lock_);
        int frames = samples / DEVICE_CHANNELS;
        for (auto& queue : queues_) {
            if (!queue->started || queue->queued.empty()) continue;
            // Source frames per device frame: a queue at 22050 Hz moves on by 0.5, and the values
            // between are interpolated linearly.
            double step = double(queue->sampleRate) / DEVICE_RATE;
            for (int frame = 0; frame < frames && !queue->queued.empty(); ++frame) {
                int whole = int(queue->position);
                float part = float(queue->position - whole);
                for (int channel = 0; channel < DEVICE_CHANNELS; ++channel) {
                    // A mono queue feeds both sides; of more than two channels, only the first two
                    // are heard.
                    int source = std::min(channel, queue->channels - 1);
                    float from = queue->sampleAt(0, whole, source),
                          to = queue->sampleAt(0, whole + 1, source);
                    out[frame * DEVICE_CHANNELS + channel] +=
                        (from + (to - from) * part) / 32768.0f * queue->volume;
                }
                queue->advance(step);
            }
        }
        // Several loud queues can add up past full scale, so the sum is cut to the range only
        // after all are in.
        for (int index = 0; index < samples; ++index) out[index] = std::clamp(out[index], -1.0f, 1.0f);
    }

    // On the main run loop: played buffers go back to their owners, and
    // without a device the queues drain by the clock. The reports, and the
    // lists of played buffers they swap with the queues', are kept from poll
    // to poll.
    void poll() {
        int64_t now = mainRunLoop().now();
        int64_t elapsed = now - lastPoll_;
        lastPoll_ = now;
        // Must come before the lock is taken: closing the device waits for its callback, which may
        // itself be waiting for the lock.
        if (device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) loseDevice();
        size_t count = 0;
        bool anyStarted = false;
        {
            std::lock_guard<std::mutex> hold(lock_);
            for (auto& queue : queues_) {
                if (!device_ && queue->started)
                    queue->advance(double(elapsed) * queue->sampleRate / NANOSECONDS_PER_SECOND);
                bool running = queue->started;
                anyStarted = anyStarted || running;
                // A start and stop between two polls leaves both flags false, yet the pending stop
                // is told. A stop followed by a start tells nothing, since the queue runs as last
                // reported.
                bool changed = running != queue->reportedRunning || (queue->stopPending && !running);
                queue->stopPending = false;
                queue->reportedRunning = running;
                if (queue->played.empty() && !changed) continue;
                if (count == reports_.size()) reports_.emplace_back();
                Report& report = reports_[count++];
                report.queue = queue;
                report.played.clear();
                std::swap(report.played, queue->played);
                report.runningChanged = changed;
                report.running = running;
            }
        }
        // Buffers are handed back before the change of running is told. Any callback may destroy
        // its queue, hence the check before each call.
        for (size_t index = 0; index < count; ++index) {
            Report& report = reports_[index];
            for (int tag : report.played) {
                if (report.queue->disposed) break;
                report.queue->bufferPlayed(tag);
            }
            if (report.runningChanged && !report.queue->disposed)
                report.queue->runningChanged(report.running);
            // Reports outlive the poll, so a reference left here would keep a removed queue's
            // state alive.
            report.queue = nullptr;
        }
        // A callback may have started a queue after anyStarted was gathered, and its wake() did
        // nothing as the timer still existed. Requiring an empty round keeps the timer for one
        // more look.
        if (!anyStarted && count == 0 && poller_) {
            mainRunLoop().cancelTimer(poller_);
            poller_ = 0;
        }
    }

    struct Report {
        std::shared_ptr<AudioQueue::State> queue;
        std::vector<int> played;
        bool runningChanged = false;
        bool running = false;
    };

    void loseDevice() {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        if (deviceLost_) deviceLost_();
    }

    mutable std::mutex lock_;
    std::vector<std::shared_ptr<AudioQueue::State>> queues_;
    std::vector<Report> reports_;
    SDL_AudioDeviceID device_ = 0;
    RunLoopTimerId poller_ = 0;
    int64_t lastPoll_ = 0;
    std::function<void()> deviceLost_;
};

} // namespace

AudioQueue::AudioQueue(int sampleRate, int channels, std::function<void(int)> bufferPlayed,
                       std::function<void(bool)> runningChanged)
    : state_(std::make_shared<State>()) {
    state_->sampleRate = sampleRate;
    // Frame counts divide by the channels, so there is at least one.
    state_->channels = std::max(1, channels);
    state_->bufferPlayed = std::move(bufferPlayed);
    state_->runningChanged = std::move(runningChanged);
    AudioEngine::instance().add(state_);
}

AudioQueue::~AudioQueue() {
    AudioEngine::instance().remove(state_);
}

void AudioQueue::enqueue(int tag, const int16_t* samples, int frames) {
    const int16_t* end = samples + size_t(std::max(frames, 0)) * state_->channels;
    AudioEngine::instance().change(state_, [&](State& queue) {
        std::vector<int16_t> store;
        if (!queue.spare.empty()) {
            store = std::move(queue.spare.back());
            queue.spare.pop_back();
        }
        // Copies the samples, so the caller's memory is free again on return. Frames count per
        // channel: 100 stereo frames are 200 values; a negative count gives an empty buffer.
        store.assign(samples, end);
        queue.queued.push_back({tag, std::move(store)});
    });
}

void AudioQueue::start() {
    AudioEngine::instance().change(state_, [](State& queue) {
        queue.started = true;
        // Starting again calls off a stop that was waiting for the queue to drain.
        queue.stopWhenDrained = false;
    });
    AudioEngine::instance().wake();
}

// Without `immediately`, queued buffers play out first and advance() ends the run. Otherwise, or
// with nothing queued, the queue stops now and dropped buffers are handed back as played.
void AudioQueue::stop(bool immediately) {
    bool dropped = false;
    AudioEngine::instance().change(state_, [&](State& queue) {
        if (!immediately && !queue.queued.empty()) {
            queue.stopWhenDrained = true;
            return;
        }
        dropped = !queue.queued.empty();
        for (auto& buffer : queue.queued) {
            queue.played.push_back(buffer.tag);
            queue.spare.push_back(std::move(buffer.samples));
        }
        queue.queued.clear();
        queue.position = 0;
        if (queue.started) queue.stopPending = true;
        queue.started = false;
    });
    // A queue that was never started can hold buffers while no timer runs; without this their tags
    // would not be handed back.
    if (dropped) AudioEngine::instance().wake();
}

// Stays true while a queue drains towards its stop, and can change before runningChanged tells of
// it.
bool AudioQueue::isRunning() const {
    bool running = false;
    AudioEngine::instance().change(state_, [&](State& queue) { running = queue.started; });
    return running;
}

void AudioQueue::setVolume(float volume) {
    AudioEngine::instance().change(state_,
                                   [&](State& queue) { queue.volume = std::clamp(volume, 0.0f, 1.0f); });
}

// Must come before the first queue or onAudioDeviceLost, since either builds the engine and opens
// the device.
void useSilentAudio() {
    silent = true;
}

// Keeps one handler, the latest. It runs on the main run loop after the device is closed and
// without the lock held; the queues then go on by the clock.
void onAudioDeviceLost(std::function<void()> handler) {
    AudioEngine::instance().onDeviceLost(std::move(handler));
}

} // namespace host
