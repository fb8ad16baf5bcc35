#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"

namespace host {
struct SystemFont;
}

namespace javax::microedition::lcdui {

// A system font: plain, bold or italic, small, medium or large. Every
// request builds a new Font over the desktop's shared face.
class Font : public java::lang::Object {
public:
    enum Style : int { STYLE_PLAIN = 0, STYLE_BOLD = 1, STYLE_ITALIC = 2 };
    enum Size : int { SIZE_MEDIUM = 0, SIZE_SMALL = 8, SIZE_LARGE = 16 };

    Font(int face, int style, int size);
    ~Font() override;

    static com::tallowmere::memory::Reference<Font> getFont(int face, int style, int size);
    static com::tallowmere::memory::Reference<Font> getDefaultFont();

    int getHeight();
    int charWidth(char16_t ch);
    // Text is placed by its top for a baseline anchor, so the baseline of a
    // system font counts as its top.
    int getBaselinePosition() { return 0; }

    int _face = 0;
    int _style = 0;
    int _size = 0;
    host::SystemFont* _platformFont = nullptr;
};

} // namespace javax::microedition::lcdui
