#include "defaultpkg/AppMDZQuarn/engine/Images.h"

namespace defaultpkg::quarn {

void Images::startImages() {
    _DEFAULT_PALETTE_RESOURCE = text(u"/palettes");
    _DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE = text(u"/images");
    _DEFAULT_OUTFIT_RESOURCE = text(u"/outfits");
}

} // namespace defaultpkg::quarn
