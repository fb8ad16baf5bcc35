#include "src/defaultpkg/AppMDZQuarn/toolkit/PaintedBundle.h"

#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"

// How the shipped pictures of the controls look where the screens put
// them: stacked bars.
namespace {

using defaultpkg::quarn::Buttons;

constexpr int PLAY = 3, BACK = 7;
constexpr int GREY = 0x808080;

class ControlsLook : public glorp_test::PaintedBundle {
protected:
    // Pixels of a rectangle, 0xRRGGBB, row by row from the top.
    static std::vector<uint32_t> pixelsOf(int x, int y, int w, int h) {
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        glReadPixels(x, HEIGHT - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<uint32_t> out(size_t(w) * h);
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                const uint8_t* p = &rgba[(size_t(h - 1 - row) * w + column) * 4];
                out[size_t(row) * w + column] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            }
        return out;
    }

    void clear(int colour = 0) {
        g->setColor(colour);
        g->fillRect(0, 0, WIDTH, HEIGHT);
    }
};

// The two softkey bars, 50 pixels apart, keep a clear gap between them, and
// the secondary bar's ends have the primary's outline.
TEST_F(ControlsLook, StackedBarsKeepAGapAndOneShape) {
    clear(GREY);
    Buttons::paintSoftkeysAsList(str(u"Try again"), str(u"Give up"), PLAY, BACK, false, false);
    drawPending();
    std::vector<uint32_t> band = pixelsOf(0, 540, WIDTH, 60);
    int run = 0, longest = 0;
    for (int row = 0; row < 60; ++row) {
        bool clearRow = true;
        for (int x = 0; x < WIDTH && clearRow; ++x)
            clearRow = distance(band[size_t(row) * WIDTH + x], GREY) <= 8;
        run = clearRow ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 6);

    constexpr int LEFT = 0, RIGHT = 1, OTHER_RIGHT = 3, OTHER_LEFT = 4;
    for (auto [frame, other] : {std::pair{LEFT, OTHER_LEFT}, std::pair{RIGHT, OTHER_RIGHT}}) {
        clear();
        g->drawOutfit(defaultpkg::OutfitNames::BAR_BUTTON, 100, 100, frame);
        g->drawOutfit(defaultpkg::OutfitNames::BAR_BUTTON, 300, 100, other);
        drawPending();
        std::vector<uint32_t> a = pixelsOf(100, 100, 54, 56), b = pixelsOf(300, 100, 54, 56);
        int lit = 0, differ = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            lit += a[i] != 0;
            differ += (a[i] != 0) != (b[i] != 0);
        }
        ASSERT_GT(lit, 0);
        EXPECT_LE(differ, lit / 50) << frame;
    }
}

} // namespace
