#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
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

    static constexpr int OUTFITS_HEADER_BYTES = 3;
    static constexpr int PALETTES_HEADER_BYTES = 3;
    static constexpr int PIXEL_DATA_HEADER_BYTES = 5;
    static constexpr byte LOAD_DIRECTIVE = 1;

    static void startImages();

    // Specifications, regions and outfits, read once.
    static void _initOutfitSupport();
    // Only the palettes flagged 1 are read; the others stay null.
    static void _loadPalettes(ArrayReference<byte> needed);
    static Reference<Outfit> getOutfit(int n) { return _outfits[n]; }

    // One image step of a load; true once every pixel block has been passed.
    static bool _loadImage();
    static void _loadIndexedImage(int block, bool skip);
    static void _loadRawImageToResourceBuffer(int block);
    static int _createColorVariants(int block, int from);
    // Pixels of a built image may be changed here before it is made; this
    // game leaves them as they are.
    static void _applyImageManipulation(ArrayReference<int> pixels, int width, int height, int imageWidth,
                                        int imageHeight, int orientation);

    static void releaseHandles() {
        setNull(_DEFAULT_PALETTE_RESOURCE, _DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE, _palettes,
                _DEFAULT_OUTFIT_RESOURCE, _outfits, _images, _imageDataReferences, _imageSpecifications,
                _imageLoadingDirectives);
    }
};

} // namespace defaultpkg::quarn
