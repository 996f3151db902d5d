/*
 * Runs the globe scene on a simulated device and checks spin, drag, glow, continent tiles, the
 * opening stand and the moving label. The early tests build one behaviour by hand and set its
 * fields directly; the last fixture builds the whole section with AddTravelGlobeSection and works
 * it with a controller's ray and trigger. In each test a DeviceScope is set up before the first
 * entity is created. Tests then alternate between an action and a step of frames or seconds, and
 * many of the waits are chosen to fall just before or just after a time limit of the behaviour.
 */
#include "home/globe/TravelGlobeBehaviour.h"

#include <gtest/gtest.h>

#include "app/testing/TestRig.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentBrowserSection.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/testing/CarouselFakes.h"
#include "home/globe/ContinentMarker.h"
#include "home/globe/HologramBaseBehaviour.h"
#include "home/globe/Popup.h"
#include "home/globe/TravelGlobeSection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/physics/SphereCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

struct GlobeTest : ::testing::Test {
    platform::Device device;
    // Members are built in the order they are declared, so the scope must stay below the device
    // whose address it takes. It is also destroyed first, while the device still exists.
    platform::DeviceScope scope{&device};
    platform::Entity* globe = nullptr;
    TravelGlobeBehaviour* behaviour = nullptr;

    GlobeTest() {
        globe = platform::Entity::Create("Globe");
        globe->SetPosition({0, 1, 3});
        behaviour = platform::Entity::Create("TravelGlobe")->AddComponent<TravelGlobeBehaviour>();
        // The globe is a separate entity from the one holding the behaviour, so a yaw read from it
        // shows what the behaviour does through GlobeObject.
        behaviour->GlobeObject = globe;
        behaviour->AmbientSpeed = {0, 10, 0};
        behaviour->ActivityCooldown = 2.0f;
        // The fields are set before this first frame, so the frame already runs with the test's
        // speed and cooldown.
        device.StepFrames(1);
    }
    // The test subtracts two readings without unwrapping them. That holds because the globe starts
    // at yaw 0 and turns far less than a full circle in the whole test.
    float Yaw() const { return globe->EulerAngles().y; }
};

TEST_F(GlobeTest, IdleItSpinsAtItsSpeedHeldItStopsAndTheSpinIsBackAfterTheCooldown) {
    const float before = Yaw();
    device.Advance(1.0);
    // The speed is in degrees per second, so one second gives 10. The tolerance of 0.3 equals 0.03
    // s of spin and leaves room for time being cut into frames.
    EXPECT_NEAR(Yaw() - before, 10.0f, 0.3f);

    behaviour->Activate();
    const float held = Yaw();
    device.Advance(1.0);
    EXPECT_NEAR(Yaw(), held, 1e-3f) << "no spin while held";

    behaviour->Deactivate();
    device.Advance(2.0);
    EXPECT_NEAR(behaviour->activityValue, 1.0f, 1e-3f) << "still cooling down";
    // The value is still 1 at 2.0 s, the end of the cooldown, and has to be 0 at 3.05 s. The spin
    // therefore comes back over about one second, and the extra 0.05 s covers frame rounding.
    device.Advance(1.05);
    EXPECT_NEAR(behaviour->activityValue, 0.0f, 1e-3f);
    const float back = Yaw();
    device.Advance(1.0);
    EXPECT_NEAR(Yaw() - back, 10.0f, 0.3f) << "full spin three seconds after the release";
}

TEST_F(GlobeTest, TheDragStaysSeenForATenthOfASecondAfterTheRelease) {
    behaviour->Activate();
    // The flag is set by hand instead of by a real drag, so this test covers only how long it
    // outlives the release. GlobeDragTest makes the drag itself.
    behaviour->m_IsDragging = true;
    behaviour->Deactivate();
    device.Advance(0.05);
    EXPECT_TRUE(behaviour->m_IsDragging);
    // The first check is 0.05 s after the release, inside the tenth of a second; this step brings
    // the total to 0.15 s, safely past it.
    device.Advance(0.1);
    EXPECT_FALSE(behaviour->m_IsDragging);
}

