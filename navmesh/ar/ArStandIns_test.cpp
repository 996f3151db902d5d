/*
 * Pins the behaviour of the AR, wifi, mesh and editor components on a simulated device: the
 * localiser stays Unknown, the monitors poll and announce through events, the displays turn values
 * into text and colour, and some objects hide themselves. Tests move time with Advance or
 * StepFrames, so the work of the polling monitors can be counted. Display objects are kept
 * inactive while their fields are filled, because they show their first values on activation. The
 * record test at the end needs no device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navmesh/ar/ARCloudFacade.h"
#include "navmesh/ar/DeviceUnsupportedUI.h"
#include "navmesh/ar/EditorOrRuntimeEnabler.h"
#include "navmesh/ar/MeshAreaMonitor.h"
#include "navmesh/ar/Position3D.h"
#include "navmesh/ar/Rotation3D.h"
#include "navmesh/ar/WASDEditorControls.h"
#include "navmesh/ar/WifiLocationMonitor.h"
#include "navmesh/diagnostics/BWDebugOnlyObject.h"
#include "navmesh/ui/ARMeshInfoDisplay.h"
#include "navmesh/ui/ARStatusDisplay.h"
#include "navmesh/ui/WifiInfoDisplay.h"
#include "platform/ar/ArSession.h"
#include "platform/ar/ScannedMesh.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"

namespace Brightwarp {
namespace {

using platform::services::InternetReachability;
using platform::services::NetworkReachability;
using LocationId = WifiLocationMonitor::LocationId;

class ArStandInsTest : public ::testing::Test {
protected:
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(ArStandInsTest, TheFacadeAcceptsEveryCallAndNeverLocalises) {
    int events = 0;
    ARCloudFacade::OnLocalizationEvent->Add([&events](ARCloudFacade::LocalizationEvent) { ++events; });
    ARCloudFacade* facade = ARCloudFacade::Instance();
    facade->Reset();
    facade->SetLocalizationMode(ARCloudFacade::LocalizerMode::AutoLocalizing);
    facade->TryToReLocalize();
    // Gives anything delayed a chance to show. TimeInCurrentState still reads 0 afterwards,
    // because it changes only through SetTimeInCurrentState and not with the clock.
    device.Advance(5.0);
    facade->SetLocalizationMode(ARCloudFacade::LocalizerMode::AutoSaving);
    facade->TryToUpdateARCloud();
    facade->Cancel();
    EXPECT_EQ(facade->LocalizeState(), ARCloudFacade::LocalizationState::Unknown);
    EXPECT_EQ(facade->TimeInCurrentState(), 0.0);
    EXPECT_FALSE(facade->LocationID.has_value());
    EXPECT_EQ(events, 0);
    // Fixes the number of the last enumerator, so a renumbering of the events is noticed.
    EXPECT_EQ(static_cast<int>(ARCloudFacade::LocalizationEvent::UploadingFailed), 5);

    // The status label follows the state through its lookup, and keeps its text without an entry.
    platform::Entity* labels = platform::Entity::Create("Status");
    // Inactive until Display is set, so the component does not wake without its label. On
    // activation the lookup is still empty, and the text stays as it was.
    labels->SetActive(false);
    auto* text = labels->AddComponent<platform::ui::Text>();
    text->SetText("before");
    auto* status = labels->AddComponent<UI::ARStatusDisplay>();
    status->Display = text;
    labels->SetActive(true);
    EXPECT_EQ(text->GetText(), "before");
    // Unknown appears twice on purpose: the first matching entry has to win.
    status->DisplayLookup = {{ARCloudFacade::LocalizationState::Localized, "Here"},
                             {ARCloudFacade::LocalizationState::Unknown, "Finding the room"},
                             {ARCloudFacade::LocalizationState::Unknown, "second"}};
    // The event says Localized, yet the text for Unknown is expected, because the label follows
    // the facade's state and not the event's value.
    status->HandleLocalizationEvent(ARCloudFacade::LocalizationEvent::Localized);
    EXPECT_EQ(text->GetText(), "Finding the room");
}

// Both listeners write into one list, so the order between wifi and location changes is checked as
// well.
TEST_F(ArStandInsTest, TheWifiMonitorAnnouncesOnlyChanges) {
    std::vector<std::string> heard;
    WifiLocationMonitor::OnWifiStatusChanged->Add(
        [&heard](bool status) { heard.push_back(status ? "wifi" : "no wifi"); });
    WifiLocationMonitor::OnLocationIdChanged->Add([&heard](LocationId oldId, LocationId newId) {
        heard.push_back(oldId.value_or("none") + " -> " + newId.value_or("none"));
    });
    // The placeholder id and the working wifi are the starting state. Three seconds of polling
    // without a change must raise no event.
    platform::Entity::Create("Monitor")->AddComponent<WifiLocationMonitor>();
    device.Advance(3.0);
    EXPECT_TRUE(heard.empty()) << "nothing changed";
    EXPECT_TRUE(WifiLocationMonitor::CurrentWifiStatus());
    EXPECT_EQ(WifiLocationMonitor::CurrentLocationId(), platform::ar::ArSession::kPlaceholderLocationId);

    InternetReachability::Current().SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Slightly more than a second, which is enough for the monitor to check once more and see the
    // change.
    device.Advance(1.05);
    EXPECT_EQ(heard, std::vector<std::string>{"no wifi"});

    platform::ar::ArSession& ar = platform::ar::ArSession::Current();
    // Each id is followed by its own wait, so each step is announced separately. The
    // default-constructed id holds no value, and value_or prints it as none.
    for (const LocationId& id : {LocationId("room-b"), LocationId(), LocationId("")}) {
        ar.SetCurrentLocationId(id);
        device.Advance(1.05);
    }
    const std::string placeholder = platform::ar::ArSession::kPlaceholderLocationId;
    EXPECT_EQ(heard,
              (std::vector<std::string>{"no wifi", placeholder + " -> room-b", "room-b -> none", "none -> "}))
        << "a missing id differs from the empty text";
}

// The display is activated before the monitor exists, so it first shows an area of 0.00. Later it
// follows the same event that fills the list of areas.
TEST_F(ArStandInsTest, TheMeshMonitorRetriesWithoutAScanAndReportsEverySecondWithOne) {
    std::vector<float> areas;
    MeshAreaMonitor::OnMeshAreaChanged->Add([&areas](float area) { areas.push_back(area); });
    platform::Entity* displayObject = platform::Entity::Create("Area");
    auto* text = displayObject->AddComponent<platform::ui::Text>();
    displayObject->SetActive(false);
    auto* display = displayObject->AddComponent<UI::ARMeshInfoDisplay>();
    display->Display = text;
    display->RequiredArea = 4.0f;
    displayObject->SetActive(true);
    EXPECT_EQ(text->GetText(), "Meshed Area: 0.00 sq meters of 4.00");

    platform::testing::LogCapture log;
    platform::Entity::Create("Monitor")->AddComponent<MeshAreaMonitor>();
    EXPECT_TRUE(log.Contains("Starting meshing monitor"));
    // Three retries fit into this time, and none of them may report an area.
    device.Advance(4.5);
    EXPECT_EQ(log.Count("No scanned mesh to monitor yet - will try again"), 3);
    EXPECT_TRUE(areas.empty());

    auto* scan = platform::Entity::Create("Scan")->AddComponent<platform::ar::ScannedMesh>();
    // The area is that of the rectangle around all pieces, not the sum of their footprints. The
    // pieces cover 2 x 1 and 1 x 2, together 4, while the rectangle around both is 3 x 3 = 9.
    scan->pieces = {platform::Bounds({0, 0, 0}, {2, 1, 1}), platform::Bounds({1.5f, 0, 1.5f}, {1, 1, 2})};
    device.Advance(3.6);
    ASSERT_GE(areas.size(), 3u);
    EXPECT_FLOAT_EQ(areas.back(), 3.0f * 3.0f) << "x from -1 to 2, z from -0.5 to 2.5 (and again unchanged)";
    EXPECT_EQ(text->GetText(), "Meshed Area: 9.00 sq meters of 4.00");
    display->SetRequiredArea(6.0f);
    EXPECT_EQ(text->GetText(), "Meshed Area: 9.00 sq meters of 4.00") << "stored until the next update";

    // The log capture from above is still active and also hears this device. Support is switched
    // off before the monitor is added, since the monitor decides as soon as it wakes.
    platform::Device unsupported;
    unsupported.Run([&] {
        platform::ar::ArSession::Current().SetDeviceSupported(false);
        platform::Entity::Create("Monitor")->AddComponent<MeshAreaMonitor>();
    });
    EXPECT_TRUE(log.Contains("Device unsuported, wont try ot monitor"));
}

TEST_F(ArStandInsTest, TheWifiDisplayColoursAndNamesTheLocation) {
    platform::Entity* object = platform::Entity::Create("Wifi");
    object->SetActive(false);
    auto* icon = object->AddComponent<platform::ui::Image>();
    platform::Entity* labelObject = platform::Entity::Create("Label", object);
    auto* label = labelObject->AddComponent<platform::ui::Text>();
    auto* display = object->AddComponent<UI::WifiInfoDisplay>();
    display->Icon = icon;
    display->LocationLabel = label;
    // Activation alone fills in colour and label from the current wifi status and location, before
    // any event.
    object->SetActive(true);
    EXPECT_EQ(icon->GetColor(), display->AvailableColor);
    EXPECT_EQ(label->GetText(), std::string("Loc Id:") + platform::ar::ArSession::kPlaceholderLocationId);
    // The handlers are called directly, so no monitor or waiting is needed. Icon and label change
    // colour together.
    display->HandleWifiStatusChanged(false);
    EXPECT_EQ(icon->GetColor(), display->UnAvailableColor);
    EXPECT_EQ(label->GetColor(), display->UnAvailableColor);
    for (const LocationId& id : {LocationId(), LocationId("")}) {
        display->HandleLocationIdChanged("x", id);
        EXPECT_EQ(label->GetText(), "Loc Id:Unknown");
    }
}

// Only one key acts per frame, in a fixed order of precedence. W comes before D, so the object
// moves along z and not along x.
TEST_F(ArStandInsTest, KeyboardControlsActOnTheFirstHeldKeyOnly) {
    platform::Entity* flyer = platform::Entity::Create("Flyer");
    flyer->AddComponent<WASDEditorControls>();
    platform::HeadsetRuntime& input = platform::HeadsetRuntime::Current();
    input.PressKey(platform::KeyCode::W);
    input.PressKey(platform::KeyCode::D);
    device.StepFrames(2);
    EXPECT_NEAR(flyer->Position().z, 0.1f, 1e-5f);
    EXPECT_NEAR(flyer->Position().x, 0.0f, 1e-5f) << "D waits behind W";
    // Both keys have to be released first; while W was held, it would act in place of the arrow.
    input.ReleaseKey(platform::KeyCode::W);
    input.ReleaseKey(platform::KeyCode::D);
    input.PressKey(platform::KeyCode::RightArrow);
    // The turn comes to 90 degrees in 90 frames, about one degree a frame.
    device.StepFrames(90);
    EXPECT_NEAR(flyer->EulerAngles().y, 90.0f, 0.01f);
}

TEST_F(ArStandInsTest, EditorOnlyObjectsShowOnlyInADesktopEditor) {
    struct Case {
        bool editor;
        platform::OperatingSystem os;
        bool runInEditor;
        bool active;
    };
    using OS = platform::OperatingSystem;
    // The object is active when being in a Windows or macOS editor equals runInEditor. For a Linux
    // editor with runInEditor true, false is compared with true and the object hides; with
    // runInEditor false, both are false and it shows.
    const Case cases[] = {
        {true, OS::Windows, true, true},   {true, OS::Windows, false, false}, {true, OS::MacOS, true, true},
        {true, OS::MacOS, false, false},   {true, OS::Linux, true, false},    {true, OS::Linux, false, true},
        {false, OS::Android, true, false}, {false, OS::Android, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.editor << " " << static_cast<int>(c.os) << " " << c.runInEditor);
        platform::Device local;
        platform::DeviceScope localScope(&local);
        local.Application().isEditor = c.editor;
        local.Application().operatingSystem = c.os;
        // Holds back Awake, which would otherwise run inside AddComponent, before RunInEditor has
        // its value. ResumeWake then lets it run with the value in place.
        local.SuspendWake();
        platform::Entity* object = platform::Entity::Create("Tool");
        object->AddComponent<EditorOrRuntimeEnabler>()->RunInEditor = c.runInEditor;
        local.ResumeWake();
        EXPECT_EQ(object->ActiveSelf(), c.active);
    }

    // The unsupported-device notice and debug-only objects stay hidden here.
    platform::Entity* notice = platform::Entity::Create("Notice");
    notice->AddComponent<DeviceUnsupportedUI>();
    platform::Entity* debugOnly = platform::Entity::Create("Debug");
    // RequiredArea is set only after the component has been added, so a frame passes before the
    // result is checked. No debug area is switched on here.
    debugOnly->AddComponent<BWDebugOnlyObject>()->RequiredArea = Utils::DebugArea::DebugMesh;
    device.StepFrames(1);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_FALSE(debugOnly->ActiveSelf());
    EXPECT_EQ(Utils::DebugFlags(), 0);
    EXPECT_FALSE(Utils::IsIphoneX());
}

// The texts are compared exactly, including indentation and the final line break. Whole numbers
// print as 1 in ToString but as 1.0 in JSON.
TEST(PositionRecords, TextAndJsonForms) {
    const Position3D position = Position3D::FromVector3({1, 2, 3});
    EXPECT_EQ(position.ToString(), "class Position3D {\n  X: 1\n  Y: 2\n  Z: 3\n}\n");
    EXPECT_EQ(position.ToJson(), "{\n    \"X\": 1.0,\n    \"Y\": 2.0,\n    \"Z\": 3.0\n}");
    EXPECT_EQ(position.ToVector3(), glm::vec3(1, 2, 3));
    // The constructor of glm::quat takes w first, so 0.5 is W, -0.25 is X, 0 is Y and 1.5 is Z.
    const Rotation3D rotation = Rotation3D::FromQuaternion(glm::quat(0.5f, -0.25f, 0.0f, 1.5f));
    EXPECT_EQ(rotation.ToString(), "partial class Rotation {\n  W: 0.5\n  X: -0.25\n  Y: 0\n  Z: 1.5\n}\n");
    EXPECT_EQ(rotation.ToQuaternion(), glm::quat(0.5f, -0.25f, 0.0f, 1.5f));
}

}  // namespace
}  // namespace Brightwarp
