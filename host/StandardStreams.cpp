#include "StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace host {

void openClosedStandardStreams() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Every lower number is open by now, so the file takes this one.
        if (fcntl(stream, F_GETFD) == -1) ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

} // namespace host
