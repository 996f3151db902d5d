/*
 * Refreshes navigation data in a box that is moved to a tracked object. Each Update first settles
 * a finished build, then asks WantsBuild, and StartBuild moves the box and starts an asynchronous
 * update of one reused data object. A new build waits until the running one is done.
 */
#include "navmesh/LocalNavMeshBuilder.h"

#include <glm/geometric.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavBuildOperation.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"

namespace Brightwarp::Navigation {

void LocalNavMeshBuilder::Awake() {
    platform::NavigationSurface* surface = GetComponent<platform::NavigationSurface>();
    if (!surface) {
        surface = entity()->AddComponent<platform::NavigationSurface>();
    }
    surface->m_CollectObjects = platform::NavCollectObjects::Volume;
    surface->SetSize(kBoxSize);
    m_Surface = surface;
}

void LocalNavMeshBuilder::OnDestroy() {
    if (m_Data) {
        platform::NavigationSystem::Of(*GetDevice()).RemoveNavMeshData(m_DataHandle);
    }
}

bool LocalNavMeshBuilder::WantsBuild(const glm::vec3& at) const {
    if (m_Running && !m_Running->IsDone()) {
        return false;
    }
    if (!m_Built) {
        return true;
    }
    // Both limits must be met: after a move of 3 m, but only 0.4 s since the last build started,
    // it still waits.
    return glm::distance(at, m_BuiltAround) > kMoveBeforeRebuild &&
           platform::Time::Now() - m_LastBuildTime >= kSecondsBetweenBuilds;
}

void LocalNavMeshBuilder::Update() {
    if (m_Running && m_Running->IsDone()) {
        // Letting go of the operation counts it once and allows a new build in this same Update.
        m_Running.reset();
        ++m_BuildsDone;
    }
    platform::Entity* tracked = m_Tracked.Get();
    if (!tracked || !m_Surface) {
        return;
    }
    const glm::vec3 at = tracked->Position();
    if (WantsBuild(at)) {
        StartBuild(at);
    }
}

void LocalNavMeshBuilder::StartBuild(const glm::vec3& at) {
    if (!m_Data) {
        m_Data = std::make_shared<platform::NavigationData>();
        m_DataHandle = platform::NavigationSystem::Of(*GetDevice()).AddNavMeshData(m_Data, this);
    }
    // The box reaches from a little below the tracked object's feet to above its head.
    entity()->SetPosition(at);
    m_Surface->SetCenter({0.0f, 0.0f, 0.0f});
    m_Running = m_Surface->UpdateNavMesh(m_Data);
    m_Built = true;
    // Recorded at the start, so the distance and the second are both measured from there, not from
    // the build's end.
    m_BuiltAround = at;
    m_LastBuildTime = platform::Time::Now();
}

}  // namespace Brightwarp::Navigation
