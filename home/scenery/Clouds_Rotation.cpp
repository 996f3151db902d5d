#include "home/scenery/Clouds_Rotation.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void Clouds_Rotation::Update() {
    const auto dt = static_cast<float>(platform::Time::DeltaTime());
    entity()->Rotate({0.0f, Speed * dt, 0.0f}, platform::Space::World);
}

}  // namespace tessel
