/*
 * Sends position, rotation and scale through a relay stream and moves a receiver's value towards
 * the last one read. In each control OnSerializeView stores what arrives as the target, and the
 * Update method works out the next value from the current one and the frame time. Update changes
 * no state, so progress depends on the caller passing in the value it got last time. Until
 * something has been read, the target is the control's initial value.
 */
#include "platform/relay/TransformSyncControls.h"

#include <algorithm>
#include <cmath>

namespace platform::relay {

namespace {

// Goes at most maxStep along the straight line and lands on the target instead of overshooting:
// from 0 towards 10 a step of 1 gives 1, and from 9.5 it gives 10. The test for zero distance
// keeps the division below valid when maxStep is negative.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep) {
    glm::vec3 gap = target - current;
    float distance = glm::length(gap);
    if (distance <= maxStep || distance == 0.0f) {
        return target;
    }
    return current + gap / distance * maxStep;
}

// The fraction is clamped so that a long frame stops at the target: a speed of 5 over 0.5 s gives
// 2.5, used as 1.
glm::vec3 Lerp(const glm::vec3& current, const glm::vec3& target, float fraction) {
    return glm::mix(current, target, std::clamp(fraction, 0.0f, 1.0f));
}

// A quaternion and its negation are the same rotation, so the absolute dot product gives the
// shorter angle. The min keeps rounding from pushing acos outside its domain. With 90 degrees to
// go and a limit of 45, slerp gets 0.5.
glm::quat RotateTowards(const glm::quat& current, const glm::quat& target, float maxDegrees) {
    float cosine = std::min(1.0f, std::fabs(glm::dot(current, target)));
    float angle = glm::degrees(2.0f * std::acos(cosine));
    if (angle <= maxDegrees || angle == 0.0f) {
        return target;
    }
    return glm::slerp(current, target, maxDegrees / angle);
}

}  // namespace

void PositionControl::SetSynchronizedValues(const glm::vec3& speed, float turnSpeed) {
    m_SynchronizedSpeed = speed;
    m_SynchronizedTurnSpeed = turnSpeed;
}

// The reads must follow the order of the sends. A read that yields nothing leaves the previous
// value in place, and only a position sets m_Received.
void PositionControl::OnSerializeView(const glm::vec3& current, RelayStream& stream) {
    if (!m_Model.SynchronizeEnabled) {
        return;
    }
    if (stream.IsWriting()) {
        stream.Send(current);
        stream.Send(m_SynchronizedSpeed);
        stream.Send(m_SynchronizedTurnSpeed);
        return;
    }
    if (auto position = stream.Receive<glm::vec3>()) {
        m_NetworkPosition = *position;
        m_Received = true;
    }
    if (auto speed = stream.Receive<glm::vec3>()) {
        m_SynchronizedSpeed = *speed;
    }
    if (auto turnSpeed = stream.Receive<float>()) {
        m_SynchronizedTurnSpeed = *turnSpeed;
    }
}

glm::vec3 PositionControl::UpdatePosition(const glm::vec3& current, float deltaTime) const {
    using Options = PositionModel::InterpolateOptions;
    switch (m_Model.InterpolateOption) {
        case Options::Disabled:
            return m_NetworkPosition;
        case Options::FixedSpeed:
            return MoveTowards(current, m_NetworkPosition, m_Model.InterpolateMoveTowardsSpeed * deltaTime);
        case Options::SynchronizeValues:
            // Only the length of the reported speed counts; the direction is always towards the
            // received position. A speed of zero leaves `current` where it is.
            return MoveTowards(current, m_NetworkPosition, glm::length(m_SynchronizedSpeed) * deltaTime);
        case Options::Lerp:
            return Lerp(current, m_NetworkPosition, m_Model.InterpolateLerpSpeed * deltaTime);
    }
    return current;
}

void RotationControl::OnSerializeView(const glm::quat& current, RelayStream& stream) {
    if (!m_Model.SynchronizeEnabled) {
        return;
    }
    if (stream.IsWriting()) {
        stream.Send(current);
    } else if (auto rotation = stream.Receive<glm::quat>()) {
        m_NetworkRotation = *rotation;
        m_Received = true;
    }
}

glm::quat RotationControl::UpdateRotation(const glm::quat& current, float deltaTime) const {
    using Options = RotationModel::InterpolateOptions;
    switch (m_Model.InterpolateOption) {
        case Options::Disabled:
            return m_NetworkRotation;
        case Options::RotateTowards:
            return RotateTowards(current, m_NetworkRotation,
                                 m_Model.InterpolateRotateTowardsSpeed * deltaTime);
        case Options::Lerp:
            // Closes a share of the remaining gap, so the turn slows down as it nears the target.
            return glm::slerp(current, m_NetworkRotation,
                              std::clamp(m_Model.InterpolateLerpSpeed * deltaTime, 0.0f, 1.0f));
    }
    return current;
}

void ScaleControl::OnSerializeView(const glm::vec3& current, RelayStream& stream) {
    if (!m_Model.SynchronizeEnabled) {
        return;
    }
    if (stream.IsWriting()) {
        stream.Send(current);
    } else if (auto scale = stream.Receive<glm::vec3>()) {
        m_NetworkScale = *scale;
        m_Received = true;
    }
}

glm::vec3 ScaleControl::UpdateScale(const glm::vec3& current, float deltaTime) const {
    using Options = ScaleModel::InterpolateOptions;
    switch (m_Model.InterpolateOption) {
        // The default for scale. Before any scale has been read this returns the initial 1, 1, 1
        // and not `current`.
        case Options::Disabled:
            return m_NetworkScale;
        case Options::MoveTowards:
            return MoveTowards(current, m_NetworkScale, m_Model.InterpolateMoveTowardsSpeed * deltaTime);
        case Options::Lerp:
            return Lerp(current, m_NetworkScale, m_Model.InterpolateLerpSpeed * deltaTime);
    }
    return current;
}

}  // namespace platform::relay
