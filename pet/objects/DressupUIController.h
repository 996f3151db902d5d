#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace relay {
class NetworkView;
}
namespace ui {
class Text;
}
}  // namespace platform

namespace Kettleforge::Audio {
class KFAudio;
}

namespace tessel {

class KFEventData;
class PlayerFacade;

// The arrows panel on the dress-up stand, shown only to the stand's owner: previews skins and hats
// on the user's rabbits for everyone, and saves the choice or lets the rabbit put its old look back.
class DressupUIController : public platform::Behaviour {
public:
    static constexpr const char* kClickSound = "Click";
    static constexpr int32_t kRegularSkins = 12;

    // Scene-set: what hides while the panel shows, the stand's view and the hat's name label.
    std::vector<platform::Ref<platform::Entity>> DisableWhenShowing;
    platform::Ref<platform::relay::NetworkView> standView;
    platform::Ref<platform::ui::Text> HatNameText;

    int32_t currentRandomSeed = -1;
    std::string currentHatId = "0";

    // Bound to the arrows (+1 or -1).
    void HandleAppearanceChangeRequest(int32_t direction);
    void HandleHatChangeRequest(int32_t direction);
    // Bound to the save and cancel buttons.
    void HandleSaveRequestButtonPressed();
    void HandleCancelButtonPressed();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool OwnedHere() const;
    void HandleDressupStarted(const KFEventData& payload);
    void HandleDressupComplete(const KFEventData& payload);
    void HandleDressupCanceled(const KFEventData& payload);
    void Hide();
    void SetHiddenObjectsActive(bool active);
    void PlayClick();
    PlayerFacade* MyPlayerFacade();
    Kettleforge::Audio::KFAudio* MyKFAudio();

    bool registeredHandlers = false;
    platform::Ref<PlayerFacade> myPlayerFacade;
    platform::Ref<Kettleforge::Audio::KFAudio> myKFAudio;
};

}  // namespace tessel
