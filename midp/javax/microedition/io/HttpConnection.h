#pragma once

#include "com/tallowmere/memory/Reference.h"

namespace javax::microedition::io {

// The request-method names; they live from program start to exit.
class HttpConnection {
public:
    static const com::tallowmere::memory::Reference<java::lang::String> HEAD;
    static const com::tallowmere::memory::Reference<java::lang::String> GET;
    static const com::tallowmere::memory::Reference<java::lang::String> POST;
};

} // namespace javax::microedition::io
