#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "toolkit/events/KFEventData.h"

namespace tessel {

// Keeps the pet experience's main panel in front of the user, facing them, and hides it while a
// VR video plays or a dress-up session is under way. The controller stays active and keeps
// checking; only the panel container it holds is hidden.
class MainUiController : public platform::Behaviour {
public:
    // Scene-set: the panel.
    platform::Ref<platform::Entity> mainUiContainer;
    // The main camera's object, taken when the controller starts.
    platform::Ref<platform::Entity> avatar;
    // Metres from the eye.
    float dist = 1.5f;

    bool DressupSessionRunning() const { return dressupRunning; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyVisibility();
    void HandleDressupStarted(const KFEventData& payload);
    void HandleDressupEnded(const KFEventData& payload);

    bool dressupRunning = false;
};

}  // namespace tessel
