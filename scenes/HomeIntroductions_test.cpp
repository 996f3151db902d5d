#include <gtest/gtest.h>

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "home/NotificationPanel.h"
#include "home/intro/HelpCanvasController.h"
#include "home/intro/WhatsNewPanel.h"
#include "home/ui/HeadMountedUIBehaviour.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"

namespace tessel {
namespace {

// The real home scene, in its own order of wakes: the help canvas greets the user on its stand and
// the quick menu, which wakes after it, still closes it when the dock opens.
// The real home scene on one device, a moment after it loaded.
class HomeIntroductions : public ::testing::Test {
protected:
    static platform::Device::Options WithSharedStorage(const platform::testing::TempDir& folder) {
        platform::Device::Options options;
        options.sharedStorageDir = folder.Path();
        return options;
    }
    void SetUp() override {
        RegisterAppScenes();
        platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName);
        device.Advance(1.5);
    }

    platform::testing::TempDir shared{"home-introductions"};
    platform::Device device{WithSharedStorage(shared)};
    platform::DeviceScope scope{&device};
};

TEST_F(HomeIntroductions, TheHelpCanvasAndWhatsNewGreetTheUserAndTheDockOpeningClosesTheCanvas) {
    HelpCanvasController* help = HelpCanvasController::Instance();
    auto* whatsNew = platform::FindFirst<WhatsNewPanel>();
    UI::QuickMenuBehaviour* menu = UI::QuickMenuBehaviour::Instance();
    ASSERT_TRUE(help && whatsNew && menu);
    EXPECT_EQ(Seam<HelpCanvasView>::Find(), static_cast<HelpCanvasView*>(help));
    EXPECT_EQ(Seam<WhatsNewView>::Find(), static_cast<WhatsNewView*>(whatsNew));
    EXPECT_EQ(help->m_versionText->GetText(), "v1.4.2");
    EXPECT_TRUE(help->IsActive());
    EXPECT_TRUE(whatsNew->IsShown());
    EXPECT_TRUE(*HelpCanvasController::_firstAppearance);
    EXPECT_NEAR(help->entity()->Position().z, HelpCanvasController::kStandZ, 0.001f) << "on its stand";
    EXPECT_GE(help->entity()->Position().y, HelpCanvasController::kStandMinimumHeight - 0.001f);

    menu->ForceOpen();
    device.Advance(0.6);
    EXPECT_FALSE(help->IsActive()) << "the dock opening closed it";
    EXPECT_FALSE(*HelpCanvasController::_firstAppearance);
}

// A question asked of the user (the dock's "Exit Video?" inside a VR video) hangs on the interface
// that travels with the user: when the user moves on, it comes along rather than staying behind.
TEST_F(HomeIntroductions, TheTwoButtonDialogTravelsWithTheUser) {
    NotificationPanel* dialog = NotificationPanel::Instance();
    HeadMountedUIBehaviour* anchor = HeadMountedUIBehaviour::Instance();
    ASSERT_TRUE(dialog && anchor);
    EXPECT_TRUE(dialog->entity()->IsChildOf(anchor->entity()));

    NotificationData question;
    question.HeaderText = "Exit Video?";
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(question));
    device.Advance(0.5);
    auto fromEyes = [&] {
        return glm::distance(dialog->entity()->Position(), CameraController::MainCameraObj()->Position());
    };
    EXPECT_LT(fromEyes(), 1.3f);
    Seam<PositionControllerView>::Get().SetUserPosition(Position::UserPosition::Travel);
    device.Advance(3.0);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_LT(fromEyes(), 1.5f) << "the question stayed where it was asked";
}

}  // namespace
}  // namespace tessel
