#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "java/lang/String.h"

namespace defaultpkg {

// One sound of the sound table: which file it plays, how and in which group.
// Made once when the table is read and never changed.
class AudioFile : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<AUDIO_FILE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    enum Type : int { EFFECT = 0, MUSIC = 1 };
    enum Format : int { MIDI = 1, WAVE = 2, MPEG = 3, VORBIS = 4 };

    AudioFile(int index, int type, int format, int reservedByte, bool looped, bool reservedFlag,
              int audioObjectIdx, int offset);

    virtual int _getType() { return type; }
    virtual bool _isLooped() { return looped; }
    virtual int _getOffset() { return offset; }
    virtual int _getAudioObjectIdx() { return audioObjectIdx; }
    // Null for a format without a suffix.
    virtual com::tallowmere::memory::Reference<java::lang::String> _getAudioFileSuffix();

    int index;
    int format;
    int type;
    int reservedByte;
    bool looped;
    bool reservedFlag;
    int audioObjectIdx; // the sound whose file is played
    int offset;         // table position just after the record that owns the file
};

} // namespace defaultpkg
