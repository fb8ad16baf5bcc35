#pragma once

#include "BundleFiles.h"
#include "src/defaultpkg/AppMDZQuarn/engine/FlowFixture.h"
#include "src/defaultpkg/ToolkitFixture.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <string>

namespace glorp_test {

// The packed pictures, fonts, styles and words of the game on a real GL
// surface, with a small screen flow of the test's own: each state the test
// paints names its text box or list, and the clock is set by hand.
class MenuScreenFixture : public ToolkitFixture {
protected:
    static constexpr int TEXT_BOX_COMPONENT = 1;
    static constexpr int LIST_COMPONENT = 2;
    static constexpr int EMPTY = -128;

    void SetUp() override {
        // The renderer's shader cache writes from a thread of its own, which
        // the leak check at exit must not meet.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        ToolkitFixture::SetUp();
        for (const char* name : {"images", "outfits", "palettes", "fnt", "styles", "en"})
            std::filesystem::create_symlink(std::string(GLORP_PACKED_BUNDLE_DIR) + "/" + name, bundle / name);
        host::useBundleDirectory(bundle.path());
    }

    // Writes the flow and loads everything; call after naming components.
    void start() {
        Database db = databaseOf(flow.tables());
        testing_support::writeWholeFile(bundle / "dbmeta", db.meta);
        testing_support::writeWholeFile(bundle / "db", db.framework);
        testing_support::writeWholeFile(bundle / "dbgame", db.game);
        Game::_initializeDatabase();
        Game::_initOutfitSupport();
        everyImage = new com::tallowmere::memory::Array<char>(Game::_imageCount);
        for (int i = 0; i < Game::_imageCount; ++i) everyImage[i] = 1;
        loadImages(everyImage);
        Game::_initFontSupport();
        Game::_initStyleSupport();
        loadEveryString();
        Game::_initComponentSupport();
        Game::initUIList();
        Game::updateLayoutDependentValues();
        Game::_currentCommands = defaultpkg::quarn::newArray<int>(Game::COMMAND_SLOT_COUNT);
        for (int slot = 0; slot < Game::COMMAND_SLOT_COUNT; ++slot) Game::_currentCommands[slot] = EMPTY;
        Game::_lastTrigger = -1;
        Game::_accumulator = 0;
        Game::resetPointerInput();
        Game::forgetPress();
    }

    void textBoxIn(int state, int box) { flow.states[state][2] = TEXT_BOX_COMPONENT | box << 8; }

    // The state entered at time entry, with no timeout; its text box, if it
    // has one, shows text.
    static void enterState(int state, int entry, const std::u16string& text = u"") {
        enterState(state, entry, str(text));
    }
    static void enterState(int state, int entry,
                           com::tallowmere::memory::Reference<java::lang::String> text) {
        Game::_currentState = state;
        Game::_entryTime = entry;
        Game::_timeout = 0x7FFFFFFF;
        Game::_clock->_time = entry;
        int component = Game::stateComponent(state);
        Game::_textBox = nullptr;
        if ((component & 0xFF) == TEXT_BOX_COMPONENT) {
            Game::_textBox = Game::_textBoxes[(component >> 8) & 0xFF];
            Game::_textBox->setText(text);
        }
        if (Game::_lists[state]) Game::_list = Game::_lists[state];
    }
    static void at(int msInState) { Game::_clock->_time = Game::_entryTime + msInState; }
    void paintFrame() {
        g->_initElementStack();
        g->setClip(0, 0, WIDTH, HEIGHT);
        Game::paintState();
        drawPendingOf();
    }
    // One touch phase at a point, as the frame's pointer state shows it.
    static void touch(int state, int x, int y) {
        Game::_pState = state;
        Game::px = x;
        Game::py = y;
    }
    // A press, then its release dx, dy away, each painted as a frame.
    void tap(int x, int y, int dx = 0, int dy = 0) {
        touch(defaultpkg::quarn::PointerInput::PRESSED, x, y);
        paintFrame();
        touch(defaultpkg::quarn::PointerInput::RELEASED, x + dx, y + dy);
        paintFrame();
        touch(0, x + dx, y + dy);
    }

    static com::tallowmere::memory::Reference<java::lang::String> str(const std::u16string& text) {
        return new java::lang::String(text.c_str(), int(text.size()));
    }

    // The words file holds, after its header, records of an id, a length and
    // the text as length-prefixed UTF-8.
    static void loadEveryString() {
        std::string bytes = testing_support::readWholeFile(std::string(GLORP_PACKED_BUNDLE_DIR) + "/en");
        auto u16 = [&](size_t at) { return (uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]); };
        for (size_t at = 5; at + 6 <= bytes.size();) {
            int id = u16(at), length = u16(at + 2), utf = u16(at + 4);
            std::u16string text;
            for (size_t i = at + 6; i < at + 6 + size_t(utf);) {
                uint8_t c = uint8_t(bytes[i]);
                int units = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
                char16_t unit =
                    units == 1 ? c
                    : units == 2
                        ? char16_t((c & 0x1F) << 6 | (bytes[i + 1] & 0x3F))
                        : char16_t((c & 0x0F) << 12 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F));
                text += unit;
                i += size_t(units);
            }
            Game::_loadedStrings[id] = str(text);
            at += 4 + size_t(length);
        }
    }

    testing_support::ScratchFolder bundle;
    FlowTables flow;
    com::tallowmere::memory::ArrayReference<char> everyImage;
};

} // namespace glorp_test
