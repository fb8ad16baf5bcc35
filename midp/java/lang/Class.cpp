/*
 * Opens streams by name: the shorter overloads lead to the two-argument one, which builds a File
 * and returns what its read gives.
 */
#include "java/lang/Class.h"

#include "com/tallowmere/platform/io/File.h"
#include "java/lang/String.h"

namespace java::lang {

using com::tallowmere::memory::Reference;

// The handle is null, so a caller must test it before using the name.
Reference<String> Class::getName() {
    return nullptr;
}

Reference<java::io::InputStream> Class::getResourceAsStream(Reference<String> name) {
    return getResourceAsStream(name, true);
}

Reference<java::io::InputStream> Class::getResourceAsStream(Reference<String> name, bool resource) {
    Reference<com::tallowmere::platform::io::File> file =
        new com::tallowmere::platform::io::File(name, resource);
    return file->read();
}

Reference<java::io::InputStream> Class::getResourceAsStream(const char16_t* name) {
    return getResourceAsStream(Reference<String>(new String(name)));
}

} // namespace java::lang
