#pragma once

namespace host {

// Launchers may start the game with standard input, output or error closed.
// The next file opened would then take that number, and a line meant for
// standard error would go into it: into the X connection, say. Each closed
// one is opened on /dev/null; to be called before anything opens a file.
void openClosedStandardStreams();

} // namespace host
