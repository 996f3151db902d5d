#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "navmesh/IChunkBuildVisualizer.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "toolkit/brightwarp/Singleton.h"

namespace Brightwarp::Navigation {

class NavMeshChunkBuilder;
class NavMeshSourceProvider;

// Chunk ids in the order they were first added, each with one value.
template <typename T>
class ChunkMap {
public:
    T* Find(const glm::ivec3& id) {
        auto it = m_Index.find(Key(id));
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    bool Contains(const glm::ivec3& id) const { return m_Index.count(Key(id)) > 0; }
    void Add(const glm::ivec3& id, T value) {
        m_Index.emplace(Key(id), m_Entries.size());
        m_Entries.emplace_back(id, std::move(value));
    }
    size_t Count() const { return m_Entries.size(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    static uint64_t Key(const glm::ivec3& id) {
        // 21 bits an axis: a million chunks either way.
        auto bits = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) & 0x1fffffu); };
        return bits(id.x) | (bits(id.y) << 21) | (bits(id.z) << 42);
    }
    std::vector<std::pair<glm::ivec3, T>> m_Entries;
    std::unordered_map<uint64_t, size_t> m_Index;
};

// Builds the navigation mesh at run time in chunks: one chunk builder for every box of the chunk
// grid that holds a corner of a source provider, and every 2 seconds a pass that renews the links
// of the rebuilt chunks and of their -X and -Z neighbours.
class NavMeshBuildCoordinator : public Brightwarp::Singleton<NavMeshBuildCoordinator> {
public:
    glm::vec3 ChunkSize{3.0f, 3.0f, 3.0f};
    std::string BuilderPrefab;     // template: a NavMeshChunkBuilder with a navigation surface
    std::string VisualizerPrefab;  // template of a chunk's debug view; may stay empty
    bool ShowLinks = true;

    // The centre of the chunk that holds `v`: on each axis, q = v / size truncated toward zero,
    // and q <= 0 counts as negative (so 0 lies in chunk -1).
    glm::vec3 MakeCenter(const glm::vec3& v) const;
    glm::ivec3 BuilderCoordToId(const glm::vec3& coord) const;
    static void GetCorners(const platform::Bounds& providerBounds, std::vector<glm::vec3>& corners);

    // Hands the provider to the builders whose boxes hold its corners, making those missing.
    void HandleProviderUpdated(NavMeshSourceProvider* provider);
    bool IsVisualizing() const;
    // Makes the debug view of every chunk that has none, once visualising was switched on.
    void MakeMissingVisualizers();

    // One link pass; gives the chunks it relinked (none: no triangulation was taken).
    std::vector<glm::ivec3> RunLinkPass();
    const ChunkMap<platform::Ref<NavMeshChunkBuilder>>& Builders() const { return builders; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine UpdateLinks();
    std::vector<glm::ivec3> ChunksNeedingLinks();
    NavMeshChunkBuilder* MakeBuilder(const glm::ivec3& id, const glm::vec3& center,
                                     NavMeshSourceProvider* provider);
    void MakeVisualizer(const glm::ivec3& id, const glm::vec3& center);

    ChunkMap<platform::Ref<NavMeshChunkBuilder>> builders;
    ChunkMap<platform::Ref<platform::Component>> visualizers;  // each an IChunkBuildVisualizer
};

}  // namespace Brightwarp::Navigation
