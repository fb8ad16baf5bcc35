#include "driver/GameDriver.h"

#include "BundleFiles.h"
#include "DeviceWindow.h"
#include "DocumentFiles.h"
#include "RunLoop.h"
#include "SystemClock.h"
#include "WebPages.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/MIDletEnvironment.h"

#include <GLES/gl.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace glorp_driver {

namespace {

using Game = defaultpkg::AppMDZQuarn;
using defaultpkg::MIDletEnvironment;

constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;
constexpr double NANOSECONDS_PER_SECOND = 1e9;
// Some moment of 2027 on the game's wall clock, the same for every run, so
// that the random generator seeded from it draws the same.
constexpr double WALL_CLOCK_START_SECONDS = 820'000'000.0;
// Frames come about every 30 ms; the run loop is let go a millisecond at a
// time so that the driver stops right after one.
constexpr int FRAME_STEP_MILLISECONDS = 1;
constexpr int FRAME_WAIT_LIMIT_MILLISECONDS = 1000;
constexpr int BYTES_PER_PIXEL = 4;

std::string makeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glorp-driver-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("glorp driver: no scratch folder");
        std::exit(EXIT_FAILURE);
    }
    return pattern;
}

} // namespace

GameDriver::GameDriver(std::string bundle, std::string documents) {
    host::DeviceWindow::useOffscreenVideo();
    // The software renderer draws on this thread alone, so that the leak
    // check at exit meets no renderer threads.
    setenv("LP_NUM_THREADS", "0", 0);
    host::useBundleDirectory(std::move(bundle));
    if (documents.empty()) documents = scratch_ = makeScratchFolder();
    host::useDocumentsDirectory(std::move(documents));
    previousClock_ = &host::mainRunLoop().clock();
    host::mainRunLoop().setClock(clock_);
    host::useWallClock([this] {
        return WALL_CLOCK_START_SECONDS + double(clock_.nowNanoseconds()) / NANOSECONDS_PER_SECOND;
    });
    host::useWebPageOpener([this](const std::string& address) {
        openedPages_.push_back(address);
        return true;
    });
    host::DeviceWindow::openOrExit();
    delegate_.launch(MIDletEnvironment::initializeMIDletEnvironment());
}

// As the shell ends: the game, then every class's statics. The GL context
// stays to the end of the process: the offscreen driver, once closed, leaves
// leftovers that the leak check could not tell from ours.
GameDriver::~GameDriver() {
    delegate_.finish(MIDletEnvironment::finalizeMIDletEnvironment);
    host::useWallClock(nullptr);
    host::useWebPageOpener(nullptr);
    host::mainRunLoop().setClock(*previousClock_);
    if (!scratch_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }
}

bool GameDriver::frame() {
    int64_t lastFrame = Game::_lastCallTime;
    int presents = host::DeviceWindow::presentedFrames();
    for (int waited = 0; waited < FRAME_WAIT_LIMIT_MILLISECONDS && !ended();
         waited += FRAME_STEP_MILLISECONDS) {
        host::mainRunLoop().runFor(FRAME_STEP_MILLISECONDS * NANOSECONDS_PER_MILLISECOND);
        if (Game::_lastCallTime == lastFrame) continue;
        presented_ = host::DeviceWindow::presentedFrames() != presents;
        return true;
    }
    return false;
}

bool GameDriver::frameUntilState(int wanted, int maxFrames) {
    for (int made = 0; state() != wanted && made < maxFrames; ++made)
        if (!frame()) break;
    return state() == wanted;
}

void GameDriver::runFor(int milliseconds) {
    host::mainRunLoop().runFor(milliseconds * NANOSECONDS_PER_MILLISECOND);
}

void GameDriver::press(int x, int y) {
    delegate_.touchBegan(x, y);
}

void GameDriver::drag(int x, int y) {
    delegate_.touchMoved(x, y);
}

void GameDriver::release(int x, int y) {
    delegate_.touchEnded(x, y);
}

void GameDriver::tap(int x, int y) {
    press(x, y);
    frame();
    release(x, y);
    frame();
}

void GameDriver::resignActive() {
    delegate_.resignActive();
}

void GameDriver::becomeActive() {
    delegate_.becomeActive();
}

int GameDriver::state() const {
    return Game::_currentState;
}

int64_t GameDriver::virtualMilliseconds() const {
    return host::mainRunLoop().now() / NANOSECONDS_PER_MILLISECOND;
}

bool GameDriver::ended() const {
    return !delegate_._midlet || delegate_._midlet->_destroyed;
}

// The surface keeps the shown frame until the next frame draws into it.
std::vector<uint8_t> GameDriver::presentedFrame() const {
    if (!presented_) return {};
    std::vector<uint8_t> bottomUp(size_t(SURFACE_WIDTH) * SURFACE_HEIGHT * BYTES_PER_PIXEL);
    glReadPixels(0, 0, SURFACE_WIDTH, SURFACE_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> rows(bottomUp.size());
    size_t rowBytes = size_t(SURFACE_WIDTH) * BYTES_PER_PIXEL;
    for (int row = 0; row < SURFACE_HEIGHT; ++row)
        std::copy_n(&bottomUp[(SURFACE_HEIGHT - 1 - row) * rowBytes], rowBytes, &rows[row * rowBytes]);
    // The window shows the surface opaque, whatever alpha its fills left.
    for (size_t alpha = BYTES_PER_PIXEL - 1; alpha < rows.size(); alpha += BYTES_PER_PIXEL)
        rows[alpha] = 0xFF;
    return rows;
}

bool GameDriver::savePng(const std::string& path, const std::vector<uint8_t>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, SURFACE_WIDTH, SURFACE_HEIGHT, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int row = 0; row < SURFACE_HEIGHT; ++row)
            png_write_row(png, &rgba[size_t(row) * SURFACE_WIDTH * BYTES_PER_PIXEL]);
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

} // namespace glorp_driver
