/*
 * Keeps an object's transform in step with its owner's copy. OnSerializeView hands position,
 * rotation and scale to one control each, which writes or reads according to the stream, and
 * Update then brings a receiver's object to what the controls hold. Awake builds the controls, so
 * it has to run before anything else uses them. OnEnable arms the snap that the next reading
 * performs.
 */
#include "rooms/room/PhotonOvrAvatarTransformView.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/DebugLines.h"

namespace tessel {

using platform::relay::RotationModel;
using platform::relay::ScaleModel;

PhotonOvrAvatarTransformView::PhotonOvrAvatarTransformView() {
    m_RotationModel.InterpolateRotateTowardsSpeed = 180.0f;
    m_RotationModel.InterpolateLerpSpeed = 5.0f;
    m_ScaleModel.InterpolateMoveTowardsSpeed = 1.0f;
}

void PhotonOvrAvatarTransformView::Awake() {
    m_PositionControl = std::make_unique<platform::relay::PositionControl>(m_PositionModel);
    m_RotationControl = std::make_unique<platform::relay::RotationControl>(m_RotationModel);
    m_ScaleControl = std::make_unique<platform::relay::ScaleControl>(m_ScaleModel);
    m_PhotonView = platform::Ref<platform::relay::NetworkView>(GetComponent<platform::relay::NetworkView>());
}

void PhotonOvrAvatarTransformView::OnEnable() {
    m_firstTake = true;
}

// False without a network view as well, so Update leaves such an object alone.
bool PhotonOvrAvatarTransformView::IsReceiver() const {
    return m_PhotonView && !m_PhotonView->IsMine();
}

// Uses the control without a check, so it may be called only after Awake.
void PhotonOvrAvatarTransformView::SetSynchronizedValues(const glm::vec3& speed, float turnSpeed) {
    m_PositionControl->SetSynchronizedValues(speed, turnSpeed);
}

void PhotonOvrAvatarTransformView::OnSerializeView(platform::relay::RelayStream& stream,
                                                   platform::relay::NetworkView&) {
    platform::Entity* object = entity();
    // This order is the order of values in the stream, for writing and reading alike; changing it
    // on one side would make a reader take one value for another.
    m_PositionControl->OnSerializeView(object->LocalPosition(), stream);
    m_RotationControl->OnSerializeView(object->Rotation(), stream);
    m_ScaleControl->OnSerializeView(object->LocalScale(), stream);
    if (stream.IsWriting()) {
        return;
    }
    // Until this is set Update does nothing, as the controls have no received values to move
    // towards.
    m_ReceivedNetworkUpdate = true;
    // Without the snap, a new or re-enabled object would glide in from wherever it stood.
    if (m_firstTake) {
        if (m_PositionModel.SynchronizeEnabled) {
            object->SetLocalPosition(m_PositionControl->GetNetworkPosition());
        }
        if (m_RotationModel.SynchronizeEnabled) {
            object->SetRotation(m_RotationControl->GetNetworkRotation());
        }
        if (m_ScaleModel.SynchronizeEnabled) {
            object->SetLocalScale(m_ScaleControl->GetNetworkScale());
        }
        m_firstTake = false;
    }
    // Reached only when reading, so the lines are drawn once per reading and not every frame.
    if (m_PositionModel.DrawErrorGizmo && IsReceiver()) {
        DrawErrorLines();
    }
}

void PhotonOvrAvatarTransformView::DrawErrorLines() {
    platform::Entity* object = entity();
    glm::vec3 received = m_PositionControl->GetNetworkPosition();
    if (platform::Entity* parent = object->Parent()) {
        received += parent->Position();
    }
    glm::vec3 at = object->Position();
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    auto& lines = platform::DebugLines::Current();
    // The first line spans the gap between the received and the shown position; the green upright
    // marks the shown one, the red upright the received one.
    lines.DrawLine(received, at, platform::Color::Red(), kDebugLineSeconds);
    lines.DrawLine(at, at + up, platform::Color::Green(), kDebugLineSeconds);
    lines.DrawLine(received, received + up, platform::Color::Red(), kDebugLineSeconds);
}

void PhotonOvrAvatarTransformView::Update() {
    // The owner's object is never moved here, and a lost connection leaves a receiver's object
    // where it is.
    if (!IsReceiver() || !m_ReceivedNetworkUpdate || !platform::relay::RelayClient::Current().IsConnected()) {
        return;
    }
    platform::Entity* object = entity();
    auto deltaTime = static_cast<float>(platform::Time::DeltaTime());
    if (m_PositionModel.SynchronizeEnabled) {
        object->SetLocalPosition(m_PositionControl->UpdatePosition(object->LocalPosition(), deltaTime));
    }
    if (m_RotationModel.SynchronizeEnabled) {
        // Set again each frame, so a local change to the rotation lasts no longer than the next
        // update.
        object->SetRotation(m_RotationControl->GetNetworkRotation());
    }
    if (m_ScaleModel.SynchronizeEnabled) {
        object->SetLocalScale(m_ScaleControl->UpdateScale(object->LocalScale(), deltaTime));
    }
}

}  // namespace tessel
