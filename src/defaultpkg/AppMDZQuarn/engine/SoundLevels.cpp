#include "defaultpkg/AppMDZQuarn/engine/SoundLevels.h"

namespace defaultpkg::quarn {

namespace {

void setLevel(int& stored, bool on, int level) {
    int current = on ? stored : 0;
    if (level == current || level == 0) return;
    stored = level;
}

} // namespace

void SoundLevels::setMusicVolumeLevel(int level) {
    setLevel(_musicVolumeLevel, _musicOn, level);
}

void SoundLevels::setSoundEffectVolumeLevel(int level) {
    setLevel(_effectVolumeLevel, _effectsOn, level);
}

} // namespace defaultpkg::quarn
