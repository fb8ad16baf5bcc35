#pragma once

#include "BundleFiles.h"
#include "src/defaultpkg/ToolkitFixture.h"
#include "support/ScratchFolder.h"

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace glorp_test {

// The game class on a real GL surface, a bundle folder the test fills with
// pictures, and the application clock set by hand: the time in a state is
// whatever the test says it is.
class ScreenFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        host::useBundleDirectory(bundle.path());
        ToolkitFixture::SetUp();
        Game::updateLayoutDependentValues();
        Game::_lastTrigger = -1;
        for (int slot = 0; slot < 6; ++slot) Game::_currentCommands[slot] = -128;
        enterState(0, 0);
    }

    // The state entered at time entry, its timeout never.
    static void enterState(int state, int entry) {
        Game::_currentState = state;
        Game::_entryTime = entry;
        Game::_timeout = 0x7FFFFFFF;
        setTime(entry);
    }
    static void setTime(int ms) { Game::_clock->_time = ms; }

    // One painted frame as the frame code makes it: root element, full clip.
    void paintFrame() {
        g->_initElementStack();
        g->setClip(0, 0, WIDTH, HEIGHT);
        Game::paintState();
    }
    void clearSurface(int rgb) {
        g->setColor(rgb);
        g->fillRect(0, 0, WIDTH, HEIGHT);
    }
    uint32_t shown(int x, int y) {
        drawPendingOf();
        return pixel(x, y);
    }

    // A one-colour PNG picture in the bundle.
    void putPicture(const std::string& name, int width, int height, uint32_t rgb) {
        FILE* file = std::fopen((bundle / name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<uint8_t> row(size_t(width) * 3);
        for (int x = 0; x < width; ++x) {
            row[size_t(x) * 3] = uint8_t(rgb >> 16);
            row[size_t(x) * 3 + 1] = uint8_t(rgb >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(rgb);
        }
        for (int y = 0; y < height; ++y) png_write_row(png, row.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }

    testing_support::ScratchFolder bundle;
};

} // namespace glorp_test
