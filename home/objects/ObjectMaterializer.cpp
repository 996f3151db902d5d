/*
 * Moves shader properties of the materials a little each frame towards one shared target value.
 * Update handles the key, which turns the target round and restarts a finished effect;
 * StepProperty does one step and reports arrival.
 */
#include "home/objects/ObjectMaterializer.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"

namespace tessel {

void ObjectMaterializer::Update() {
    if (materializeKey != platform::KeyCode::None &&
        platform::HeadsetRuntime::Current().GetKeyDown(materializeKey)) {
        materialize = !materialize;
        targetValue = materialize ? 1.0f : 0.0f;
        effectFinished = false;
    }
    if (effectFinished) {
        return;
    }
    const float factor = static_cast<float>(platform::Time::DeltaTime()) * materializeSpeed;
    for (const std::shared_ptr<platform::Material>& material : materials) {
        if (!material) {
            continue;
        }
        StepProperty(*material, transparency, factor);
        if (material->GetFloat(transparency) > transparencyTreshold &&
            StepProperty(*material, wireframeAlpha, factor)) {
            effectFinished = true;
        }
    }
}

bool ObjectMaterializer::StepProperty(platform::Material& material, const std::string& property,
                                      float factor) const {
    // With a frame of 0.01 s and speed 2 the factor is 0.02, so 0.5 goes to 0.51 on the way to 1.
    float value =
        platform::math::Clamp01(platform::math::Lerp(material.GetFloat(property), targetValue, factor));
    const bool arrived = std::abs(value - targetValue) < kArrivedTolerance;
    // Writing the exact target ends the ever smaller steps: 0.99995 becomes 1.
    material.SetFloat(property, arrived ? targetValue : value);
    return arrived;
}

}  // namespace tessel
