/*
 * Polls the buttons once a frame and opens or closes the player's control panel. Update asks
 * ShouldShow first and ShouldHide only when that says no; the two demand opposite states of
 * m_Controls, and ShowPanel and HidePanel change that state. Both also write the static
 * ShouldShowControllers, which ControllersWish hands to readers of the VrPlayerUiView seam.
 * Disabling or destroying the controller puts that flag back to true.
 */
#include "content/vrplayer/VrPlayerUiController.h"

#include "app/fades/UiEffect.h"
#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

constexpr int32_t kQuestHeadset = 8;

// Holds no copy of the flag: each call reads the current value, so installing it once in Awake is
// enough.
struct ControllersWish : VrPlayerUiView {
    bool ShouldShowControllers() const override { return *VrPlayerUiController::ShouldShowControllers; }
};

}  // namespace

void VrPlayerUiController::Awake() {
    m_View = std::make_shared<ControllersWish>();
    Seam<VrPlayerUiView>::Set(m_Install, m_View);
}

// Any of the three: a primary release away from the Quest, a primary release with a touch
// controller, or the start button on the Quest.
bool VrPlayerUiController::ShowPressed() {
    // For example, headset type 7 opens on a plain release; type 8 needs a touch controller for
    // the release to count, or else the start button.
    bool released = *UserInputController::ButtonOneUp;
    int32_t headset = PlatformController::HeadsetType();
    return (headset != kQuestHeadset && released) || (PlatformController::IsTouch() && released) ||
           (headset == kQuestHeadset && platform::HeadsetRuntime::Current().GetDown(platform::Button::Start));
}

// Without m_Controls the answer is false, so button presses do nothing until the panel is
// assigned.
bool VrPlayerUiController::ShouldShow() const {
    return ShowPressed() && m_Controls && !m_Controls->IsActive() &&
           !Seam<FollowModeView>::Get().IsFollower() && !Seam<TutorialView>::Get().IsTutorialPlaying();
}

bool VrPlayerUiController::ShouldHide() const {
    // The start button has no part here: it opens the panel but does not close it. A release over
    // a UI object is left to that object, so using the panel's own buttons does not close it.
    return *UserInputController::ButtonOneUp && !RaycastHelper::IsPointerOverUIObject() &&
           !Seam<NotificationPanelView>::Get().IsVisible() && m_Controls && m_Controls->IsActive() &&
           !Seam<TutorialView>::Get().IsTutorialPlaying();
}

void VrPlayerUiController::Update() {
    if (ShouldShow()) {
        ShowPanel();
    } else if (ShouldHide()) {
        HidePanel();
    }
}

void VrPlayerUiController::ShowControllers(bool visible) {
    if (PlatformController* headset = PlatformController::Instance()) {
        headset->ToggleMotionControllers(visible);
        headset->ToggleReticle(visible);
    }
}

void VrPlayerUiController::ShowPanel() {
    ShouldShowControllers = true;
    if (m_FadingPanel) {
        // Placed before the fade starts, so the panel does not jump while it is becoming visible.
        CameraController::PositionObjectInFrontOfCamera(m_FadingPanel->entity(), kPanelDistance);
    }
    if (m_Controls) {
        m_Controls->ShowInterface();
    }
    if (m_FadingPanel) {
        m_FadingPanel->ShowPanel();
    }
    ShowControllers(true);
    Seam<AnalyticsView>::Get().WriteEvent("ShowVrVideoPlayerUi", std::nullopt, std::nullopt);
}

void VrPlayerUiController::HidePanel() {
    ShouldShowControllers = false;
    if (m_Controls) {
        m_Controls->HideInterface();
    }
    if (m_FadingPanel) {
        m_FadingPanel->HidePanel();
    }
    ShowControllers(false);
    Seam<AnalyticsView>::Get().WriteEvent("HideVrVideoPlayerUi", std::nullopt, std::nullopt);
}

void VrPlayerUiController::OnDisable() {
    // Update no longer runs once disabled, so a flag left false by HidePanel would otherwise keep
    // the controller models hidden.
    ShouldShowControllers = true;
}

void VrPlayerUiController::OnDestroy() {
    ShouldShowControllers = true;
}

}  // namespace tessel
