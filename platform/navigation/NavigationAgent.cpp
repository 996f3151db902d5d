/*
 * Walks an entity along a path of corners, one Advance at a time. SetDestination stores the path
 * and the system generation it was planned at; Advance plans again when that number has changed,
 * then FollowPath moves m_Position towards the next corner and writes it to the entity. Reaching a
 * link's start fills m_Crossing, and from then on CrossLink or a call to CompleteOffMeshLink takes
 * the agent to the far side. The system is held weakly; agents join it when enabled and leave when
 * disabled.
 */
#include "platform/navigation/NavigationAgent.h"

#include <atomic>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/navigation/NavigationSystem.h"

namespace platform {
namespace {

std::atomic<uint64_t> gNextAgentSequence{1};

glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

NavigationAgent::NavigationAgent() : m_Sequence(gNextAgentSequence++) {}

NavigationAgent::~NavigationAgent() {
    if (auto system = m_System.lock()) {
        system->RemoveAgent(this);
    }
}

// Looks the system up through the device once and keeps a weak pointer to it; null without a
// device. Teardown locks m_System directly, so an agent that never had a system does not look one
// up.
NavigationSystem* NavigationAgent::System() {
    if (auto system = m_System.lock()) {
        return system.get();
    }
    if (!GetDevice()) {
        return nullptr;
    }
    NavigationSystem& system = NavigationSystem::Of(*GetDevice());
    m_System = system.weak_from_this();
    return &system;
}

void NavigationAgent::Awake() {
    m_Position = entity()->Position();
}

void NavigationAgent::OnEnable() {
    m_Position = entity()->Position();
    if (NavigationSystem* system = System()) {
        system->AddAgent(this);
    }
}

void NavigationAgent::OnDisable() {
    if (auto system = m_System.lock()) {
        system->RemoveAgent(this);
    }
}

void NavigationAgent::OnDestroy() {
    if (auto system = m_System.lock()) {
        system->RemoveAgent(this);
    }
}

bool NavigationAgent::SetDestination(const glm::vec3& target) {
    NavigationSystem* system = System();
    if (!system || !Enabled()) {
        return false;
    }
    if (m_Crossing.valid) {
        // Finish the crossing first; the new path starts where it lands.
        m_Destination = target;
        // True means only that the target is kept: CompleteOffMeshLink plans the path after
        // landing.
        m_ReplanAfterCrossing = true;
        return true;
    }
    NavMeshPath path;
    // Planned into a local, so a failure leaves the old path, destination and generation in place.
    if (!system->CalculatePath(m_Position, target, m_AreaMask, path) ||
        path.status == NavPathStatus::PathInvalid) {
        return false;
    }
    m_Destination = target;
    m_Path = std::move(path);
    // Standing at a link's start, the first step is the crossing itself.
    m_NextCorner = m_Path.corners.size() > 1 && !CrossingAt(0) ? 1 : 0;
    m_PathGeneration = system->Generation();
    return true;
}

bool NavigationAgent::IsOnNavMesh() {
    if (m_Crossing.valid) {
        return true;
    }
    NavigationSystem* system = System();
    return system && system->MapPosition(m_Position, m_AreaMask).has_value();
}

// During a crossing the sum starts from the link's end, because m_NextCorner still names its
// start. With 2 m of link left and legs of 3 m and 1 m beyond it, the result is 6.
float NavigationAgent::RemainingDistance() const {
    if (m_Crossing.valid) {
        float total = glm::length(m_Crossing.endPos - m_Position);
        for (size_t i = m_CrossingEndCorner; i + 1 < m_Path.corners.size(); ++i) {
            total += glm::length(m_Path.corners[i + 1] - m_Path.corners[i]);
        }
        return total;
    }
    if (m_Path.corners.empty() || m_NextCorner >= m_Path.corners.size()) {
        return 0.0f;
    }
    float total = glm::length(m_Path.corners[m_NextCorner] - m_Position);
    for (size_t i = m_NextCorner; i + 1 < m_Path.corners.size(); ++i) {
        total += glm::length(m_Path.corners[i + 1] - m_Path.corners[i]);
    }
    return total;
}

// The position is mapped before anything changes, so a failed warp keeps the current path.
// ResetPath also drops a crossing, which would otherwise pull the agent on to the old link's end.
bool NavigationAgent::Warp(const glm::vec3& position) {
    NavigationSystem* system = System();
    auto mapped = system ? system->MapPosition(position, m_AreaMask) : std::nullopt;
    if (!mapped) {
        return false;
    }
    ResetPath();
    m_Position = *mapped;
    m_Velocity = glm::vec3(0.0f);
    Place();
    return true;
}

void NavigationAgent::ResetPath() {
    m_Path.Clear();
    m_NextCorner = 0;
    m_Crossing = NavLinkCrossing{};
}

void NavigationAgent::CompleteOffMeshLink() {
    if (!m_Crossing.valid) {
        return;
    }
    m_Position = m_Crossing.endPos;
    m_Crossing = NavLinkCrossing{};
    // A link from corner 1 to 2 on a path of five continues at corner 3; if corner 2 is the last,
    // it stays the target.
    m_NextCorner =
        m_CrossingEndCorner + 1 < m_Path.corners.size() ? m_CrossingEndCorner + 1 : m_CrossingEndCorner;
    Place();
    // m_Crossing must be cleared by now, or SetDestination would only set this flag again.
    if (m_ReplanAfterCrossing) {
        m_ReplanAfterCrossing = false;
        SetDestination(m_Destination);
    }
}

// Gives an index into the crossings, not a corner; index 0 is a valid result, so callers test the
// optional itself.
std::optional<size_t> NavigationAgent::CrossingAt(size_t corner) const {
    for (size_t i = 0; i < m_Path.crossings.size(); ++i) {
        if (m_Path.crossings[i].cornerIndex == corner) {
            return i;
        }
    }
    return std::nullopt;
}

void NavigationAgent::Place() {
    if (m_UpdatePosition && entity()) {
        entity()->SetPosition(m_Position);
    }
}

void NavigationAgent::TurnTowards(const glm::vec3& direction, float seconds) {
    const glm::vec3 flat = Flat(direction);
    if (!m_UpdateRotation || glm::length(flat) < 1e-5f || !entity()) {
        return;
    }
    const glm::quat current = entity()->Rotation();
    const glm::quat wanted = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0.0f, 1.0f, 0.0f));
    // Both angles are in degrees: 90 to turn at 120 per second over 0.1 s gives a step of 12, so
    // slerp covers 12/90 of the turn.
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
    const float step = m_AngularSpeed * seconds;
    if (angle <= step || angle < 1e-3f) {
        entity()->SetRotation(wanted);
    } else {
        entity()->SetRotation(glm::slerp(current, wanted, step / angle));
    }
}