TEST(ContinentMarkerTest, PointingLightsTheContinentWithoutBlanksAndNamesIt) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto* renderer = platform::Entity::Create("GlobeModel")->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<platform::Material>());
    platform::Entity* label = platform::Entity::Create("Label");
    // Only the label text is assigned to this popup. Canvas and Animations are not set by the
    // test, so opening and closing have to work without them being assigned.
    auto* popup = label->AddComponent<Popup>();
    popup->PopupLabel = platform::Entity::Create("Text", label)->AddComponent<platform::ui::Text>();
    platform::Entity* place = platform::Entity::Create("LabelPlace");
    place->SetPosition({1, 2, 3});
    auto* marker = platform::Entity::Create("Marker")->AddComponent<ContinentMarker>();
    marker->ContinentName = "North America";
    marker->CityPopup = popup;
    marker->globeRenderer = renderer;
    marker->m_PopupPositioningObject = place;
    device.StepFrames(1);
    // The blank is dropped and an underscore put in front. The result is the name of the
    // material's float that is read below, so the two must match exactly.
    EXPECT_EQ(marker->ContinentProperty(), "_NorthAmerica");

    platform::events::PointerEventData data;
    marker->OnPointerEnter(data);
    // The highlight takes time to change; 0.3 s is enough for it to go all the way from 0 to 1,
    // and the same wait is used for the way back.
    device.Advance(0.3);
    EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_NorthAmerica"), 1.0f, 1e-4f);
    EXPECT_EQ(popup->PopupState(), Popup::POPUPSTATE::OPEN);
    EXPECT_EQ(popup->PopupLabel->GetText(), "North America");
    // The label has moved to the positioning object, not to the marker, which was left without a
    // position of its own.
    EXPECT_EQ(label->Position(), glm::vec3(1, 2, 3));

    marker->OnPointerExit(data);
    device.Advance(0.3);
    EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_NorthAmerica"), 0.0f, 1e-4f);
    EXPECT_EQ(popup->PopupState(), Popup::POPUPSTATE::CLOSED);
}

TEST(HologramBaseTest, ASecondChangeWithinATenthIsIgnoredAndGrowthAfterACloseEnablesNothing) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::Entity* globe = platform::Entity::Create("Globe");
    platform::Entity* activationParent = platform::Entity::Create("Activation");
    auto* activation =
        platform::Entity::Create("Sphere", activationParent)->AddComponent<platform::SphereCollider>();
    auto* globeCollider = globe->AddComponent<platform::SphereCollider>();
    platform::Entity* markers = platform::Entity::Create("Markers");
    // Waking is held back until the fields are filled in, so the stand wakes with its globe and
    // colliders already assigned.
    device.SuspendWake();
    auto* stand = platform::Entity::Create("Stand")->AddComponent<HologramBaseBehaviour>();
    stand->globeObject = globe;
    stand->sphericalActivationCollider = activation;
    stand->globeColliders = {globeCollider};
    stand->continentCollidersRoot = markers;
    device.ResumeWake();
    // Without any call to SetState the stand settles closed: the globe shrinks to 0.4, the markers
    // are off, and only the activation sphere can be hit.
    device.Advance(0.6);
    EXPECT_FALSE(stand->isActive);
    EXPECT_NEAR(globe->LocalScale().x, 0.4f, 1e-4f);
    EXPECT_FALSE(markers->ActiveSelf());
    EXPECT_TRUE(activation->Enabled());

    stand->SetState(true);
    // No time passes between the two calls, so this one falls within a tenth of a second of the
    // first and is dropped, leaving the stand active.
    stand->SetState(false);
    EXPECT_TRUE(stand->isActive) << "the second change came within a tenth of a second";
    // 0.2 s is past the tenth in which changes are ignored but before the growth has ended. The
    // close below therefore lands in the middle of the opening.
    device.Advance(0.2);
    stand->SetState(false);
    device.Advance(0.6);
    // The end of a growth is what turns on the markers and the globe's collider. The 0.6 s wait
    // lets that moment pass, to show that a stand closed in the meantime keeps them off.
    EXPECT_FALSE(markers->ActiveSelf()) << "the growth ended after the close";
    EXPECT_FALSE(globeCollider->Enabled());

    device.Advance(0.2);
    stand->SetState(true);
    device.Advance(0.6);
    // An opening left undisturbed ends at full scale with the colliders swapped: the globe's own
    // is on and the activation sphere is off, the reverse of the closed state.
    EXPECT_NEAR(globe->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(markers->ActiveSelf());
    EXPECT_TRUE(globeCollider->Enabled());
    EXPECT_FALSE(activation->Enabled());
}

