/*
 * Turns a level from 0 to 100 into a queue volume from 0.0 to 1.0. Muting leaves the stored level
 * alone, so unmuting brings the old volume back.
 */
#include "com/tallowmere/platform/media/AudioPlayerVolumeControl.h"

#include "com/tallowmere/platform/media/AudioPlayer.h"

#include <algorithm>

namespace com::tallowmere::platform::media {

int AudioPlayerVolumeControl::setLevel(int level) {
    level = std::clamp(level, 0, FULL_LEVEL);
    if (_player) _player->setQueueVolume(float(level) / FULL_LEVEL);
    _level = level;
    return level;
}

void AudioPlayerVolumeControl::setMute(bool mute) {
    if (_player) _player->setQueueVolume(mute ? 0.0f : float(_level) / FULL_LEVEL);
    _muted = mute;
}

} // namespace com::tallowmere::platform::media
