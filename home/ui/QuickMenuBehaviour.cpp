/*
 * Opens and closes the dock with a fade and a slide, and keeps it in step with tutorials, the
 * multiplayer panel and the other panels. A press arrives in ManageQuickMenu, which refuses it,
 * steps back from the player list or toggles; ToggleQuickMenu makes the change and
 * HideAllUIExceptDock clears the rest. Awake must run before a toggle can fade, since it finds the
 * canvas group. isActive holds the state aimed at, so it is already false while the entity is
 * still fading out.
 */
#include "home/ui/QuickMenuBehaviour.h"

#include "app/seams/AppSeams.h"
#include "home/NotificationPanel.h"
#include "home/settings/SettingsPanel.h"
#include "home/tutorials/TutorialSingleton.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "home/ui/QuickMenuButton.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel::UI {
namespace {

// The multiplayer panel's ready state (its MenuState MultiPlayerReady).
constexpr int32_t kMultiPlayerReady = 0;
// The menu panel's growth that makes room for the download strip.
constexpr glm::vec2 kDownloadingSizeDelta{0.0f, 10.0f};

}  // namespace

// A second menu destroys its own entity and returns before it installs or subscribes anything. The
// first stays active but transparent and deaf to the pointer until it is toggled.
void QuickMenuBehaviour::Awake() {
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<QuickMenuBehaviour>(this);
    Seam<QuickMenuView>::Set(m_Install, *this);
    auto* group = GetComponent<platform::ui::CanvasGroup>();
    if (!group) {
        group = entity()->AddComponent<platform::ui::CanvasGroup>();
    }
    _menuCanvas = platform::Ref<platform::ui::CanvasGroup>(group);
    group->SetAlpha(0);
    CatchPointer(false);
    m_PositionView = &Seam<PositionControllerView>::Get();
    m_PositionView->m_OnPositionChanged.Add(this, &QuickMenuBehaviour::PositionChanged);
}

void QuickMenuBehaviour::Start() {
    m_FollowView = &Seam<FollowModeView>::Get();
    m_FollowView->m_OnFollowPlayer.Add(this, &QuickMenuBehaviour::FollowPlayer);
    _quickmenuSequence = platform::Tweens::CreateSequence();
}

void QuickMenuBehaviour::OnDestroy() {
    // A duplicate turned away in Awake ends here too, and must not clear the real menu's instance.
    if (gInstance->Get() != this) {
        return;
    }
    gInstance = platform::Ref<QuickMenuBehaviour>();
    // Compares addresses before using the pointer, as the view may have been replaced since Awake.
    if (m_PositionView == &Seam<PositionControllerView>::Get()) {
        m_PositionView->m_OnPositionChanged.Remove(this, &QuickMenuBehaviour::PositionChanged);
    }
    // Null when the menu is destroyed before Start has run.
    if (m_FollowView && m_FollowView == &Seam<FollowModeView>::Get()) {
        m_FollowView->m_OnFollowPlayer.Remove(this, &QuickMenuBehaviour::FollowPlayer);
    }
    _quickmenuSequence.Kill();
}

void QuickMenuBehaviour::PositionChanged(Position::UserPosition position, int32_t seat) {
    (void)seat;
    QuickMenuButton::SetupButtonsFromPosition(position);
}

void QuickMenuBehaviour::FollowPlayer(int32_t leader) {
    (void)leader;
    // Without this check a closed menu would raise m_OnDockClosed again.
    if (isActive) {
        ToggleQuickMenu(false);
    }
    HideAllUIExceptDock();
}

void QuickMenuBehaviour::CatchPointer(bool catches) {
    if (platform::ui::CanvasGroup* group = _menuCanvas.Get()) {
        group->SetBlocksRaycasts(catches);
        group->SetInteractable(catches);
    }
}

// The argument is the state wanted, not a flip; asking for the present state still raises the
// event and runs the animation.
void QuickMenuBehaviour::ToggleQuickMenu(bool value) {
    // A menu closed at 0 s and reopened at 0.2 s would otherwise be switched off at 0.4 s by the
    // earlier close.
    CancelInvoke(kDeactivateInvoke);
    _quickmenuSequence.Kill();
    isActive = value;
    platform::Entity* menu = entity();
    platform::ui::CanvasGroup* group = _menuCanvas.Get();
    _quickmenuSequence = platform::Tweens::CreateSequence();
    if (value) {
        menu->SetActive(true);
        m_OnDockOpened.Invoke();
        glm::vec3 local = menu->LocalPosition();
        // Each opening slides from 1.25 to 1.15, even if a close was cut short halfway; the fade
        // goes on from the current alpha.
        menu->SetLocalPosition({local.x, local.y, kClosedLocalZ});
        if (group) {
            _quickmenuSequence.Join(platform::Tweens::Fade(group, 1.0f, kAnimationSeconds));
        }
        _quickmenuSequence.Join(platform::Tweens::LocalMoveZ(menu, kOpenLocalZ, kAnimationSeconds)
                                    .SetEase(platform::Ease::OutCirc));
    } else {
        m_OnDockClosed.Invoke();
        if (group) {
            _quickmenuSequence.Join(platform::Tweens::Fade(group, 0.0f, kAnimationSeconds));
        }
        _quickmenuSequence.Join(platform::Tweens::LocalMoveZ(menu, kClosedLocalZ, kAnimationSeconds)
                                    .SetEase(platform::Ease::InCirc));
        // Waits as long as the fade, so the menu is not cut off while visible. The name lets the
        // next toggle cancel it.
        Invoke(kDeactivateInvoke, kAnimationSeconds, [this] { entity()->SetActive(false); });
    }
    // Takes effect at once, so a menu still fading out no longer takes clicks.
    CatchPointer(value);
}

