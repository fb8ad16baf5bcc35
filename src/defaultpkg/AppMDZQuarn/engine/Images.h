#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/ImageDataReference.h"
#include "defaultpkg/ImageSpecification.h"
#include "defaultpkg/Outfit.h"
#include "defaultpkg/Palette.h"
#include "javax/microedition/lcdui/Image.h"

namespace defaultpkg::quarn {

// Palettes, outfits and the images built from palette-indexed data.
struct Images {
    static inline Reference<String> _DEFAULT_PALETTE_RESOURCE;
    static inline Reference<String> _DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE;
    static inline int _indexedImageCount;
    static inline ArrayReference<Reference<Palette>> _palettes;
    static inline int _nextColorizationIdx; // colour variant still to build, -1 none
    static inline Reference<String> _DEFAULT_OUTFIT_RESOURCE;
    static inline ArrayReference<Reference<Outfit>> _outfits;
    static inline int _imageCount;
    static inline ArrayReference<Reference<javax::microedition::lcdui::Image>> _images;
    static inline ArrayReference<Reference<ImageDataReference>> _imageDataReferences;
    static inline ArrayReference<Reference<ImageSpecification>> _imageSpecifications;
    static inline ArrayReference<byte> _imageLoadingDirectives; // 1 load, 2 unload

    static void startImages();
    static void releaseHandles() {
        setNull(_DEFAULT_PALETTE_RESOURCE, _DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE, _palettes,
                _DEFAULT_OUTFIT_RESOURCE, _outfits, _images, _imageDataReferences, _imageSpecifications,
                _imageLoadingDirectives);
    }
};

} // namespace defaultpkg::quarn
