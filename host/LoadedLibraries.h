#pragma once

namespace host {

// Keeps every library loaded now, and at exit every library loaded then,
// mapped until the process is gone. Desktop libraries unload one another
// (closing the last GL window unloads the GL dispatcher, whose finaliser
// unloads its driver), and whatever an unloaded library still held would
// then look lost to a leak check, under no library's name. Held in place,
// their data still points at what they keep.
void keepLibrariesLoadedUntilExit();

} // namespace host
