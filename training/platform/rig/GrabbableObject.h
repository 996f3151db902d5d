#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// Marks an object a hand can pick up: where it belongs, how the hand holds it and the hand models of
// the two grip states. The home room's reset zone puts it back at its original pose.
class GrabbableObject : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> originalPosition;
    platform::Ref<platform::Entity> grabOffset;
    platform::Ref<platform::Entity> handPoseMesh;
    platform::Ref<platform::Entity> handGrabbingMesh;

protected:
    // Lets the folders below this one find an object's home pose.
    void Awake() override;
};

}  // namespace tessel
