#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tessel {

// An entrance animation: when enabled its object grows to a target scale, after a delay (random up to
// half a second when asked), once, looping or back and forth. The fades only run when asked for
// through HandleTween with AnimType set afterwards, since enabling always picks the scale.
class InitialObjectTweening : public platform::Behaviour {
public:
    enum class AnimationType : int32_t { Move = 0, Scale = 1, Rotate = 2, Fadein = 3, Fadeout = 4 };
    static constexpr int kLoopCount = 2147483647;
    static constexpr float kMaxRandomDelay = 0.5f;

    bool PlayOnStart = true;
    AnimationType AnimType = AnimationType::Scale;
    std::optional<platform::Tween> _tweenObject;
    platform::Ref<platform::Entity> objectToAnimate;  // its own object when left empty
    platform::Ease tweenType = platform::kDefaultEase;
    float Delay = 0.0f;
    bool RandomizeDelay = false;
    float Duration = 0.0f;
    bool loop = false;
    bool pingpong = false;
    bool initiateValue = false;
    glm::vec3 StartingV3{0.0f};
    bool OriginalScaleAsTarget = false;
    glm::vec3 TargetV3{0.0f};

    void HandleTween();

protected:
    void OnEnable() override;
};

}  // namespace tessel
