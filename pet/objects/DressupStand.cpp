#include "pet/objects/DressupStand.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

glm::vec3 DressupStand::RabbitSpot() const {
    const platform::Entity* spot = rabbitSpot.Get();
    return spot ? spot->Position() : entity()->Position();
}

DressupStand* DressupStand::FromSource(const void* source) {
    if (!source) {
        return nullptr;
    }
    for (DressupStand* stand : platform::FindAll<DressupStand>(true)) {
        if (static_cast<const void*>(stand) == source) {
            return stand;
        }
    }
    return nullptr;
}

}  // namespace tessel
