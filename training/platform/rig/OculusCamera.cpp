/*
 * Links the headset's recentre notification to the camera's own event: Start subscribes, OnDestroy
 * unsubscribes, and each notification in between goes out through RaiseRecentered.
 */
#include "training/platform/rig/OculusCamera.h"

#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void OculusCamera::Start() {
    platform::HeadsetRuntime::Of(*GetDevice()).OnRecentered.Add(this, &OculusCamera::Display_RecenteredPose);
}

void OculusCamera::OnDestroy() {
    platform::HeadsetRuntime::Of(*GetDevice())
        .OnRecentered.Remove(this, &OculusCamera::Display_RecenteredPose);
}

void OculusCamera::Display_RecenteredPose() {
    RaiseRecentered();
}

}  // namespace tessel
