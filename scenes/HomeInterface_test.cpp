#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "app/seams/HomeViews.h"
#include "home/ui/HeadMountedUIBehaviour.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "home/ui/TesselUiController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/TempDir.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"

namespace tessel {
namespace {

// The home scene wires the travelling interface: the quick menu, the hide-all controller and the
// anchor are the views the rest of the app reaches, and the anchor hears the real menu open.
TEST(HomeInterface, TheHomeSceneInstallsTheMenuTheAnchorAndTheHideAllControllerAsTheirViews) {
    platform::testing::TempDir shared("home-interface");
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    platform::DeviceScope scope{&device};
    RegisterAppScenes();
    platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName);
    device.Advance(1.0);

    UI::QuickMenuBehaviour* menu = UI::QuickMenuBehaviour::Instance();
    HeadMountedUIBehaviour* anchor = HeadMountedUIBehaviour::Instance();
    ASSERT_TRUE(menu && anchor && TesselUiController::Instance());
    EXPECT_EQ(&Seam<QuickMenuView>::Get(), static_cast<QuickMenuView*>(menu));
    EXPECT_EQ(&Seam<HeadMountedUiView>::Get(), static_cast<HeadMountedUiView*>(anchor));
    EXPECT_EQ(&Seam<TesselUiView>::Get(), static_cast<TesselUiView*>(TesselUiController::Instance()));

    platform::HeadsetRuntime::Current().SetHeadPose(
        {{0.3f, 1.6f, 0.2f}, platform::math::EulerToQuaternion({0.0f, 25.0f, 0.0f})});
    device.StepFrames(1);
    menu->ForceOpen();
    platform::Entity* head = anchor->_cameraTransform.Get();
    ASSERT_TRUE(head);
    EXPECT_LT(glm::distance(anchor->entity()->Position(), head->Position()), 0.001f)
        << "the anchor snapped when the menu opened";
    EXPECT_NEAR(platform::math::QuaternionToEuler(anchor->entity()->Rotation()).y, 25.0f, 0.01f);
}

}  // namespace
}  // namespace tessel
