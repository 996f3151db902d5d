/*
 * Switches the multiplayer panel between a small and a large layout and keeps the invitation list
 * fresh through a polling routine. ChangeMenuState is the gate: it rejects undefined and repeated
 * states, then calls one of the two layout methods, which set pointer flags at once and tween
 * alpha and height. Other parts of the app reach the panel through the MenuView adapter that Awake
 * installs as a seam. The list itself is filled by the invitations controller, which is reached
 * through the room controller.
 */
#include "rooms/people/SecondaryQuickMenuBehaviour.h"

#include "app/VerifyConnectionController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "rooms/people/TesselInvitationsController.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

using platform::ui::CanvasGroup;

// The whole group: its pointer flags at once, its alpha over the fade.
void Configure(CanvasGroup* group, bool usable, float alpha) {
    if (!group) {
        return;
    }
    // The flags change before the fade ends, so a group that is fading out stops taking input
    // immediately and one fading in can be used from the start.
    group->SetInteractable(usable);
    group->SetBlocksRaycasts(usable);
    platform::Tweens::Fade(group, alpha, SecondaryQuickMenuBehaviour::kFadeSeconds);
}

platform::Ref<CanvasGroup> GroupOf(const platform::Ref<platform::ui::Text>& text) {
    return platform::Ref<CanvasGroup>(text ? text->entity()->GetComponent<CanvasGroup>() : nullptr);
}

// Each call checks the menu reference first, so calls do nothing, and the browsing query answers
// false, once the menu is gone.
class MenuView final : public SecondaryQuickMenuView {
public:
    explicit MenuView(SecondaryQuickMenuBehaviour* menu) : m_Menu(menu) {}
    void ChangeMenuState(int32_t state) override {
        if (m_Menu) {
            m_Menu->ChangeMenuState(static_cast<SecondaryQuickMenuBehaviour::MenuState>(state));
        }
    }
    void StartMenuStatusLoop() override {
        if (m_Menu) {
            m_Menu->StartMenuStatusLoop();
        }
    }
    void StopMenuStatusLoop() override {
        if (m_Menu) {
            m_Menu->StopMenuStatusLoop();
        }
    }
    bool IsBrowsingPlayerList() const override { return m_Menu && m_Menu->IsBrowsingPlayerList; }

private:
    platform::Ref<SecondaryQuickMenuBehaviour> m_Menu;
};

}  // namespace

void SecondaryQuickMenuBehaviour::Awake() {
    gInstance = platform::Ref<SecondaryQuickMenuBehaviour>(this);
    m_View = std::make_shared<MenuView>(this);
    Seam<SecondaryQuickMenuView>::Set(m_Install, m_View);
}

void SecondaryQuickMenuBehaviour::Start() {
    // The fade acts on a CanvasGroup sitting on the same entity as the text. A missing text or
    // group leaves the reference empty, and ConfigurePanelText then skips that fade.
    _panelTitleCanvasGroup = GroupOf(panelTitle);
    _panelDescriptionCanvasGroup = GroupOf(panelDescription);
}

void SecondaryQuickMenuBehaviour::OnDestroy() {
    // Another menu may have registered itself in the meantime; its registration must survive the
    // end of this one.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<SecondaryQuickMenuBehaviour>();
    }
}

// --- the two states ---

void SecondaryQuickMenuBehaviour::ChangeMenuState(MenuState value) {
    // The seam passes a plain integer that MenuView casts without checking, so a number such as 7
    // is caught here before it can become the current state.
    if (!platform::IsDefinedEnum(value)) {
        Seam<TesselLoggingView>::Get().LogMultiplayer(
            "ChangeMenuState: value " + std::to_string(static_cast<int32_t>(value)) + " is not a menu state",
            TesselLoggingView::LogLevel::Error);
        return;
    }
    // Repeating the current state must not restart the tweens. As the state starts as
    // MultiPlayerReady, a first call with that value does nothing either.
    if (value == currentState) {
        return;
    }
    currentState = value;
    if (value == MenuState::MultiPlayerBrowsing) {
        ConfigureLargePanel(InviteFriendsTitle, "");
    } else {
        ConfigureNormalPanel(InviteFriendsTitle, "");
    }
}

