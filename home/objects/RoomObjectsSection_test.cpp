/*
 * Drives the room objects end to end against the bundled sample catalogue, from a click, gaze or
 * laser to the panels, TV or glows that answer. The fixture builds the rig and all the sections on
 * one simulated device, then lets time run. Each test acts, advances the device's clock long
 * enough for the reaction and then checks the scene, so the steps and the waits between them
 * depend on their order.
 */
#include "home/objects/RoomObjectsSection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "content/ContentSceneSection.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentBrowserSection.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/catalogue/ApiVideo.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvSection.h"
#include "home/HomeRoomSection.h"
#include "home/TesselPositionController.h"
#include "home/objects/PhysicalInteractable.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
using Position::TesselPositionController;
using Position::UserPosition;

// The bundled sample device's catalogue behind the home room's places, carousel, TVs and room objects.
struct RoomObjectsWithSampleCatalogueTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: scope takes the address of device,
    // so device has to come first and outlive it. The storage path starts from the source root,
    // not the working directory, and the titles and panel counts expected below depend on the
    // catalogue found there.
    platform::Device device{[] {
        platform::Device::Options options;
        options.sharedStorageDir = std::filesystem::path(TESSEL_SOURCE_DIR) / "samples/device";
        return options;
    }()};
    platform::DeviceScope scope{&device};
    testing::TestRig rig;
    ContentBrowserController* carousel = nullptr;
    EntertainmentCenterController* tv = nullptr;

    RoomObjectsWithSampleCatalogueTest() {
        // This is static state that outlives a fixture, and the porch test ends with it on Health,
        // so it is set before anything is built.
        TesselPositionController::CurrentUserPosition = UserPosition::Entertainment;
        rig.Build(device);
        rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
            ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
        // Every section is added between suspend and resume, and the clock moves only afterwards,
        // so the first half second runs with the carousel, TV, room and objects all present.
        device.SuspendWake();
        AddContentSection();
        carousel = AddContentBrowserSection();
        tv = AddTvSection({"Music", "Gardening"}, nullptr);
        AddHomeRoomSection(rig.rig);
        AddRoomObjectsSection(nullptr);
        device.ResumeWake();
        device.Advance(0.5);
    }

    // Takes the layout key, so "Travel" finds "RoomObject_Travel". Gives null when there is no
    // such entity, which callers assert on before clicking.
    PhysicalInteractable* Object(const std::string& key) {
        Entity* object = platform::FindEntity("RoomObject_" + key);
        return object ? object->GetComponent<PhysicalInteractable>() : nullptr;
    }
    // Panels already marked for destruction can still be among the children; they are skipped so
    // that the count covers only live ones.
    std::vector<ContentPanelBehaviour*> Panels() {
        std::vector<ContentPanelBehaviour*> panels;
        for (Entity* child : carousel->m_ContentTransform->Children()) {
            if (auto* panel = child->GetComponent<ContentPanelBehaviour>();
                panel && !child->IsDestroyPending()) {
                panels.push_back(panel);
            }
        }
        return panels;
    }
};

TEST_F(RoomObjectsWithSampleCatalogueTest, TheHealthObjectsVideoPlaysOnThePorchTvWhereTheUserSits) {
    TesselPositionController::Instance()->SetUserPosition(UserPosition::Health);
    device.Advance(2.0);
    // Taken after the move to the porch has had two seconds, so the distance check at the end
    // measures only what playing the video does.
    const glm::vec3 seat = rig.rig->Position();
    PhysicalInteractable* mat = Object("Wellness");
    ASSERT_NE(mat, nullptr);
    mat->OnClick();
    device.Advance(0.6);
    ASSERT_TRUE(carousel->IsActive());
    std::vector<ContentPanelBehaviour*> panels = Panels();
    ASSERT_EQ(panels.size(), 1u);

    platform::events::PointerEventData click;
    panels[0]->OnPointerClick(click);
    device.Advance(0.3);
    ASSERT_NE(tv->m_CurrentVideo, nullptr);
    EXPECT_TRUE(tv->m_CurrentVideo->IsPorchVideo());
    ASSERT_NE(tv->m_PorchTv.Get(), nullptr);
    EXPECT_TRUE(tv->m_PorchTv->ActiveSelf());
    // Sampled 0.3 s after the click, while the TV is still growing; the later comparison is
    // strict, so a sample taken at full size would fail it.
    const float growing = tv->m_PorchTv->LocalScale().x;
    device.Advance(0.6);
    EXPECT_GT(tv->m_PorchTv->LocalScale().x, growing) << "the porch TV grows";
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Health);
    EXPECT_LT(glm::distance(rig.rig->Position(), seat), 1e-4f) << "the user was not moved";
}

