/*
 * Places a panel ahead of the eye once a frame, from a device hook that Start adds and OnDestroy
 * removes. Each call first matches the panel's visibility to the video state, then moves it only
 * if it is showing.
 */
#include "pet/ui/LockUiToPlayer.h"

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {

void LockUiToPlayer::PlaceAhead(platform::Entity* panel, const platform::Entity* eye, float distance) {
    if (!panel || !eye) {
        return;
    }
    glm::vec3 flat = eye->Forward();
    flat.y = 0.0f;
    // The flattened gaze shrinks with pitch: at a distance of 2, looking 60 degrees down leaves 2
    // * 0.5 = 1 metre.
    panel->SetPosition(eye->Position() + distance * flat);
    CameraController::TurnObjectToFaceCamera(panel, true);
}

void LockUiToPlayer::Start() {
    avatar = CameraController::MainCameraObj();
    platform::Device* device = GetDevice();
    if (!device) {
        return;
    }
    // Update would stop with the hidden panel; the device's frame keeps calling, right after the
    // updates (the first phase after them that takes hooks).
    m_FrameHook =
        device->AddFrameHook(platform::FramePhase::Navigation, [self = platform::Ref<LockUiToPlayer>(this)] {
            if (LockUiToPlayer* live = self.Get()) {
                live->FollowAndShow();
            }
        });
}

void LockUiToPlayer::OnDestroy() {
    // The device may already be gone at teardown, in which case there is no hook left to remove.
    if (m_FrameHook && GetDevice()) {
        GetDevice()->RemoveFrameHook(m_FrameHook);
        m_FrameHook = 0;
    }
}

void LockUiToPlayer::FollowAndShow() {
    const bool hidden = Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo();
    // Switches the entity only when its state has to change, not every frame.
    if (entity()->ActiveSelf() == hidden) {
        entity()->SetActive(!hidden);
    }
    // In the frame the video stops, the panel is shown and placed in the same call, so it does not
    // appear at its old spot.
    if (!hidden && avatar) {
        PlaceAhead(entity(), avatar.Get(), dist);
    }
}

}  // namespace tessel
