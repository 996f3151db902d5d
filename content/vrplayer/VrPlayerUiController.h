#pragma once

#include <memory>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

class UiEffect;
struct MediaPlayerControlsView;
struct VrPlayerUiView;

// Shows and hides the VR player's control panel from the controller's buttons, with the controller
// models and the reticle while it is shown.
class VrPlayerUiController : public platform::Behaviour {
public:
    static constexpr float kPanelDistance = 2.0f;

    // Whether the controller models may be shown (read by the headset manager).
    static inline platform::PerDevice<bool> ShouldShowControllers{true};

    // Scene-set fields: the player's control panel (none until it is built) and its fading panel.
    std::shared_ptr<MediaPlayerControlsView> m_Controls;
    platform::Ref<UiEffect> m_FadingPanel;

    void ShowPanel();
    void HidePanel();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool ShowPressed();
    bool ShouldShow() const;
    bool ShouldHide() const;
    void ShowControllers(bool visible);

    std::shared_ptr<VrPlayerUiView> m_View;
    SeamInstall<VrPlayerUiView> m_Install{*this};
};

}  // namespace tessel
