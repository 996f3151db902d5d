/*
 * Flies a car in a straight line at constant speed and reports its arrival. MoveToDestination
 * fixes the speed and starts the flight, Update carries it on, and the owner must call
 * MoveToDestination again for another.
 */
#include "training/minigames/arena/FlyingCar.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/math/Vector.h"
#include "platform/render/MeshRenderer.h"
#include "training/minigames/EventSlot.h"

namespace Mindloft::Rooms::Void {

namespace {

// Squared, so the car counts as arrived within 0.00001 units.
constexpr float kCarArrivalSquaredDistance = 1e-10f;

}  // namespace

void FlyingCar::Awake() {
    m_UpdatesOn = false;
    ShowMesh(false);
}

void FlyingCar::MoveToDestination(glm::vec3 destination) {
    _destinationPoint = destination;
    const float duration = platform::Random::Range(_durationMin, _durationMax);
    const glm::vec3 from = entity()->Position();
    // A duration of zero or less would break the division below, so the car jumps to its
    // destination at the next update. Otherwise 100 units in 4 s gives a speed of 25.
    m_ArriveAtOnce = duration <= 0.0f;
    _speed = m_ArriveAtOnce ? 0.0f : glm::length(destination - from) / duration;
    // A destination at the car's own place gives no direction to look in.
    if (glm::dot(destination - from, destination - from) > kCarArrivalSquaredDistance) {
        entity()->LookAt(destination);
    }
    m_UpdatesOn = true;
    ShowMesh(true);
}

void FlyingCar::Update() {
    if (!m_UpdatesOn) {
        return;
    }
    glm::vec3 position = entity()->Position();
    glm::vec3 left = _destinationPoint - position;
    if (glm::dot(left, left) < kCarArrivalSquaredDistance) {
        // The flight is ended before the event is raised, so a handler may start the next one
        // without it being cancelled here.
        m_UpdatesOn = false;
        ShowMesh(false);
        MiniGames::Raise(ReachedDestination, this);
        return;
    }
    position = m_ArriveAtOnce
                   ? _destinationPoint
                   : platform::math::MoveTowards(position, _destinationPoint,
                                                 static_cast<float>(platform::Time::DeltaTime()) * _speed);
    entity()->SetPosition(position);
}

void FlyingCar::ShowMesh(bool show) {
    if (_meshRenderer) {
        _meshRenderer->SetEnabled(show);
    }
}

}  // namespace Mindloft::Rooms::Void
