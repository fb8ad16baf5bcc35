#include "defaultpkg/AppMDZQuarn/engine/Images.h"

#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"
#include "defaultpkg/CirrowGraphics.h"
#include "java/io/ByteArrayInputStream.h"

namespace defaultpkg::quarn {

void Images::startImages() {
    _DEFAULT_PALETTE_RESOURCE = text(u"/palettes");
    _DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE = text(u"/images");
    _DEFAULT_OUTFIT_RESOURCE = text(u"/outfits");
}

void Images::_initOutfitSupport() {
    Reference<java::io::DataInputStream> in = Resources::openDataInputStream(_DEFAULT_OUTFIT_RESOURCE);
    in->skipBytes(OUTFITS_HEADER_BYTES);
    _imageCount = in->readShort();
    _images = newArray<Reference<javax::microedition::lcdui::Image>>(_imageCount);
    _imageSpecifications = newArray<Reference<ImageSpecification>>(_imageCount);
    for (int i = 0; i < _imageCount; ++i) _imageSpecifications[i] = ImageSpecification::_read(i, in);
    int regionCount = in->readShort();
    _imageDataReferences = newArray<Reference<ImageDataReference>>(regionCount);
    for (int i = 0; i < regionCount; ++i)
        _imageDataReferences[i] = ImageDataReference::_read(in, _imageSpecifications);
    int outfitCount = in->readShort();
    _outfits = newArray<Reference<Outfit>>(outfitCount);
    for (int i = 0; i < outfitCount; ++i) _outfits[i] = Outfit::_read(in, _imageDataReferences);
    _indexedImageCount = in->readShort();
    in->close();
}

void Images::_loadPalettes(ArrayReference<byte> needed) {
    Reference<java::io::DataInputStream> in = Resources::openDataInputStream(_DEFAULT_PALETTE_RESOURCE);
    in->skipBytes(PALETTES_HEADER_BYTES);
    int count = in->readShort();
    _palettes = newArray<Reference<Palette>>(count);
    for (int i = 0; i < count; ++i) {
        if (needed[i] == 1)
            _palettes[i] = Palette::_read(in);
        else
            Palette::_skip(in);
    }
    in->close();
}

namespace {

bool isWanted(int specification, int block) {
    return Images::_imageSpecifications[specification]->pixelBlock == block &&
           Images::_imageLoadingDirectives[specification] == Images::LOAD_DIRECTIVE;
}

bool blockIsWanted(int block) {
    for (int i = 0; i < Images::_imageCount; ++i)
        if (isWanted(i, block)) return true;
    return false;
}

} // namespace

// At most one wanted block is read a step, after any number of unwanted
// ones are passed over; each further colour variant costs a step of its own.
bool Images::_loadImage() {
    if (_nextColorizationIdx != -1) {
        _nextColorizationIdx = _createColorVariants(Resources::_nextResourceToLoad - 1, _nextColorizationIdx);
        return false;
    }
    while (Resources::_nextResourceToLoad < _indexedImageCount) {
        int block = Resources::_nextResourceToLoad;
        bool wanted = blockIsWanted(block);
        _loadIndexedImage(block, !wanted);
        Resources::_nextResourceToLoad = block + 1;
        if (wanted) {
            _nextColorizationIdx = _createColorVariants(block, 0);
            return false;
        }
    }
    return true;
}

// Blocks are consumed in file order; the caller keeps the block number in step.
void Images::_loadIndexedImage(int block, bool skip) {
    if (!Resources::_resourceStream) {
        Resources::_resourceStream = Resources::openDataInputStream(_DEFAULT_OUTFIT_PIXEL_DATA_RESOURCE);
        Resources::_resourceStream->skipBytes(PIXEL_DATA_HEADER_BYTES);
    }
    // An /images that ends where a block would begin holds each of its
    // blocks whole: it is the count in /outfits that asks for one too many.
    if (Resources::_resourceStream->available() == 0) endForBrokenResource(_DEFAULT_OUTFIT_RESOURCE, DAMAGED);
    if (skip) {
        int length = Resources::_resourceStream->readInt();
        Resources::_resourceStream->skipBytes(length);
        return;
    }
    _loadRawImageToResourceBuffer(block);
}

// An empty block leaves the buffer as it was.
void Images::_loadRawImageToResourceBuffer(int) {
    int length = Resources::_resourceStream->readInt();
    if (length == 0) return;
    ArrayReference<byte> compressed = newArray<byte>(length);
    Resources::_resourceStream->readFully(compressed, 0, length);
    Reference<java::io::DataInputStream> pixels =
        Resources::openCompressedDataInputStream(new java::io::ByteArrayInputStream(compressed));
    int rawLength = pixels->readInt();
    if (rawLength != 0) pixels->readFully(Resources::resourceBuffer, 0, rawLength);
    pixels->close();
}

// A specification with no area gets no image but still counts its step.
int Images::_createColorVariants(int block, int from) {
    for (int i = from; i < _imageCount; ++i) {
        if (!isWanted(i, block)) continue;
        ImageSpecification& s = *_imageSpecifications[i];
        if (s.width != 0 && s.height != 0)
            _images[i] =
                CirrowGraphics::_createImageFromRawData(Resources::resourceBuffer, s.width, s.height,
                                                        _palettes[s.palette], s.bitsPerPixel, s.orientation);
        ++Resources::_progressCurrentStep;
        return i == _imageCount - 1 ? -1 : i + 1;
    }
    return -1;
}

void Images::_applyImageManipulation(ArrayReference<int>, int, int, int, int, int) {}

} // namespace defaultpkg::quarn
