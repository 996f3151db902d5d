#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

class PushToTalk;
class ToggleToTalk;

// Switches the phone between holding the talk button and tapping it on and off: one button shows,
// one listener is enabled.
class ToggleSpeechToTextMode : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> PushToTalkButton;
    platform::Ref<platform::Entity> ToggleToTalkButton;
    platform::Ref<ToggleToTalk> ToggleToTalkMode;
    platform::Ref<tessel::PushToTalk> PushToTalkMode;

    void PushToTalk(bool usePushToTalk);
};

}  // namespace tessel
