/*
 * Checks the mixer sample by sample by asking it for a number of frames directly and comparing the
 * result with values worked out from short 8-bit sounds. Players started by a test advance by the
 * frames mixed, so positions and passes can be counted exactly. The fade test alone depends on the
 * run loop's virtual time. The mixer is a single shared instance and is dropped after a test, once
 * the players are gone.
 */
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "com/tallowmere/platform/media/AudioPlayerVolumeControl.h"
#include "com/tallowmere/platform/media/BufferPlayer.h"

#include "SoundFixture.h"

namespace {

using com::tallowmere::memory::Reference;
using com::tallowmere::platform::media::AudioMixer;
using com::tallowmere::platform::media::AudioPlayerVolumeControl;
using com::tallowmere::platform::media::BufferPlayer;
using java::lang::String;
using javax::microedition::media::Player;

class MixerTest : public glorp_test::SoundFixture {
protected:
    void TearDown() override {
        players.clear();
        AudioMixer::_instance = nullptr;
    }

    BufferPlayer& player(const char16_t* locator) {
        // The vector holds handles, so the references given out stay valid when it grows.
        players.push_back(new BufferPlayer(new String(locator)));
        return *players.back();
    }

    static AudioPlayerVolumeControl& volume(BufferPlayer& player) {
        return static_cast<AudioPlayerVolumeControl&>(*player.getControl(nullptr));
    }

    std::vector<int> mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames));
        AudioMixer::getInstance()->mixInto(out.data(), frames);
        return std::vector<int>(out.begin(), out.end());
    }

    std::vector<Reference<BufferPlayer>> players;
};

TEST_F(MixerTest, LevelsScaleSamplesIntoSixteenBits) {
    writeResource("s.wav", eightBit({100, -128, 127, 0}));
    BufferPlayer& sound = player(u"/s.wav");
    sound.start();
    // An 8-bit sample is multiplied by 256: 100 becomes 25600 and -128 the lowest 16-bit value.
    EXPECT_EQ(mix(4), (std::vector<int>{25600, -32768, 32512, 0}));
    EXPECT_EQ(sound.getState(), Player::PREFETCHED); // one pass, then done
    volume(sound).setLevel(50);
    sound.start();
    // Level 50 halves the values, and the second start plays from the first sample again.
    EXPECT_EQ(mix(4), (std::vector<int>{12800, -16384, 16256, 0}));
}

TEST_F(MixerTest, SumsPlayersAndClampsTheSum) {
    writeResource("loud.wav", eightBit({127, -128}));
    for (int copy = 0; copy < 3; ++copy) player(u"/loud.wav").start();
    // Three copies add up to 3 × 32512 = 97536 and 3 × -32768 = -98304, both beyond 16 bits. The
    // sum is held at the limits instead of wrapping round to the other sign.
    EXPECT_EQ(mix(2), (std::vector<int>{32767, -32768}));
    EXPECT_EQ(players[0]->_samples, players[2]->_samples); // one copy of the sound
    EXPECT_EQ(players[0]->_samples->shares, 3);
}

TEST_F(MixerTest, PlayersOfOneSoundShareItAndCloseApart) {
    writeResource("s.wav", eightBit({10, 20}));
    BufferPlayer& first = player(u"/s.wav");
    BufferPlayer& second = player(u"/s.wav");
    first.close();
    second.start();
    // Closing the first player gives up its share but must leave the samples to the second.
    EXPECT_EQ(mix(2), (std::vector<int>{2560, 5120}));
}

TEST_F(MixerTest, LoopsWithoutGapsAndEndsAtTheStart) {
    std::vector<int> ramp;
    for (int index = 0; index < 1000; ++index) ramp.push_back(index % 200 - 100);
    writeResource("ramp.wav", eightBit(ramp));
    BufferPlayer& looping = player(u"/ramp.wav");
    looping.setLoopCount(-1);
    looping.start();
    std::vector<int> out = mix(2048);
    for (int frame = 0; frame < 2048; ++frame) ASSERT_EQ(out[frame], ramp[frame % 1000] * 256) << frame;
    // 2048 frames are two passes of 1000 and 48 frames of a third.
    EXPECT_EQ(looping._position, 48);

    BufferPlayer& twice = player(u"/ramp.wav");
    // Stopped so that its samples are not added to those of the player under test.
    looping.stop();
    twice.setLoopCount(2);
    twice.start();
    out = mix(2048);
    EXPECT_EQ(out[1999], ramp[999] * 256);
    EXPECT_EQ(out[2000], 0); // nothing after the second pass
    EXPECT_EQ(twice.getState(), Player::PREFETCHED);
    EXPECT_EQ(twice._position, 0);
}

