#include "LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace host {

namespace {

int collectName(dl_phdr_info* info, size_t, void* names) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
    return 0;
}

// The names are gathered first, so that the loader is not entered again
// from its own walk.
void holdLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(collectName, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

void keepLibrariesLoadedUntilExit() {
    holdLoadedLibraries();
    // At exit this runs before the loader finalises any library.
    static const bool registered = std::atexit(holdLoadedLibraries) == 0;
    (void)registered;
}

} // namespace host
