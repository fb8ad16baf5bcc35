#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Widgets.h"

namespace defaultpkg::quarn {

// The options' switches and volume levels of music and of effects, and
// the toggles of the options list.
struct SoundLevels : Sound, Application, Persistence, Widgets {
    static constexpr int TOGGLE_ALL_SOUNDS = 27; // commands of the options list
    static constexpr int TOGGLE_MUSIC = CCommands::MUSIC;
    static constexpr int TOGGLE_EFFECTS = CCommands::EFFECTS;
    static constexpr int TOGGLE_GUARD_MS = 500;

    // The device's own music switch follows, and the music players pause
    // or resume where they are.
    static void setMusicOn(bool on);
    // Switching off stops every effect; switching on starts nothing.
    static void setSoundEffectsOn(bool on);
    // A level of 0, or the level in force, changes nothing.
    static void setMusicVolumeLevel(int level);
    static void setSoundEffectVolumeLevel(int level);

    static void hook_toggleMusic();
    static void hook_toggleEffects();
    static void hook_toggleSounds();
    static void hook_handleToggling();
    static bool hook_isSelectedItemTogglable();

private:
    static bool acceptToggle();
    static void switchedOnSound();
    static int selectedCommand();
};

} // namespace defaultpkg::quarn
