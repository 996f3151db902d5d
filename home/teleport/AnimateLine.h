#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace platform {
class Material;
}

namespace tessel {

// Scrolls a line's texture after every frame's updates, so that its dashes flow along it.
class AnimateLine : public platform::Behaviour {
public:
    // The line's material; taken from the renderer on this object when the scene sets none.
    std::shared_ptr<platform::Material> m;
    glm::vec2 uvAnimationRate{-2.0f, 0.0f};
    std::string textureName = "_MainTex";
    glm::vec2 uvOffset{0.0f, 0.0f};

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace tessel
