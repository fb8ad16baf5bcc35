#include "defaultpkg/AppMDZQuarn/engine/Resources.h"

#include "com/tallowmere/zip/InflaterInputStream.h"
#include "java/lang/Class.h"

namespace defaultpkg::quarn {

void Resources::startResources() {
    resourceBuffer = newArray<byte>(RESOURCE_BUFFER_SIZE);
    CResourceGroups::__clinit();
    loadedResourceGroups = newArray<byte>(GROUP_MASK_BYTES);
    _shouldCallStopSoundBeforeResourceLoading = true;
}

Reference<java::io::InputStream> Resources::getResourceStream(Reference<String> name) {
    Reference<java::lang::Class> lookup = new java::lang::Class();
    return lookup->getResourceAsStream(name);
}

Reference<java::io::DataInputStream> Resources::openDataInputStream(Reference<String> name) {
    return new java::io::DataInputStream(getResourceStream(name));
}

Reference<java::io::DataInputStream>
Resources::openCompressedDataInputStream(Reference<java::io::InputStream> in) {
    constexpr bool ZLIB_HEADER = false;
    return new java::io::DataInputStream(new com::tallowmere::zip::InflaterInputStream(in, ZLIB_HEADER));
}

int Resources::loadResourceToResourceBuffer(Reference<String> name) {
    Reference<java::io::DataInputStream> in = openDataInputStream(name);
    int count = in->read(resourceBuffer, 0, RESOURCE_BUFFER_SIZE);
    in->close();
    return count;
}

} // namespace defaultpkg::quarn
