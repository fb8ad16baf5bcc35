#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"

#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "java/io/InputStream.h"
#include "java/lang/Class.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace defaultpkg::quarn {

namespace {

std::string utf8Of(const Reference<String>& text) {
    std::string out;
    for (int i = 0; text && i < text->length(); ++i) {
        char16_t unit = text->charAt(i);
        out += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return out;
}

} // namespace

void endForBrokenResource(const Reference<String>& name, const char* problem) {
    std::fprintf(stderr, "glorpland: the resource %s is %s\n", utf8Of(name).c_str(), problem);
    std::exit(EXIT_FAILURE);
}

int loadRequiredResource(const Reference<String>& name) {
    Reference<java::lang::Class> lookup = new java::lang::Class();
    Reference<java::io::InputStream> in = lookup->getResourceAsStream(name);
    if (!in) endForBrokenResource(name, "missing");
    int count = in->read(Resources::resourceBuffer, 0, Resources::RESOURCE_BUFFER_SIZE);
    in->close();
    return count < 0 ? 0 : count;
}

} // namespace defaultpkg::quarn