void SecondaryQuickMenuBehaviour::ConfigureNormalPanel(const std::string& title,
                                                       const std::string& description) {
    // The browsing flag is cleared here but not set in ConfigureLargePanel; OpenMultiplayerMenu
    // sets it.
    IsBrowsingPlayerList = false;
    if (multiplayerPanelInfo) {
        multiplayerPanelInfo->entity()->SetActive(false);
    }
    Configure(multiplayerContainer.Get(), true, 1.0f);
    ConfigureMultiplayerPanel(false);
    ConfigurePanelText(title, description, false, true);
    if (secondaryPanel) {
        platform::Tweens::SizeDelta(secondaryPanel.Get(), {0.0f, kSmallHeight}, kFadeSeconds)
            .SetEase(platform::Ease::InOutSine);
    }
}

void SecondaryQuickMenuBehaviour::ConfigureLargePanel(const std::string& title,
                                                      const std::string& description) {
    ConfigurePanelText(title, description, false, true);
    ConfigureMultiplayerPanel(true);
    if (secondaryPanel) {
        platform::Tweens::SizeDelta(secondaryPanel.Get(), {0.0f, kLargeHeight}, kFadeSeconds)
            .SetEase(platform::Ease::InOutSine);
    }
}

// The invitation list and the pair of button and players panel are opposites: open gives the list
// alpha 1 and the other two alpha 0, and closing swaps them.
void SecondaryQuickMenuBehaviour::ConfigureMultiplayerPanel(bool open) {
    Configure(multiplayerInviteList.Get(), open, open ? 1.0f : 0.0f);
    Configure(multiplayerButton.Get(), !open, open ? 0.0f : 1.0f);
    Configure(playerConnectedPanel.Get(), !open, open ? 0.0f : 1.0f);
}

void SecondaryQuickMenuBehaviour::ConfigurePanelText(const std::string& title, const std::string& description,
                                                     bool descriptionShown, bool titleShown) {
    // An empty argument keeps the text already shown; visibility is decided separately by the two
    // flags.
    if (!title.empty() && panelTitle) {
        panelTitle->SetText(title);
    }
    if (!description.empty() && panelDescription) {
        panelDescription->SetText(description);
    }
    if (_panelTitleCanvasGroup) {
        platform::Tweens::Fade(_panelTitleCanvasGroup.Get(), titleShown ? 1.0f : 0.0f, kFadeSeconds);
    }
    if (_panelDescriptionCanvasGroup) {
        platform::Tweens::Fade(_panelDescriptionCanvasGroup.Get(), descriptionShown ? 1.0f : 0.0f,
                               kFadeSeconds);
    }
}

// --- the invitation list ---

void SecondaryQuickMenuBehaviour::OpenMultiplayerMenu() {
    IsBrowsingPlayerList = true;
    ChangeMenuState(MenuState::MultiPlayerBrowsing);
    // The refresh is done here as well as in the routine, so the list need not wait up to 3
    // seconds for the next pass. It needs a known user id.
    if (!MultiplayerPhotonOculusController::MyOculusId->empty()) {
        RefreshInvitableUsers();
    }
}

void SecondaryQuickMenuBehaviour::RefreshInvitableUsers() {
    MultiplayerPhotonOculusController* rooms = MultiplayerPhotonOculusController::Instance();
    if (rooms && rooms->m_InvitationsController) {
        rooms->m_InvitationsController->GetInvitableUsers();
    }
}

void SecondaryQuickMenuBehaviour::StartMenuStatusLoop() {
    // Stopping first keeps a second start from leaving two routines polling side by side.
    StopRoutine(kStatusRoutine);
    StartRoutine(kStatusRoutine, MenuStatus());
}

void SecondaryQuickMenuBehaviour::StopMenuStatusLoop() {
    StopRoutine(kStatusRoutine);
}

platform::Routine SecondaryQuickMenuBehaviour::MenuStatus() {
    while (true) {
        // The conditions are tested anew on each pass and the loop goes on when they fail, so
        // polling resumes by itself after the connection or the browsing state returns.
        if (VerifyConnectionController::ReturnInternetStatus() &&
            currentState == MenuState::MultiPlayerBrowsing &&
            !MultiplayerPhotonOculusController::MyOculusId->empty()) {
            RefreshInvitableUsers();
        }
        co_await pollingDelay;
    }
}

}  // namespace tessel
