#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {

class NavigationSystem;

// The link an agent is crossing: where it started and where it ends.
struct NavLinkCrossing {
    int32_t linkId = 0;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    bool valid = false;
};

// Moves its entity along paths of the device's navigation meshes. Agents advance once a frame
// after the update pass, in creation order: along the path's corners at `speed` (reaching it at
// `acceleration`), turning at `angularSpeed` degrees a second, and across links in a straight line
// at their speed. Without automatic link crossing an agent waits at a link's start until
// CompleteOffMeshLink.
class NavigationAgent : public Behaviour {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    int32_t m_AgentTypeID = 0;
    float m_Speed = 3.5f;
    float m_AngularSpeed = 120.0f;
    float m_Acceleration = 8.0f;
    float m_StoppingDistance = 0.0f;
    bool m_AutoTraverseOffMeshLink = true;
    bool m_UpdatePosition = true;
    bool m_UpdateRotation = true;
    int32_t m_AreaMask = kNavAllAreas;

    // Computes a path at once; false when the agent or the goal gives no path.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return m_Destination; }
    bool IsOnNavMesh();
    bool HasPath() const { return !m_Path.corners.empty(); }
    NavPathStatus PathStatus() const { return m_Path.status; }
    const NavMeshPath& Path() const { return m_Path; }
    // Distance along the rest of the path (0 without one).
    float RemainingDistance() const;
    const glm::vec3& NextPosition() const { return m_Position; }
    const glm::vec3& Velocity() const { return m_Velocity; }
    bool IsStopped() const { return m_Stopped; }
    void SetIsStopped(bool stopped) { m_Stopped = stopped; }
    // Moves the agent to a point on the mesh and clears its path; false when the point maps nowhere.
    bool Warp(const glm::vec3& position);
    void ResetPath();
    // Crossing a link.
    bool IsOnOffMeshLink() const { return m_Crossing.valid; }
    const NavLinkCrossing& CurrentOffMeshLinkData() const { return m_Crossing; }
    void CompleteOffMeshLink();

    uint64_t CreationSequence() const { return m_Sequence; }
    // One step of `seconds`; the navigation system calls it every frame.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    NavigationSystem* System();
    void FollowPath(float seconds);
    void CrossLink(float seconds);
    void TurnTowards(const glm::vec3& direction, float seconds);
    void Place();
    std::optional<size_t> CrossingAt(size_t corner) const;

    uint64_t m_Sequence = 0;
    std::weak_ptr<NavigationSystem> m_System;  // kept so teardown never makes a new system
    glm::vec3 m_Destination{0.0f};
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Velocity{0.0f};
    NavMeshPath m_Path;
    size_t m_NextCorner = 0;
    uint64_t m_PathGeneration = 0;
    bool m_Stopped = false;
    NavLinkCrossing m_Crossing;
    size_t m_CrossingEndCorner = 0;
    bool m_ReplanAfterCrossing = false;
};

}  // namespace platform
