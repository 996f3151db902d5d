#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A control panel whose play/pause button follows a media player. The media player controls derive
// from it; the player only switches the icon.
class MediaPlayerIconPanel : public platform::Behaviour {
public:
    virtual void SetPlayIcon() = 0;
    virtual void SetPauseIcon() = 0;
};

}  // namespace tessel
