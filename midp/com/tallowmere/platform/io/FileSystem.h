#pragma once

namespace com::tallowmere::platform::io {

class FileSystem {
public:
    // Free bytes of the file system that holds the documents folder.
    static long long getFreeSpace();
};

} // namespace com::tallowmere::platform::io
