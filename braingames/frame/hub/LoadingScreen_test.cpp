/*
 * Plays the title card on a simulated device and samples its alpha around the step boundaries at
 * 3, 6, 9 and 12 s, then checks which scene is active.
 */
#include "braingames/frame/hub/LoadingScreen.h"

#include <gtest/gtest.h>

#include "braingames/frame/UIManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace varnesse {
namespace {

TEST(LoadingScreenTest, FadesInAndOutInThreeSecondStepsAndThenOpensTheBrainGames) {
    platform::SceneRegistry::Register(tessel::UIManager::kBrainGamesScene, 902,
                                      [] { platform::Entity::Create("Hub"); });
    platform::Device device;
    platform::DeviceScope scope{&device};
    // Waking is held back while the card is built, so the alpha of 0 and the linear ease are in
    // place before the first fade begins.
    device.SuspendWake();
    platform::Entity* card = platform::Entity::Create("TitleCard");
    auto* group = card->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    card->AddComponent<LoadingScreen>()->tweenType = platform::Ease::Linear;
    device.ResumeWake();

    auto stepTo = [&device](double seconds) {
        // Time moves in whole frames of 1/72 s, so a step can end up to one frame late.
        while (platform::Time::Now() < seconds) {
            device.Step(1.0 / 72);
        }
    };
    stepTo(2.9);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    stepTo(4.5);
    // The fade runs from 3 to 6 s, so 4.5 s is halfway; one frame changes alpha by about 0.005,
    // well within the tolerance.
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    stepTo(6.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    stepTo(8.9);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    stepTo(12.2);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), tessel::UIManager::kBrainGamesScene);
}

}  // namespace
}  // namespace varnesse
