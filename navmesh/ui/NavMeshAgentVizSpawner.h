#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class NavigationAgent;
}

namespace Brightwarp::Navigation {

// A swarm of test agents that walk to the navigation mesh's boundary and corners: made at the
// spawner's pose when it starts, then every 5 s each agent not yet sent heads for its closest
// boundary point; agents whose point is taken share out the mesh's unclaimed vertices.
class NavMeshAgentVizSpawner : public platform::Behaviour {
public:
    void SendAgents();
    static platform::NavigationAgent* findClosestAgent(
        const std::vector<platform::NavigationAgent*>& agentsToSearch, const glm::vec3& position);

    std::string NavMeshPointVizPrefab;
    int32_t AgentsToSpawn = 100;
    std::vector<platform::Ref<platform::NavigationAgent>> NavMeshPointVisualizers;
    std::vector<glm::vec3> agentDestinations;

protected:
    void Start() override;

private:
    platform::Routine SendAgentsEvery5Seconds();
    bool IsDestination(const glm::vec3& point) const;
    void ShareOutVertices(std::vector<platform::NavigationAgent*>& freeAgents);
};

}  // namespace Brightwarp::Navigation
