#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {
class Image;
}

namespace tessel {

// The sound switch of a tutorial panel; the one on the other tutorial's panel always shows the same.
class TutorialSoundButttonController : public platform::Behaviour,
                                       public platform::events::PointerDownHandler {
public:
    platform::ui::SpritePtr SoundOn;
    platform::ui::SpritePtr SoundOff;
    platform::Ref<platform::ui::Image> SoundIcon;
    platform::Ref<TutorialSoundButttonController> otherAudioButton;
    bool isSoundActive = true;

    void OnPointerDown(platform::events::PointerEventData& eventData) override;
    void RefreshIcon();

protected:
    void Awake() override;
};

}  // namespace tessel
