#pragma once

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/String.h"
#include "javax/microedition/media/Player.h"

namespace javax::microedition::media {

// Makes players for the bundle's sounds and carries the music switch.
class Manager {
public:
    Manager() = delete;

    static constexpr int MUSIC_SWITCH = -1;

    // Plays no tone: note -1 switches music on for a positive duration and
    // off otherwise.
    static void playTone(int note, int duration, int volume);
    static com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<java::lang::String>>
    getSupportedContentTypes(com::tallowmere::memory::Reference<java::lang::String> protocol);
    // ".wav" resources play from memory through the mixer; others stream.
    static com::tallowmere::memory::Reference<Player>
    createPlayer(com::tallowmere::memory::Reference<java::lang::String> locator);
};

} // namespace javax::microedition::media
