#pragma once

#include "javax/microedition/media/control/VolumeControl.h"

namespace com::tallowmere::platform::media {

class AudioPlayer;

// A player's volume, 0 to 100. For a streamed player it sets the volume of
// the player's queue; a mixed player's level is read by the mixer.
class AudioPlayerVolumeControl : public javax::microedition::media::control::VolumeControl {
public:
    static constexpr int FULL_LEVEL = 100;

    explicit AudioPlayerVolumeControl(AudioPlayer* player) : _player(player) {}

    int getLevel() override { return _muted ? 0 : _level; }
    bool isMuted() override { return _muted; }
    int setLevel(int level) override;
    void setMute(bool mute) override;

    AudioPlayer* _player = nullptr;
    int _level = FULL_LEVEL;
    bool _muted = false;
};

} // namespace com::tallowmere::platform::media
