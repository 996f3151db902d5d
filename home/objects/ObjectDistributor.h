#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

// Lays its objects out on a circle in its local x-y plane: the first on top, then clockwise.
class ObjectDistributor : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Entity>> m_Objects;
    float m_Radius = 1.0f;

    void InstantiateInCircle();
};

}  // namespace tessel
