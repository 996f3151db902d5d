/*
 * Spreads the objects evenly over a circle by their index.
 */
#include "home/objects/ObjectDistributor.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Entity.h"

namespace tessel {

void ObjectDistributor::InstantiateInCircle() {
    const size_t count = m_Objects.size();
    for (size_t i = 0; i < count; ++i) {
        platform::Entity* object = m_Objects[i].Get();
        if (!object) {
            continue;
        }
        // A missing object leaves its gap: of four entries, index 1 sits a quarter turn on, at
        // (radius, 0), even if index 0 is gone.
        const float radians = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        object->SetLocalPosition({std::sin(radians) * m_Radius, std::cos(radians) * m_Radius, 0.0f});
    }
}

}  // namespace tessel
