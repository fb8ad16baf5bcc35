#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// A sound file of the sound table.
class AudioFile : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<AUDIO_FILE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
