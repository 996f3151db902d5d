/*
 * Checks the screen size through the cameras that follow it, and that the size is kept per device.
 * Each test makes its devices current first, by a DeviceScope or by Run, since Screen works on
 * whichever device is current.
 */
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

TEST(Screen, CamerasDrawToTheDevicesScreenUnlessGivenASizeOfTheirOwn) {
    Device device;
    DeviceScope scope{&device};
    EXPECT_EQ(Screen::Width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::Height(), Screen::kDefaultHeight);
    auto* follows = Entity::Create("Eye")->AddComponent<Camera>();
    auto* own = Entity::Create("Probe")->AddComponent<Camera>();
    own->SetScreenSize(320, 180);
    int changes = 0;
    Screen::OnSizeChanged().Add([&] { ++changes; });
    Screen::SetSize(720, 1280);
    EXPECT_EQ(follows->PixelWidth(), 720);
    EXPECT_EQ(follows->PixelHeight(), 1280);
    EXPECT_LT(follows->Aspect(), 1.0f);
    EXPECT_EQ(own->ScreenWidth(), 320);
    // Dropping its own size makes the camera follow the screen as it is now, without waiting for
    // another change.
    own->UseDeviceScreenSize();
    EXPECT_EQ(own->ScreenHeight(), 1280);
    Screen::SetSize(720, 1280);
    EXPECT_EQ(changes, 1) << "the same size is no change";
    // Width and height are clamped separately, so 0 and -5 both end as 1.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);
}

TEST(Screen, EachDeviceHasAScreenOfItsOwn) {
    Device phone;
    Device headset;
    phone.Run([] { Screen::SetSize(720, 1280); });
    headset.Run([] { EXPECT_EQ(Screen::Width(), Screen::kDefaultWidth); });
    phone.Run([] { EXPECT_EQ(Screen::Width(), 720); });
}

}  // namespace
}  // namespace platform
