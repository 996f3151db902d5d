#pragma once

#include <cstdint>

#include "app/SceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace relay {
struct Player;
}
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The introduction that greets the user when the home room opens: the app's version and the two
// buttons that start the controls tutorial and the guided tour. On its first appearance it stands
// in front of the user on a stand that follows every move and tracking gain; once closed it hangs
// 1.4 m ahead of the travelling interface and a move closes it.
class HelpCanvasController : public SceneSingleton<HelpCanvasController>, public HelpCanvasView {
public:
    using UserPosition = Position::UserPosition;

    // Seconds of the canvas's fade in and out.
    static constexpr float kFadeSeconds = 0.4f;
    // The stand's place ahead of the user on the first appearance (world z) and its lowest height.
    static constexpr float kStandZ = 1.5f;
    static constexpr float kStandMinimumHeight = 1.45f;
    // Where the canvas hangs ahead of its parent once the first appearance is over.
    static constexpr float kAttachedDistance = 1.4f;

    // True when the program starts, cleared the first time the canvas closes.
    static inline platform::PerDevice<bool> _firstAppearance{true};

    // Set in the scene.
    platform::Ref<platform::ui::Text> m_versionText;
    platform::Ref<platform::Entity> stickTransform;
    platform::Ref<platform::ui::Button> tourButton;
    platform::Ref<platform::ui::Button> tutorialButton;

    // HelpCanvasView.
    bool IsActive() const override;
    void ClickClose() override;
    void ForceClose() override;
    void Reset() override;

    void ToggleHelpMenu(bool open);
    void RecalibratePosition();
    void RecalibratePosition(UserPosition position, int32_t seat);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ListenToDock();
    void PlayerEntered(const platform::relay::Player& player);
    void PlayerLeft(const platform::relay::Player& player);
    void SetButtonsInteractable(bool interactable);
    void FinishClosing();
    static void WriteEvent(const char* eventName);

    platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
    // The views this canvas listens to, kept to remove the listeners from the same ones.
    QuickMenuView* m_QuickMenu = nullptr;
    PositionControllerView* m_Positions = nullptr;
    bool m_Awake = false;
    SeamInstall<HelpCanvasView> m_Install{*this};
};

}  // namespace tessel
