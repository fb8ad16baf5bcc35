/*
 * Maps a name to a host path, in the bundle for resources or among the documents otherwise, and
 * opens streams on it. init settles the path once, and the reading and writing methods work from
 * it. They return null instead of a stream that did not open.
 */
#include "com/tallowmere/platform/io/File.h"

#include "com/tallowmere/platform/io/FileInputStream.h"
#include "com/tallowmere/platform/io/FileOutputStream.h"
#include "com/tallowmere/platform/io/HostText.h"
#include "java/lang/String.h"

#include "BundleFiles.h"
#include "DocumentFiles.h"

namespace com::tallowmere::platform::io {

using java::lang::String;
using memory::Reference;

namespace {

constexpr char16_t SLASH = u'/';

// A file that exists but will not open still gives no stream.
template <class Stream>
Reference<Stream> openedOrNull(Stream* stream) {
    // The handle owns the new stream, so one that is not open is destroyed on return.
    Reference<Stream> held = stream;
    return held->isOpen() ? held : nullptr;
}

} // namespace

File::File(Reference<String> name, bool resource) {
    init(name, resource);
}

File::~File() {
    name = nullptr;
    path = nullptr;
}

void File::init(Reference<String> name, bool resource) {
    // One leading slash is dropped: "/a/b" becomes "a/b".
    if (name->length() > 0 && name->charAt(0) == SLASH) name = name->substring(1);
    this->name = name;
    this->resource = resource;
    path = nullptr;
    std::string hostName = toHostText(name);
    if (resource) {
        std::string found = host::bundleResourcePath(hostName);
        // A resource that is not found leaves the path null, which exists() reports as absent.
        if (!found.empty()) path = fromHostText(found);
    } else {
        path = fromHostText(host::documentPath(hostName));
    }
}

bool File::exists() {
    // A resource has a path only if the lookup found it, so the disk is checked for documents
    // alone.
    return path && (resource || host::isFile(toHostText(path)));
}

Reference<java::io::InputStream> File::read() {
    if (!exists()) return nullptr;
    return openedOrNull(new FileInputStream(path));
}

Reference<java::io::OutputStream> File::write(bool append) {
    if (resource) return nullptr;
    using Mode = host::FileWriter::Mode;
    return openedOrNull(new FileOutputStream(path, append ? Mode::Append : Mode::Truncate));
}

Reference<FileOutputStream> File::replace() {
    if (resource) return nullptr;
    return openedOrNull(new FileOutputStream(path, host::FileWriter::Mode::Replace));
}

File::ResourceFault File::resourceFault(Reference<String> name) {
    // Going through a File strips the slash just as opening does.
    Reference<File> file = new File(name, true);
    host::BundleResourceFault found = host::bundleResourceFault(toHostText(file->name));
    if (found.fault == host::BundleFault::NONE) return {};
    // When the host names no file, the name is given back as the caller wrote it, slash included.
    return {found.file.empty() ? name : fromHostText(found.file),
            found.fault == host::BundleFault::CUT_SHORT};
}

} // namespace com::tallowmere::platform::io
