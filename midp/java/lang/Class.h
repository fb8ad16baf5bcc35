#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/io/InputStream.h"
#include "java/lang/Object.h"

namespace java::lang {

// Carries no information about the class it was asked of; any object's
// serves to open the bundle's resources.
class Class : public Object {
public:
    virtual com::tallowmere::memory::Reference<String> getName();
    // Null when the bundle holds no resource of that name.
    virtual com::tallowmere::memory::Reference<java::io::InputStream>
    getResourceAsStream(com::tallowmere::memory::Reference<String> name);
    // With resource false, the name is that of a file in the documents folder.
    virtual com::tallowmere::memory::Reference<java::io::InputStream>
    getResourceAsStream(com::tallowmere::memory::Reference<String> name, bool resource);
    virtual com::tallowmere::memory::Reference<java::io::InputStream>
    getResourceAsStream(const char16_t* name);
};

} // namespace java::lang