void NavigationAgent::CrossLink(float seconds) {
    const glm::vec3 toEnd = m_Crossing.endPos - m_Position;
    const float distance = glm::length(toEnd);
    const float step = m_Speed * seconds;
    if (distance <= step || distance < 1e-5f) {
        m_Velocity = distance > 1e-5f ? toEnd / std::max(seconds, 1e-6f) : glm::vec3(0.0f);
        CompleteOffMeshLink();
        return;
    }
    m_Velocity = toEnd / distance * m_Speed;
    m_Position += toEnd / distance * step;
    TurnTowards(toEnd, seconds);
    Place();
}

void NavigationAgent::FollowPath(float seconds) {
    if (m_NextCorner >= m_Path.corners.size()) {
        m_Velocity = glm::vec3(0.0f);
        return;
    }
    const bool lastCorner = m_NextCorner + 1 >= m_Path.corners.size();
    // The stopping distance counts only on the last leg, so an agent does not halt at a bend near
    // its target.
    if (lastCorner && RemainingDistance() <= m_StoppingDistance) {
        m_Velocity = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 target = m_Path.corners[m_NextCorner];
    const glm::vec3 toTarget = target - m_Position;
    const float distance = glm::length(toTarget);
    const glm::vec3 direction = distance > 1e-6f ? toTarget / distance : glm::vec3(0.0f);
    // Accelerate towards the wanted velocity, never faster than the speed.
    const glm::vec3 wanted = direction * m_Speed;
    const glm::vec3 change = wanted - m_Velocity;
    const float maxChange = m_Acceleration * seconds;
    // From rest with acceleration 8 and 0.1 s, the velocity grows by at most 0.8, and this call
    // moves 0.08.
    m_Velocity += glm::length(change) > maxChange ? glm::normalize(change) * maxChange : change;
    float step = glm::dot(m_Velocity, direction) * seconds;
    if (step <= 0.0f) {
        step = std::min(distance, maxChange * seconds);
    }
    if (step >= distance) {
        m_Position = target;
        // m_NextCorner stays on the link's start while crossing; the next Advance takes the
        // crossing branch instead of coming here.
        if (auto crossing = CrossingAt(m_NextCorner); crossing && m_NextCorner + 1 < m_Path.corners.size()) {
            m_Crossing.valid = true;
            m_Crossing.linkId = m_Path.crossings[*crossing].linkId;
            m_Crossing.startPos = target;
            m_Crossing.endPos = m_Path.corners[m_NextCorner + 1];
            m_CrossingEndCorner = m_NextCorner + 1;
        } else if (!lastCorner) {
            ++m_NextCorner;
        }
    } else {
        m_Position += direction * step;
    }
    TurnTowards(direction, seconds);
    Place();
}

void NavigationAgent::Advance(float seconds) {
    if (!IsActiveAndEnabled() || seconds <= 0.0f) {
        return;
    }
    // Skipped when m_UpdatePosition is off, since the entity then does not follow m_Position and
    // copying it back would undo the agent's progress.
    if (m_UpdatePosition && !m_Crossing.valid && glm::length(entity()->Position() - m_Position) > 1e-4f) {
        m_Position = entity()->Position();  // someone moved the entity: start from where it is
    }
    NavigationSystem* system = System();
    if (m_Crossing.valid) {
        if (m_AutoTraverseOffMeshLink && !m_Stopped) {
            CrossLink(seconds);
        }
        return;
    }
    if (m_Path.corners.empty() || m_Stopped) {
        m_Velocity = glm::vec3(0.0f);
        return;
    }
    // Tested after the crossing branch, so a change during a crossing waits until landing. If
    // planning fails, the generation stays old and the next Advance tries again.
    if (system && m_PathGeneration != system->Generation()) {
        // The meshes or links changed: plan again from here.
        SetDestination(m_Destination);
    }
    FollowPath(seconds);
}

}  // namespace platform
