/*
 * Tests the players that stream music through queues, here silent ones run on virtual time. Most
 * tests use a file of exactly half a second, so a player's state after a given time tells how many
 * passes it has made and where it began. The fades are followed tick by tick through the player's
 * level, in combination with the events that cut across them: restart, disposal and cleanup. The
 * last test covers which kind of player a locator gets.
 */
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "com/tallowmere/platform/media/AudioPlayer.h"
#include "com/tallowmere/platform/media/AudioPlayerVolumeControl.h"
#include "com/tallowmere/platform/media/BufferPlayer.h"
#include "javax/microedition/media/Manager.h"

#include "SoundFixture.h"

namespace {

using com::tallowmere::memory::Reference;
using com::tallowmere::platform::media::AudioPlayer;
using com::tallowmere::platform::media::AudioPlayerVolumeControl;
using com::tallowmere::platform::media::BufferPlayer;
using java::lang::String;
using javax::microedition::media::Manager;
using javax::microedition::media::Player;

// Half a second of sound at 22,050 frames a second.
constexpr int HALF_SECOND_FRAMES = 11025;

class StreamedPlayerTest : public glorp_test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        writeResource("music.wav", sixteenBit(HALF_SECOND_FRAMES, 1000));
    }
    void TearDown() override {
        // Players and their fade have static state, which has to be cleared along with the shared
        // mixer before the next test.
        AudioPlayer::cleanup();
        com::tallowmere::platform::media::AudioMixer::_instance = nullptr;
    }

    static Reference<AudioPlayer> streamed(const char16_t* locator) {
        return new AudioPlayer(new String(locator));
    }
    static void runFor(int milliseconds) { host::mainRunLoop().runFor(milliseconds * MILLISECOND); }
};

TEST_F(StreamedPlayerTest, LoopCountSetsThePasses) {
    Reference<AudioPlayer> twice = streamed(u"/music.wav");
    Reference<AudioPlayer> forever = streamed(u"/music.wav");
    twice->setLoopCount(2);
    forever->setLoopCount(-1);
    twice->start();
    forever->start();
    twice->setLoopCount(5); // ignored while started
    EXPECT_NE(twice->_loopCount, 5);
    // Two passes take 1000 ms: at 800 the second is still playing, at 1400 it is over.
    runFor(800);
    EXPECT_EQ(twice->getState(), Player::STARTED);
    runFor(600);
    EXPECT_EQ(twice->getState(), Player::PREFETCHED);
    EXPECT_EQ(forever->getState(), Player::STARTED);
    // 4400 ms in all, more than eight passes of the half-second file.
    runFor(3000);
    EXPECT_EQ(forever->getState(), Player::STARTED);
}

// Whether the queue has told of its stop by the start or not.
TEST_F(StreamedPlayerTest, StopThenStartPlaysFromTheBeginning) {
    // After 20 ms the queue has had time to report its stop; with 0 the new start comes first, and
    // a late report must not end the new playback.
    for (int pause : {20, 0}) {
        SCOPED_TRACE(testing::Message() << "started again " << pause << " ms after the stop");
        Reference<AudioPlayer> music = streamed(u"/music.wav");
        music->start();
        runFor(300);
        music->stop();
        if (pause > 0) runFor(pause);
        EXPECT_EQ(music->getState(), Player::PREFETCHED);
        music->start();
        // Tells a restart from a resume: continued from 300 ms, the sound would have ended after
        // another 200. Played from the beginning it still runs at 400 and is over at 800.
        runFor(400);
        EXPECT_EQ(music->getState(), Player::STARTED);
        runFor(400);
        EXPECT_EQ(music->getState(), Player::PREFETCHED);
    }
}

TEST_F(StreamedPlayerTest, MissingOrEmptyFilePlaysSilenceAndStops) {
    writeResource("empty.wav", wave(format(16) + chunk("data", "")));
    for (const char16_t* locator : {u"/missing.mp3", u"/empty.wav"}) {
        Reference<AudioPlayer> player = streamed(locator);
        // Asking for endless passes ensures that the end comes from the lack of sound, not from
        // the loop count.
        player->setLoopCount(-1);
        player->start();
        runFor(100);
        EXPECT_EQ(player->getState(), Player::PREFETCHED);
    }
}

TEST_F(StreamedPlayerTest, ControlComesWithRealizingWhateverItsName) {
    Reference<AudioPlayer> music = streamed(u"/music.wav");
    // There is no control before realizing; afterwards one and the same object is returned for any
    // name, even null.
    EXPECT_EQ(music->getControl(new String(u"VolumeControl")), nullptr);
    music->realize();
    EXPECT_NE(music->getControl(new String(u"VolumeControl")), nullptr);
    EXPECT_EQ(music->getControl(new String(u"Other")), music->getControl(nullptr));
}

