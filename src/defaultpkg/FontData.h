#pragma once

#include "defaultpkg/CharacterIterator.h"
#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

class CirrowGraphics;

// An entry of the font table: measures one character, draws it at a
// character cursor and reports the vertical metrics of a line.
class FontData : public virtual java::lang::Object {
public:
    template <class T>
    using Reference = com::tallowmere::memory::Reference<T>;

    GLORP_TYPE_RULE(java::lang::TypeRule<FONT_DATA_CLASS_ID, java::lang::Object>)

    static constexpr int FONT_TYPE_BITMAP = 0;

    explicit FontData(int id) : id(id) {}

    virtual bool _isAvailableForFontTester() = 0;
    virtual int getMarginTop() = 0;
    virtual int getBaselineOffset() = 0;
    virtual int getHeight() = 0;
    virtual void _processChar(Reference<CirrowGraphics> g, char16_t ch, Reference<CharacterIterator> cursor,
                              bool draw, bool advance, int layer) = 0;
    virtual int getLayerCount() = 0;
    virtual int charWidth(char16_t ch) = 0;
    virtual Reference<java::lang::String> _getFontCheckerTestString() = 0;

    int getId() const { return id; }
    // Draws every layer of one character at (x, y), the topmost first.
    void drawChar(Reference<CirrowGraphics> g, int x, int y, char16_t ch);
    // Reads count font records into entries 0 to count - 1; the offset after them.
    // A record that runs past `end`, the length of the resource, or names a
    // table or outfit that is not there stops the game.
    static int _readFontData(com::tallowmere::memory::ArrayReference<Reference<FontData>> fonts, int count,
                             int offset, int end);

    static inline Reference<CharacterIterator> _ci;
    static inline bool __initialized = false;
    static void __clinit() {
        if (__initialized) return;
        __initialized = true;
        _ci = new CharacterIterator();
    }
    static void __clfinalize() {
        _ci = nullptr;
        __initialized = false;
    }

    int id = 0;
};

} // namespace defaultpkg
