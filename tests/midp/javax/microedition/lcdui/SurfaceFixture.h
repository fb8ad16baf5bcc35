#pragma once

#include "DeviceWindow.h"
#include "javax/microedition/lcdui/Graphics.h"
#include "javax/microedition/lcdui/Image.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glorp_test {

// A real GL surface with the canvas's Graphics on it. Without a GL context
// the tests fail; they never pass by skipping.
class SurfaceFixture : public ::testing::Test {
protected:
    using Graphics = javax::microedition::lcdui::Graphics;
    using Image = javax::microedition::lcdui::Image;

    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

    void SetUp() override {
        // Real GL without a display.
        host::DeviceWindow::useOffscreenVideo();
        std::string reason;
        ASSERT_TRUE(host::DeviceWindow::open(reason)) << reason;
        graphics = new Graphics(nullptr, WIDTH, HEIGHT, 24, true, nullptr);
    }

    void TearDown() override { graphics = nullptr; }

    // Draws what is still batched without presenting anything.
    void drawPending() { graphics->prepareBuffer(0xFFFFFFFF, 0, 0, 0, false, false); }

    // 0xRRGGBB of one surface pixel, y from the top.
    static uint32_t pixel(int x, int y) {
        uint8_t rgba[4] = {};
        glReadPixels(x, HEIGHT - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }

    static int channel(uint32_t rgb, int shift) { return int(rgb >> shift) & 0xFF; }

    // 0xRRGGBB of every pixel of a rectangle, row by row from the top.
    static std::vector<uint32_t> pixels(int x, int y, int width, int height) {
        std::vector<uint8_t> rgba(size_t(width) * height * 4);
        glReadPixels(x, HEIGHT - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<uint32_t> out(size_t(width) * height);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const uint8_t* p = &rgba[(size_t(height - 1 - row) * width + column) * 4];
                out[size_t(row) * width + column] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            }
        return out;
    }

    // The smallest rectangle holding every pixel that is not black.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
        bool empty() const { return right <= left || bottom <= top; }
    };
    static Box litBox(int x, int y, int width, int height) {
        std::vector<uint32_t> rgb = pixels(x, y, width, height);
        Box box{WIDTH, HEIGHT, -1, -1};
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (rgb[size_t(row) * width + column] == 0) continue;
                box.left = std::min(box.left, x + column);
                box.top = std::min(box.top, y + row);
                box.right = std::max(box.right, x + column + 1);
                box.bottom = std::max(box.bottom, y + row + 1);
            }
        }
        if (box.right < 0) return {};
        return box;
    }

    // An image from 0xAARRGGBB rows.
    static com::tallowmere::memory::Reference<Image> image(std::vector<uint32_t> argb, int width,
                                                           int height) {
        int* pixels = new int[argb.size()];
        for (size_t index = 0; index < argb.size(); ++index) pixels[index] = int(argb[index]);
        return new Image(pixels, width, height, 24, false, true);
    }

    com::tallowmere::memory::Reference<Graphics> graphics;
};

} // namespace glorp_test
