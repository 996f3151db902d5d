#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/relay/RelayStream.h"

namespace platform::relay {

// The settings and the controls of a transform synchronisation: a model says whether a value
// travels and how a receiver moves towards the last value received; its control writes the value
// into the owner's stream, reads it on the others and does the interpolation. The controls write
// vectors, quaternions and floats only, never a bare 32-bit integer, so a view that shares the stream
// with them can still tell its own counts from theirs.

struct PositionModel {
    enum class InterpolateOptions {
        Disabled,           // jump to the received position
        FixedSpeed,         // move towards it at InterpolateMoveTowardsSpeed
        SynchronizeValues,  // move towards it at the speed its owner reported (SetSynchronizedValues)
        Lerp,               // close InterpolateLerpSpeed of the gap per second
    };
    bool SynchronizeEnabled = true;
    InterpolateOptions InterpolateOption = InterpolateOptions::FixedSpeed;
    float InterpolateMoveTowardsSpeed = 1.0f;
    float InterpolateLerpSpeed = 1.0f;
    // Receivers draw where the object is and where its owner said it is.
    bool DrawErrorGizmo = false;
};

struct RotationModel {
    enum class InterpolateOptions { Disabled, RotateTowards, Lerp };
    bool SynchronizeEnabled = true;
    InterpolateOptions InterpolateOption = InterpolateOptions::RotateTowards;
    float InterpolateRotateTowardsSpeed = 180.0f;  // degrees per second
    float InterpolateLerpSpeed = 5.0f;
};

struct ScaleModel {
    enum class InterpolateOptions { Disabled, MoveTowards, Lerp };
    bool SynchronizeEnabled = false;
    InterpolateOptions InterpolateOption = InterpolateOptions::Disabled;
    float InterpolateMoveTowardsSpeed = 1.0f;
    float InterpolateLerpSpeed = 0.0f;
};

// Position: the owner writes its position, its speed and its turn speed.
class PositionControl {
public:
    explicit PositionControl(const PositionModel& model) : m_Model(model) {}

    void SetSynchronizedValues(const glm::vec3& speed, float turnSpeed);
    // Writes `current` when writing, reads the owner's values when reading (only when the model
    // synchronises).
    void OnSerializeView(const glm::vec3& current, RelayStream& stream);
    // The position `current` moves to this frame, towards the last one received.
    glm::vec3 UpdatePosition(const glm::vec3& current, float deltaTime) const;
    const glm::vec3& GetNetworkPosition() const { return m_NetworkPosition; }
    bool Received() const { return m_Received; }

private:
    const PositionModel& m_Model;
    glm::vec3 m_NetworkPosition{0.0f};
    glm::vec3 m_SynchronizedSpeed{0.0f};
    float m_SynchronizedTurnSpeed = 0;
    bool m_Received = false;
};

class RotationControl {
public:
    explicit RotationControl(const RotationModel& model) : m_Model(model) {}

    void OnSerializeView(const glm::quat& current, RelayStream& stream);
    glm::quat UpdateRotation(const glm::quat& current, float deltaTime) const;
    const glm::quat& GetNetworkRotation() const { return m_NetworkRotation; }
    bool Received() const { return m_Received; }

private:
    const RotationModel& m_Model;
    glm::quat m_NetworkRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_Received = false;
};

class ScaleControl {
public:
    explicit ScaleControl(const ScaleModel& model) : m_Model(model) {}

    void OnSerializeView(const glm::vec3& current, RelayStream& stream);
    glm::vec3 UpdateScale(const glm::vec3& current, float deltaTime) const;
    const glm::vec3& GetNetworkScale() const { return m_NetworkScale; }
    bool Received() const { return m_Received; }

private:
    const ScaleModel& m_Model;
    glm::vec3 m_NetworkScale{1.0f};
    bool m_Received = false;
};

}  // namespace platform::relay
