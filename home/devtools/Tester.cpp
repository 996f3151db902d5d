/*
 * Looks the flock up once, at Start; if none was found, both buttons do nothing.
 */
#include "home/devtools/Tester.h"

#include "home/scenery/BoidController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace tessel {

void Tester::Start() {
    m_Flock = platform::FindFirst<BoidController>();
}

void Tester::SpawnNearby() {
    if (BoidController* flock = m_Flock.Get()) {
        flock->Spawn();
    }
}

void Tester::SpawnOffScreen() {
    if (BoidController* flock = m_Flock.Get()) {
        const platform::Entity& at = *flock->entity();
        // For a flock at the origin with forward (0, 0, 1), this is (0, 0, -8).
        flock->Spawn(at.Position() - at.Forward() * kOffScreenDistance);
    }
}

}  // namespace tessel
