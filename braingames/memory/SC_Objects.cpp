/*
 * Lowers a shape a little each frame in a routine started whenever it is switched on. The speed is
 * read anew each frame, so a change by the manager reaches shapes already falling; without a
 * manager they stand still.
 */
#include "braingames/memory/SC_Objects.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

void SC_Objects::OnEnable() {
    man = platform::FindFirst<SC_GamePlayManager>();
    StartRoutine("Fall", Fall());
}

platform::Routine SC_Objects::Fall() {
    platform::Entity* self = entity();
    while (self->LocalPosition().y >= SC_GamePlayManager::kFloor) {
        const float speed = man ? man->speed : 0.0f;
        self->Translate(glm::vec3(0.0f, -1.0f, 0.0f) * static_cast<float>(platform::Time::DeltaTime()) *
                        speed);
        co_await platform::EndOfFrame();
    }
    platform::Destroy(self);
}

}  // namespace tessel
