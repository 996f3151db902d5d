/*
 * Checks each frame until both a main camera and the builder on this object exist, gives the
 * builder the camera's entity to track, then disables itself so that Update stops running.
 */
#include "pet/tools/BuildNavMeshAroundCamera.h"

#include "navmesh/LocalNavMeshBuilder.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace tessel {

void BuildNavMeshAroundCamera::Start() {
    NavMeshBuilder = GetComponent<Brightwarp::Navigation::LocalNavMeshBuilder>();
}

void BuildNavMeshAroundCamera::Update() {
    platform::Camera* camera = platform::Camera::Main();
    Brightwarp::Navigation::LocalNavMeshBuilder* builder = NavMeshBuilder.Get();
    if (!camera || !builder || builder->m_Tracked.Get() == camera->entity()) {
        return;
    }
    builder->m_Tracked = camera->entity();
    SetEnabled(false);
}

}  // namespace tessel
