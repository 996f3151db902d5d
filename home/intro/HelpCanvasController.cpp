/*
 * Runs the greeting canvas through two phases. At first it copies a stand's pose every frame, and
 * a move or regained tracking puts that stand before the user's eyes; the first closing ends this
 * phase, hangs the canvas on its parent and makes later moves close it. Opening and closing both
 * pass through ToggleHelpMenu, which fades the canvas group, and FinishClosing does the hiding
 * when the fade is over. Relay events switch the tutorial buttons by the number of players in the
 * room.
 */
#include "home/intro/HelpCanvasController.h"

#include <algorithm>
#include <optional>

#include "app/AnalyticsController.h"
#include "app/rig/CameraController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/EnumNames.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

namespace {

using RecalibrateOnMove = void (HelpCanvasController::*)(HelpCanvasController::UserPosition, int32_t);

}  // namespace

void HelpCanvasController::Awake() {
    // A second canvas destroys itself before it registers anywhere; m_Awake stays false, so its
    // OnDestroy leaves the first one's instance and listeners alone.
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<HelpCanvasController>(this);
    m_Awake = true;
    Seam<HelpCanvasView>::Set(m_Install, *this);
    m_CanvasGroup = platform::Ref<platform::ui::CanvasGroup>(GetComponent<platform::ui::CanvasGroup>());
    ListenToDock();
    m_Positions = &Seam<PositionControllerView>::Get();
    m_Positions->m_OnPositionChanged.Add(
        this, static_cast<RecalibrateOnMove>(&HelpCanvasController::RecalibratePosition));
    platform::HeadsetRuntime::Current().OnTrackingAcquired.Add(
        this, static_cast<void (HelpCanvasController::*)()>(&HelpCanvasController::RecalibratePosition));
    platform::relay::RelayClient& relay = platform::relay::RelayClient::Current();
    relay.OnPlayerEnteredRoom.Add(this, &HelpCanvasController::PlayerEntered);
    relay.OnPlayerLeftRoom.Add(this, &HelpCanvasController::PlayerLeft);
    WriteEvent("ShowIntroduction");
    if (m_versionText) {
        m_versionText->SetText("v" + platform::Device::Current()->Application().version);
    }
}

// The quick menu installs its view when it wakes, which may come after this canvas's wake: the
// canvas takes the menu's dock-opened event as soon as the menu is there.
void HelpCanvasController::ListenToDock() {
    QuickMenuView* menu = Seam<QuickMenuView>::Find();
    // Update calls this every frame, so a menu already listened to is passed over; adding again
    // would call ClickClose twice per opening.
    if (!menu || menu == m_QuickMenu) {
        return;
    }
    m_QuickMenu = menu;
    menu->m_OnDockOpened.Add(this, &HelpCanvasController::ClickClose);
}

void HelpCanvasController::Update() {
    ListenToDock();
    if (!*_firstAppearance) {
        return;
    }
    if (platform::Entity* stand = stickTransform.Get()) {
        entity()->SetPosition(stand->Position());
        entity()->SetRotation(stand->Rotation());
    }
}

void HelpCanvasController::OnDestroy() {
    if (!m_Awake) {
        return;
    }
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<HelpCanvasController>();
    }
    // m_QuickMenu is a plain pointer and the menu may be gone by now; it is followed only while it
    // is still the installed view.
    if (m_QuickMenu && m_QuickMenu == Seam<QuickMenuView>::Find()) {
        m_QuickMenu->m_OnDockOpened.Remove(this, &HelpCanvasController::ClickClose);
    }
    if (m_Positions == &Seam<PositionControllerView>::Get()) {
        m_Positions->m_OnPositionChanged.Remove(
            this, static_cast<RecalibrateOnMove>(&HelpCanvasController::RecalibratePosition));
    }
    platform::HeadsetRuntime::Current().OnTrackingAcquired.Remove(
        this, static_cast<void (HelpCanvasController::*)()>(&HelpCanvasController::RecalibratePosition));
    platform::relay::RelayClient& relay = platform::relay::RelayClient::Current();
    relay.OnPlayerEnteredRoom.Remove(this, &HelpCanvasController::PlayerEntered);
    relay.OnPlayerLeftRoom.Remove(this, &HelpCanvasController::PlayerLeft);
}

