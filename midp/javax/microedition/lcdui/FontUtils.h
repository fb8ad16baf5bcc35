#pragma once

namespace host {
struct SystemFont;
}

namespace javax::microedition::lcdui {

class Font;

// Measures with the platform font behind a Font.
class FontUtils {
public:
    FontUtils() = delete;

    // Null for a style other than plain, bold or italic.
    static host::SystemFont* getFont(int face, int style, int size);
    static int getBaseLine(Font* font);
    static int getHeight(Font* font);
    static int charWidth(Font* font, char16_t ch);
};

} // namespace javax::microedition::lcdui
