/*
 * Tracks the builders that use a piece of geometry and announces when that geometry changes or
 * goes away. SetVersion and OnDisable raise per-device events that carry this provider, while the
 * client list serves only registration and the busy query. Renderer and mesh filter are looked up
 * on demand and cached.
 */
#include "navmesh/NavMeshSourceProvider.h"

#include <algorithm>

#include "navmesh/NavMeshChunkBuilder.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace Brightwarp::Navigation {

void NavMeshSourceProvider::AddClient(NavMeshChunkBuilder* builder) {
    // Registering twice keeps one entry, so a single RemoveClient is enough.
    if (std::find(clients.begin(), clients.end(), builder) == clients.end()) {
        clients.emplace_back(builder);
    }
}

void NavMeshSourceProvider::RemoveClient(NavMeshChunkBuilder* builder) {
    std::erase_if(clients, [builder](const platform::Ref<NavMeshChunkBuilder>& client) {
        return client.Raw() == builder;
    });
}

bool NavMeshSourceProvider::IsNavMeshBuilding() const {
    return std::any_of(clients.begin(), clients.end(), [](const platform::Ref<NavMeshChunkBuilder>& client) {
        return client && client->IsBusy();
    });
}

void NavMeshSourceProvider::SetVersion(int32_t value) {
    if (value == version) {
        return;
    }
    // Stored before the event, so a listener that reads Version() sees the new value.
    version = value;
    if (!OnProviderUpdated->Empty()) {
        OnProviderUpdated->Invoke(this);
    }
}

platform::Bounds NavMeshSourceProvider::WorldBounds() {
    if (platform::Renderer* renderer = Renderer()) {
        return renderer->GetBounds();
    }
    return platform::Bounds(entity()->Position(), glm::vec3(0.0f));
}

platform::Renderer* NavMeshSourceProvider::Renderer() {
    // An empty result is not final: the search repeats on the next call, so a renderer added later
    // is still found.
    if (!myRenderer) {
        myRenderer = entity()->GetComponentInChildren<platform::Renderer>();
    }
    return myRenderer.Get();
}

platform::MeshFilter* NavMeshSourceProvider::MeshFilter() {
    if (!meshFilter) {
        meshFilter = entity()->GetComponent<platform::MeshFilter>();
    }
    return meshFilter.Get();
}

void NavMeshSourceProvider::OnEnable() {
    // In the editor every enabled provider announces itself; on the device the component that
    // changes the geometry writes the version.
    if (GetDevice()->Application().isEditor) {
        // Going through SetVersion with a changed number is what raises the update event.
        SetVersion(version + 1);
    }
}

void NavMeshSourceProvider::OnDisable() {
    if (!OnProviderRemoved->Empty()) {
        OnProviderRemoved->Invoke(this);
    }
}

}  // namespace Brightwarp::Navigation
