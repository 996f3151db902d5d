/*
 * Start launches a routine that waits out the delay and only then looks the collider up, so an
 * entity with no MeshCollider at that moment is left alone.
 */
#include "braingames/puzzles/swappuzzle/Swapuzzle_Tilecollider.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"

namespace tessel {

void Swapuzzle_Tilecollider::Start() {
    platform::Log::Info("coroutineA created");
    StartRoutine(EnableLater());
}

platform::Routine Swapuzzle_Tilecollider::EnableLater() {
    co_await platform::WaitForSeconds(kColliderOnAfter);
    if (auto* collider = entity()->GetComponent<platform::MeshCollider>()) {
        collider->SetEnabled(true);
    }
}

}  // namespace tessel
