/*
 * Instantiates agents and sends them out over the navigation mesh in repeated passes. SendAgents
 * gives each waiting agent its closest boundary point if it is still unclaimed, and passes the
 * rest to ShareOutVertices, which matches unclaimed mesh vertices with the nearest free agent.
 * agentDestinations records the points given out, and both stages check it before claiming one.
 */
#include "navmesh/ui/NavMeshAgentVizSpawner.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/scenes/SceneManager.h"

namespace Brightwarp::Navigation {

namespace {

constexpr float kWarpSearchDistance = 100.0f;
constexpr double kPassSeconds = 5.0;

}  // namespace

void NavMeshAgentVizSpawner::Start() {
    for (int32_t i = 0; i < AgentsToSpawn; ++i) {
        platform::Entity* agent = platform::Instantiate(NavMeshPointVizPrefab, entity()->Position(),
                                                        entity()->Rotation(), entity());
        if (auto* navigator = agent ? agent->GetComponent<platform::NavigationAgent>() : nullptr) {
            NavMeshPointVisualizers.emplace_back(navigator);
        }
    }
    StartRoutine(SendAgentsEvery5Seconds());
}

platform::Routine NavMeshAgentVizSpawner::SendAgentsEvery5Seconds() {
    while (true) {
        SendAgents();
        co_await platform::WaitForSeconds(static_cast<float>(kPassSeconds));
    }
}

bool NavMeshAgentVizSpawner::IsDestination(const glm::vec3& point) const {
    // Compares coordinates exactly, so two points a hair apart count as different destinations.
    return std::find(agentDestinations.begin(), agentDestinations.end(), point) != agentDestinations.end();
}

void NavMeshAgentVizSpawner::SendAgents() {
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(*GetDevice());
    std::vector<platform::NavigationAgent*> freeAgents;
    // Iterates over a copy, because sent agents are erased from the member inside the loop.
    const std::vector<platform::Ref<platform::NavigationAgent>> agents = NavMeshPointVisualizers;
    for (const auto& ref : agents) {
        platform::NavigationAgent* agent = ref.Get();
        if (!agent) {
            continue;
        }
        if (!agent->IsOnNavMesh()) {
            platform::NavMeshHit onMesh;
            if (!navigation.SamplePosition(agent->entity()->Position(), onMesh, kWarpSearchDistance,
                                           platform::kNavAllAreas)) {
                // Without mesh within reach the agent stays in the list and is tried again next
                // pass.
                continue;
            }
            agent->Warp(onMesh.position);
        }
        platform::NavMeshHit edge;
        if (!navigation.FindClosestEdge(agent->entity()->Position(), edge, platform::kNavAllAreas)) {
            continue;
        }
        if (IsDestination(edge.position)) {
            freeAgents.push_back(agent);
            continue;
        }
        agent->SetDestination(edge.position);
        agentDestinations.push_back(edge.position);
        // An agent sent to the boundary is finished with; one that ends up in freeAgents stays
        // listed and is considered again in the next pass, even after it got a vertex.
        std::erase(NavMeshPointVisualizers, ref);
    }
    if (!freeAgents.empty()) {
        ShareOutVertices(freeAgents);
    }
}

void NavMeshAgentVizSpawner::ShareOutVertices(std::vector<platform::NavigationAgent*>& freeAgents) {
    platform::NavigationSystem& navigation = platform::NavigationSystem::Of(*GetDevice());
    for (const glm::vec3& vertex : navigation.CalculateTriangulation().vertices) {
        if (freeAgents.empty()) {
            return;
        }
        // Also skips a repeated vertex, as its first occurrence was claimed earlier in this loop.
        if (IsDestination(vertex)) {
            continue;
        }
        // Non-null, since the list was just found not to be empty.
        platform::NavigationAgent* nearest = findClosestAgent(freeAgents, vertex);
        nearest->SetDestination(vertex);
        std::erase(freeAgents, nearest);
        agentDestinations.push_back(vertex);
    }
}

platform::NavigationAgent* NavMeshAgentVizSpawner::findClosestAgent(
    const std::vector<platform::NavigationAgent*>& agentsToSearch, const glm::vec3& position) {
    platform::NavigationAgent* closest = nullptr;
    float closestDistance = 0;
    for (platform::NavigationAgent* agent : agentsToSearch) {
        const float distance = glm::distance(agent->entity()->Position(), position);
        // Strictly less keeps the earlier agent on a tie: distances 3, 2, 2 pick the second. An
        // empty list returns null.
        if (!closest || distance < closestDistance) {
            closest = agent;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace Brightwarp::Navigation