TEST_F(MixerTest, StopResumesMuteHoldsAndMediaTimeZeroRewinds) {
    writeResource("s.wav", eightBit({1, 2, 3, 4}));
    BufferPlayer& sound = player(u"/s.wav");
    sound.start();
    EXPECT_EQ(mix(1), (std::vector<int>{256}));
    sound.stop();
    // The silent frame is not taken from the sound: the position stays at the second sample. The
    // muted mix below holds it in the same way.
    EXPECT_EQ(mix(1), (std::vector<int>{0}));
    sound.start();
    volume(sound).setMute(true);
    EXPECT_EQ(mix(1), (std::vector<int>{0}));
    volume(sound).setMute(false);
    EXPECT_EQ(mix(1), (std::vector<int>{512})); // went on where it was
    // A media time other than zero leaves the position alone, so the third sample follows: 3 × 256
    // = 768.
    sound.setMediaTime(5);
    EXPECT_EQ(mix(1), (std::vector<int>{768}));
    sound.setMediaTime(0);
    EXPECT_EQ(mix(1), (std::vector<int>{256}));
}

TEST_F(MixerTest, PlayerWithoutSamplesStopsAtTheNextMix) {
    writeResource("nodata.wav", wave(format(8)));
    BufferPlayer& missing = player(u"/missing.wav");
    BufferPlayer& empty = player(u"/nodata.wav");
    // With endless passes over no samples there is no natural end, so the mixer has to stop the
    // player itself.
    missing.setLoopCount(-1);
    missing.start();
    empty.start();
    EXPECT_EQ(mix(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(missing.getState(), Player::PREFETCHED);
    EXPECT_EQ(empty.getState(), Player::PREFETCHED);
}

TEST_F(MixerTest, VolumeLevelsAreClamped) {
    AudioPlayerVolumeControl control(nullptr);
    EXPECT_EQ(control.setLevel(150), 100);
    EXPECT_EQ(control.setLevel(-5), 0);
    control.setLevel(40);
    control.setMute(true);
    // Muting reports 0 without forgetting the level, which comes back when the mute is lifted.
    EXPECT_EQ(control.getLevel(), 0);
    control.setMute(false);
    EXPECT_EQ(control.getLevel(), 40);
}

TEST_F(MixerTest, FadeOutFromAHalfFadeInFallsFromTheVolumeReached) {
    writeResource("s.wav", eightBit({1}));
    player(u"/s.wav").realize(); // makes and starts the queue
    AudioMixer& mixer = *AudioMixer::getInstance();
    AudioMixer::fadeInPlayers();
    // The fade takes a second, so half of it brings the volume to about 0.5.
    host::mainRunLoop().runFor(500 * MILLISECOND);
    EXPECT_NEAR(mixer._fadeVolume, 0.5, 0.01);
    AudioMixer::fadeOutPlayers();
    // Starting from the volume reached, not from full, avoids a jump in loudness when the
    // direction turns.
    EXPECT_NEAR(mixer._fadeStart, 0.5, 0.01);
    // A second for the fade and 100 ms to spare, after which the phase is back to idle.
    host::mainRunLoop().runFor(1100 * MILLISECOND);
    EXPECT_EQ(mixer._fadeVolume, 0.0);
    EXPECT_EQ(mixer._fade.phase, 0);
    EXPECT_TRUE(mixer._started); // stopped, to be rebuilt by the next restart
    AudioMixer::restart();
    AudioMixer::fadeInPlayers();
    host::mainRunLoop().runFor(100 * MILLISECOND);
    EXPECT_NEAR(mixer._fadeVolume, 0.1, 0.01); // rises from silence
}

} // namespace
