/*
 * Checks that SystemOutStream picks stdout or stderr by its constructor flag, and that the streams
 * in System.out and System.err already sit on such sinks. The first test captures both console
 * streams, writes, flushes and only then compares.
 */
#include "com/tallowmere/platform/io/SystemOutStream.h"
#include "java/io/PrintStream.h"
#include "java/lang/System.h"
#include "midp/java/io/StreamProbes.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using com::tallowmere::memory::Reference;
using com::tallowmere::platform::io::SystemOutStream;

TEST(SystemOutStream, WritesTheRangeToItsConsoleStream) {
    java::io::ByteArray bytes = glorp_test::byteArray({'a', 'b', 'c', 'd', 'e', 'f'});
    Reference<SystemOutStream> out = new SystemOutStream(false);
    Reference<SystemOutStream> err = new SystemOutStream(true);

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    out->write(bytes, 2, 3);
    // Only the low eight bits of the int are written, so 0x17A comes out as z.
    err->write(0x100 + 'z');
    err->write(bytes);
    // Flushes the C output streams, so that no bytes are still waiting in a buffer when the
    // captures are read.
    std::fflush(nullptr);
    std::string written = testing::internal::GetCapturedStdout();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "cde");
    EXPECT_EQ(errors, "zabcdef");
}

TEST(SystemOutStream, ConsoleStreamsWaitFromTheStart) {
    struct Case {
        Reference<java::io::PrintStream> stream;
        bool useStderr;
    };
    for (const Case& c : {Case{java::lang::System::out, false}, Case{java::lang::System::err, true}}) {
        ASSERT_TRUE(c.stream);
        // The static cast checks nothing: it relies on the sink under the data stream really being
        // a SystemOutStream.
        auto* sink = static_cast<SystemOutStream*>(c.stream->dataStream->out.get());
        EXPECT_EQ(sink->useStderr, c.useStderr);
    }
}

} // namespace
