/*
 * Tests the sound switch and the scene changes of the casual menus on a device stepped frame by
 * frame. The fixture registers two small scenes under the names the menus use and builds a switch
 * with its own mixer. The tests act through the components' public methods or controller input,
 * then read the mixer's snapshot, the settings store or the active scene's name.
 */
#include <gtest/gtest.h>

#include "games/casual/menus/CasualScenes.h"
#include "games/casual/menus/ReturnToMenu.h"
#include "games/casual/menus/SfxButton.h"
#include "games/casual/menus/ToGame.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Sprite.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"

namespace tessel {
namespace {

using platform::Entity;

// One frame at 72 frames a second.
constexpr double kFrame = 1.0 / 72;

class CasualMenusTest : public ::testing::Test {
protected:
    // Only the bricks scene holds a ReturnToMenu, so button One has something to act on there.
    static void SetUpTestSuite() {
        platform::SceneRegistry::Register(CasualScenes::kMenu, 9201, [] { Entity::Create("Menu"); });
        platform::SceneRegistry::Register(CasualScenes::kBricks, 9202,
                                          [] { Entity::Create("Bricks")->AddComponent<ReturnToMenu>(); });
    }

    SfxButton* BuildSwitch() {
        Entity* object = Entity::Create("Sfx");
        // Kept inactive while it is wired, so that Start, which applies the state, finds the
        // mixer, snapshots and icon in place.
        object->SetActive(false);
        auto* button = object->AddComponent<SfxButton>();
        button->mixer = std::make_shared<platform::AudioMixer>("Casual");
        button->mixer->ExposeParameter("SfxVolume");
        button->sfxOn = {button->mixer->AddSnapshot("SfxOn", {{"SfxVolume", 0.0f}}), onIcon};
        button->sfxOff = {button->mixer->AddSnapshot("SfxOff", {{"SfxVolume", -80.0f}}), offIcon};
        button->icon = object->AddComponent<platform::ui::Image>();
        object->SetActive(true);
        // Gives Start its turn before the test looks at the result.
        device.Step(kFrame);
        return button;
    }
    const std::string& SnapshotOf(const SfxButton& button) { return button.mixer->CurrentSnapshot()->Name(); }
    std::string Scene() { return platform::SceneManager::Current().ActiveScene().Name(); }

    platform::Device device;
    // Members are destroyed in reverse order, so the scope ends before the device it points to.
    platform::DeviceScope scope{&device};
    platform::ui::SpritePtr onIcon = platform::Sprite::FromTexture(nullptr, "SoundOn");
    platform::ui::SpritePtr offIcon = platform::Sprite::FromTexture(nullptr, "SoundOff");
};

TEST_F(CasualMenusTest, WithoutASettingTheSwitchIsOnAndAppliesTheOnState) {
    SfxButton* button = BuildSwitch();
    EXPECT_TRUE(SfxButton::IsOn());
    EXPECT_EQ(SnapshotOf(*button), "SfxOn");
    EXPECT_EQ(button->mixer->GetFloat("SfxVolume"), std::optional<float>(0.0f));
    EXPECT_EQ(button->icon->GetSprite(), onIcon);

    button->ChangeState();
    // The fallback of -1 tells a stored 0 from nothing stored.
    EXPECT_EQ(platform::SettingsStore::Current().GetInt(SfxButton::kSettingsKey, -1), 0);
    EXPECT_EQ(SnapshotOf(*button), "SfxOff");
    EXPECT_EQ(button->icon->GetSprite(), offIcon);
}

TEST_F(CasualMenusTest, AStoredValueOtherThanOneCountsAsOffAndTheNextChangeStoresOne) {
    for (int stored : {2, -1, 0}) {
        SCOPED_TRACE(stored);
        // Stored before the switch is built, because the switch reads the setting at its start.
        // From 2, the change must give 1: it flips on and off, not the number itself.
        platform::SettingsStore::Current().SetInt(SfxButton::kSettingsKey, stored);
        SfxButton* button = BuildSwitch();
        EXPECT_FALSE(SfxButton::IsOn());
        EXPECT_EQ(SnapshotOf(*button), "SfxOff");
        button->ChangeState();
        EXPECT_EQ(platform::SettingsStore::Current().GetInt(SfxButton::kSettingsKey, -1), 1);
        EXPECT_EQ(SnapshotOf(*button), "SfxOn");
    }
}

TEST_F(CasualMenusTest, PlayOpensTheBricksAndOnlyButtonOneGoesBackToTheMenu) {
    platform::SceneManager::Current().LoadScene(CasualScenes::kMenu);
    device.Step(kFrame);
    Entity::Create("Play")->AddComponent<ToGame>()->Play();
    device.Step(kFrame);
    ASSERT_EQ(Scene(), CasualScenes::kBricks);

    auto& input = platform::HeadsetRuntime::Current();
    constexpr auto kRight = platform::ControllerKind::RightTouch;
    input.SetConnectedControllers(kRight);
    input.SetActiveController(kRight);
    // The trigger is held through three frames first, to show that it does not leave the game.
    input.SetTrigger(kRight, 1.0f);
    for (int i = 0; i < 3; ++i) {
        device.Step(kFrame);
    }
    input.SetTrigger(kRight, 0.0f);
    EXPECT_EQ(Scene(), CasualScenes::kBricks);

    // The same number of frames now has to bring the menu back, so the button makes the difference
    // and not the waiting.
    input.Press(kRight, platform::ControllerButton::One, 1);
    for (int i = 0; i < 3; ++i) {
        device.Step(kFrame);
    }
    EXPECT_EQ(Scene(), CasualScenes::kMenu);
}

}  // namespace
}  // namespace tessel
