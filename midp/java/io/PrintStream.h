#pragma once

#include "java/io/DataOutputStream.h"

namespace java::io {

// Holds a sink for the console; it prints nothing itself. Letting go of it
// flushes and closes the sink.
class PrintStream : public java::lang::Object {
public:
    explicit PrintStream(com::tallowmere::memory::Reference<OutputStream> out);
    ~PrintStream() override;

    com::tallowmere::memory::Reference<DataOutputStream> dataStream;
};

} // namespace java::io
