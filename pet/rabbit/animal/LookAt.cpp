/*
 * Turns a head bone a limited step in each late update towards a wanted local rotation. That is
 * the rest rotation recorded in Awake unless WantedRotation replaces it with one facing the
 * target. Turning towards and turning back therefore share the same step.
 */
#include "pet/rabbit/animal/LookAt.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace FerroweAnimations {
namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-8f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos has no result.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void LookAt::Awake() {
    if (Head) {
        m_RestRotation = Head->LocalRotation();
    }
}

// The head's local rotation that faces the target, when the target is within the limit.
bool LookAt::WantedRotation(glm::quat& local) const {
    if (!active || !Target) {
        return false;
    }
    // LateUpdate has already checked that there is a head.
    platform::Entity* head = Head.Get();
    const glm::vec3 toTarget = Target->Position() - head->Position();
    if (glm::length(toTarget) < 1e-4f || DegreesBetween(toTarget, entity()->Forward()) > LimitAngle) {
        return false;
    }
    const glm::quat world = glm::quatLookAtLH(glm::normalize(toTarget), kUp);
    const glm::quat parent = head->Parent() ? head->Parent()->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Taking out the parent's rotation turns the world rotation into the local one that LateUpdate
    // sets.
    local = glm::inverse(parent) * world;
    return true;
}

void LookAt::LateUpdate() {
    platform::Entity* head = Head.Get();
    if (!head) {
        m_Looking = false;
        return;
    }
    glm::quat wanted = m_RestRotation;
    m_Looking = WantedRotation(wanted);
    const glm::quat current = head->LocalRotation();
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * wanted));
    const float step = TurnSpeed * static_cast<float>(platform::Time::DeltaTime());
    if (angle < 1e-3f) {
        return;
    }
    // At 240 degrees a second and 72 frames a second a step is about 3.3 degrees: with 10 degrees
    // left the head covers a third of them, and the last step lands exactly on the wanted
    // rotation.
    head->SetLocalRotation(angle <= step ? wanted : glm::slerp(current, wanted, step / angle));
}

}  // namespace FerroweAnimations
