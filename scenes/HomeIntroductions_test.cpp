#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "home/intro/HelpCanvasController.h"
#include "home/intro/WhatsNewPanel.h"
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
TEST(HomeIntroductions, TheHelpCanvasAndWhatsNewGreetTheUserAndTheDockOpeningClosesTheCanvas) {
    platform::testing::TempDir shared("home-introductions");
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    platform::DeviceScope scope{&device};
    RegisterAppScenes();
    platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName);
    device.Advance(1.5);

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

}  // namespace
}  // namespace tessel
