#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/io/InputStream.h"
#include "java/io/OutputStream.h"
#include "java/lang/Object.h"

namespace com::tallowmere::platform::io {

class FileOutputStream;

// A read-only resource of the bundle, or a file of the documents folder
// that can be read and written. Nothing on disk is touched until a stream
// is opened.
class File : public java::lang::Object {
public:
    File(memory::Reference<java::lang::String> name, bool resource);
    ~File() override;

    void init(memory::Reference<java::lang::String> name, bool resource);
    bool exists();
    // Null when the file does not exist or cannot be opened.
    memory::Reference<java::io::InputStream> read();
    // Null for a resource, and when the file cannot be opened for writing.
    memory::Reference<java::io::OutputStream> write(bool append);
    // A stream whose bytes take the file's place only when committed, so
    // that a save cut short leaves the old file whole. Null for a resource
    // and when the stream cannot be opened.
    memory::Reference<FileOutputStream> replace();

    // Why a bundle resource that is in the bundle gives no stream: it is
    // not as it was packed. `file` is null when nothing is wrong, the
    // resource's own name when the fault is its own, and the name of the
    // bundle's list when the list is damaged.
    struct ResourceFault {
        memory::Reference<java::lang::String> file;
        bool cutShort = false;
    };
    static ResourceFault resourceFault(memory::Reference<java::lang::String> name);

    // Without one leading "/".
    memory::Reference<java::lang::String> name;
    // Null for a resource that the bundle does not hold.
    memory::Reference<java::lang::String> path;
    bool resource = false;
};

} // namespace com::tallowmere::platform::io
