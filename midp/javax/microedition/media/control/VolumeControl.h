/*
 * Declares the volume and mute calls that a sound's control must implement, holding no state
 * itself.
 */
#pragma once

#include "javax/microedition/media/Control.h"

namespace javax::microedition::media::control {

class VolumeControl : public Control {
public:
    virtual int getLevel() = 0;
    virtual bool isMuted() = 0;
    virtual int setLevel(int level) = 0;
    virtual void setMute(bool mute) = 0;
};

} // namespace javax::microedition::media::control
