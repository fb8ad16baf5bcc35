#pragma once

#include "defaultpkg/AudioFile.h"
#include "defaultpkg/ClassRegistry.h"
#include "javax/microedition/media/Player.h"

#include <cstdint>

namespace defaultpkg {

// One sounding copy of a sound: a device player with counted pausing, a
// volume made of a requested volume and a level, and fades that the logic
// tick moves on. Players of one sound form a chain, so a sound can overlap
// itself.
class AudioPlayer : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<AUDIO_PLAYER_CLASS_ID, java::lang::Object>)

    static constexpr int KEEP = -1; // for setVolume: the stored volume or level stays
    static constexpr int FULL_VOLUME = 100;
    static constexpr int DEFAULT_LEVEL = 1;

    // Opens the sound's file and links the player at the end of the chain of
    // `previous`, when given.
    AudioPlayer(com::tallowmere::memory::Reference<AudioFile> file,
                com::tallowmere::memory::Reference<AudioPlayer> previous);
    ~AudioPlayer() override;

    virtual com::tallowmere::memory::Reference<AudioPlayer> getNextPlayer() { return nextPlayer; }
    // Starts the sound now, or, paused, arms it for the next resume().
    virtual void play(bool paused);
    // Stops and rewinds.
    virtual void stop();
    virtual bool isPlaying();
    virtual void pause();
    virtual void resume();
    virtual void setVolume(int volume, int level, int fadeMs);
    virtual void _setPlayerVolume(int volume);
    virtual void tick();
    virtual void dispose();

    // Whether the device lists streamed music among what it plays.
    static bool canPlayMp3();
    // Lets music play, or silences it.
    static void setCanPlayMp3(bool on);

    com::tallowmere::memory::Reference<javax::microedition::media::Player> player;
    com::tallowmere::memory::Reference<AudioPlayer> nextPlayer;
    bool pausedWhilePlaying = false;
    int pauseCount = 0;
    int volume = FULL_VOLUME;
    int level = DEFAULT_LEVEL;
    int fadeStartVolume = 0;
    int currentVolume = 0;
    int targetVolume = 0;
    int64_t fadeStartTime = 0; // wall-clock milliseconds
    int fadeDuration = 0;

    static inline com::tallowmere::memory::Reference<java::lang::String> _AUDIO_RESOURCE_PREFIX;
    // Asked for at every change of volume, so made once.
    static inline com::tallowmere::memory::Reference<java::lang::String> _VOLUME_CONTROL;
    static inline bool __initialized = false;
    static void __clinit();
    static void __clfinalize();
};

} // namespace defaultpkg
