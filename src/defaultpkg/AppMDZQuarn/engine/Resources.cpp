#include "defaultpkg/AppMDZQuarn/engine/Resources.h"

namespace defaultpkg::quarn {

void Resources::startResources() {
    resourceBuffer = newArray<byte>(RESOURCE_BUFFER_SIZE);
    CResourceGroups::__clinit();
    loadedResourceGroups = newArray<byte>(GROUP_MASK_BYTES);
    _shouldCallStopSoundBeforeResourceLoading = true;
}

} // namespace defaultpkg::quarn
