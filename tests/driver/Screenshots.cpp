// Plays the game from a first launch and writes a picture of every state it
// shows, as the last frame shown once the state has settled, to the folder
// given (build/screenshots by default), named by state number.

#include "driver/GameDriver.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A second of a state is enough for its slides and fades to end.
constexpr int SETTLE_FRAMES = 34;
// When nothing changes for this long, the run has seen all it can by itself.
constexpr int IDLE_FRAMES = 10 * SETTLE_FRAMES;
constexpr int MAX_FRAMES = 30 * 60 * 34;

class Album {
public:
    explicit Album(std::string folder) : folder_(std::move(folder)) {}

    void keep(int state, std::vector<uint8_t> frame) {
        if (!frame.empty()) kept_[state] = std::move(frame);
    }
    void write(int state) {
        auto kept = kept_.find(state);
        if (kept == kept_.end() || !written_.insert(state).second) return;
        char name[32];
        std::snprintf(name, sizeof name, "state-%03d.png", state);
        std::string path = folder_ + "/" + name;
        if (glorp_driver::GameDriver::savePng(path, kept->second))
            std::printf("%s\n", path.c_str());
        else
            std::fprintf(stderr, "screenshots: could not write %s\n", path.c_str());
    }

private:
    std::string folder_;
    std::map<int, std::vector<uint8_t>> kept_;
    std::set<int> written_;
};

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "build/screenshots";
    std::filesystem::create_directories(folder);
    Album album(folder);
    glorp_driver::GameDriver game;
    int state = game.state();
    int framesInState = 0;
    for (int made = 0; made < MAX_FRAMES && framesInState < IDLE_FRAMES && game.frame(); ++made) {
        if (game.state() != state) {
            album.write(state);
            state = game.state();
            framesInState = 0;
        }
        if (game.lastFramePresented() && framesInState < SETTLE_FRAMES)
            album.keep(state, game.presentedFrame());
        ++framesInState;
    }
    album.write(state);
    return 0;
}
