#pragma once

#include "app/position/UserPosition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/EventHandlers.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
}
namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace tessel {

// One button of the folding dock row: it leans towards the pointer and shows its label while
// pointed at, and slides between its unfolded place and the folded one.
class DockButton : public platform::Behaviour,
                   public platform::events::PointerEnterHandler,
                   public platform::events::PointerExitHandler,
                   public platform::events::PointerClickHandler {
public:
    using UserPosition = Position::UserPosition;

    static constexpr const char* kLabelName = "ButtonLabel";
    static constexpr float kHoverLocalZ = -10.0f;
    static constexpr int32_t kNoLabelFadeHeadset = 8;
    static constexpr const char* kAnimationRoutine = "DockButtonAnimation";

    // Scene-set.
    float m_Duration = 0.25f;
    UserPosition m_Position = UserPosition::None;
    platform::Ref<platform::ui::RectTransform> m_CollapsedRectTransform;

    platform::Ref<platform::ui::Button> _Button;
    platform::Ref<platform::ui::Text> _BtnDescription;
    platform::Tween _MoveTween;
    platform::Tween _DescTween;
    platform::Ref<platform::ui::Image> _ButtonImage;
    platform::Ref<platform::Collider> _Collider;
    platform::Ref<platform::ui::RectTransform> m_RectTransform;
    // The unfolded and folded anchored x, taken at wake.
    float _InitialPositionX = 0.0f;
    float _CollapsedPositionX = 0.0f;

    // Folds (or unfolds) after `delay` seconds of real time, over `duration`; immediate: at once.
    void StartAnimation(bool shouldExpand, float delay, float duration, bool isImmediate);

    void OnPointerEnter(platform::events::PointerEventData& eventData) override;
    void OnPointerExit(platform::events::PointerEventData& eventData) override;
    void OnPointerClick(platform::events::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    platform::Routine Animate(bool shouldExpand, float delay, float duration, bool isImmediate);
};

}  // namespace tessel
