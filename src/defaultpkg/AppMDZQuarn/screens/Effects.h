#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The effect slots and the cool messages launched in bursts.
struct Effects {
    static constexpr int EFFECT_SLOTS = 16;
    static constexpr int BURST_SIZE = 4;
    // What a slot holds.
    static constexpr int FX_FREE = -1;
    static constexpr int FX_BANNER = 1;
    static constexpr int FX_FREED_BURST = 2;

    static inline ArrayReference<int> fxRoom; // the slots exist once the effects are set up
    static inline ArrayReference<byte> fxType;
    static inline ArrayReference<int> fxStartTime;
    static inline ArrayReference<int> fxPar1;
    static inline ArrayReference<int> fxPar2;
    static inline ArrayReference<int> fxPar3;
    static inline ArrayReference<int> fxPar4;
    static inline ArrayReference<int> fxPar5;
    static inline bool fxRunning;
    static inline int fxCoolMessagesRunning;
    static inline int maxEffects;
    static inline int heavyEffectCount;
    static inline int effectCount;
    static inline int portraitDamageEffectCount;
    static inline ArrayReference<Reference<String>> fxCoolMessageString; // by message slot
    static inline ArrayReference<Reference<String>> fxCoolMessageBurst_messages;
    static inline ArrayReference<int> fxCoolMessageBurst_stringId;
    static inline ArrayReference<int> fxCoolMessageBurst_soundFX;
    static inline ArrayReference<int> fxCoolMessageBurst_bgColor;

    static void startEffects();
    // Frees a running effect's slot and lowers the counts its start raised;
    // a banner lets go of its text.
    static void endEffect(int slot);
    // Ends every running effect, those that would stay included.
    static void emptyEffects();
    // Effects are timed in ms on the absolute tick scale.
    static int effectClock();
    static void releaseHandles() {
        setNull(fxRoom, fxType, fxStartTime, fxPar1, fxPar2, fxPar3, fxPar4, fxPar5, fxCoolMessageString,
                fxCoolMessageBurst_messages, fxCoolMessageBurst_stringId, fxCoolMessageBurst_soundFX,
                fxCoolMessageBurst_bgColor);
    }
};

} // namespace defaultpkg::quarn