bool HelpCanvasController::IsActive() const {
    return entity()->ActiveInHierarchy();
}

void HelpCanvasController::ClickClose() {
    if (IsActive()) {
        WriteEvent("ClosedIntroduction");
    }
    ToggleHelpMenu(false);
}

void HelpCanvasController::ForceClose() {
    ToggleHelpMenu(false);
}

void HelpCanvasController::Reset() {
    ToggleHelpMenu(true);
    WriteEvent("ShowIntroduction");
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    // With no room, or one that counts nobody, there is nothing to judge by and the buttons keep
    // their state.
    if (!room || room->PlayerCount() == 0) {
        return;
    }
    SetButtonsInteractable(room->PlayerCount() == 1);
}

void HelpCanvasController::ToggleHelpMenu(bool open) {
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    // Ends a fade under way, so that an opening and a closing fade do not both drive the alpha.
    if (group) {
        platform::Tweens::Kill(group);
    }
    if (open) {
        entity()->SetActive(true);
        if (group) {
            platform::Tweens::Fade(group, 1.0f, kFadeSeconds);
        }
        return;
    }
    // Without a group there is nothing to fade, so the canvas closes at once.
    if (!group) {
        FinishClosing();
        return;
    }
    // The fade lasts 0.4 s and the canvas may be destroyed meanwhile; the handle then yields null
    // where a captured this would dangle.
    platform::Ref<HelpCanvasController> self(this);
    platform::Tweens::Fade(group, 0.0f, kFadeSeconds).OnComplete([self] {
        if (HelpCanvasController* canvas = self.Get()) {
            canvas->FinishClosing();
        }
    });
}

// With a group this comes after the fade, so the canvas leaves the stand for its place ahead of
// the parent once it has faded out, not in view of the user.
void HelpCanvasController::FinishClosing() {
    if (*_firstAppearance) {
        _firstAppearance = false;
        entity()->SetLocalPosition({0.0f, 0.0f, kAttachedDistance});
        entity()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    entity()->SetActive(false);
}

void HelpCanvasController::RecalibratePosition() {
    if (!*_firstAppearance) {
        ToggleHelpMenu(false);
        return;
    }
    platform::Entity* stand = stickTransform.Get();
    platform::Entity* camera = CameraController::MainCameraObj();
    if (!stand || !camera) {
        return;
    }
    const glm::vec3 eyes = camera->Position();
    // Takes x and height from the eyes but keeps z fixed: eyes at (-2, 1.2, -3) give a stand at
    // (-2, 1.45, 1.5). The canvas follows in its next Update.
    stand->SetPosition({eyes.x, std::max(kStandMinimumHeight, eyes.y), kStandZ});
}

// Lets the position event use the same handling; neither argument matters, as the camera's own
// position is read.
void HelpCanvasController::RecalibratePosition(UserPosition position, int32_t seat) {
    (void)position;
    (void)seat;
    RecalibratePosition();
}

void HelpCanvasController::PlayerEntered(const platform::relay::Player& player) {
    (void)player;
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    if (room && room->PlayerCount() > 1) {
        SetButtonsInteractable(false);
    }
}

void HelpCanvasController::PlayerLeft(const platform::relay::Player& player) {
    (void)player;
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    // Two or more left keep the buttons off, so they come back when the last other person goes.
    if (room && room->PlayerCount() == 1) {
        SetButtonsInteractable(true);
    }
}

void HelpCanvasController::SetButtonsInteractable(bool interactable) {
    for (platform::ui::Button* button : {tourButton.Get(), tutorialButton.Get()}) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

void HelpCanvasController::WriteEvent(const char* eventName) {
    Seam<AnalyticsView>::Get().WriteEvent(eventName, std::nullopt, std::nullopt);
}

}  // namespace tessel
