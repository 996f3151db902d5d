#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "app/SceneSingleton.h"

namespace tessel {

// Turns its object while the left mouse button is held, by how far the mouse is from where the
// button went down; it can be switched off and back on to a saved rotation.
class MouseDragRotation : public SceneSingleton<MouseDragRotation> {
public:
    bool shouldRotate = true;
    bool shouldSaveRotation = true;
    float turnSpeed = 4.0f;

    // Back to the saved rotation (none saved: no rotation), and turning again.
    void SetRotationOn();
    // Stops turning, keeping the rotation for SetRotationOn when asked to.
    void SetRotationOff();

protected:
    void Update() override;

private:
    glm::vec2 ViewportPoint(glm::vec2 pixels) const;

    glm::vec2 m_DownAt{0.0f};
    glm::quat m_Saved{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tessel
