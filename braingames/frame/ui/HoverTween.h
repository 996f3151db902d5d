#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tessel {

// Moves, scales or turns its object to a target while the pointer is on it, and back when it leaves.
// Positions and angles are the object's local ones, both where it starts and where it tweens to.
class HoverTween : public platform::Behaviour,
                   public platform::events::PointerEnterHandler,
                   public platform::events::PointerExitHandler {
public:
    enum class AnimationType : int32_t { Move = 0, Scale = 1, Rotate = 2 };

    AnimationType AnimType = AnimationType::Scale;
    std::optional<platform::Tween> _tweenObject;
    platform::Ease tweenType = platform::kDefaultEase;
    float Delay = 0.0f;
    float Duration = 0.0f;
    glm::vec3 StartingV3{0.0f};
    glm::vec3 TargetV3{0.0f};

    void Hover() { TweenTo(TargetV3); }
    void DeHover() { TweenTo(StartingV3); }

    void OnPointerEnter(platform::events::PointerEventData&) override { Hover(); }
    void OnPointerExit(platform::events::PointerEventData&) override { DeHover(); }

protected:
    void OnEnable() override;

private:
    void TweenTo(const glm::vec3& value);
};

}  // namespace tessel
