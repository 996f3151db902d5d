#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/navigation/NavBuildOperation.h"
#include "platform/navigation/NavGraph.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {

class Device;
class NavigationAgent;

// How builds complete: on the background worker (the default); inline, done by the time the
// operation is first checked; or held until ReleaseHeldBuilds, so tests can count frames.
enum class NavBuildCompletion : int32_t { Worker = 0, Inline = 1, Held = 2 };

// The navigation of one device: its agent types and area costs, the pieces of navigation data and
// the links between them, the queries over all of them, builds and agents. Main thread only. A
// build works on copies of its inputs and its result is swapped in on the device's frame; data and
// links added or removed take effect at once, so a path computed right after a link was added can
// use it.
class NavigationSystem : public std::enable_shared_from_this<NavigationSystem> {
public:
    // The device's system, made on first use.
    static NavigationSystem& Of(Device& device);
    static NavigationSystem& Current();

    explicit NavigationSystem(Device& device);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Agent types, by index; type 0 always exists. Setting a type with a known id replaces it.
    int32_t GetSettingsCount() const { return static_cast<int32_t>(m_Settings.size()); }
    NavAgentSettings GetSettingsByIndex(int32_t index) const;
    // The settings of an agent type id, or those of index 0 when the id is unknown.
    NavAgentSettings GetSettingsByID(int32_t agentTypeID) const;
    void SetSettings(const NavAgentSettings& settings);

    float GetAreaCost(int32_t area) const;
    void SetAreaCost(int32_t area, float cost);

    // Data.
    NavDataHandle AddNavMeshData(std::shared_ptr<NavigationData> data, Object* owner = nullptr);
    void RemoveNavMeshData(const NavDataHandle& handle);
    size_t DataCount() const { return m_Data.size(); }

    // Links, placed by `position` and `rotation`; in force when the call returns.
    NavLinkHandle AddLink(const NavMeshLinkData& link, const glm::vec3& position, const glm::quat& rotation,
                          Object* owner = nullptr);
    void RemoveLink(const NavLinkHandle& handle);
    // Where a link in force starts and ends, in the world.
    std::optional<std::pair<glm::vec3, glm::vec3>> LinkEnds(const NavLinkHandle& handle) const;
    size_t LinkCount() const { return m_Links.size(); }

    // Builds. A refused build (bad settings, too large) logs why and returns a completed operation
    // with the data unchanged.
    std::shared_ptr<NavBuildOperation> UpdateNavMeshDataAsync(const std::shared_ptr<NavigationData>& data,
                                                              const NavAgentSettings& settings,
                                                              const std::vector<NavBuildSource>& sources,
                                                              const Bounds& bounds);
    NavBuildCompletion GetBuildCompletion() const { return m_Completion; }
    void SetBuildCompletion(NavBuildCompletion completion) { m_Completion = completion; }
    // Completes every held build; returns how many.
    int32_t ReleaseHeldBuilds();
    // Builds started and not yet completed.
    size_t RunningBuilds() const { return m_Running.size(); }

    // Queries over all data and links; `areaMask` has one bit per area (kNavAllAreas for all).
    // A path starts at the start mapped onto the mesh; a start off the mesh gives no path (false,
    // invalid). A goal off the mesh or out of reach gives a partial path to the reachable point
    // nearest to it.
    bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int32_t areaMask, NavMeshPath& path);
    // The nearest point of any mesh within `maxDistance`.
    bool SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance, int32_t areaMask);
    // The nearest boundary point of the mesh `position` maps to (distance from the mapped point).
    bool FindClosestEdge(const glm::vec3& position, NavMeshHit& hit, int32_t areaMask);
    // The point on the mesh `position` maps to with an agent's box, if any.
    std::optional<glm::vec3> MapPosition(const glm::vec3& position, int32_t areaMask = kNavAllAreas);
    // All walkable polygons as triangles; kept until a build, add or remove changes the mesh.
    const NavMeshTriangulation& CalculateTriangulation();
    // Moves on whenever the walkable mesh changes (a build swapped in, data added or removed), so a
    // view of the mesh can tell that what it drew is still current.
    uint64_t MeshGeneration() const { return m_MeshGeneration; }
    // "data D vertices V triangles T links L": the pieces of data, the welded vertices and
    // triangles of the triangulation, and the links.
    std::string Describe();
    // Changes whenever data, their content or links change.
    uint64_t Generation() const { return m_Generation; }

    // Agents advance once a frame after the update pass, in creation order.
    void AddAgent(NavigationAgent* agent);
    void RemoveAgent(NavigationAgent* agent);

private:
    friend class NavHandle;
    friend class NavBuildOperation;

    struct DataEntry {
        int32_t id = 0;
        std::shared_ptr<NavigationData> data;
        Ref<Object> owner;
        uint64_t version = 0;
    };
    struct LinkEntry {
        int32_t id = 0;
        NavMeshLinkData link;
        glm::vec3 worldStart{0.0f};
        glm::vec3 worldEnd{0.0f};
        Ref<Object> owner;
    };

    // A walk link whose ends lie no farther apart than this across the ground joins ground that meets.
    static constexpr float kSeamGap = 0.1f;
    // Crossings keep this far (at most a tenth of the half width) inside a wide link's segments, so
    // an agent that crosses is always nearer the link's middle than its ends.
    static constexpr float kMaxCrossingInset = 0.05f;
    static constexpr float kShortestCrossing = 0.02f;

    bool HandleValid(bool link, int32_t id) const;
    Object* HandleOwner(bool link, int32_t id) const;
    void SetHandleOwner(bool link, int32_t id, Object* owner);
    void RemoveHandle(bool link, int32_t id);

    void Deliver(const std::shared_ptr<NavBuildOperation>& operation, NavBuildOutcome outcome);
    void Forget(const NavBuildOperation* operation);
    void MeshChanged();
    NavGraph& Graph();
    // Attaches a link's ends to the polygons it joins: one way across per pair of polygons.
    void AttachLink(const LinkEntry& entry, std::vector<NavAttachedLink>& attached) const;
    void AdvanceAgents();

    Device* m_Device;
    int m_HookToken = 0;
    std::vector<NavAgentSettings> m_Settings;
    std::array<float, kNavAreaCount> m_AreaCosts{};
    std::vector<DataEntry> m_Data;
    std::vector<LinkEntry> m_Links;
    int32_t m_NextId = 1;
    NavBuildCompletion m_Completion = NavBuildCompletion::Worker;
    std::vector<std::shared_ptr<NavBuildOperation>> m_Running;
    uint64_t m_Generation = 1;
    uint64_t m_MeshGeneration = 1;
    uint64_t m_GraphGeneration = 0;
    uint64_t m_TriangulationGeneration = 0;
    // Paths are searched over the grids of pieces joined and the other pieces as they are, with the
    // links; the pieces themselves answer for their own edges.
    std::vector<std::shared_ptr<const NavMeshContent>> m_SearchMeshes;
    NavGraph m_Graph;
    NavGraph m_PieceGraph;
    NavMeshTriangulation m_Triangulation;
    std::vector<NavigationAgent*> m_Agents;
};

}  // namespace platform
