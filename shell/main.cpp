// The desktop's game: the window, its touches and its lifecycle around the
// one game object.

#include "StandardStreams.h"
#include "com/tallowmere/platform/ApplicationDelegate.h"
#include "defaultpkg/MIDletEnvironment.h"

int main() {
    using defaultpkg::MIDletEnvironment;
    host::openClosedStandardStreams();
    return com::tallowmere::platform::runApplication(MIDletEnvironment::initializeMIDletEnvironment,
                                                     MIDletEnvironment::finalizeMIDletEnvironment);
}
