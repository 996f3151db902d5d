#include "home/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include "home/settings/SettingsController.h"
#include "home/settings/SettingsSection.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {
namespace {

using platform::Entity;

// The panel as the home scene builds it, with an avatar and an arc to switch.
struct SettingsTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* avatar = Entity::Create("Avatar");
    Entity* arc = Entity::Create("Arc");
    SettingsPanel* panel = nullptr;
    SettingsController* controller = nullptr;
    platform::ui::CanvasGroup* group = nullptr;

    SettingsTest() {
        arc->AddComponent<platform::LineRenderer>();
        AddSettingsSection(nullptr, avatar, arc);
        panel = SettingsPanel::Instance();
        controller = platform::FindFirst<SettingsController>();
        group = panel->entity()->GetComponent<platform::ui::CanvasGroup>();
        device.StepFrames(1);
    }
    void ExpectOpen(bool open) {
        EXPECT_EQ(panel->isActive, open);
        EXPECT_EQ(group->Interactable(), open);
        EXPECT_EQ(group->BlocksRaycasts(), open);
        EXPECT_TRUE(panel->entity()->ActiveSelf()) << "the panel's object stays active";
    }
};

TEST_F(SettingsTest, OpeningAndClosingFadeTheGroupInFourTenthsOfASecondAndSwitchItsPointer) {
    ExpectOpen(false);
    EXPECT_EQ(group->Alpha(), 0.0f);
    panel->ClosePanel();
    ExpectOpen(false);
    device.Advance(0.2);
    EXPECT_EQ(group->Alpha(), 0.0f) << "closing a closed panel fades from 0 to 0";

    panel->OpenPanel();
    ExpectOpen(true);
    device.Advance(0.2);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 0.9f);
    device.Advance(0.25);
    EXPECT_EQ(group->Alpha(), 1.0f);

    panel->ClosePanel();
    ExpectOpen(false);
    device.Advance(0.45);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(SettingsTest, TheControlsSwitchTheAvatarAndTheArcsDrawingAndSetTheQualityValues) {
    controller->SetTeleportationAvatars(false);
    EXPECT_FALSE(avatar->ActiveSelf());
    EXPECT_FALSE(*SettingsController::TeleportationAvatarsOn);
    controller->SetBezier(false);
    EXPECT_FALSE(arc->GetComponent<platform::LineRenderer>()->Enabled());
    EXPECT_TRUE(arc->ActiveSelf()) << "only the drawing goes";
    EXPECT_FALSE(*SettingsController::BezierOn);
    controller->SetTeleportationAvatars(true);
    controller->SetBezier(true);
    EXPECT_TRUE(avatar->ActiveSelf());
    EXPECT_TRUE(arc->GetComponent<platform::LineRenderer>()->Enabled());

    controller->SetSuperSampling(1.25f);
    EXPECT_FLOAT_EQ(platform::HeadsetRuntime::Current().GetDisplay().eyeTextureScale, 1.25f);
    controller->SetAntialiasing(4);
    EXPECT_EQ(platform::QualitySettings::Current().antiAliasing, 4);
}

}  // namespace
}  // namespace tessel