// Two titles are checked: "About us" on the carousel is the one given in the object's layout,
// while the panel shows the video's own.
TEST_F(RoomObjectsWithSampleCatalogueTest, TheAboutUsBoxShowsTheFirmsVideoUnderItsOwnTitle) {
    PhysicalInteractable* box = Object(PhysicalInteractable::kFirmKey);
    ASSERT_NE(box, nullptr);
    box->OnClick();
    device.Advance(0.6);
    ASSERT_TRUE(carousel->IsActive());
    std::vector<ContentPanelBehaviour*> panels = Panels();
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_NE(panels[0]->m_MediaTitleText.Get(), nullptr);
    EXPECT_EQ(panels[0]->m_MediaTitleText->GetText(), "Welcome to Tessel");
    EXPECT_EQ(carousel->Title(), "About us");
}

// What the user's eyes and laser make of a box on the shelf: the gaze lights its look glow, the
// laser its point glow, and both fade back once they leave it.
TEST_F(RoomObjectsWithSampleCatalogueTest, ABoxGlowsWhileLookedAtAndMoreWhilePointedAt) {
    using platform::ControllerButton;
    using platform::ControllerKind;
    platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();
    Entity* box = platform::FindEntity("RoomObject_Travel");
    ASSERT_NE(box, nullptr);
    Entity* lookGlow = box->FindChild("LookGlow");
    Entity* pointGlow = box->FindChild("PointGlow");
    auto alpha = [](Entity* glow) {
        return glow->GetComponent<platform::MeshRenderer>()->GetMaterial()->GetColor("_Color").a;
    };
    // Nine up and one ahead of the rig, about 84 degrees above the horizontal, so well off the
    // shelf. Laser and gaze both use it as their resting target.
    const glm::vec3 away = rig.rig->Position() + glm::vec3(0.0f, 9.0f, 1.0f);
    runtime.Aim(ControllerKind::RightTouch, away);
    runtime.Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 2);  // takes up the laser
    device.Advance(0.2);
    EXPECT_FALSE(lookGlow->ActiveSelf());

    // The raycaster takes only the nearest hit, so this needs a clear line from the eye to the
    // box: a collider in between would keep the glow out.
    runtime.Look(box->Position());
    device.Advance(0.6);
    EXPECT_TRUE(lookGlow->ActiveSelf());
    // The tolerance demands a finished fade: an alpha of 0.29 is 0.01 short and fails, so the 0.6
    // s wait has to cover the whole fade.
    EXPECT_NEAR(alpha(lookGlow), 0.3f, 1e-3f);
    EXPECT_FALSE(pointGlow->ActiveSelf()) << "looking alone leaves the point glow out";

    runtime.Aim(ControllerKind::RightTouch, box->Position());
    device.Advance(0.6);
    EXPECT_TRUE(pointGlow->ActiveSelf());
    EXPECT_NEAR(alpha(pointGlow), 0.4f, 1e-3f);

    // The laser leaves first while the gaze stays, which shows that each glow follows its own
    // input.
    runtime.Aim(ControllerKind::RightTouch, away);
    device.Advance(0.6);
    EXPECT_NEAR(alpha(pointGlow), 0.0f, 1e-3f);
    EXPECT_NEAR(alpha(lookGlow), 0.3f, 1e-3f) << "still looked at";

    runtime.Look(away);
    device.Advance(0.6);
    EXPECT_NEAR(alpha(lookGlow), 0.0f, 1e-3f);
    EXPECT_FALSE(lookGlow->ActiveSelf()) << "the look glow hides once rewound";
}

}  // namespace
}  // namespace tessel
