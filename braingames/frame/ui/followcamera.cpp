/*
 * Each update checks the escape key and then copies the main camera's position, leaving the
 * object's rotation alone; with no main camera the object stays where it is.
 */
#include "braingames/frame/ui/followcamera.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"

namespace tessel {

void followcamera::Update() {
    if (platform::HeadsetRuntime::Current().GetKeyDown(platform::KeyCode::Escape)) {
        platform::Device::Current()->Quit();
    }
    if (platform::Camera* camera = platform::Camera::Main()) {
        entity()->SetPosition(camera->entity()->Position());
    }
}

}  // namespace tessel
