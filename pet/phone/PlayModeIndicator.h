#pragma once

#include "pet/entry/PlayerFacade.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {
class Image;
}

namespace tessel {

// The play mode's icon: single player or not yet chosen, drawn as selected while the selection panel
// is open.
class PlayModeIndicator : public platform::Behaviour {
public:
    using PlayMode = PlayerFacade::PlayMode;

    platform::ui::SpritePtr PlayModeNeutralSprite;
    platform::ui::SpritePtr PlayModeSinglePlayerSprite;
    platform::ui::SpritePtr PlayModeNeutralSelectedSprite;
    platform::ui::SpritePtr PlayModeSinglePlayerSelectedSprite;
    platform::Ref<platform::ui::Image> PlayModeIndicatorImage;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PlayerFacade* MyPlayerFacade();
    void HandlePlayModeChanged(PlayMode mode);
    void HandleSelectionDialogChanged(bool isOpen);
    void ShowSprite(const platform::ui::SpritePtr& sprite);

    platform::Ref<PlayerFacade> myPlayerFacade;
};

}  // namespace tessel
