#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
class Light;
}  // namespace platform

namespace tessel {

// A cue on the rabbit, with a point light, that lights up whenever the rabbit starts an action.
// The cue's timing comes with the reticles; for now the calls are accepted and do nothing.
class IdeaIndicator : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> IdeaObject;
    platform::Ref<platform::Light> PointLight;

    void HaveIdea();
    void ScaleChanged(float newScale);
};

}  // namespace tessel
