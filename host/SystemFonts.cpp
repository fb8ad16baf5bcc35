/*
 * Finds the desktop's sans-serif files with fontconfig, opens them with SDL_ttf, and measures and
 * rasterises UTF-16 text with them. A background thread may load the configuration early, and a
 * lookup joins it before asking fontconfig anything. Opened faces stay in a map keyed by style and
 * size, whose entries are the pointers that the metrics, width and drawing functions take.
 */
#include "SystemFonts.h"

#include "Utf8Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <utility>

namespace host {

struct SystemFont {
    TTF_Font* face;
};

namespace {

// Indexed by SystemFontStyle, so the order has to follow PLAIN, BOLD, ITALIC.
constexpr const char* FACE_PATTERNS[] = {"sans-serif:style=Regular", "sans-serif:style=Bold",
                                         "sans-serif:style=Italic"};

// Never destroyed: the program may end while the configuration is still
// being read.
std::thread& configurationReader() {
    static auto* reader = new std::thread;
    return *reader;
}

void awaitConfiguration() {
    if (configurationReader().joinable()) configurationReader().join();
}

std::string findFaceFile(SystemFontStyle style) {
    awaitConfiguration();
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FACE_PATTERNS[int(style)]));
    if (!pattern) return {};
    // FcFontMatch expects both substitutions to have been made on the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // The string belongs to the match, so it is copied into path before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

uint8_t premultiplied(float channel, float coverage) {
    // Adding a half rounds to the nearest byte: channel 0.5 at coverage 0.5 is 63.75, stored as
    // 64.
    return uint8_t(channel * coverage * 255.0f + 0.5f);
}

} // namespace

void prepareSystemFonts() {
    // Assigning over a thread that is still joinable would terminate the program, so a second call
    // does nothing while one waits to be joined.
    if (!configurationReader().joinable()) configurationReader() = std::thread([] { FcInit(); });
}

SystemFont* systemFont(SystemFontStyle style, int points) {
    // Opened once and kept to the end, past the destruction of statics.
    static auto& fonts = *new std::map<std::pair<int, int>, SystemFont>;
    auto key = std::make_pair(int(style), points);
    auto found = fonts.find(key);
    // A failed opening is remembered as a null face, so it is not searched for again.
    if (found != fonts.end()) return found->second.face ? &found->second : nullptr;
    TTF_Font* face = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        std::string path = findFaceFile(style);
        if (!path.empty()) face = TTF_OpenFont(path.c_str(), points);
    }
    // Map entries do not move as others are added, so the address handed out stays valid.
    SystemFont& font = fonts[key] = SystemFont{face};
    return face ? &font : nullptr;
}

FontMetrics fontMetrics(SystemFont* font) {
    FontMetrics metrics;
    if (!font) return metrics;
    metrics.ascent = TTF_FontAscent(font->face);
    // SDL_ttf gives the descent as a negative number. With ascent 15, descent -4 and line skip 22,
    // this gives 4 and the leading is 3.
    metrics.descent = -TTF_FontDescent(font->face);
    metrics.leading = TTF_FontLineSkip(font->face) - metrics.ascent - metrics.descent;
    return metrics;
}

double textWidth(SystemFont* font, const char16_t* units, int length) {
    int width = 0, height = 0;
    if (!font || length <= 0 ||
        TTF_SizeUTF8(font->face, utf16ToUtf8(units, length).c_str(), &width, &height) != 0)
        return 0;
    return width;
}

void drawText(SystemFont* font, const char16_t* units, int length, float red, float green, float blue,
              float alpha, uint8_t* rgba, int texWidth, int texHeight) {
    if (!font || length <= 0) return;
    // Rendered in white because the loop below reads just the alpha; the colour is applied there.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font->face, utf16ToUtf8(units, length).c_str(), {255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) return;
    SDL_LockSurface(pixels);
    // Text larger than the bitmap is cut off at the right and bottom. Pixels in the overlap are
    // replaced, not blended.
    int width = std::min(pixels->w, texWidth), height = std::min(pixels->h, texHeight);
    for (int row = 0; row < height; ++row) {
        const uint32_t* source =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + row * pixels->pitch);
        uint8_t* target = rgba + size_t(row) * texWidth * 4;
        for (int column = 0; column < width; ++column) {
            // The top byte of ARGB8888 is alpha. A glyph value of 128 with alpha 0.5 gives about
            // 0.251, so a full red channel is stored as 64.
            float coverage = float(source[column] >> 24) / 255.0f * alpha;
            target[column * 4 + 0] = premultiplied(red, coverage);
            target[column * 4 + 1] = premultiplied(green, coverage);
            target[column * 4 + 2] = premultiplied(blue, coverage);
            target[column * 4 + 3] = premultiplied(1.0f, coverage);
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
}

} // namespace host
