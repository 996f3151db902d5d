#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/headset/HeadsetRig.h"
#include "training/platform/rig/PlayerCamera.h"

namespace tessel {

// The rig camera of Oculus headsets: it also passes on every recentre the headset reports.
class OculusCamera : public PlayerCamera {
public:
    platform::Ref<platform::HeadsetRig> _cameraRig;

    platform::HeadsetRig* CameraRig() const { return _cameraRig.Get(); }

protected:
    // Subscribes to the headset's recentre notification in place of DoStart.
    void Start() override;
    void OnDestroy() override;

private:
    void Display_RecenteredPose();
};

}  // namespace tessel
