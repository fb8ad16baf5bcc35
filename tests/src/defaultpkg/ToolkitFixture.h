#pragma once

#include "midp/javax/microedition/lcdui/SurfaceFixture.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/StaticData.h"

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace glorp_test {

// The framework and the game class started, with the drawing facade bound
// to a real GL surface as at the start of a painted frame.
class ToolkitFixture : public SurfaceFixture {
protected:
    using Game = defaultpkg::AppMDZQuarn;
    using CirrowGraphics = defaultpkg::CirrowGraphics;

    void SetUp() override {
        // The software renderer draws on this thread alone: the leak check at
        // exit cannot stop its worker threads safely.
        setenv("LP_NUM_THREADS", "0", 0);
        SurfaceFixture::SetUp();
        defaultpkg::StaticData::__clinit();
        g = new CirrowGraphics();
        g->_bind(graphics);
        g->setClip(0, 0, WIDTH, HEIGHT);
        Game::graphics = g;
        Game::_initDefaultSystemFont();
        Game::_clock->start();
    }

    void TearDown() override {
        Game::graphics = nullptr;
        g = nullptr;
        defaultpkg::StaticData::__clfinalize();
        SurfaceFixture::TearDown();
    }

    // Writes the surface as a PNG under the build folder, for looking at.
    static void savePicture(const std::string& name) {
        drawPendingOf();
        std::vector<uint8_t> rgba(size_t(WIDTH) * HEIGHT * 4);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::string path = std::string(GLORP_PICTURE_DIR) + "/" + name + ".png";
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, WIDTH, HEIGHT, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int row = 0; row < HEIGHT; ++row)
            png_write_row(png, &rgba[size_t(HEIGHT - 1 - row) * WIDTH * 4]);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }

    // Loads the images marked in `wanted`, and their palettes, as the loader
    // does, one image a step; the outfit records must be read already.
    static void loadImages(com::tallowmere::memory::ArrayReference<char> wanted) {
        Game::_loadPalettes(wanted);
        Game::_imageLoadingDirectives = wanted;
        Game::_nextResourceToLoad = 0;
        Game::_nextColorizationIdx = -1;
        while (!Game::_loadImage()) {}
        Game::_resourceStream = nullptr;
    }

    // Loads every image of the bundle in the current bundle folder.
    static void loadEveryImage() {
        Game::_initOutfitSupport();
        loadImages(everyImage());
    }
    // Handed straight on, so that the one handle is the callee's.
    static com::tallowmere::memory::ArrayReference<char> everyImage() {
        com::tallowmere::memory::ArrayReference<char> all =
            new com::tallowmere::memory::Array<char>(Game::_imageCount);
        for (int i = 0; i < Game::_imageCount; ++i) all[i] = 1;
        return all;
    }

    static void drawPendingOf() {
        javax::microedition::lcdui::Graphics::instance->prepareBuffer(0xFFFFFFFF, 0, 0, 0, false, false);
    }

    com::tallowmere::memory::Reference<CirrowGraphics> g;
};

} // namespace glorp_test
