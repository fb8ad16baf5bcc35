#pragma once

#include "AudioQueues.h"
#include "SoundFiles.h"
#include "com/tallowmere/memory/Reference.h"
#include "com/tallowmere/platform/media/Fades.h"
#include "javax/microedition/media/Player.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace com::tallowmere::platform::media {

// A sound file streamed through an output queue of its own, three buffers
// of about a quarter second each. Music players answer the shell's fades,
// interruptions and restarts together.
class AudioPlayer : public javax::microedition::media::Player {
public:
    static constexpr int PRIMED_BUFFERS = 2;

    explicit AudioPlayer(memory::Reference<java::lang::String> locator);
    ~AudioPlayer() override;

    memory::Reference<javax::microedition::media::Control>
    getControl(memory::Reference<java::lang::String> name) override;
    void close() override;
    void deallocate() override;
    int getState() override { return _state; }
    void prefetch() override;
    void realize() override;
    void setLoopCount(int count) override;
    long long setMediaTime(long long) override { return TIME_UNKNOWN; }
    void start() override;
    void stop() override;

    void setQueueVolume(float volume);

    static bool canPlayMusic();
    static void enableMusic();
    static void disableMusic();
    static void fadeInPlayers();
    static void fadeOutPlayers();
    static void disposePlayers();
    static void restartPlayers();
    static void cleanup();

    int _state = UNREALIZED;
    int _loopCount = 0;
    memory::Reference<javax::microedition::media::Control> _volumeControl;
    std::string _path;
    std::unique_ptr<host::AudioQueue> _queue;
    std::unique_ptr<host::SoundFile> _audioFile;
    int _bufferFrames = 0;
    // One buffer's worth of samples read from the file, kept between buffers.
    std::vector<int16_t> _frames;
    bool _fileOpened = false;
    AudioPlayer* _nextPlayer = nullptr;
    int _fadeStartLevel = 0;
    int _fadeLevel = 0;

    static inline AudioPlayer* _firstPlayer = nullptr;
    // One fade at a time for every streamed player.
    static inline Fade _fade;
    static inline int _canPlayMusic = -1;

private:
    void handleOutputBuffer(int tag);
    void queueRunningNotification(bool running);
    void makeQueue();
    void disposeQueue();
    void reload();
    void restart();
    int volumeLevel();
    static void fadeTick();
};

} // namespace com::tallowmere::platform::media
