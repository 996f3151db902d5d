#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class MeshRenderer;
}

namespace Mindloft::Rooms::Void {

// A car crossing the arena's sky: hidden while it waits, shown while it flies to its destination.
class FlyingCar : public platform::Behaviour {
public:
    using OnReachedDestination = std::function<void(FlyingCar* sender)>;

    // Scene settings: the car's mesh and the range of a flight's duration in seconds.
    platform::Ref<platform::MeshRenderer> _meshRenderer;
    float _durationMin = 4.0f;
    float _durationMax = 8.0f;

    OnReachedDestination ReachedDestination;

    float HeightLevel() const { return m_HeightLevel; }
    void SetHeightLevel(float level) { m_HeightLevel = level; }
    void MoveToDestination(glm::vec3 destination);
    bool IsFlying() const { return m_UpdatesOn; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowMesh(bool show);

    float m_HeightLevel = 0.0f;
    glm::vec3 _destinationPoint{0.0f};
    float _speed = 0.0f;
    bool m_ArriveAtOnce = false;
    bool m_UpdatesOn = false;
};

}  // namespace Mindloft::Rooms::Void