TEST_F(StreamedPlayerTest, ResignFadeSilencesMusicThatRestartBringsBack) {
    Reference<AudioPlayer> music = streamed(u"/music.wav");
    Reference<AudioPlayer> jingle = streamed(u"/music.wav");
    music->setLoopCount(-1);
    music->start();
    jingle->start();
    static_cast<AudioPlayerVolumeControl&>(*music->getControl(nullptr)).setLevel(80);
    AudioPlayer::fadeOutPlayers();
    // Ticks come 100 ms apart, so 550 ms lies midway between the fifth and the sixth and does not
    // depend on the exact moment of either.
    runFor(550);
    EXPECT_EQ(music->_fadeLevel, 40); // 80 - 80 × 0.5 at the fifth tick
    runFor(600);
    EXPECT_EQ(music->_fadeLevel, 0);
    // The player still counts as started although its queue no longer runs. That is how the
    // restart can tell music to bring back from a sound that is over.
    EXPECT_EQ(music->getState(), Player::STARTED);
    EXPECT_FALSE(music->_queue && music->_queue->isRunning());

    AudioPlayer::restartPlayers();
    AudioPlayer::fadeInPlayers();
    EXPECT_TRUE(music->_queue->isRunning());
    EXPECT_EQ(jingle->getState(), Player::PREFETCHED); // a single pass is not played again
    runFor(550);
    EXPECT_EQ(music->_fadeLevel, 40); // rises from 0 towards 80
    runFor(600);
    // The rise ends at the level set on the control, 80, not at full volume.
    EXPECT_EQ(music->_fadeLevel, 80);
}

// An interruption, or a quick return, that disposes the queue just after the
// fade has silenced it: the song, started again later, still ends.
TEST_F(StreamedPlayerTest, ASongSilencedJustBeforeItsQueueGoesStillEndsLater) {
    // Six half seconds make a song of three seconds, long enough to outlast the fade of one
    // second.
    writeResource("song.wav", sixteenBit(3 * 2 * HALF_SECOND_FRAMES, 1000));
    Reference<AudioPlayer> song = streamed(u"/song.wav");
    song->start();
    AudioPlayer::fadeOutPlayers();
    runFor(1000); // the fade's last tick silences it; its queue has not told yet
    ASSERT_EQ(song->_fadeLevel, 0);
    // The queue goes before it can report the stop that the silencing caused, so nothing of that
    // pending stop may linger in the player.
    AudioPlayer::disposePlayers();
    AudioPlayer::restartPlayers();
    AudioPlayer::fadeInPlayers();
    EXPECT_EQ(song->getState(), Player::PREFETCHED);
    song->start();
    // Half a second more than the whole song, so it must have ended by itself.
    runFor(3500);
    EXPECT_EQ(song->getState(), Player::PREFETCHED);
}

// As when the shell ends during a fade and the game is launched again in the
// same process.
TEST_F(StreamedPlayerTest, AFadeCutShortByCleanupLetsTheNextOneRun) {
    Reference<AudioPlayer> music = streamed(u"/music.wav");
    music->setLoopCount(-1);
    music->start();
    AudioPlayer::fadeOutPlayers();
    // Cuts the fade after its first tick, with nine still to come.
    runFor(150);
    AudioPlayer::cleanup();
    // The cleanup must leave the fade idle and the level full: a fade still marked as running
    // would keep this one from starting.
    AudioPlayer::fadeOutPlayers();
    runFor(550);
    EXPECT_EQ(music->_fadeLevel, 50); // 100 - 100 × 0.5 at the fifth tick of the new fade
}

TEST_F(StreamedPlayerTest, ManagerChoosesThePlayerAndSwitchesMusic) {
    writeResource("beep.wav", eightBit({1}));
    EXPECT_NE(dynamic_cast<BufferPlayer*>(Manager::createPlayer(new String(u"/beep.wav")).get()), nullptr);
    // The ending is compared with its case, so WAV in capitals goes to the streaming player. The
    // choice rests on the name alone; no file song.mp3 exists here.
    EXPECT_NE(dynamic_cast<AudioPlayer*>(Manager::createPlayer(new String(u"/beep.WAV")).get()), nullptr);
    EXPECT_NE(dynamic_cast<AudioPlayer*>(Manager::createPlayer(new String(u"/song.mp3")).get()), nullptr);

    EXPECT_EQ(Manager::getSupportedContentTypes(nullptr).length(), 2);
    // Note -1 is a switch rather than a tone: the duration 0 turns music off, and the MPEG type
    // disappears from the list. Duration 1 turns it on again below.
    Manager::playTone(-1, 0, 0);
    auto types = Manager::getSupportedContentTypes(nullptr);
    ASSERT_EQ(types.length(), 1);
    EXPECT_TRUE(types[0]->equals(u"audio/x-wav"));
    Manager::playTone(60, 1, 100); // a real note: nothing
    EXPECT_EQ(Manager::getSupportedContentTypes(nullptr).length(), 1);
    // Besides being checked, this puts the static setting back for the tests that follow.
    Manager::playTone(-1, 1, 0);
    types = Manager::getSupportedContentTypes(nullptr);
    ASSERT_EQ(types.length(), 2);
    EXPECT_TRUE(types[1]->equals(u"audio/mpeg"));
}

} // namespace