struct ContinentCarouselTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::CarouselFakes fakes;
    testing::TestRig rig;
    ContentBrowserController* carousel = nullptr;
    TravelGlobeBehaviour* behaviour = nullptr;

    ContinentCarouselTest() {
        fakes.Install();
        rig.Build(device);
        carousel = AddContentBrowserSection();
        behaviour = platform::Entity::Create("TravelGlobe")->AddComponent<TravelGlobeBehaviour>();
        behaviour->m_ContentBrowserController = carousel;
        device.StepFrames(1);
    }
    // Counts only children that are not waiting to be destroyed. Panels of an earlier showing can
    // still be listed under the content transform, and counting them would hide that the carousel
    // had been emptied.
    int LivePanels() const {
        int count = 0;
        for (platform::Entity* child : carousel->m_ContentTransform->Children()) {
            count += child->IsDestroyPending() ? 0 : 1;
        }
        return count;
    }
};

TEST_F(ContinentCarouselTest, OnlyCategoriesWithAVideoBecomeTilesUnderTheContinentsKey) {
    CategoryMappingTable mappings;
    // The three categories cover the three cases: "Empty" has a list without videos, "Japan" has
    // one video, and "Missing" is not in the video table at all. Only "Japan" may become a tile,
    // hence the one live panel below.
    mappings["Asia"] = CategoryMapping{"", {"Empty", "Japan", "Missing"}};
    PlatformContentController::CategoryMappings = std::make_shared<const CategoryMappingTable>(mappings);
    auto videos = std::make_shared<VideoTable>();
    videos->Add("Empty", {});
    auto video = std::make_shared<ApiVideo>();
    video->SetThumbnailPath("japan.png");
    videos->Add("Japan", {video});
    PlatformContentController::VrVideos = std::shared_ptr<const VideoTable>(videos);

    behaviour->ShowContentForContinent("Europe");
    EXPECT_FALSE(carousel->IsActive()) << "a continent without a mapping opens nothing";

    behaviour->ShowContentForContinent("Asia");
    device.StepFrames(2);
    EXPECT_TRUE(carousel->IsActive());
    EXPECT_EQ(carousel->m_TitleText->GetText(), "Asia");
    EXPECT_EQ(LivePanels(), 1);

    // The published table is a copy, so changing this local one has no effect until it is
    // published again on the next line. The continent is still mapped but has no videos, so the
    // carousel keeps its title and shows no panels, unlike the unmapped "Europe".
    mappings["Asia"] = CategoryMapping{"", {"Empty"}};
    PlatformContentController::CategoryMappings = std::make_shared<const CategoryMappingTable>(mappings);
    behaviour->ShowContentForContinent("Asia");
    device.StepFrames(2);
    EXPECT_EQ(carousel->m_TitleText->GetText(), "Asia");
    EXPECT_EQ(LivePanels(), 0) << "an empty carousel keyed by the continent";
}

}  // namespace
}  // namespace tessel

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;

