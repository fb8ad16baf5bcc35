#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/midlet/MIDlet.h"

namespace defaultpkg {

// Where the device shell meets the game: every class's static data comes
// up before the one game object is made, and goes after the game ended.
struct MIDletEnvironment {
    // Once per process, before anything else of the game runs.
    static com::tallowmere::memory::Reference<javax::microedition::midlet::MIDlet>
    initializeMIDletEnvironment();
    // The caller still holds the game object; only the statics go here.
    static void
        finalizeMIDletEnvironment(com::tallowmere::memory::Reference<javax::microedition::midlet::MIDlet>);
};

} // namespace defaultpkg
