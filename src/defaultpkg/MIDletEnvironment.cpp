/*
 * Brackets the game's life: static data is initialised before the game object is made, and
 * finalising releases only the statics, leaving its argument unused.
 */
#include "defaultpkg/MIDletEnvironment.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/StaticData.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using javax::microedition::midlet::MIDlet;

Reference<MIDlet> MIDletEnvironment::initializeMIDletEnvironment() {
    StaticData::__clinit();
    return Reference<MIDlet>(new AppMDZQuarn());
}

void MIDletEnvironment::finalizeMIDletEnvironment(Reference<MIDlet>) {
    StaticData::__clfinalize();
}

} // namespace defaultpkg
