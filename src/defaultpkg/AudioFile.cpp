/*
 * Holds one record of the sound table and turns its format number into the file suffix of its
 * resource.
 */
#include "defaultpkg/AudioFile.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using java::lang::String;

AudioFile::AudioFile(int index, int type, int format, int reservedByte, bool looped, bool reservedFlag,
                     int audioObjectIdx, int offset)
    : index(index), format(format), type(type), reservedByte(reservedByte), looped(looped),
      reservedFlag(reservedFlag), audioObjectIdx(audioObjectIdx), offset(offset) {}

Reference<String> AudioFile::_getAudioFileSuffix() {
    switch (format) {
    case MIDI:
        return new String(u".mid");
    case WAVE:
        return new String(u".wav");
    case MPEG:
        return new String(u".mp3");
    case VORBIS:
        return new String(u".ogg");
    // AudioPlayer's constructor tests for this null and puts an empty string in its place before
    // it builds the locator.
    default:
        return nullptr;
    }
}

} // namespace defaultpkg
