#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

// Switches objects on and off, or removes its own object, after scene-set delays.
class EnableDisableObject : public platform::Behaviour {
public:
    bool NeedToDisableImmediatly = false;
    float TimeToDisable = 0.0f;
    float TimeToEnable = 0.0f;

    // Removes this object after TimeToDisable when NeedToDisableImmediatly is set (also run on enable).
    void InitObject();
    void DisableAction(platform::Entity* object);
    void ActiveAction(platform::Entity* object);
    void DestroyObjectImmediately(float time);

protected:
    void OnEnable() override;

private:
    platform::Routine SetActiveAfter(platform::Ref<platform::Entity> object, bool active, float delay);
};

}  // namespace tessel
