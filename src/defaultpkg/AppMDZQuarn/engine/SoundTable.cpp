/*
 * Reads the table of sounds, then loads and unloads players according to the resource groups being
 * loaded. _loadAudioData must have filled _soundFiles first. A load then runs in steps:
 * _prepareSoundResourceLoading frees unwanted sounds and counts the wanted ones,
 * _openSoundDataStreamIfNeeded resets the cursor, and repeated calls of _loadNextSound handle one
 * sound each until it returns true and closes the stream.
 */
#include "defaultpkg/AppMDZQuarn/engine/SoundTable.h"

#include "defaultpkg/AppMDZQuarn/engine/Loader.h"
#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

const char* const BAD_SHARE = "sharing a sound it does not hold";

enum RecordByte {
    PRESENT = 0,
    LOOPED = 1,
    TYPE = 2,
    FORMAT = 3,
    RESERVED_BYTE = 4,
    RESERVED_FLAG = 5,
    SHARED = 6
};

} // namespace

// The whole table goes through the resource buffer, so a cut table is
// noticed before anything of it is used.
void SoundTable::_loadAudioData() {
    if (_soundsInitialized) return;
    int length = loadRequiredResource(_AUDIO_RESOURCE_NAME);
    if (length <= HEADER_BYTES) endForBrokenResource(_AUDIO_RESOURCE_NAME, CUT_SHORT);
    // A table with more sounds than the game knows is read up to CSounds::COUNT.
    int count = std::min(readUnsignedByte(resourceBuffer, HEADER_BYTES), static_cast<int>(CSounds::COUNT));
    int position = HEADER_BYTES + 1;
    for (int i = 0; i < count; ++i) {
        if (position >= length) endForBrokenResource(_AUDIO_RESOURCE_NAME, CUT_SHORT);
        const int record = position;
        ++position;
        // An absent sound takes a single byte; a present one takes RECORD_BYTES, the first already
        // counted.
        if (!readBoolean(resourceBuffer, record + PRESENT)) continue;
        position += RECORD_BYTES - 1;
        // The last record may end exactly at the end of the table, so equality is allowed here but
        // not above, where a byte is still to be read.
        if (position > length) endForBrokenResource(_AUDIO_RESOURCE_NAME, CUT_SHORT);
        int shared = readByte(resourceBuffer, record + SHARED);
        int owner = i;
        int offset = position;
        if (shared != OWN_FILE && shared != i) {
            // The sound shared must come earlier in the table and be present, because its offset
            // is copied now.
            if (shared < 0 || shared > i || !_soundFiles[shared])
                endForBrokenResource(_AUDIO_RESOURCE_NAME, BAD_SHARE);
            owner = shared;
            offset = _soundFiles[shared]->_getOffset();
        }
        _soundFiles[i] = new AudioFile(i, readUnsignedByte(resourceBuffer, record + TYPE),
                                       readUnsignedByte(resourceBuffer, record + FORMAT),
                                       readUnsignedByte(resourceBuffer, record + RESERVED_BYTE),
                                       readBoolean(resourceBuffer, record + LOOPED),
                                       readBoolean(resourceBuffer, record + RESERVED_FLAG), owner, offset);
    }
    _soundsInitialized = true;
}

void SoundTable::startSoundTable() {
    _loadAudioData();
    _musicOn = AudioPlayer::canPlayMp3();
}

bool SoundTable::isSoundWanted(int sound) {
    return _soundFiles[sound] && Loader::hasGroupsToLoad(readDatabase(CTables::SOUND_GROUPS, sound, 0));
}

void SoundTable::unloadSound(int sound) {
    // Without this a music mark would go on naming a track whose player is gone.
    if (_currentMusic == sound) _currentMusic = NOT_PLAYED;
    if (_nextMusic == sound) _nextMusic = NOT_PLAYED;
    forEachPlayerOf(sound, [](AudioPlayer& p) { p.dispose(); });
    _soundPlayers[sound] = nullptr;
}

// The count matches the steps of _loadNextSound, which counts a wanted sound even when its player
// is already there.
int SoundTable::_prepareSoundResourceLoading() {
    int wanted = 0;
    for (int sound = 0; sound < CSounds::COUNT; ++sound) {
        if (isSoundWanted(sound))
            ++wanted;
        else
            unloadSound(sound);
    }
    return wanted;
}

void SoundTable::_openSoundDataStreamIfNeeded() {
    if (_resourceStream) return;
    _resourceStream = openDataInputStream(_AUDIO_RESOURCE_NAME);
    _alreadySkippedBytes = 0;
    _nextResourceToLoad = 0;
}

bool SoundTable::_loadNextSound() {
    int sound = _nextResourceToLoad;
    if (sound < CSounds::COUNT) {
        bool wanted = isSoundWanted(sound);
        if (_soundPlayers[sound]) {
            if (wanted) ++_progressCurrentStep;
        } else if (wanted) {
            _soundPlayers[sound] = new AudioPlayer(playedFile(sound), nullptr);
            ++_progressCurrentStep;
        }
        ++_nextResourceToLoad;
    }
    // True comes with the call that handles the last sound, not one call later.
    if (_nextResourceToLoad != CSounds::COUNT) return false;
    _closeSoundDataStreamIfExists();
    return true;
}

void SoundTable::_closeSoundDataStreamIfExists() {
    if (!_resourceStream) return;
    _resourceStream->close();
    // The empty handle makes the next _openSoundDataStreamIfNeeded start again at sound 0.
    _resourceStream = nullptr;
}

} // namespace defaultpkg::quarn
