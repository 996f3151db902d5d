#pragma once

#include <glm/vec2.hpp>

#include "pet/entry/PetSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
namespace ui {
class PageScrollView;
class RectTransform;
class Toggle;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The help button: opens the help dialog on a fresh page, and wiggles its icon when the user seems
// stuck.
class HelpToggleButtonController : public platform::Behaviour, public HelpToggleView {
public:
    platform::Ref<platform::ui::RectTransform> IconContainerTransform;
    platform::Ref<platform::Entity> HelpDialog;
    platform::Ref<platform::ui::PageScrollView> HelpPager;

    void ToggleValueChanged(platform::ui::Toggle* who);
    void GetAttention() override;
    void ResetAttention();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TurnPagerTo(int page);
    platform::Tween MoveIcon(glm::vec2 to, float seconds);

    SeamInstall<HelpToggleView> m_Install{*this};
    platform::Tween pageTurn;
    platform::Tween wiggle;
};

}  // namespace tessel
