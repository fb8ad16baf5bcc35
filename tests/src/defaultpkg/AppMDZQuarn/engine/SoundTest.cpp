/*
 * Checks how the game's sounds are described, loaded, played, faded, paused and switched, by
 * reading both the players' state and the level that comes out of the mixer. Sounds are numbered,
 * and the number picks the entry in Game's tables of files and players; an effect that overlaps
 * itself gets further players chained to its first. Effects start at the request, while music is
 * noted by playMusic() and started by the next _tickAudioCommands(). Time is moved by hand,
 * through the tick, the clock or a fade's start, so no test has to wait.
 */
#include "GameSoundFixture.h"

namespace {

using defaultpkg::AudioPlayer;
using defaultpkg::CSounds;
using javax::microedition::media::Player;

// Short names for the sounds used below; as plain numbers they index both _soundFiles and
// _soundPlayers.
constexpr int CLICK = CSounds::MENU_CLICK;
constexpr int SWITCHED_ON = CSounds::SWITCHED_ON;
constexpr int MENU_MUSIC = CSounds::MENU_MUSIC;
constexpr int GAME_MUSIC = CSounds::GAME_MUSIC_1;

// Two effects, one sharing the file of the other, the switch's sound, and
// two looping tracks; sound 5 belongs to a group the requests leave out.
class SoundTest : public GameSoundFixture {
protected:
    void SetUp() override {
        // The base goes first, as the table written next needs the fixture ready.
        GameSoundFixture::SetUp();
        // Each entry is a sound number with the settings that differ from the defaults. Numbers
        // left out, such as 1, stay without a file or a player.
        writeSounds({{0, {}},
                     {4, {.shared = 0}},
                     {5, {.group = OTHER_GROUP}},
                     {CLICK, {}},
                     {SWITCHED_ON, {}},
                     {MENU_MUSIC, {.type = MUSIC, .looped = true}},
                     {GAME_MUSIC, {.type = MUSIC, .looped = true}}});
        loadGroups({WANTED_GROUP});
        mixedLevel(); // the mixer starts with the first player
    }
    // Gives the first player of a sound's chain. The sound has to be loaded, as the pointer is
    // followed without a check.
    static AudioPlayer& first(int sound) { return *Game::_soundPlayers[sound]; }
    // Asks the first player alone, so it can be false while a chained copy of the same sound still
    // plays.
    static bool playing(int sound) { return Game::_soundPlayers[sound]->isPlaying(); }
};

TEST_F(SoundTest, TheTableDescribesEachSoundAndSharedSoundsPlayTheirOwnersFile) {
    // Sound 1 is not in the table, so its place stays empty.
    EXPECT_FALSE(Game::_soundFiles[1]);
    auto own = Game::_soundFiles[0];
    auto shared = Game::_soundFiles[4];
    EXPECT_EQ(own->_getAudioObjectIdx(), 0);
    EXPECT_EQ(own->_getOffset(), 4 + 7);
    EXPECT_EQ(shared->_getAudioObjectIdx(), 0);
    // Sharing means the same audio object and the same offset, so the data is held once for both
    // sounds.
    EXPECT_EQ(shared->_getOffset(), own->_getOffset());
    EXPECT_TRUE(Game::_soundFiles[MENU_MUSIC]->_isLooped());
    EXPECT_EQ(Game::_soundFiles[MENU_MUSIC]->_getType(), MUSIC);
    EXPECT_TRUE(Game::_soundFiles[CLICK]->_getAudioFileSuffix()->equals(u".wav"));

    // The sharing sound has a player of its own on its owner's file.
    Game::playSoundEffect(4, 100);
    EXPECT_TRUE(playing(4));
    EXPECT_FALSE(playing(0));
    // Volume 100 at level 1 is applied as 50, and one player is heard, not two.
    EXPECT_EQ(mixedLevel(), sounding(50));
}

TEST_F(SoundTest, EachLoaderStepVisitsOneSoundAndUnwantedSoundsLetGoOfTheirPlayers) {
    EXPECT_FALSE(Game::_soundPlayers[5]);
    EXPECT_FALSE(Game::_resourceStream); // closed by the last step
    Game::_resourceStream = nullptr;
    int wanted = Game::_prepareSoundResourceLoading();
    // Seven sounds are in the table and sound 5 is in the other group, which leaves six.
    EXPECT_EQ(wanted, 6);
    Game::_progressCurrentStep = 0;
    // Every sound number takes one step, described or not: COUNT - 1 steps answer false and the
    // last one true. With a COUNT of 3 that would be two false answers and then true.
    for (int step = 1; step < CSounds::COUNT; ++step) {
        Game::_openSoundDataStreamIfNeeded();
        ASSERT_FALSE(Game::_loadNextSound()) << step;
    }
    EXPECT_TRUE(Game::_loadNextSound());
    // Progress moves for wanted sounds alone, so it ends at 6 and not at the number of steps.
    EXPECT_EQ(Game::_progressCurrentStep, wanted); // already loaded still counts

    // Music named by the statics is forgotten with its players.
    Game::playSoundEffect(0, 100);
    nextTick();
    // Asked for in a second tick, so sound 0 has two players when its group is dropped. The
    // release has to take the whole chain, playing or not.
    Game::playSoundEffect(0, 100);
    Game::_currentMusic = MENU_MUSIC;
    // Loading the other group alone leaves one wanted sound, number 5.
    EXPECT_EQ(loadGroups({OTHER_GROUP}), 1);
    EXPECT_TRUE(Game::_soundPlayers[5]);
    for (int sound : {0, CLICK, MENU_MUSIC}) EXPECT_FALSE(Game::_soundPlayers[sound]) << sound;
    EXPECT_EQ(Game::_currentMusic, -1);
    EXPECT_EQ(mixedLevel(), 0);
}

TEST_F(SoundTest, AnEffectStartsOncePerTickAndOverlapsItselfAcrossTicks) {
    Game::playSoundEffect(CLICK, 100);
    // The second request in the same tick is ignored: no second player and no louder sound.
    Game::playSoundEffect(CLICK, 100);
    EXPECT_EQ(chainLength(CLICK), 1);
    EXPECT_EQ(mixedLevel(), sounding(50)); // volume 100 at level 1

    nextTick();
    Game::playSoundEffect(CLICK, 100);
    EXPECT_EQ(chainLength(CLICK), 2);
    // Two players at 50 add up in the mixer.
    EXPECT_EQ(mixedLevel(), 2 * sounding(50));

    // Once the first has ended it is used again rather than the chain growing.
    first(CLICK).stop();
    nextTick();
    Game::playSoundEffect(CLICK, 80);
    EXPECT_EQ(chainLength(CLICK), 2);
    EXPECT_EQ(mixedLevel(), sounding(40) + sounding(50));

    // Even a chained copy alone counts as sound playing.
    first(CLICK).stop();
    // The first player is stopped and the copy is not, so the search has to follow the chain.
    EXPECT_TRUE(Game::_isAnySoundPlaying());
    Game::_stopAllSoundsInstantly();
    EXPECT_FALSE(Game::_isAnySoundPlaying());
    EXPECT_EQ(mixedLevel(), 0);
    // Stopping everything also lets the sound start again within the tick.
    Game::playSoundEffect(CLICK, 100);
    EXPECT_TRUE(playing(CLICK));
}

TEST_F(SoundTest, WithEffectsOffARequestStillUsesUpItsTick) {
    Game::setSoundEffectsOn(false);
    // Silent because effects are off, yet it marks the sound as requested in this tick. That is
    // why the request after switching on stays silent too, until the next tick.
    Game::playSoundEffect(CLICK, 100);
    Game::setSoundEffectsOn(true);
    Game::playSoundEffect(CLICK, 100);
    EXPECT_FALSE(playing(CLICK));
    nextTick();
    Game::playSoundEffect(CLICK, 100);
    EXPECT_TRUE(playing(CLICK));

    // Switching effects off silences them, and leaves music alone.
    Game::playMusic(MENU_MUSIC, 100, 0);
    // playMusic() just notes the track, so without this step there would be no music to be left
    // alone.
    Game::_tickAudioCommands();
    Game::setSoundEffectsOn(false);
    EXPECT_FALSE(playing(CLICK));
    EXPECT_TRUE(playing(MENU_MUSIC));
    EXPECT_EQ(mixedLevel(), sounding(50));
}

TEST_F(SoundTest, RequestedVolumeTimesLevelIsHalvedAndClamped) {
    struct Case {
        int volume, level, applied;
    } cases[] = {{80, 1, 40}, {80, 2, 80}, {100, 3, 100}, {100, 1, 50}, {3, 1, 1}};
    AudioPlayer& p = first(0);
    for (const Case& c : cases) {
        p.setVolume(c.volume, c.level, 0);
        EXPECT_EQ(appliedVolume(p), c.applied) << c.volume << " at level " << c.level;
    }
    // -1 keeps what was stored.
    p.setVolume(60, 2, 0);
    p.setVolume(-1, 1, 0);
    EXPECT_EQ(appliedVolume(p), 30);
    p.setVolume(100, -1, 0);
    EXPECT_EQ(appliedVolume(p), 50);
}

TEST_F(SoundTest, FadesRiseFromOneOnASilentPlayerAndAFadeToNothingStopsAndRewinds) {
    AudioPlayer& p = first(0);
    // The target is 90 * 1 / 2 = 45. A silent player begins its fade at 1, not 0.
    p.setVolume(90, -1, 800);
    EXPECT_EQ(p.currentVolume, 1);
    p.play(false);
    // Moving the start back by 400 makes the fade 400 older without waiting.
    p.fadeStartTime -= 400;
    p.tick();
    // Half of the 800 has passed, so the volume is 1 + 44 * 400 / 800 = 23.
    EXPECT_EQ(p.currentVolume, 1 + 44 * 400 / 800);
    p.fadeStartTime -= 400;
    p.tick();
    EXPECT_EQ(appliedVolume(p), 45);
    EXPECT_EQ(mixedLevel(), sounding(45));

    // From a playing player the fade starts where it stands.
    p.setVolume(0, -1, 1000);
    EXPECT_EQ(p.fadeStartVolume, 45);
    // The cast is unchecked and relies on the device being a BufferPlayer, whose position shows
    // the rewind.
    auto& device = static_cast<com::tallowmere::platform::media::BufferPlayer&>(*p.player);
    // The device must have moved on by now, or finding it at 0 later would prove nothing.
    EXPECT_GT(device._position, 0);
    p.fadeStartTime -= 1000;
    p.tick();
    EXPECT_FALSE(p.isPlaying());
    // Reaching 0 does more than silence the player: it stops and goes back to the beginning.
    EXPECT_EQ(device._position, 0);
}

TEST_F(SoundTest, TheAudioStepMovesOnlyPlayingFades) {
    AudioPlayer& p = first(0);
    p.setVolume(100, 1, 500);
    // The full 500 has passed before the player is even started.
    p.fadeStartTime -= 500;
    Game::_soundsInitialized = true;
    Game::_tickAudioCommands();
    EXPECT_EQ(p.currentVolume, 1); // silent, so held
    p.play(false);
    Game::_tickAudioCommands();
    // Once it plays, the next step finds the whole time over and jumps to the target, 100 * 1 / 2
    // = 50.
    EXPECT_EQ(p.currentVolume, 50);
}

TEST_F(SoundTest, PausesAreCountedAndAnArmedSoundWaitsForItsResume) {
    AudioPlayer& p = first(0);
    p.play(false);
    p.pause();
    // Two pauses need two resumes, so the first resume below must leave the player silent.
    p.pause();
    p.resume();
    EXPECT_FALSE(p.isPlaying());
    p.resume();
    EXPECT_TRUE(p.isPlaying());

    AudioPlayer& armed = first(CLICK);
    // play(true) arms the player: it counts as started but paused once, so a single resume lets it
    // sound.
    armed.play(true);
    EXPECT_FALSE(armed.isPlaying());
    armed.resume();
    EXPECT_TRUE(armed.isPlaying());
    armed.stop();
    armed.play(true);
    // A plain play() on an armed player starts it without waiting for the resume.
    armed.play(false);
    EXPECT_TRUE(armed.isPlaying());
}

TEST_F(SoundTest, ANewTrackTakesOverInTheNextAudioStep) {
    Game::playMusic(GAME_MUSIC, 100, 0);
    Game::_tickAudioCommands();
    EXPECT_EQ(Game::_currentMusic, GAME_MUSIC);
    EXPECT_TRUE(playing(GAME_MUSIC));

    Game::playMusic(MENU_MUSIC, 80, 0);
    // The old track stops with the request and the new one starts a step later, so between the two
    // no music sounds.
    EXPECT_FALSE(playing(GAME_MUSIC)); // at once
    EXPECT_FALSE(playing(MENU_MUSIC));
    Game::_tickAudioCommands();
    EXPECT_EQ(Game::_currentMusic, MENU_MUSIC);
    EXPECT_EQ(appliedVolume(first(MENU_MUSIC)), 40);
    EXPECT_EQ(mixedLevel(), sounding(40));

    // Asking for the track in charge changes only its volume.
    Game::playMusic(MENU_MUSIC, 100, 0);
    // No audio step is needed for this, and the track keeps its one player.
    EXPECT_EQ(appliedVolume(first(MENU_MUSIC)), 50);
    EXPECT_EQ(chainLength(MENU_MUSIC), 1);

    // A track that stopped is forgotten by the next step.
    first(MENU_MUSIC).stop();
    Game::_tickAudioCommands();
    EXPECT_EQ(Game::_currentMusic, -1);
    EXPECT_EQ(Game::_nextMusic, -1);

    // A track that is not loaded is dropped.
    Game::playMusic(5, 100, 0);
    // Sound 5 has no player here, so the step clears the request and leaves no track in charge.
    Game::_tickAudioCommands();
    EXPECT_EQ(Game::_nextMusic, -1);
    EXPECT_EQ(Game::_currentMusic, -1);
}

TEST_F(SoundTest, WithMusicOffATrackIsArmedSilentlyAndSoundsWhenMusicComesOn) {
    Game::setMusicOn(false);
    Game::playMusic(MENU_MUSIC, 80, 0);
    // This step arms the track without a sound. The next one finds it not playing and forgets it
    // as the current track, yet it is still armed and starts when music comes on.
    Game::_tickAudioCommands();
    EXPECT_FALSE(playing(MENU_MUSIC));
    Game::_tickAudioCommands();
    EXPECT_EQ(Game::_currentMusic, -1);
    Game::setMusicOn(true);
    EXPECT_TRUE(playing(MENU_MUSIC));
    // The volume asked for while music was off was kept: 80 * 1 / 2 = 40.
    EXPECT_EQ(appliedVolume(first(MENU_MUSIC)), 40);

    // Off again pauses the track where it is; effects go on.
    Game::playSoundEffect(CLICK, 100);
    Game::setMusicOn(false);
    EXPECT_FALSE(playing(MENU_MUSIC));
    EXPECT_TRUE(playing(CLICK));
}

TEST_F(SoundTest, LevelsApplyToTheirGroupAtOnceAndZeroChangesNothing) {
    Game::playMusic(MENU_MUSIC, 80, 0);
    Game::_tickAudioCommands();
    Game::playSoundEffect(CLICK, 80);
    Game::setMusicVolumeLevel(0);
    // Level 0 is ignored, so the track stays at 40 and is not silenced.
    EXPECT_EQ(appliedVolume(first(MENU_MUSIC)), 40);
    Game::setMusicVolumeLevel(2);
    EXPECT_EQ(Game::_musicVolumeLevel, 2);
    EXPECT_EQ(appliedVolume(first(MENU_MUSIC)), 80);
    // The effect keeps its own level and stays at 40 while the music doubles.
    EXPECT_EQ(appliedVolume(first(CLICK)), 40);
    Game::setSoundEffectVolumeLevel(2);
    EXPECT_EQ(appliedVolume(first(CLICK)), 80);
    EXPECT_EQ(mixedLevel(), 2 * sounding(80));

    // While music is off its level counts as 0, so the stored level changes.
    Game::setMusicOn(false);
    Game::setMusicVolumeLevel(2);
    EXPECT_EQ(Game::_musicVolumeLevel, 2);
    Game::setMusicVolumeLevel(1);
    EXPECT_EQ(Game::_musicVolumeLevel, 1);
}

TEST_F(SoundTest, TogglesAreGuardedForHalfASecondAndTurnEverythingOffThenOn) {
    Game::_clock->_time = 1000;
    Game::setMusicOn(false);
    // One kind of sound still on is enough for this toggle to switch everything off. It does not
    // flip the switches one by one, or music would have come on here.
    Game::hook_toggleSounds(); // effects were on: all off
    EXPECT_FALSE(Game::_musicOn);
    EXPECT_FALSE(Game::_effectsOn);
    EXPECT_FALSE(Game::_ambienceOn);
    EXPECT_TRUE(Game::isOptionsSaveRequired);

    // Cleared to show that toggles ignored by the guard do not ask for a save either.
    Game::isOptionsSaveRequired = false;
    // The last accepted toggle was at 1000, so 1499 is 499 later and refused, while 1500 is
    // exactly 500 later and accepted.
    Game::_clock->_time = 1499;
    Game::hook_toggleSounds();
    Game::hook_toggleMusic();
    EXPECT_FALSE(Game::_musicOn);
    EXPECT_FALSE(Game::isOptionsSaveRequired);

    Game::_clock->_time = 1500;
    Game::hook_toggleSounds();
    EXPECT_TRUE(Game::_musicOn && Game::_effectsOn && Game::_ambienceOn);
    EXPECT_TRUE(playing(SWITCHED_ON));
}

TEST_F(SoundTest, SwitchingOnComesBackAtLevelOneAndConfirmsOnlyWhenEffectsAreOn) {
    Game::playMusic(MENU_MUSIC, 100, 0);
    Game::_tickAudioCommands();
    Game::setMusicVolumeLevel(2);
    Game::_clock->_time = 0;
    Game::hook_toggleMusic();
    EXPECT_FALSE(Game::_musicOn);
    // Switching off leaves the level at 2; it is the switching on that sets it to 1, which gives
    // 100 * 1 / 2 = 50.
    EXPECT_EQ(Game::_musicVolumeLevel, 2);
    Game::_clock->_time = 500;
    Game::hook_toggleMusic();
    EXPECT_EQ(Game::_musicVolumeLevel, 1);
    EXPECT_EQ(appliedVolume(first(MENU_MUSIC)), 50);
    EXPECT_TRUE(playing(SWITCHED_ON));

    // Silenced so that a later confirmation can be told from this one. The clock then moves by 500
    // before each toggle to get past the guard.
    first(SWITCHED_ON).stop();
    Game::_clock->_time = 1000;
    Game::hook_toggleEffects();
    EXPECT_FALSE(Game::_effectsOn);
    Game::_clock->_time = 1500;
    Game::hook_toggleMusic();
    Game::_clock->_time = 2000;
    Game::hook_toggleMusic(); // music back on, effects still off: no confirmation
    EXPECT_TRUE(Game::_musicOn);
    EXPECT_FALSE(playing(SWITCHED_ON));
    // An effect starts once per tick, and the confirmation has already been heard in this one.
    nextTick();
    Game::_clock->_time = 2500;
    Game::hook_toggleEffects();
    EXPECT_TRUE(playing(SWITCHED_ON));
}

TEST_F(SoundTest, TheOptionsListTogglesWhatItsSelectedItemNames) {
    Game::_list = new defaultpkg::List();
    struct Case {
        int command;
        bool togglable;
        bool musicOn, effectsOn;
    } cases[] = {
        {Game::TOGGLE_MUSIC, true, false, true},       {Game::TOGGLE_EFFECTS, true, false, false},
        {Game::TOGGLE_ALL_SOUNDS, true, false, false}, // the third switch was still on
        {Game::TOGGLE_ALL_SOUNDS, true, true, true},   {Game::TOGGLE_EFFECTS + 1, false, true, true},
    };
    int time = 0;
    for (const Case& c : cases) {
        Game::_list->clear();
        Game::_list->addItem(0, 0, c.command, nullptr);
        Game::_list->setSelectedItem(0);
        // A whole second between cases keeps the half-second guard out of the way.
        Game::_clock->_time = time += 1000;
        EXPECT_EQ(Game::hook_isSelectedItemTogglable(), c.togglable) << c.command;
        Game::hook_handleToggling();
        EXPECT_EQ(Game::_musicOn, c.musicOn) << c.command;
        EXPECT_EQ(Game::_effectsOn, c.effectsOn) << c.command;
    }
    Game::_list->clear();
    // An empty list has no selected item, and the answer is simply no.
    EXPECT_FALSE(Game::hook_isSelectedItemTogglable());
}

TEST_F(SoundTest, ALoadFadesTheMusicAndWaitsUpToASecondForSoundsBeforeStoppingThem) {
    Game::playMusic(MENU_MUSIC, 100, 0);
    Game::_tickAudioCommands();
    Game::playSoundEffect(CLICK, 100);
    Game::_entryTime = 0;
    Game::_timeout = 60000;
    auto request = [] {
        // One call is one step of the load, so the test repeats the request to move it on.
        return Game::tickLoadingWithAdditionalOutfits(Game::readResourceGroupFromDatabase(WANTED_GROUP),
                                                      nullptr);
    };
    Game::_clock->_time = 0;
    EXPECT_FALSE(request());
    AudioPlayer& music = first(MENU_MUSIC);
    // The first step fades the music to nothing over 1000 and drops any track still waiting, so no
    // new music starts during the load.
    EXPECT_EQ(music.targetVolume, 0);
    EXPECT_EQ(music.fadeDuration, 1000);
    EXPECT_EQ(Game::_nextMusic, -1);
    // Just before the second is over the effect may still play and the load has not moved on.
    Game::_clock->_time = 999;
    EXPECT_FALSE(request());
    EXPECT_TRUE(playing(CLICK));
    EXPECT_EQ(Game::_resourceLoadingState, Game::STARTING);

    // At exactly 1000 the wait ends: whatever still sounds is stopped, and the load goes on to
    // preparing.
    Game::_clock->_time = 1000;
    EXPECT_FALSE(request());
    EXPECT_FALSE(Game::_isAnySoundPlaying());
    EXPECT_EQ(Game::_resourceLoadingState, Game::PREPARING);
}

// Adds no sounds of its own, so each test writes the table it needs.
class SoundTableTest : public GameSoundFixture {};

TEST_F(SoundTableTest, AnEmptyTableGivesNoSoundsAndEveryRequestIsIgnored) {
    writeSounds({}, 0);
    EXPECT_EQ(loadGroups({WANTED_GROUP}), 0);
    // No sound has a player here, so effect, music and audio step all have to cope with empty
    // places.
    Game::playSoundEffect(CLICK, 100);
    Game::playMusic(MENU_MUSIC, 100, 0);
    Game::_tickAudioCommands();
    EXPECT_EQ(Game::_currentMusic, -1);
    EXPECT_FALSE(Game::_isAnySoundPlaying());
}

TEST_F(SoundTableTest, ASoundSharingItselfHasItsOwnFile) {
    // Sound 3 names itself as the owner and must count as having its own file, and sound 9 shares
    // that file in the usual way.
    writeSounds({{3, {.shared = 3}}, {9, {.shared = 3}}});
    EXPECT_EQ(Game::_soundFiles[3]->_getAudioObjectIdx(), 3);
    EXPECT_EQ(Game::_soundFiles[9]->_getAudioObjectIdx(), 3);
    loadGroups({WANTED_GROUP});
    Game::playSoundEffect(9, 100);
    EXPECT_EQ(mixedLevel(), sounding(50));
}

using SoundTableDeathTest = SoundTableTest;

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(SoundTableDeathTest, AMissingOrCutTableEndsTheGameNamingIt) {
    writeSounds({{0, {}}});
    Game::_soundsInitialized = false;
    std::string table = testing_support::readWholeFile(bundle / "audio");
    // Keeps the first 7 bytes of the table, so reading breaks off partway.
    writeBundleFile("audio", table.substr(0, 4 + 3));
    // The exit happens in a child process, so the test itself lives on and can try the missing
    // file next. The text is matched against what the child writes to standard error.
    EXPECT_EXIT(Game::_loadAudioData(), testing::ExitedWithCode(EXIT_FAILURE), "/audio is cut short");
    std::remove((bundle / "audio").c_str());
    EXPECT_EXIT(Game::_loadAudioData(), testing::ExitedWithCode(EXIT_FAILURE), "/audio is missing");
}

} // namespace
