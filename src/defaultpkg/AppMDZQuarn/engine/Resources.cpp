/*
 * Sets up the loader's buffer and group mask, and opens bundle resources. A plain stream request
 * answers null for a missing resource, while the data stream and whole-buffer loads go through the
 * required-resource functions and end the game instead.
 */
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"

#include "com/tallowmere/zip/InflaterInputStream.h"
#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"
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
    return new java::io::DataInputStream(openRequiredResource(name));
}

Reference<java::io::DataInputStream>
Resources::openCompressedDataInputStream(Reference<java::io::InputStream> in) {
    constexpr bool RAW_DEFLATE = false;
    return new java::io::DataInputStream(new com::tallowmere::zip::InflaterInputStream(in, RAW_DEFLATE));
}

// Each load writes from the start of the one shared buffer, so use its contents before loading the
// next resource.
int Resources::loadResourceToResourceBuffer(Reference<String> name) {
    return loadRequiredResource(name);
}

} // namespace defaultpkg::quarn
