#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Mindloft::Rooms::Void {

// The arena's floor pieces with the places they were laid at; the floor has no animation of its own.
class VoidFloor : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> _centerPiece;
    platform::Ref<platform::Entity> _outterPiece;
    float _duration = 1.0f;
    float _centerDelay = 0.0f;

    // Switches the per-frame update on whatever `enable` says; the update does nothing.
    void Enable(bool enable);
    glm::vec3 CenterTargetPosition() const { return _centerTargetPosition; }
    glm::vec3 OutterTargetPosition() const { return _outterTargetPosition; }
    bool UpdatesOn() const { return m_UpdatesOn; }

protected:
    void Awake() override;

private:
    glm::vec3 _centerTargetPosition{0.0f};
    glm::vec3 _outterTargetPosition{0.0f};
    bool m_UpdatesOn = false;
};

}  // namespace Mindloft::Rooms::Void
