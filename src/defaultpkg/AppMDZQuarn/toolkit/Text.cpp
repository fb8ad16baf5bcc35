/*
 * Allocates the tables of fonts, texts and text offsets at full size, with their entries still
 * empty, and in a separate call the two shared buffers texts are built in.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"

namespace defaultpkg::quarn {

void Text::startText() {
    _FONTS_RESOURCE_NAME_PREFIX = text(u"/fnt");
    _charIterator = new CharacterIterator();
    CFonts::__clinit();
    _fonts = newArray<Reference<FontData>>(CFonts::COUNT);
    _lastProcessedIdx = -1;
    _STYLES_RESOURCE_NAME = text(u"styles");
    CStrings::__clinit();
    _loadedStrings = newArray<Reference<String>>(CStrings::COUNT);
    _stringOffsets = newArray<int>(CStrings::COUNT);
}

void Text::startTextBuffers() {
    sb = new java::lang::StringBuffer(BUFFER_CAPACITY);
    sb2 = new java::lang::StringBuffer(BUFFER_CAPACITY);
}

} // namespace defaultpkg::quarn
