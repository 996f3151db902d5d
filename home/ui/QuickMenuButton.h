#pragma once

#include <vector>

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/math/Color.h"

namespace platform::ui {
class EllipseShape;
}

namespace tessel::UI {

// One ring-shaped button of the quick menu: a position to teleport to, the help button or the
// settings button. The ring of the current position's button is lit in the app's colour.
class QuickMenuButton : public platform::Behaviour,
                        public platform::events::PointerEnterHandler,
                        public platform::events::PointerExitHandler,
                        public platform::events::PointerClickHandler {
public:
    using UserPosition = Position::UserPosition;

    // Every live button, in the order they woke.
    static inline platform::PerDevice<std::vector<platform::Ref<QuickMenuButton>>> MenuButtons;

    // Scene-set.
    platform::Color tesselColor = platform::Color::White();
    // None for the help and settings buttons.
    UserPosition userPosition = UserPosition::None;
    bool m_IsHelpButton = false;
    bool m_IsSettingsButton = false;
    bool _IsCurrentPosition = false;
    // True means clicks are ignored (written by DisableForTutorial).
    bool TutorialEnableClick = false;

    static void SetupButtonsFromPosition(UserPosition position);
    void SetButtonState(bool isCurrentPosition);
    void DisableForTutorial(bool isDisabled) { TutorialEnableClick = isDisabled; }

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetRingColor(const platform::Color& color);

    platform::Ref<platform::ui::EllipseShape> _Ellipse;
};

}  // namespace tessel::UI
