/*
 * Checks that a failed level stops the playing sounds at once while a success lets them go on. The
 * set-up writes a tiny sound file, starts it through the game's own sound table and builds a room,
 * so that levelEnd() runs on a level in play.
 */
#include "AudioQueues.h"
#include "BundleFiles.h"
#include "GameFixture.h"
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "support/ScratchFolder.h"

namespace {

using defaultpkg::AudioFile;
using defaultpkg::AudioPlayer;

// One effect of the sound table, playing when each test begins.
class LevelEndSoundsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        host::useSilentAudio();
        host::useBundleDirectory(bundle.path());
        // A complete 52-byte file: 8-bit mono PCM at 22050 Hz with eight samples. The explicit
        // lengths are needed because the fields contain zero bytes, at which a plain C string
        // would end.
        std::string wave = "RIFF" + std::string("\x2C\0\0\0", 4) + "WAVEfmt " +
                           std::string("\x10\0\0\0\1\0\1\0", 8) +
                           std::string("\x22\x56\0\0\x22\x56\0\0\1\0\x08\0", 12) + "data" +
                           std::string("\x08\0\0\0", 4) + std::string(8, '\xC0');
        testing_support::writeWholeFile(bundle / "au0.wav", wave);
        Game::_soundFiles[0] = new AudioFile(0, AudioFile::EFFECT, AudioFile::WAVE, 0, true, false, 0, 11);
        Game::_soundPlayers[0] = new AudioPlayer(Game::_soundFiles[0], nullptr);
        Game::playSoundEffect(0, 100);
        Game::building_type = 2;
        Game::building_seed = 31337;
        Game::wipeState();
        Game::initRoom();
        Game::_currentState = 33;
    }
    // The mixer is dropped only after the game's statics are finalised, so the next test does not
    // inherit this one.
    void TearDown() override {
        GameFixture::TearDown();
        com::tallowmere::platform::media::AudioMixer::_instance = nullptr;
    }
    testing_support::ScratchFolder bundle;
};

TEST_F(LevelEndSoundsTest, AFailedLevelSilencesEverySoundAtOnce) {
    for (int outcome : {Game::DEAD_END, Game::CAUGHT}) {
        // The first outcome of a level stands, so the second pass must return to PLAYING before
        // levelEnd() can take effect again.
        Game::levelOverType = Game::PLAYING;
        Game::_soundPlayers[0]->play(false);
        ASSERT_TRUE(Game::_isAnySoundPlaying());
        Game::levelEnd(outcome, true);
        EXPECT_FALSE(Game::_isAnySoundPlaying()) << outcome;
    }
}

TEST_F(LevelEndSoundsTest, ASuccessLetsTheSoundsPlayOut) {
    Game::levelEnd(defaultpkg::quarn::LevelEnd::SUCCESS, true);
    EXPECT_TRUE(Game::_isAnySoundPlaying());
}

} // namespace
