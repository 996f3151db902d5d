#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "app/SceneSingleton.h"

namespace tessel {

// In the editor, turns its object (the camera) while the right mouse button is held.
class RightClickRotate : public SceneSingleton<RightClickRotate> {
public:
    // Degrees per pixel of mouse movement.
    float TurnSpeed = 0.25f;

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<glm::vec2> m_LastMouse;
};

}  // namespace tessel
