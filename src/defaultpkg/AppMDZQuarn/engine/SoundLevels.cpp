/*
 * Switches music and effects on and off, sets their volume levels and carries out the toggles of
 * the options list. A toggle first passes acceptToggle, which also marks the options for saving.
 * Then the level is put right while the switch is still in its old state, the switch is flipped,
 * and a sound may confirm it. Changes to switches and levels are passed on to the players already
 * loaded.
 */
#include "defaultpkg/AppMDZQuarn/engine/SoundLevels.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/Clock.h"

namespace defaultpkg::quarn {

namespace {

// Applies a new level to every player of the type's sounds at once.
void setLevel(int& stored, bool on, int type, int level) {
    // While the switch is off the level in force counts as 0, so even the stored level is set
    // anew.
    int current = on ? stored : 0;
    if (level == current || level == 0) return;
    stored = level;
    Sound::forEachPlayerOfType(type, [level](AudioPlayer& p) { p.setVolume(AudioPlayer::KEEP, level, 0); });
}

// A switch that is off, or at level 0, is set to level 1 before it turns on.
void levelOneWhileOff(bool on, int stored, void (*setter)(int)) {
    if (!on || stored == 0) setter(Sound::HALF_VOLUME_LEVEL);
}

} // namespace

void SoundLevels::setMusicOn(bool on) {
    if (on == _musicOn) return;
    _musicOn = on;
    AudioPlayer::setCanPlayMp3(on);
    forEachPlayerOfType(AudioFile::MUSIC, [on](AudioPlayer& p) { on ? p.resume() : p.pause(); });
}

void SoundLevels::setSoundEffectsOn(bool on) {
    if (on == _effectsOn) return;
    _effectsOn = on;
    if (!on) forEachPlayerOfType(AudioFile::EFFECT, [](AudioPlayer& p) { p.stop(); });
}

void SoundLevels::setMusicVolumeLevel(int level) {
    setLevel(_musicVolumeLevel, _musicOn, AudioFile::MUSIC, level);
}

void SoundLevels::setSoundEffectVolumeLevel(int level) {
    setLevel(_effectVolumeLevel, _effectsOn, AudioFile::EFFECT, level);
}

// A finger resting on a toggle must not flip it back and forth.
bool SoundLevels::acceptToggle() {
    int now = _clock->getTime();
    // After a toggle accepted at 10000 ms, one at 10300 is refused and one at 10500 accepted; a
    // refused one does not restart the wait.
    if (lastToggleSoundTime >= 0 && now - lastToggleSoundTime < TOGGLE_GUARD_MS) return false;
    isOptionsSaveRequired = true;
    lastToggleSoundTime = now;
    return true;
}

void SoundLevels::switchedOnSound() {
    SoundEffects::playSoundEffect(CSounds::SWITCHED_ON, AudioPlayer::FULL_VOLUME);
}

void SoundLevels::hook_toggleMusic() {
    if (!acceptToggle()) return;
    // This must come before the flip, since it looks at the old state: music switched off at level
    // 2 comes back on at level 1.
    levelOneWhileOff(_musicOn, _musicVolumeLevel, setMusicVolumeLevel);
    setMusicOn(!_musicOn);
    // playSoundEffect is silent with effects off, and turning music off gets no sound.
    if (_effectsOn && _musicOn) switchedOnSound();
}

void SoundLevels::hook_toggleEffects() {
    if (!acceptToggle()) return;
    levelOneWhileOff(_effectsOn, _effectVolumeLevel, setSoundEffectVolumeLevel);
    setSoundEffectsOn(!_effectsOn);
    if (_effectsOn) switchedOnSound();
}

// Anything on turns everything off; all off turns everything on.
void SoundLevels::hook_toggleSounds() {
    if (!acceptToggle()) return;
    levelOneWhileOff(_musicOn, _musicVolumeLevel, setMusicVolumeLevel);
    levelOneWhileOff(_effectsOn, _effectVolumeLevel, setSoundEffectVolumeLevel);
    // Read once before anything changes: with music off and effects on it is true, and all three
    // switches end up off.
    bool anyOn = _musicOn || _ambienceOn || _effectsOn;
    setMusicOn(!anyOn);
    _ambienceOn = !anyOn;
    setSoundEffectsOn(!anyOn);
    if (_effectsOn) switchedOnSound();
}

int SoundLevels::selectedCommand() {
    return _list ? _list->getCommand(_list->getSelectedItem()) : CCommands::NONE;
}

void SoundLevels::hook_handleToggling() {
    switch (selectedCommand()) {
    case TOGGLE_MUSIC:
        hook_toggleMusic();
        break;
    case TOGGLE_ALL_SOUNDS:
        hook_toggleSounds();
        break;
    case TOGGLE_EFFECTS:
        hook_toggleEffects();
        break;
    default:
        break;
    }
}

bool SoundLevels::hook_isSelectedItemTogglable() {
    int command = selectedCommand();
    return command == TOGGLE_ALL_SOUNDS || command == TOGGLE_MUSIC || command == TOGGLE_EFFECTS;
}

} // namespace defaultpkg::quarn
