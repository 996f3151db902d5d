#include "home/scenery/Bilboard.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

// Looking at the target turns the back towards it; the half turn shows it the front.
void Bilboard::Start() {
    target = platform::Ref<platform::Entity>(platform::FindEntity(kTargetName));
    platform::Entity* to = target.Get();
    if (!to) {
        return;
    }
    const glm::vec3 point = to->Position();
    entity()->LookAt({point.x, entity()->Position().y, point.z});
    entity()->Rotate({0.0f, 180.0f, 0.0f});
}

}  // namespace tessel
