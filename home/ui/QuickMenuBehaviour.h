#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/SceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Texture;
}
namespace platform::ui {
class CanvasGroup;
class RectangleShape;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace tessel {
struct FollowModeView;
struct PositionControllerView;
}  // namespace tessel

namespace tessel::UI {

// The quick menu (the dock) the back button calls up: ring buttons that teleport, the help and
// settings buttons, the multiplayer panel beside it and a strip that shows a running download. It
// opens and closes with a fade and a short slide, stays shut while a tutorial locks it, and hides the
// other panels when it opens. It is the QuickMenuView the rest of the app reaches it through.
class QuickMenuBehaviour : public SceneSingleton<QuickMenuBehaviour>, public QuickMenuView {
public:
    static constexpr float kAnimationSeconds = 0.4f;
    static constexpr float kOpenLocalZ = 1.15f;
    static constexpr float kClosedLocalZ = 1.25f;
    static constexpr const char* kDeactivateInvoke = "DeactivateMenu";

    // The menu is open.
    bool isActive = false;
    // m_OnDockOpened (of QuickMenuView) is raised when the menu opens, this when it closes.
    platform::Event<> m_OnDockClosed;
    // Scene-set: the panel that grows for the download strip, the strip, its title and thumbnail.
    platform::Ref<platform::ui::RectTransform> menuPanel;
    platform::Ref<platform::ui::CanvasGroup> downloadingPanel;
    platform::Ref<platform::ui::Text> downloadTitle;
    platform::Ref<platform::ui::RectangleShape> downloadImage;
    // False while a tutorial locks the menu.
    bool canOpenQuickMenu = true;
    platform::Sequence _quickmenuSequence;
    // The menu's own canvas group, found at wake.
    platform::Ref<platform::ui::CanvasGroup> _menuCanvas;

    // The back button's toggle.
    void ManageQuickMenu() override;
    bool IsOpen() const override { return isActive; }
    // Closes the menu and its side panels.
    void ForceClose() override;
    void ForceOpen() override;
    void ToggleQuickMenu(bool value);
    void QuickMenuViewDownload(bool downloading, const std::string& title,
                               const std::shared_ptr<platform::Texture>& image) override;
    // Bound to tutorial steps.
    void TutorialPreventInteraction(bool isRestricted);
    void TutorialLockQuickMenu(bool isLocked);
    void HideAllUIExceptDock();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PositionChanged(Position::UserPosition position, int32_t seat);
    void FollowPlayer(int32_t leader);
    void CatchPointer(bool catches);

    // The views listened to, to stop listening only to the ones still installed.
    PositionControllerView* m_PositionView = nullptr;
    FollowModeView* m_FollowView = nullptr;
    SeamInstall<QuickMenuView> m_Install{*this};
};

}  // namespace tessel::UI
