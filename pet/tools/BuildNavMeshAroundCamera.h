#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Brightwarp::Navigation {
class LocalNavMeshBuilder;
}

namespace tessel {

// Points the local navigation-mesh builder on its object at the main camera, once, and then rests.
class BuildNavMeshAroundCamera : public platform::Behaviour {
public:
    platform::Ref<Brightwarp::Navigation::LocalNavMeshBuilder> NavMeshBuilder;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tessel
