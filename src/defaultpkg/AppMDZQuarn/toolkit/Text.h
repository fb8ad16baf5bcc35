#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/CharacterIterator.h"
#include "defaultpkg/Constants.h"
#include "defaultpkg/FontData.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg::quarn {

// Fonts, text styles, the string table and the buffers texts are built in.
struct Text {
    static constexpr int BUFFER_CAPACITY = 1000;

    static inline Reference<String> _FONTS_RESOURCE_NAME_PREFIX;
    static inline Reference<CharacterIterator> _charIterator;
    static inline ArrayReference<Reference<FontData>> _fonts; // 6 and 7 are the system font
    static inline Reference<FontData> _currentFont;
    static inline int _currentFontLayerCount;
    static inline int _lastProcessedIdx; // -1 none
    static inline int _speakCallbackTimer;
    static inline int _speakCallbackStyle;

    static inline Reference<String> _STYLES_RESOURCE_NAME;
    static inline ArrayReference<byte> _styleData; // 8 bytes a style
    static inline ArrayReference<byte> _styleCallbacks;

    static inline ArrayReference<Reference<String>> _loadedStrings; // by string id, null until loaded
    static inline ArrayReference<int> _stringOffsets;

    // Each user empties sb before building in it; its text lasts until the next use.
    static inline Reference<java::lang::StringBuffer> sb;
    static inline Reference<java::lang::StringBuffer> sb2;

    static void startText();
    static void startTextBuffers();
    static void releaseHandles() {
        setNull(_FONTS_RESOURCE_NAME_PREFIX, _charIterator, _fonts, _currentFont, _STYLES_RESOURCE_NAME,
                _styleData, _styleCallbacks, _loadedStrings, _stringOffsets, sb, sb2);
    }
};

} // namespace defaultpkg::quarn
