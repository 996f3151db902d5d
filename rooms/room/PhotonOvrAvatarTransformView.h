#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayStream.h"
#include "platform/relay/TransformSyncControls.h"

namespace tessel {

// Shares a part of an avatar from its owner: the local position, the world rotation and the local
// scale, each when its model synchronises. The first reading after enabling snaps to the values
// received; after that a receiver moves position and scale by the controls' interpolation every
// frame, and takes the received rotation as it is.
class PhotonOvrAvatarTransformView : public platform::Behaviour, public platform::relay::StreamObserver {
public:
    static constexpr float kDebugLineSeconds = 2.0f;

    PhotonOvrAvatarTransformView();

    platform::relay::PositionModel m_PositionModel;
    platform::relay::RotationModel m_RotationModel;
    platform::relay::ScaleModel m_ScaleModel;
    std::unique_ptr<platform::relay::PositionControl> m_PositionControl;
    std::unique_ptr<platform::relay::RotationControl> m_RotationControl;
    std::unique_ptr<platform::relay::ScaleControl> m_ScaleControl;
    platform::Ref<platform::relay::NetworkView> m_PhotonView;
    bool m_ReceivedNetworkUpdate = false;
    bool m_firstTake = false;

    // The owner's movement and turn speed, for a receiver's interpolation.
    void SetSynchronizedValues(const glm::vec3& speed, float turnSpeed);
    void OnSerializeView(platform::relay::RelayStream& stream, platform::relay::NetworkView& view) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool IsReceiver() const;
    void DrawErrorLines();
};

}  // namespace tessel
