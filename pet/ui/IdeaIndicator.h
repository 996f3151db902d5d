#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Light;
}  // namespace platform

namespace tessel {

// The rabbit's idea cue: a small object with a point light that shows for a while whenever the
// rabbit starts something of its own.
class IdeaIndicator : public platform::Behaviour {
public:
    static constexpr float kIdeaSeconds = 2.0f;
    static constexpr float kLightRangePerScale = 0.05f;

    // Scene-set.
    platform::Ref<platform::Entity> IdeaObject;
    platform::Ref<platform::Light> PointLight;

    // Shows the cue until kIdeaSeconds after the last call.
    void HaveIdea();
    // Keeps the light's reach in proportion to the rabbit's size.
    void ScaleChanged(float newScale);

protected:
    void Start() override;
};

}  // namespace tessel
