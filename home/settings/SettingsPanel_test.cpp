/*
 * Tests the settings panel first on its own, with a plain avatar and arc, and then inside the home
 * room with a user's camera. The first part checks the open state, the fade and the values written
 * by the controls; the second projects the panel's corners into a captured picture to see that
 * they all fall within it. Simulated time is moved on explicitly, so each check happens at a known
 * point of a fade or move.
 */
#include "home/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "home/HomeRoomSection.h"
#include "home/TesselPositionController.h"
#include "home/settings/SettingsController.h"
#include "home/settings/SettingsSection.h"
#include "home/ui/InterfaceSection.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::Entity;

// The panel as the home scene builds it, with an avatar and an arc to switch.
struct SettingsTest : ::testing::Test {
    // Members are initialised in this order: the device and its scope come first so that the
    // entities below are created with a current device.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* avatar = Entity::Create("Avatar");
    Entity* arc = Entity::Create("Arc");
    SettingsPanel* panel = nullptr;
    SettingsController* controller = nullptr;
    platform::ui::CanvasGroup* group = nullptr;

    SettingsTest() {
        // SetBezier looks for a renderer on the arc, so without this one the switch would have
        // nothing to turn off.
        arc->AddComponent<platform::LineRenderer>();
        // No anchor is given, as these tests look at the panel's state and not at where it hangs.
        AddSettingsSection(nullptr, avatar, arc);
        panel = SettingsPanel::Instance();
        controller = platform::FindFirst<SettingsController>();
        group = panel->entity()->GetComponent<platform::ui::CanvasGroup>();
        device.StepFrames(1);
    }
    // Covers what changes immediately in a toggle. Alpha is left to the tests because it lags
    // behind by up to 0.4 seconds.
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
    // Half of the fade has passed; the wide bounds require a value in between without fixing the
    // easing curve.
    device.Advance(0.2);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 0.9f);
    // The total is now 0.45 seconds, just past the 0.4 second fade, so the alpha must be exactly
    // 1.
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
    // This is a sample count, not a slider step: the panel's slider would reach it at step 2, as 1
    // << 2 is 4.
    controller->SetAntialiasing(4);
    EXPECT_EQ(platform::QualitySettings::Current().antiAliasing, 4);
}

// The home room's places and the player interface around a seated user (eyes 1.1 m up), with the
// settings panel where the scene puts it.
struct SettingsAtEachPlaceTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::TestRig rig;
    Position::TesselPositionController* positions = nullptr;

    SettingsAtEachPlaceTest() {
        // Set before the sections are built, so that the room starts from a known place.
        Position::TesselPositionController::CurrentUserPosition = Position::UserPosition::Entertainment;
        rig.Build(device);
        platform::HeadsetRuntime::Current().SetHeadPose({{0.0f, 1.1f, 0.0f}, {1, 0, 0, 0}});
        // Waking is held back until both sections are added, so that Awake code meets the complete
        // scene and not half of it.
        device.SuspendWake();
        AddHomeRoomSection(rig.rig);
        AddInterfaceSection(rig.rig, nullptr);
        device.ResumeWake();
        positions = Position::TesselPositionController::Instance();
        device.StepFrames(2);
    }

    // A corner without a pixel stays empty, and the size stays 0 if the drawer never runs, so
    // callers must check both before using them.
    struct Seen {
        std::array<std::optional<glm::vec2>, 4> pixels;
        glm::vec2 size{0};
    };
    // Where the panel's corners land in a picture of the user's view.
    Seen CornersInView(const Entity& panel) {
        Seen seen;
        const auto corners = panel.GetComponent<platform::ui::RectTransform>()->WorldCorners();
        // The drawer captures local variables by reference, so it has to be removed before this
        // function returns. The screenshot in between is what makes it run.
        int token = platform::Rasterizer::AddDrawer([&](platform::Rasterizer& picture) {
            seen.size = glm::vec2(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
            for (size_t i = 0; i < corners.size(); ++i) {
                seen.pixels[i] = picture.WorldToPixel(corners[i]);
            }
        });
        platform::ScreenCapture::CaptureScreenshotAsTexture();
        platform::Rasterizer::RemoveDrawer(token);
        return seen;
    }
};

TEST_F(SettingsAtEachPlaceTest, ThePanelOpensWhollyInFrontOfTheUserAtEveryPlace) {
    using Position::UserPosition;
    SettingsPanel* panel = SettingsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    platform::Camera* camera = platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    for (UserPosition place :
         {UserPosition::Entertainment, UserPosition::Family, UserPosition::Travel, UserPosition::Health}) {
        SCOPED_TRACE(platform::EnumToString(place));
        positions->SetUserPosition(place);
        // Gives the move to the new place time to settle before the panel opens.
        device.Advance(2.0);
        panel->OpenPanel();
        // Longer than the 0.4 second fade, so the panel is fully shown when it is measured.
        device.Advance(0.5);
        ASSERT_TRUE(panel->isActive);

        Seen seen = CornersInView(*panel->entity());
        ASSERT_GT(seen.size.x, 0.0f);
        // Read again at each place, because the camera moves with the user.
        const glm::vec3 eye = camera->entity()->Position();
        const glm::vec3 ahead = camera->entity()->Forward();
        const auto corners = panel->entity()->GetComponent<platform::ui::RectTransform>()->WorldCorners();
        for (size_t i = 0; i < corners.size(); ++i) {
            SCOPED_TRACE("corner " + std::to_string(i));
            // The dot product is the depth along the gaze, not the distance: a corner 1.15 m ahead
            // and 0.3 m to the side gives 1.15, although it is about 1.19 m away. Behind the eyes
            // it would be negative.
            EXPECT_GT(glm::dot(corners[i] - eye, ahead), 0.3f) << "in front of the eyes";
            // Must stop the test on failure, since the lines below dereference the optional.
            ASSERT_TRUE(seen.pixels[i].has_value());
            EXPECT_GE(seen.pixels[i]->x, 0.0f);
            EXPECT_LE(seen.pixels[i]->x, seen.size.x);
            EXPECT_GE(seen.pixels[i]->y, 0.0f);
            EXPECT_LE(seen.pixels[i]->y, seen.size.y);
        }
        // Closing and waiting out the fade makes the next place start from a closed panel.
        panel->ClosePanel();
        device.Advance(0.5);
    }
}

}  // namespace
}  // namespace tessel
