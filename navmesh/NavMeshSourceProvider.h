#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"

namespace platform {
class MeshFilter;
class Renderer;
}  // namespace platform

namespace Brightwarp::Navigation {

class NavMeshChunkBuilder;

// Marks one piece of walkable geometry for the chunked navigation mesh: its world bounds say where
// it is, its version when it changed, and its removal tells the chunk builders it is gone.
class NavMeshSourceProvider : public platform::Behaviour {
public:
    using ProviderChangeDelegate = platform::Event<NavMeshSourceProvider*>;
    static inline platform::PerDevice<ProviderChangeDelegate> OnProviderUpdated;
    static inline platform::PerDevice<ProviderChangeDelegate> OnProviderRemoved;

    int32_t version = 0;  // set by the scene

    void AddClient(NavMeshChunkBuilder* builder);
    void RemoveClient(NavMeshChunkBuilder* builder);
    const std::vector<platform::Ref<NavMeshChunkBuilder>>& Clients() const { return clients; }
    // Whether a builder that uses this provider is rebuilding.
    bool IsNavMeshBuilding() const;

    int32_t Version() const { return version; }
    // A different value (also a smaller one) is stored and announced; the same value does nothing.
    void SetVersion(int32_t value);

    // The world bounds of Renderer(); a point at the object's position when it has none.
    platform::Bounds WorldBounds();
    platform::Renderer* Renderer();
    platform::MeshFilter* MeshFilter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<platform::Ref<NavMeshChunkBuilder>> clients;
    platform::Ref<platform::MeshFilter> meshFilter;
    platform::Ref<platform::Renderer> myRenderer;
};

}  // namespace Brightwarp::Navigation
