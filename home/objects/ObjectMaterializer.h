#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/headset/KeyCode.h"

namespace platform {
class Material;
}

namespace tessel {

// Fades its materials in (or out, after a press of its key): first their transparency, then, once
// that is past the threshold, the wireframe's change into the texture.
class ObjectMaterializer : public platform::Behaviour {
public:
    // Closer than this to the target counts as there (a lerp by a fraction never quite arrives).
    static constexpr float kArrivedTolerance = 1e-4f;

    float materializeSpeed = 2.0f;
    float transparencyTreshold = 0.8f;
    platform::KeyCode materializeKey = platform::KeyCode::None;
    std::string transparency = "_Transparency";
    std::string wireframeAlpha = "_WireframeToTexture";
    std::vector<std::shared_ptr<platform::Material>> materials;
    bool materialize = true;
    float targetValue = 1.0f;
    bool effectFinished = false;

protected:
    void Update() override;

private:
    // Moves one property of the material towards the target; true once it is there.
    bool StepProperty(platform::Material& material, const std::string& property, float factor) const;
};

}  // namespace tessel
