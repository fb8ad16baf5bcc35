#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// The player of one sound.
class AudioPlayer : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<AUDIO_PLAYER_CLASS_ID, java::lang::Object>)
};

} // namespace defaultpkg