// The home scene's globe before the Travel seats, a carousel, and the user's laser.
struct GlobeDragTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    testing::CarouselFakes fakes;
    testing::TestRig rig;
    ContentBrowserController* carousel = nullptr;
    HologramBaseBehaviour* stand = nullptr;
    TravelGlobeBehaviour* globe = nullptr;

    GlobeDragTest() {
        fakes.Install();
        rig.Build(device);
        rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
            ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
        // The user stands at x 4 and z 2, turned to face +x. The globe's centre is at x 5.6 and
        // the same z, so it is straight ahead, 1.6 away.
        rig.rig->SetPosition({4, 0, 2});
        rig.rig->SetEulerAngles({0, 90, 0});
        // As a scene builder does: every object wakes once the section is built.
        device.SuspendWake();
        carousel = AddContentBrowserSection();
        AddTravelGlobeSection(nullptr, carousel);
        device.ResumeWake();
        stand = platform::FindFirst<HologramBaseBehaviour>();
        globe = platform::FindFirst<TravelGlobeBehaviour>();
        CategoryMappingTable mappings;
        mappings["Europe"] = CategoryMapping{"", {"Alps"}};
        PlatformContentController::CategoryMappings = std::make_shared<const CategoryMappingTable>(mappings);
        auto videos = std::make_shared<VideoTable>();
        videos->Add("Alps", {std::make_shared<ApiVideo>()});
        PlatformContentController::VrVideos = std::shared_ptr<const VideoTable>(videos);
        Frames(2);
        // This point is 9 above the user and 1 to the side, well clear of the globe, so the first
        // click cannot open the stand. Later tests aim here again to take the pointer off the
        // globe.
        Aim(rig.rig->Position() + glm::vec3(0, 9, 1));
        Click();  // takes up the laser
        Frames(10);
    }
    void Frames(int count) { device.StepFrames(count); }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Current(); }
    void Aim(glm::vec3 point) {
        Runtime().Aim(ControllerKind::RightTouch, point);
        Frames(2);
    }
    // The press needs no matching Release call, unlike the hold in the drag test. The four frames
    // let both its beginning and its end be handled before a test checks the result.
    void Click() {
        Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 2);
        Frames(4);
    }
    // Markers are children of the spinning globe, so their positions change with it. Read the
    // position right before aiming; a stored one goes stale.
    glm::vec3 MarkerAt(const char* name) { return platform::FindEntity(name)->Position(); }
    glm::vec3 Centre() { return globe->GlobeObject->Position(); }
};

TEST_F(GlobeDragTest, AReleaseThatEndsADragNeitherClosesTheStandNorOpensAContinent) {
    Aim(Centre());
    Click();
    // The click on the closed globe starts its growth. The wait lets it finish, because the
    // markers become active only at the end.
    device.Advance(0.7);
    ASSERT_TRUE(stand->isActive);
    ASSERT_TRUE(platform::FindEntity("Continents")->ActiveSelf());

    // Take hold on the globe's face towards the user and move the hit point 0.2 across it.
    const glm::vec3 face = Centre() + glm::vec3(-0.3f, 0.0f, 0.0f);
    Aim(face);
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    Frames(2);
    ASSERT_TRUE(globe->isActive);
    Aim(face + glm::vec3(0.0f, 0.0f, 0.2f));
    EXPECT_TRUE(globe->m_IsDragging);
    // The drag ends on a marker on purpose: without the drag flag, this release could be taken for
    // a click on Europe.
    Aim(MarkerAt("Marker_Europe"));
    Runtime().Release(ControllerKind::RightTouch, ControllerButton::IndexTrigger);
    Frames(2);
    EXPECT_TRUE(stand->isActive) << "the release ended a drag";
    EXPECT_FALSE(carousel->IsActive()) << "the marker under the release opens nothing";

    // The drag flag lasts a tenth of a second after the release. After 0.15 s it is gone, so the
    // same marker now answers a click.
    device.Advance(0.15);
    Aim(MarkerAt("Marker_Europe"));
    Click();
    EXPECT_TRUE(carousel->IsActive()) << "a click on a marker opens its continent";
}