void QuickMenuBehaviour::ManageQuickMenu() {
    TutorialSingleton* tutorials = TutorialSingleton::Instance();
    // The lock counts only while a tutorial is playing, and then it stops a press from closing the
    // menu as well as opening it.
    if (tutorials && tutorials->IsTutorialPlaying() && !canOpenQuickMenu) {
        if (TutorialTourPanel* panel = tutorials->ActivePanel()) {
            panel->DisplayDockMessage();
        }
        return;
    }
    SecondaryQuickMenuView& multiplayer = Seam<SecondaryQuickMenuView>::Get();
    if (!isActive) {
        ToggleQuickMenu(true);
        multiplayer.StartMenuStatusLoop();
    } else if (multiplayer.IsBrowsingPlayerList()) {
        // The first press only leaves the player list; the menu stays open for another press to
        // close.
        multiplayer.ChangeMenuState(kMultiPlayerReady);
    } else {
        ToggleQuickMenu(false);
        multiplayer.StopMenuStatusLoop();
    }
    HideAllUIExceptDock();
}

// Leaves the settings and multiplayer panels alone; ForceClose deals with those.
void QuickMenuBehaviour::HideAllUIExceptDock() {
    if (CairnView& cairn = Seam<CairnView>::Get(); cairn.NaviState()) {
        cairn.SetNaviState(false, false);
    }
    Seam<ContentBrowserView>::Get().Hide();
    if (NotificationPanel* notifications = NotificationPanel::Instance()) {
        notifications->Dismiss();
    }
    Seam<HelpCanvasView>::Get().ForceClose();
}

// Ignores the tutorial lock and does not check isActive, so listeners hear m_OnDockClosed even if
// the menu was shut.
void QuickMenuBehaviour::ForceClose() {
    SecondaryQuickMenuView& multiplayer = Seam<SecondaryQuickMenuView>::Get();
    multiplayer.ChangeMenuState(kMultiPlayerReady);
    multiplayer.StopMenuStatusLoop();
    if (SettingsPanel* settings = SettingsPanel::Instance()) {
        settings->ClosePanel();
    }
    ToggleQuickMenu(false);
}

// Passes over the tutorial lock, and neither starts the multiplayer status loop nor hides other
// panels.
void QuickMenuBehaviour::ForceOpen() {
    ToggleQuickMenu(true);
}

// A null image keeps the previous thumbnail, while the title is replaced each time. These tweens
// are outside _quickmenuSequence, so a toggle does not kill them.
void QuickMenuBehaviour::QuickMenuViewDownload(bool downloading, const std::string& title,
                                               const std::shared_ptr<platform::Texture>& image) {
    if (downloadTitle) {
        downloadTitle->SetText(title);
    }
    if (image && downloadImage) {
        if (const std::shared_ptr<platform::Material>& material = downloadImage->GetMaterial()) {
            material->SetMainTexture(image);
        }
    }
    if (menuPanel) {
        // The size is a target, not an increment: two downloading calls in a row still give 10
        // units, not 20.
        platform::Tweens::SizeDelta(menuPanel.Get(), downloading ? kDownloadingSizeDelta : glm::vec2(0.0f),
                                    kAnimationSeconds);
    }
    if (downloadingPanel) {
        platform::Tweens::Fade(downloadingPanel.Get(), downloading ? 1.0f : 0.0f, kAnimationSeconds);
    }
}

// Works on the raycasters rather than the canvas group, so opening the menu, which turns the
// group's flags on, does not lift the restriction.
void QuickMenuBehaviour::TutorialPreventInteraction(bool isRestricted) {
    for (auto* raycaster :
         entity()->GetComponentsInChildren<platform::pointerkit::KitGraphicRaycaster>(true)) {
        raycaster->SetEnabled(!isRestricted);
    }
}

// Only sets the flag that ManageQuickMenu reads; a menu already open stays open.
void QuickMenuBehaviour::TutorialLockQuickMenu(bool isLocked) {
    canOpenQuickMenu = !isLocked;
}

}  // namespace tessel::UI
