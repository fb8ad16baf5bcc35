/*
 * Wraps the given sink in a DataOutputStream and, when destroyed, flushes before closing.
 */
#include "java/io/PrintStream.h"

namespace java::io {

PrintStream::PrintStream(com::tallowmere::memory::Reference<OutputStream> out)
    : dataStream(new DataOutputStream(out)) {}

PrintStream::~PrintStream() {
    dataStream->flush();
    dataStream->close();
}

} // namespace java::io
