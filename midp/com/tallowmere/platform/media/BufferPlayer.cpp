/*
 * Plays a short sound by adding its samples to a mixer's accumulator. The constructor borrows or
 * reads the samples and registers the player; realize makes the volume control and starts the
 * mixer, and the other control methods mostly move `_state`. Mixing needs both samples and volume
 * control, and falls back to PREFETCHED without them. The sample block is counted by `shares`, and
 * the last player to let go deletes it.
 */
#include "com/tallowmere/platform/media/BufferPlayer.h"

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/platform/media/AudioPlayerVolumeControl.h"
#include "com/tallowmere/platform/media/WaveSamples.h"
#include "java/io/InputStream.h"
#include "java/lang/Class.h"

#include <algorithm>

namespace com::tallowmere::platform::media {

using memory::Array;
using memory::ArrayReference;
using memory::Reference;

namespace {

constexpr int LEVEL_SCALE = 65536;
constexpr int SAMPLE_SHIFT = 8;

BufferPlayer::SampleBlock* readSamples(Reference<java::lang::String> locator) {
    Reference<java::io::InputStream> in =
        Reference<java::lang::Class>(new java::lang::Class())->getResourceAsStream(locator);
    // Null stands for both a missing resource and one without samples, so a block that exists
    // holds at least one sample. The loop in mix relies on that to advance.
    if (!in) return nullptr;
    int length = std::max(in->available(), 0);
    ArrayReference<char> bytes = new Array<char>(length);
    int read = length > 0 ? in->read(bytes) : 0;
    std::vector<int8_t> samples =
        readWaveSamples(reinterpret_cast<const uint8_t*>(bytes.data()), std::clamp(read, 0, length));
    if (samples.empty()) return nullptr;
    return new BufferPlayer::SampleBlock{std::move(samples), 1};
}

} // namespace

BufferPlayer::BufferPlayer(Reference<java::lang::String> locator) : _locator(locator) {
    _mixer = AudioMixer::getInstance();
    BufferPlayer* sibling = _mixer->getPlayer(locator);
    // The lookup comes before addPlayer, so it cannot find this player itself. A sibling that was
    // closed has dropped its samples, and then the resource is read afresh.
    if (sibling && sibling->_samples) {
        _samples = sibling->_samples;
        ++_samples->shares;
    } else {
        _samples = readSamples(locator);
    }
    _mixer->addPlayer(this);
}

BufferPlayer::~BufferPlayer() {
    close();
    _mixer->removePlayer(this);
    _locator = nullptr;
    _mixer = nullptr;
    _volumeControl = nullptr;
}

void BufferPlayer::releaseSamples() {
    // Clearing the pointer afterwards makes a second call harmless, as when the destructor closes
    // a player that was already closed.
    if (_samples && --_samples->shares == 0) delete _samples;
    _samples = nullptr;
}

AudioPlayerVolumeControl* BufferPlayer::volume() {
    return static_cast<AudioPlayerVolumeControl*>(_volumeControl.get());
}

Reference<javax::microedition::media::Control> BufferPlayer::getControl(Reference<java::lang::String>) {
    return _volumeControl;
}

void BufferPlayer::realize() {
    if (_state != UNREALIZED) return;
    // The control gets no player, so it only stores level and mute; mix reads them from it.
    _volumeControl = new AudioPlayerVolumeControl(nullptr);
    _mixer->start();
    _state = REALIZED;
}

void BufferPlayer::prefetch() {
    if (_state == CLOSED || _state == STARTED) return;
    if (_state == UNREALIZED) realize();
    _state = PREFETCHED;
}

void BufferPlayer::start() {
    if (_state == STARTED || _state == CLOSED) return;
    if (_state == REALIZED || _state == UNREALIZED) prefetch();
    // A sound that ran out left the count at 0, and a new start plays it once.
    if (_loopCount == 0) _loopCount = 1;
    _state = STARTED;
}

void BufferPlayer::stop() {
    // The position is kept, so a later start goes on from there.
    if (_state == STARTED) _state = PREFETCHED;
}

void BufferPlayer::deallocate() {
    if (_state == CLOSED || _state == UNREALIZED) return;
    if (_state == STARTED) stop();
    _state = REALIZED;
}

void BufferPlayer::close() {
    _state = CLOSED;
    releaseSamples();
}

void BufferPlayer::setLoopCount(int count) {
    // While the sound runs, mix counts `_loopCount` down, so a change then is ignored.
    if (_state != STARTED) _loopCount = count;
}

long long BufferPlayer::setMediaTime(long long time) {
    if (time <= 0) _position = 0;
    return TIME_UNKNOWN;
}

// A sound shorter than the buffer wraps within it. A player with nothing to
// play stops rather than looping over silence for ever.
void BufferPlayer::mix(int count, int32_t* accumulator) {
    if (!_samples || !volume()) {
        _state = PREFETCHED;
        return;
    }
    if (volume()->isMuted()) return;
    const std::vector<int8_t>& samples = _samples->samples;
    int total = int(samples.size());
    int done = 0;
    while (count > 0) {
        int run = std::min(count, total - _position);
        // Level 50 gives the factor 32768; a sample of 100 then adds 100 * 32768 >> 8 = 12800. At
        // full level the 8-bit samples span the 16-bit range.
        int factor = volume()->getLevel() * LEVEL_SCALE / AudioPlayerVolumeControl::FULL_LEVEL;
        for (int index = 0; index < run; ++index)
            accumulator[done + index] += (factor * samples[_position + index]) >> SAMPLE_SHIFT;
        _position += run;
        done += run;
        count -= run;
        if (_position < total) continue;
        _position = 0;
        if (_loopCount == LOOP_FOREVER) continue;
        // A count of 3 plays the sound three times: it drops to 2, to 1, and on reaching 0 the
        // player stops.
        if (_loopCount-- == 1) {
            _state = PREFETCHED;
            return;
        }
    }
}

} // namespace com::tallowmere::platform::media
