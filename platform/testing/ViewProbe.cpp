/*
 * Reads the colour at the centre of a 160 by 90 screenshot taken through a temporary entity that
 * carries the main camera's tag.
 */
#include "platform/testing/ViewProbe.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"

namespace platform::testing {

Color32 CentreOfViewFrom(glm::vec3 eye, glm::vec3 forward) {
    constexpr int32_t kWidth = 160;
    constexpr int32_t kHeight = 90;
    Entity* viewer = Entity::Create("ProbeEye");
    viewer->SetTag("MainCamera");
    viewer->SetPosition(eye);
    viewer->SetRotation(math::LookRotation(forward));
    viewer->AddComponent<Camera>()->SetScreenSize(kWidth, kHeight);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    // The camera is removed before the screenshot is looked at, so it also goes when there is
    // none; the result is then a default Color32.
    Device::Current()->DestroyImmediate(viewer);
    return shot ? shot->GetPixel32(kWidth / 2, kHeight / 2) : Color32();
}

}  // namespace platform::testing
