/*
 * Bumps each source provider found at start by one from its own current version, so 3 becomes 4.
 */
#include "scenes/NavMeshSourceAnnouncer.h"

#include "navmesh/NavMeshSourceProvider.h"
#include "platform/core/World.h"

namespace tessel::scenes {

void NavMeshSourceAnnouncer::Start() {
    for (auto* provider : platform::FindAll<Brightwarp::Navigation::NavMeshSourceProvider>()) {
        provider->SetVersion(provider->Version() + 1);
    }
}

}  // namespace tessel::scenes
