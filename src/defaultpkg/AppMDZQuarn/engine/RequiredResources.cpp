/*
 * Gives access to resources the game cannot do without, ending the process when one fails to
 * arrive. Both ways in share one opener: a resource is either read whole into the shared buffer,
 * where readers check their own bounds with requireResourceEnd, or wrapped in a stream that checks
 * every read and skip.
 */
#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"

#include "com/tallowmere/platform/io/File.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace defaultpkg::quarn {

namespace {

// Null text gives an empty string, and each unit beyond ASCII becomes a question mark.
std::string asciiOf(const Reference<String>& text) {
    std::string out;
    for (int i = 0; text && i < text->length(); ++i) {
        char16_t unit = text->charAt(i);
        out += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return out;
}

class RequiredResourceStream : public java::io::InputStream {
public:
    RequiredResourceStream(const Reference<String>& name, const Reference<java::io::InputStream>& in)
        : name_(name), in_(in) {}

    int available() override { return in_->available(); }
    void close() override { in_->close(); }

    int read() override {
        int value = in_->read();
        if (value < 0) endForBrokenResource(name_, CUT_SHORT);
        return value;
    }

    // The inner stream may deliver less than asked, so this loops until len is filled: for 10
    // bytes it may get 6, then 4. A count of 0 ends the game too, otherwise the loop could spin
    // forever.
    int read(java::io::ByteArray b, int off, int len) override {
        for (int done = 0; done < len;) {
            int count = in_->read(b, off + done, len - done);
            if (count <= 0) endForBrokenResource(name_, CUT_SHORT);
            done += count;
        }
        return len > 0 ? len : 0;
    }

    long long skip(long long n) override {
        for (long long done = 0; done < n;) {
            long long count = in_->skip(n - done);
            if (count <= 0) endForBrokenResource(name_, CUT_SHORT);
            done += count;
        }
        return n > 0 ? n : 0;
    }

private:
    Reference<String> name_;
    Reference<java::io::InputStream> in_;
};

// The bundle holds back a file that is not as it was packed, so a file
// that gives no stream is missing only when nothing was found wrong.
[[noreturn]] void endForUnopened(const Reference<String>& name) {
    using com::tallowmere::platform::io::File;
    File::ResourceFault fault = File::resourceFault(name);
    // The fault carries its own file name, and that is the one reported, not the name asked for.
    if (!fault.file) endForBrokenResource(name, MISSING);
    endForBrokenResource(fault.file, fault.cutShort ? CUT_SHORT : DAMAGED);
}

Reference<java::io::InputStream> openOrEnd(const Reference<String>& name) {
    Reference<java::io::InputStream> in = Resources::getResourceStream(name);
    if (!in) endForUnopened(name);
    return in;
}

} // namespace

void endForBrokenResource(const Reference<String>& name, const char* problem) {
    std::fprintf(stderr, "glorpland: the resource %s is %s\n", asciiOf(name).c_str(), problem);
    std::exit(EXIT_FAILURE);
}

// An end equal to the length is fine: with 10 bytes read, a part ending at 10 passes and one
// ending at 12 ends the game.
void requireResourceEnd(const Reference<String>& name, int end, int length) {
    if (end > length) endForBrokenResource(name, CUT_SHORT);
}

int loadRequiredResource(const Reference<String>& name) {
    Reference<java::io::InputStream> in = openOrEnd(name);
    int count = in->read(Resources::resourceBuffer, 0, Resources::RESOURCE_BUFFER_SIZE);
    in->close();
    // An empty resource counts as length 0, not as a failure.
    return count < 0 ? 0 : count;
}

Reference<java::io::InputStream> openRequiredResource(const Reference<String>& name) {
    return new RequiredResourceStream(name, openOrEnd(name));
}

} // namespace defaultpkg::quarn
