/*
 * While the left button is held, each frame passes on the mouse's offset from the press point, not
 * its movement since the last frame. The switch methods share one saved rotation, which stays as
 * it was if saving is off.
 */
#include "home/devtools/MouseDragRotation.h"

#include <string>

#include "home/devtools/ClampedTurn.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"

namespace tessel {

glm::vec2 MouseDragRotation::ViewportPoint(glm::vec2 pixels) const {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera || camera->PixelWidth() <= 0 || camera->PixelHeight() <= 0) {
        return pixels;
    }
    // On a 1000 by 500 view, pixel (250, 250) becomes (0.25, 0.5), so turnSpeed acts alike at any
    // resolution.
    return pixels / glm::vec2(camera->PixelWidth(), camera->PixelHeight());
}

void MouseDragRotation::Update() {
    const platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();
    // Noted even while turning is off, so switching it on in mid-press measures from the real
    // press point.
    if (runtime.GetMouseButtonDown(0)) {
        m_DownAt = ViewportPoint(runtime.MousePosition());
    }
    if (!shouldRotate || !runtime.GetMouseButton(0)) {
        return;
    }
    const glm::vec2 offset = (ViewportPoint(runtime.MousePosition()) - m_DownAt) * turnSpeed;
    const ClampedPitch pitch = TurnWithClampedPitch(*entity(), -offset.y, offset.x);
    platform::Log::Info("clamped x is " + std::to_string(pitch.clamped) + " unclamped x is " +
                        std::to_string(pitch.unclamped));
}

void MouseDragRotation::SetRotationOn() {
    entity()->SetRotation(m_Saved);
    shouldRotate = true;
}

void MouseDragRotation::SetRotationOff() {
    if (shouldSaveRotation) {
        m_Saved = entity()->Rotation();
    }
    shouldRotate = false;
}

}  // namespace tessel
