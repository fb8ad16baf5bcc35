#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Database.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

// The sound table and the loader's sound steps: which sounds a request
// wants, one player made per step, the players of the others released.
struct SoundTable : Sound, Resources, Database {
    static constexpr int HEADER_BYTES = 3;
    static constexpr int RECORD_BYTES = 7; // a present record; an absent one is its first byte alone
    static constexpr int OWN_FILE = -1;

    // Reads the table once per run.
    static void _loadAudioData();
    // The table, and whether music may start on: only while no other
    // program's sound holds the device.
    static void startSoundTable();
    // Releases every sound the request does not want; the number it wants.
    static int _prepareSoundResourceLoading();
    static void _openSoundDataStreamIfNeeded();
    // Visits one sound; true once the last has been visited.
    static bool _loadNextSound();
    static void _closeSoundDataStreamIfExists();

private:
    static bool isSoundWanted(int sound);
    static void unloadSound(int sound);
};

} // namespace defaultpkg::quarn
