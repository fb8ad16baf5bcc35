#include "com/tallowmere/platform/media/AudioPlayer.h"

#include "BundleFiles.h"
#include "com/tallowmere/platform/io/HostText.h"
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "com/tallowmere/platform/media/AudioPlayerVolumeControl.h"
#include "com/tallowmere/platform/media/Fades.h"

#include <algorithm>

namespace com::tallowmere::platform::media {

using memory::Reference;

namespace {

constexpr int BYTES_PER_SAMPLE = 2;
constexpr int MIN_BUFFER_BYTES = 16384;
constexpr int QUARTERS_PER_SECOND = 4;

template <class Action>
void forEachPlayer(Action action) {
    for (AudioPlayer* player = AudioPlayer::_firstPlayer; player;) {
        AudioPlayer* next = player->_nextPlayer;
        action(*player);
        player = next;
    }
}

} // namespace

AudioPlayer::AudioPlayer(Reference<java::lang::String> locator) {
    Reference<java::lang::String> name = locator;
    if (name->length() > 0 && name->charAt(0) == u'/') name = name->substring(1);
    // UTF-8 all the way, so music under any folder name is found.
    _path = host::bundleResourcePath(io::toHostText(name));
    AudioPlayer** link = &_firstPlayer;
    while (*link) link = &(*link)->_nextPlayer;
    *link = this;
}

AudioPlayer::~AudioPlayer() {
    if (_state != CLOSED) close();
    for (AudioPlayer** link = &_firstPlayer; *link; link = &(*link)->_nextPlayer) {
        if (*link == this) {
            *link = _nextPlayer;
            break;
        }
    }
    _volumeControl = nullptr;
}

// The desktop never plays other music over the game's.
bool AudioPlayer::canPlayMusic() {
    if (_canPlayMusic < 0) _canPlayMusic = 1;
    return _canPlayMusic == 1;
}

void AudioPlayer::enableMusic() {
    if (canPlayMusic()) return;
    _canPlayMusic = 1;
    AudioMixer::restart();
}

void AudioPlayer::disableMusic() {
    if (!canPlayMusic()) return;
    _canPlayMusic = 0;
    AudioMixer::restart();
}

int AudioPlayer::volumeLevel() {
    return _volumeControl ? static_cast<AudioPlayerVolumeControl*>(_volumeControl.get())->getLevel()
                          : AudioPlayerVolumeControl::FULL_LEVEL;
}

void AudioPlayer::setQueueVolume(float volume) {
    if (_queue) _queue->setVolume(volume);
}

// A file that opens but holds nothing gets no queue: it could only refill
// for ever.
void AudioPlayer::makeQueue() {
    if (!_audioFile) return;
    std::vector<int16_t> probe(size_t(_audioFile->channels()));
    bool empty = _audioFile->read(probe.data(), 1) == 0;
    _audioFile->rewind();
    if (empty) return;
    int frameBytes = BYTES_PER_SAMPLE * _audioFile->channels();
    _bufferFrames = std::max(_audioFile->sampleRate() / QUARTERS_PER_SECOND, MIN_BUFFER_BYTES / frameBytes);
    _queue = std::make_unique<host::AudioQueue>(
        _audioFile->sampleRate(), _audioFile->channels(), [this](int tag) { handleOutputBuffer(tag); },
        [this](bool running) { queueRunningNotification(running); });
    for (int tag = 0; tag < PRIMED_BUFFERS; ++tag) handleOutputBuffer(tag);
}

void AudioPlayer::disposeQueue() {
    if (_queue) _queue->stop(true);
    _queue.reset();
}

void AudioPlayer::realize() {
    if (_state != UNREALIZED) return;
    if (canPlayMusic()) {
        _audioFile = host::SoundFile::open(_path);
        _fileOpened = true;
        makeQueue();
    }
    if (!_volumeControl) _volumeControl = new AudioPlayerVolumeControl(this);
    _state = REALIZED;
}

void AudioPlayer::reload() {
    if (!canPlayMusic()) return;
    int remembered = _state;
    _state = UNREALIZED;
    if (!_fileOpened) {
        realize();
        return;
    }
    if (_audioFile) _audioFile->rewind();
    // Priming reads only while the player is neither realized nor prefetched.
    makeQueue();
    _state = remembered;
}

void AudioPlayer::handleOutputBuffer(int tag) {
    if (_state == REALIZED || _state == PREFETCHED || !_audioFile || !_queue) return;
    _frames.resize(size_t(_bufferFrames) * _audioFile->channels());
    int read = _audioFile->read(_frames.data(), _bufferFrames);
    if (read == 0 && _state == STARTED) {
        // The last pass has been read; the queue plays out what it holds.
        if (_loopCount == 0) return;
        if (_loopCount > 0 && --_loopCount == 0) {
            _queue->stop(false);
            return;
        }
        _audioFile->rewind();
        read = _audioFile->read(_frames.data(), _bufferFrames);
    }
    if (read > 0) _queue->enqueue(tag, _frames.data(), read);
}

// A queue that stopped is rebuilt from the start of the file, so the player
// can start again.
void AudioPlayer::queueRunningNotification(bool running) {
    if (running) return;
    disposeQueue();
    reload();
    _state = PREFETCHED;
}

void AudioPlayer::prefetch() {
    if (_state == CLOSED || _state == STARTED) return;
    if (_state == UNREALIZED) realize();
    _state = PREFETCHED;
}

void AudioPlayer::start() {
    if (_state == STARTED || _state == CLOSED) return;
    if (!_queue) {
        _state = UNREALIZED;
        prefetch();
    } else if (_state == REALIZED || _state == UNREALIZED) {
        prefetch();
    }
    if (_loopCount == 0) _loopCount = 1;
    _state = STARTED;
    if (!_queue) {
        // Nothing to play: silence, and the player is done at once.
        _state = canPlayMusic() ? PREFETCHED : STARTED;
        return;
    }
    // The queue was primed before the start; the third buffer joins now.
    _queue->start();
    handleOutputBuffer(PRIMED_BUFFERS);
    if (_volumeControl) setQueueVolume(float(volumeLevel()) / AudioPlayerVolumeControl::FULL_LEVEL);
}

// The queue is rebuilt from the start of the file at once, not when the
// queue tells it has stopped, so that a start in the same callback plays
// from the beginning.
void AudioPlayer::stop() {
    if (_state != STARTED) return;
    _state = PREFETCHED;
    disposeQueue();
    reload();
}

void AudioPlayer::deallocate() {
    if (_state == CLOSED || _state == UNREALIZED) return;
    if (_state == STARTED) stop();
    _state = REALIZED;
}

void AudioPlayer::close() {
    if (_state == CLOSED) return;
    disposeQueue();
    _audioFile.reset();
    _state = CLOSED;
}

void AudioPlayer::setLoopCount(int count) {
    if (_state != STARTED) _loopCount = count;
}

Reference<javax::microedition::media::Control> AudioPlayer::getControl(Reference<java::lang::String>) {
    return _volumeControl;
}

void AudioPlayer::disposePlayers() {
    forEachPlayer([](AudioPlayer& player) { player.disposeQueue(); });
}

void AudioPlayer::restartPlayers() {
    forEachPlayer([](AudioPlayer& player) { player.restart(); });
}

// Looping music comes back silent, for the fade-in to raise; a single pass
// is not played again.
void AudioPlayer::restart() {
    disposeQueue();
    reload();
    if (!canPlayMusic() || _state != STARTED) return;
    if ((_loopCount == LOOP_FOREVER || _loopCount > 1) && _queue) {
        setQueueVolume(0);
        _queue->start();
        handleOutputBuffer(PRIMED_BUFFERS);
    } else {
        _state = PREFETCHED;
    }
}

// The fade goes with its timer, so that a later launch fades again.
void AudioPlayer::cleanup() {
    _fade.end();
}

void AudioPlayer::fadeOutPlayers() {
    bool wasFadingIn = _fade.phase == Fades::FADING_IN;
    if (!_fade.begin(Fades::FADING_OUT, fadeTick)) return;
    forEachPlayer([wasFadingIn](AudioPlayer& player) {
        if (player._volumeControl)
            player._fadeStartLevel = wasFadingIn ? player._fadeLevel : player.volumeLevel();
    });
}

void AudioPlayer::fadeInPlayers() {
    _fade.begin(Fades::FADING_IN, fadeTick);
}

void AudioPlayer::fadeTick() {
    double elapsed = _fade.elapsed();
    forEachPlayer([elapsed](AudioPlayer& player) {
        if (player._state != STARTED || !player._queue || !player._queue->isRunning()) return;
        if (_fade.phase == Fades::FADING_OUT) {
            int start = player._fadeStartLevel;
            player._fadeLevel = int(start - elapsed * start);
            if (player._fadeLevel <= 0) {
                // Rebuilt at once, and still started, so that restart knows
                // it was playing: left to the queue's news of its stop, that
                // would be lost to a queue disposed before the news came.
                player._fadeLevel = 0;
                player.disposeQueue();
                player.reload();
            } else {
                player.setQueueVolume(float(player._fadeLevel) / AudioPlayerVolumeControl::FULL_LEVEL);
            }
        } else if (_fade.phase == Fades::FADING_IN) {
            int level = player.volumeLevel();
            player._fadeLevel = std::min(level, int(level * elapsed));
            player.setQueueVolume(float(player._fadeLevel) / AudioPlayerVolumeControl::FULL_LEVEL);
        }
    });
    _fade.endIfDone(elapsed);
}

} // namespace com::tallowmere::platform::media
