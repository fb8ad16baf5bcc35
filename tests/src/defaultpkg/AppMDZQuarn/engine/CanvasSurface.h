#pragma once

#include "DeviceWindow.h"
#include "defaultpkg/CirrowGraphics.h"
#include "javax/microedition/lcdui/Graphics.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// Frames paint with real GL; without a display the context is offscreen.
inline void openOffscreenSurface() {
    host::DeviceWindow::useOffscreenVideo();
    // The software renderer draws on this thread alone, so that the leak
    // check at exit meets no renderer threads.
    setenv("LP_NUM_THREADS", "0", 0);
    std::string reason;
    ASSERT_TRUE(host::DeviceWindow::open(reason)) << reason;
}

// A drawing facade bound to the canvas-sized Graphics, as the first frame binds it.
inline com::tallowmere::memory::Reference<defaultpkg::CirrowGraphics> boundFacade() {
    com::tallowmere::memory::Reference<defaultpkg::CirrowGraphics> facade = new defaultpkg::CirrowGraphics();
    facade->_bind(new javax::microedition::lcdui::Graphics(nullptr, 1024, 768, 24, true, nullptr));
    return facade;
}

// A style table of as many styles as the game names, each in the black
// system font.
inline std::string plainStyles() {
    constexpr int STYLE_COUNT = 14;
    constexpr char SYSTEM_FONT_BLACK = 6;
    std::string styles = std::string(3, '\0') + char(STYLE_COUNT);
    for (int style = 0; style < STYLE_COUNT; ++style) styles += SYSTEM_FONT_BLACK + std::string(8, '\0');
    return styles;
}

// 0xRRGGBB of a surface pixel once what is batched has been drawn, y from the top.
inline uint32_t drawnPixel(int x, int y) {
    javax::microedition::lcdui::Graphics::instance->prepareBuffer(0xFFFFFFFF, 0, 0, 0, false, false);
    uint8_t rgba[4] = {};
    glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
}
