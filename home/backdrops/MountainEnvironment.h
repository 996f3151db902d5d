#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The mountain backdrop's weather: fog over the scene and its snowfall while the backdrop is there.
class MountainEnvironment : public platform::Behaviour {
public:
    static constexpr const char* kSnowName = "Snow";

    // The snowfall, found when enabled.
    platform::Ref<platform::Entity> snowObj;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSnow(float share);
};

}  // namespace tessel
