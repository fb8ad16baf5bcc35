#pragma once

#include "src/defaultpkg/BundleWriter.h"
#include "src/defaultpkg/ToolkitFixture.h"

#include <string>
#include <vector>

namespace glorp_test {

// A bundle with two small bitmap fonts and a style table, loaded as at start-up.
// Font 0: white glyph boxes 5 × 10 with letter spacing 1; font 2: the same in
// green without spacing. Advances: letters 6 ('W' 10, 'i' 2), space 5, '-' 4,
// anything else 7; '~' has the glyph value 200, so it shows as the red box.
class TextFixture : public ToolkitFixture {
protected:
    static constexpr int LETTER = 6;
    static constexpr int SPACE = 5;
    static constexpr int HYPHEN = 4;
    static constexpr int SPACING = 1;
    static constexpr int ASCENT = 10;      // margin top 2 + baseline offset 8
    static constexpr int FONT_HEIGHT = 15; // 2 + 10 + 3
    enum Style : int {
        PLAIN = 0,
        DEFAULT = 7,
        GREEN_WORDS = 8,
        CENTRED = 9,
        HANGING = 10,
        SPEAKING = 11,
        RIGHT = 12
    };

    struct StyleRecord {
        int font, alignment, top, bottom, left, right, spacing, tab, callbacks;
    };

    void SetUp() override {
        ToolkitFixture::SetUp();
        writeSprites();
        writeFonts();
        writeStyles();
        Game::_initOutfitSupport();
        loadImages(flagsOf({1, 1}));
        Game::_initFontSupport();
        Game::_initStyleSupport();
    }

    static com::tallowmere::memory::ArrayReference<char> flagsOf(std::vector<int> values) {
        com::tallowmere::memory::ArrayReference<char> a =
            new com::tallowmere::memory::Array<char>(int(values.size()));
        for (size_t i = 0; i < values.size(); ++i) a[int(i)] = char(values[i]);
        return a;
    }

    static com::tallowmere::memory::Reference<java::lang::String> str(const std::u16string& text) {
        return new java::lang::String(text.c_str(), int(text.size()));
    }

    // Image 0 white, image 1 green, both 16 × 16; outfit 0 and 1 the glyphs
    // (frame 0 a letter box, frame 1 the hyphen bar), outfit 2 an inline
    // icon 12 × 12 in green.
    void writeSprites() {
        Bytes outfits;
        outfits.zeros(3).s16(2);
        outfits.s16(0).s16(0).u8(0).u8(8).s16(16).s16(16);
        outfits.s16(0).s16(1).u8(0).u8(8).s16(16).s16(16);
        outfits.s16(5);
        outfits.s16(0).s16(0).s16(0).s16(5).s16(10);
        outfits.s16(0).s16(0).s16(4).s16(4).s16(2);
        outfits.s16(1).s16(0).s16(0).s16(5).s16(10);
        outfits.s16(1).s16(0).s16(4).s16(4).s16(2);
        outfits.s16(1).s16(0).s16(0).s16(12).s16(12);
        outfits.s16(3);
        auto outfit = [&](int tile, int anchor, std::vector<int> regions) {
            outfits.s16(tile).s16(10).s16(anchor).s16(0).s16(0).s16(int(regions.size()));
            for (int r : regions) outfits.s16(r).s16(0).s16(0).u8(0).u8(0);
        };
        outfit(5, 20, {0, 1});
        outfit(5, 20, {2, 3});
        outfit(12, 36, {4}); // left and bottom: it stands on the baseline
        outfits.s16(1);
        bundle.write("outfits", outfits);
        Bytes palettes;
        palettes.zeros(3).s16(2);
        palettes.s16(2).u8(0).s32(0).s32(int(0xFFFFFFFF));
        palettes.s16(2).u8(0).s32(0).s32(int(0xFF00FF00));
        bundle.write("palettes", palettes);
        Bytes images;
        std::vector<uint8_t> z = compressedBlock(std::vector<uint8_t>(256, 1));
        images.zeros(5).s32(int(z.size())).raw(z);
        bundle.write("images", images);
    }

    void writeFonts() { bundle.write("fnt", fontFile()); }

    // The tables from offset 3, a byte that is not read, then from
    // FIRST_FONT_RECORD the six records: 18 bytes, 1, 18, 1, 1, 1.
    static constexpr int FIRST_FONT_RECORD = 157;
    static Bytes fontFile() {
        Bytes fnt;
        fnt.zeros(3).u8(1);
        // Glyphs: '-' frame 1 on page 0; 'A' to 'z' frame 0 and '~' 200 on page 1.
        fnt.s16(2).u8(1).u8(45).u8(1);
        fnt.u8(63).u8(1);
        for (int c = 65; c <= 127; ++c) fnt.u8(c == 126 ? 200 : c > 122 ? 255 : 0);
        fnt.s16(0); // no accents
        // Widths.
        fnt.u8(1).s16(2).u8(14).u8(32);
        for (int c = 32; c <= 45; ++c) fnt.u8(c == 32 ? SPACE : c == 45 ? HYPHEN : 255);
        fnt.u8(58).u8(1);
        for (int c = 65; c <= 122; ++c) fnt.u8(c == 'W' ? 10 : c == 'i' ? 2 : LETTER);
        fnt.u8(0); // no accent offsets
        fnt.u8(6);
        auto bitmap = [&](int spacing, int outfit) {
            fnt.u8(0).u8(spacing).u8(2).u8(3).u8(8).u8(10).s16(outfit).s16(-1).u8(7).s16(0).u8(1);
            fnt.u8(0).u8(0).u8(255).u8(255);
        };
        bitmap(SPACING, 0);
        fnt.u8(1);
        bitmap(0, 1);
        fnt.u8(1).u8(1).u8(1);
        return fnt;
    }

    void writeStyles() {
        std::vector<StyleRecord> styles(14, StyleRecord{0, 0, 0, 0, 0, 0, 0, 27, 0});
        styles[DEFAULT] = {0, 0, 4, 6, 3, 2, 1, 27, 0};
        styles[GREEN_WORDS] = {2, 0, 0, 0, 0, 0, 0, 27, 0};
        styles[CENTRED] = {0, 1, 0, 0, 0, 0, 0, 27, 0};
        styles[HANGING] = {0, 0x80, 0, 0, 0, 0, 0, 12, 0};
        styles[SPEAKING] = {0, 0, 0, 0, 0, 0, 0, 27, 4};
        styles[RIGHT] = {0, 8, 0, 0, 0, 0, 0, 27, 5};
        Bytes b;
        b.zeros(3).u8(13);
        for (int s = 0; s < 13; ++s) {
            const StyleRecord& r = styles[s];
            b.u8(r.font)
                .u8(r.alignment)
                .u8(r.top)
                .u8(r.bottom)
                .u8(r.left)
                .u8(r.right)
                .u8(r.spacing)
                .u8(r.tab);
            b.u8(r.callbacks);
        }
        bundle.write("styles", b);
    }

    TestBundle bundle;
};

} // namespace glorp_test
