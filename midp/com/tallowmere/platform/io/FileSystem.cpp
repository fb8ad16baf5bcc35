/*
 * Passes on the host's count of free bytes for the documents folder.
 */
#include "com/tallowmere/platform/io/FileSystem.h"

#include "DocumentFiles.h"

namespace com::tallowmere::platform::io {

long long FileSystem::getFreeSpace() {
    return host::documentsFreeSpace();
}

} // namespace com::tallowmere::platform::io
