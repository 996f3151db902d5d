#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Toggle;
}

namespace tessel {

// The mute switch: silences the device and remembers it across visits.
class VolumeController : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Toggle> MuteToggle;

    void MuteSound(bool shouldMute);

protected:
    void Awake() override;
};

}  // namespace tessel
