#pragma once

#include <cstdint>

namespace host {

// The desktop's own sans-serif faces, found through fontconfig. Fonts are
// shared and live until the process ends; callers never free them.
struct SystemFont;

enum class SystemFontStyle { PLAIN, BOLD, ITALIC };

// Starts reading the desktop's font configuration on a thread of its own,
// which takes tens of milliseconds; the first font asked for waits for it.
void prepareSystemFonts();

// Null when the desktop has no such face; the operations below take a null
// font as one that measures and draws nothing.
SystemFont* systemFont(SystemFontStyle style, int points);

struct FontMetrics {
    double ascent = 0;  // above the baseline
    double descent = 0; // below the baseline, positive
    double leading = 0; // between lines
};
FontMetrics fontMetrics(SystemFont* font);

double textWidth(SystemFont* font, const char16_t* units, int length);

// Draws the text with its top-left corner at the bitmap's, into texWidth x
// texHeight pixels of premultiplied R, G, B, A bytes, rows from the top.
// The colour's channels are 0 to 1.
void drawText(SystemFont* font, const char16_t* units, int length, float red, float green, float blue,
              float alpha, uint8_t* rgba, int texWidth, int texHeight);

} // namespace host