TEST_F(GlobeDragTest, PointingAtTheGlobeRaisesItsGlowAndTheGlowFallsQuicklyWhenThePointerLeaves) {
    Aim(Centre());
    Click();
    device.Advance(0.7);
    ASSERT_TRUE(stand->isActive);
    platform::Material* material = globe->GlobeRenderer->GetMaterial().get();
    // The opening click left the pointer on the globe. Moving it off and waiting brings the glow
    // to 0, a known start for timing the rise.
    Aim(rig.rig->Position() + glm::vec3(0, 9, 1));
    device.Advance(0.3);
    ASSERT_NEAR(material->GetFloat("_Glow"), 0.0f, 1e-4f);

    Aim(Centre() + glm::vec3(-0.3f, 0.0f, 0.0f));
    // After 0.25 s the glow must be between 0.05 and 0.5, still rising; at 0.55 s it has reached
    // 0.5. The fall is faster: partly down at 0.1 s and gone by the check at 0.25 s.
    device.Advance(0.25);
    const float rising = material->GetFloat("_Glow");
    EXPECT_GT(rising, 0.05f);
    EXPECT_LT(rising, 0.5f);
    device.Advance(0.3);
    EXPECT_NEAR(material->GetFloat("_Glow"), 0.5f, 1e-4f);

    Aim(rig.rig->Position() + glm::vec3(0, 9, 1));
    device.Advance(0.1);
    EXPECT_LT(material->GetFloat("_Glow"), 0.5f);
    EXPECT_GT(material->GetFloat("_Glow"), 0.0f);
    device.Advance(0.15);
    EXPECT_NEAR(material->GetFloat("_Glow"), 0.0f, 1e-4f) << "gone within 0.2 s";
}

// The label's relocation from one marker to another: it closes first and moves once the closing
// animation has played, or after a second when the animator never plays it.
TEST_F(GlobeDragTest, TheLabelMovesToAnotherMarkerOnlyOnceItsClosingHasPlayed) {
    Aim(Centre());
    Click();
    device.Advance(0.7);
    ASSERT_TRUE(stand->isActive) << "the markers stand out on the open globe";
    // The pointer is taken off the globe so that hovering over a marker does not move the label;
    // from here on only the calls to RelocatePopup do.
    Aim(rig.rig->Position() + glm::vec3(0, 9, 1));
    device.Advance(0.6);
    Popup* popup = platform::FindFirst<Popup>();
    ASSERT_NE(popup, nullptr);
    auto marker = [](const char* name) {
        return platform::FindEntity(name)->GetComponent<ContinentMarker>();
    };
    ContinentMarker* europe = marker("Marker_Europe");
    ContinentMarker* asia = marker("Marker_Asia");
    ContinentMarker* africa = marker("Marker_Africa");
    using MarkerState = ContinentMarker::CITYMARKERSTATE;

    popup->RelocatePopup(europe);
    Frames(1);
    EXPECT_TRUE(popup->CanMove());
    EXPECT_EQ(popup->PopupState(), Popup::POPUPSTATE::OPEN) << "a closed label opens at once";
    EXPECT_TRUE(popup->Canvas->Enabled());
    EXPECT_EQ(popup->PopupLabel->GetText(), "Europe");
    EXPECT_EQ(europe->CityMarkerState(), MarkerState::ACTIVE);
    // The section gives the opening and closing animations 0.25 s each, so 0.4 s lets either one
    // play to its end.
    device.Advance(0.4);

    popup->RelocatePopup(asia);
    Frames(1);
    EXPECT_FALSE(popup->CanMove());
    EXPECT_EQ(popup->PopupState(), Popup::POPUPSTATE::CLOSED);
    EXPECT_EQ(europe->CityMarkerState(), MarkerState::INACTIVE) << "the old marker is let go first";
    EXPECT_EQ(popup->PopupLabel->GetText(), "Europe") << "not before the closing has played";
    device.Advance(0.4);
    EXPECT_TRUE(popup->CanMove());
    EXPECT_EQ(popup->PopupState(), Popup::POPUPSTATE::OPEN);
    EXPECT_EQ(popup->PopupLabel->GetText(), "Asia");
    EXPECT_EQ(asia->CityMarkerState(), MarkerState::ACTIVE);

    // With the animator off, the closing never plays and only the one-second limit can free the
    // label. The checks sit on both sides of it, at 0.9 s and 1.1 s.
    popup->Animations->SetEnabled(false);
    popup->RelocatePopup(africa);
    device.Advance(0.9);
    EXPECT_FALSE(popup->CanMove()) << "a closing that never plays is waited for up to a second";
    device.Advance(0.2);
    EXPECT_TRUE(popup->CanMove());
    EXPECT_EQ(popup->PopupLabel->GetText(), "Africa");
    EXPECT_EQ(asia->CityMarkerState(), MarkerState::INACTIVE);
}

}  // namespace
}  // namespace tessel
