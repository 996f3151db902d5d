/*
 * Runs the hosts in simulated devices: two joined to one relay room for the networked host, and a
 * single device for the phone host and for the hosts under the facade. Calls that depend on the
 * current device go through its Run or a DeviceScope, and the room tests then step the simulation
 * so that relay messages can arrive. A copy on the other device is found by its view id. Results
 * are judged by object state, captured log lines, recorded usage events and the saved file.
 */
#include "pet/entry/TesselSPQuibblyPlayer.h"

#include <gtest/gtest.h>

#include <mutex>

#include "app/testing/TestRig.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/SPQuibblyPlayer.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::relay::NetworkView;
using platform::relay::RelayClient;

constexpr const char* kRabbit = "PetTest/Rabbit";
constexpr const char* kCarrotPreview = "PetTest/CarrotPreview";
constexpr const char* kStickPreview = "PetTest/StickPreview";
constexpr const char* kHostTemplate = "PetTest/PhoneHost";
constexpr const char* kRoom = "pet-hosts";

void RegisterTemplates() {
    // The flag is static, so the templates are registered once per process however many tests call
    // this.
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kRabbit, [] {
            platform::Entity* rabbit = platform::Entity::Create("Rabbit");
            // The view carries the owner that the room host compares; a local object made from
            // this same template keeps view id 0, as the phone test checks.
            rabbit->AddComponent<NetworkView>();
            return rabbit;
        });
        for (const char* preview : {kCarrotPreview, kStickPreview}) {
            // The pointer is captured by value because the factory runs after the loop has ended;
            // it points to a string literal, so it stays valid.
            platform::TemplateRegistry::Register(preview,
                                                 [preview] { return platform::Entity::Create(preview); });
        }
    });
}

template <typename Host>
Host* AddHost(platform::Device& device) {
    Host* host = nullptr;
    // The entity is created inside Run so that it belongs to the given device's world.
    device.Run([&] {
        host = platform::Entity::Create("Host")->AddComponent<Host>();
        host->SpawnableObjects = {{ObjectType::Carrot, "PetTest/Carrot"}, {ObjectType::Rabbit, kRabbit}};
        // Carrot has two previews so that a test can tell whether the first one wins. Unknown and
        // LocationMarker are in neither list, which gives the tests their missing kinds.
        host->LaunchableObjects = {{ObjectType::Carrot, kCarrotPreview},
                                   {ObjectType::FetchToy, kStickPreview},
                                   {ObjectType::Carrot, kStickPreview}};
    });
    return host;
}

// Two people in one relay room, each with the room's host; A also wears the headset rig.
class TwoHosts : public ::testing::Test {
protected:
    TwoHosts() {
        RegisterTemplates();
        platform::Device::Options options;
        options.writeLogFile = false;
        options.dataDir = folderA.Path();
        a = &sim.AddDevice(options);
        // The same options are reused with a second folder, so the two devices do not share saved
        // files.
        options.dataDir = folderB.Path();
        b = &sim.AddDevice(options);
        // The order of joining matters: the tests expect a to be the master client and b not to
        // be.
        EXPECT_TRUE(platform::testing::JoinRoom(sim, *a, kRoom, {}, "a"));
        EXPECT_TRUE(platform::testing::JoinRoom(sim, *b, kRoom, {}, "b"));
        // The rig gives this device the main camera that launch-pad previews are attached to.
        a->Run([&] { rig.Build(*a); });
        hostA = AddHost<TesselSPQuibblyPlayer>(*a);
        hostB = AddHost<TesselSPQuibblyPlayer>(*b);
        // Gives both hosts frames in which to start before a test body runs.
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // One frame at 72 per second is about 13.9 ms, so Step(3) covers about 42 ms.
            sim.Step(1.0 / 72.0);
        }
    }
    // The device's live copy of a view id, or null.
    platform::Entity* CopyOn(platform::Device& device, int viewId) {
        platform::Entity* copy = nullptr;
        device.Run([&] {
            NetworkView* view = RelayClient::Current().FindView(viewId);
            // An object waiting to be destroyed counts as gone, so tests need not wait for its
            // final removal.
            copy = view && !view->entity()->IsDestroyPending() ? view->entity() : nullptr;
        });
        return copy;
    }

    // Members are destroyed in reverse order, so the log capture and the folders declared here
    // outlive the simulation that uses them.
    platform::testing::LogCapture log;
    platform::testing::TempDir folderA{"pet-host-a"}, folderB{"pet-host-b"};
    platform::Simulation sim;
    // Borrowed pointers: the simulation holds the devices, and each host sits on an entity in its
    // device's world.
    platform::Device* a = nullptr;
    platform::Device* b = nullptr;
    testing::TestRig rig;
    TesselSPQuibblyPlayer* hostA = nullptr;
    TesselSPQuibblyPlayer* hostB = nullptr;
};

TEST_F(TwoHosts, ARabbitMadeByOneIsSeenByBothAndOnlyItsOwnerRemovesItEverywhere) {
    platform::Entity* rabbit = nullptr;
    a->Run([&] { rabbit = hostA->MakeRabbit({1.0f, 0.0f, 2.0f}); });
    ASSERT_NE(rabbit, nullptr);
    // The view id is shared by both devices, while the entity pointers differ, so it is the key
    // for finding the copy on b.
    const int viewId = rabbit->GetComponent<NetworkView>()->ViewId();
    Step(3);
    platform::Entity* copy = CopyOn(*b, viewId);
    ASSERT_NE(copy, nullptr);
    auto* copyView = copy->GetComponent<NetworkView>();
    EXPECT_EQ(copyView->TemplateName(), kRabbit);
    EXPECT_EQ(copyView->OwnerActor(), rabbit->GetComponent<NetworkView>()->OwnerActor());
    EXPECT_NEAR(glm::length(copy->Position() - glm::vec3(1.0f, 0.0f, 2.0f)), 0.0f, 1e-5f);
    a->Run([&] { EXPECT_TRUE(hostA->HasControlOfObject(rabbit->GetComponent<NetworkView>())); });
    b->Run([&] {
        // Here b is neither owner nor master client; the next test covers a master client that is
        // not the owner.
        EXPECT_TRUE(RelayClient::Current().IsMasterClient() == false);
        EXPECT_FALSE(hostB->HasControlOfObject(copyView));
    });
    a->Run([&] {
        const auto& events = platform::UsageAnalytics::Current().Events();
        ASSERT_FALSE(events.empty());
        // MakeRabbit reports after the object is made, so its event is the newest one on this
        // device.
        EXPECT_EQ(events.back().name, "Single Player Created Rabbit");
    });

    // Since b is not the owner, this takes the local branch of DeleteObject: a warning, then only
    // its own copy goes.
    b->Run([&] { hostB->DeleteObject(copy); });
    // The template names its entity "Rabbit"; the "(Clone)" part is added when it is instantiated.
    EXPECT_TRUE(
        log.Contains("Attempt to network destroy and object that does not belong to us: Rabbit (Clone). "
                     "Destroy it normally."));
    Step(3);
    EXPECT_EQ(CopyOn(*b, viewId), nullptr);
    EXPECT_NE(CopyOn(*a, viewId), nullptr) << "the owner keeps it";

    // The owner's call takes the relay branch instead; the copy on b is already gone by now.
    a->Run([&] { hostA->DeleteObject(rabbit); });
    Step(3);
    EXPECT_EQ(CopyOn(*a, viewId), nullptr);
}

TEST_F(TwoHosts, TheMasterClientDoesNotCountAnotherPlayersObjectAsItsOwn) {
    platform::Entity* rabbit = nullptr;
    // This time b makes the rabbit, so a is the master client without being the owner. A check
    // based on master rights instead of the owner's number would give the wrong answer here.
    b->Run([&] { rabbit = hostB->MakeRabbit({0.0f, 0.0f, 1.0f}); });
    const int viewId = rabbit->GetComponent<NetworkView>()->ViewId();
    Step(3);
    a->Run([&] {
        ASSERT_TRUE(RelayClient::Current().IsMasterClient());
        // CopyOn calls Run on the same device from inside this Run, so the two calls nest.
        EXPECT_FALSE(hostA->HasControlOfObject(CopyOn(*a, viewId)->GetComponent<NetworkView>()));
    });
    // An object without a view counts as controlled, with an error naming it.
    a->Run([&] {
        // Any component can be passed; this one sits on an entity without a network view.
        auto* label = platform::Entity::Create("LooseCarrot")->AddComponent<platform::ui::Text>();
        EXPECT_TRUE(hostA->HasControlOfObject(label));
    });
    EXPECT_TRUE(log.ContainsPrefix("HasControlOfObject: LooseCarrot has no network view"));
}

TEST_F(TwoHosts, AKindMissingFromTheListIsAnErrorAndNothingIsMade) {
    // The non-null start value shows that null really came from MakeObject; it is never
    // dereferenced.
    platform::Entity* made = reinterpret_cast<platform::Entity*>(1);
    a->Run([&] { made = hostA->MakeObject(ObjectType::LocationMarker, {}, true); });
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(log.Contains("No prefab in set for type: LocationMarker"));
    // The argument is ignored, so null is accepted and gives the same context.
    EXPECT_EQ(hostA->GetControlContextFor(nullptr), ControlContext::SPControl);
}

TEST_F(TwoHosts, TheLaunchPadShowsOnePreviewThatFollowsTheHeadAndUnknownClearsIt) {
    a->Run([&] {
        EXPECT_TRUE(hostA->QueueObjectToLaunchpad(ObjectType::Carrot, {0.0f, 1.2f, 0.5f}));
        platform::Entity* carrot = hostA->QueuedObject.Get();
        ASSERT_NE(carrot, nullptr);
        EXPECT_EQ(carrot->Name(), std::string(kCarrotPreview) + " (Clone)")
            << "the first definition of the kind";
        EXPECT_EQ(carrot->Parent(), CameraController::MainCameraObj());

        EXPECT_TRUE(hostA->QueueObjectToLaunchpad(ObjectType::FetchToy, {0.0f, 1.2f, 0.5f}));
        // Destroy marks the entity and does not free it at once, so the old pointer can still be
        // asked here.
        EXPECT_TRUE(carrot->IsDestroyPending()) << "replaced";
        ASSERT_NE(hostA->QueuedObject.Get(), nullptr);
    });
    platform::Entity* stick = hostA->QueuedObject.Get();
    glm::vec3 before = stick->Position();
    a->Run([&] {
        // The head moves 0.3 to the side and turns 90 degrees; a preview attached to the camera
        // has to move with it by more than 0.1.
        platform::HeadsetRuntime::Current().SetHeadPose(
            {glm::vec3(0.3f, 1.6f, 0.0f), platform::math::EulerToQuaternion({0.0f, 90.0f, 0.0f})});
    });
    Step(1);
    EXPECT_GT(glm::length(stick->Position() - before), 0.1f) << "it moves with the camera";

    // Unknown has no preview in the list, so the old one is removed, nothing replaces it and the
    // call still returns true.
    a->Run([&] { EXPECT_TRUE(hostA->QueueObjectToLaunchpad(ObjectType::Unknown, {})); });
    // No frame is stepped before these checks, because the marked entity could then be freed and
    // the stick pointer would dangle.
    EXPECT_EQ(hostA->QueuedObject.Get(), nullptr);
    EXPECT_TRUE(stick->IsDestroyPending());
}

TEST(PhoneHost, MakesLocalCopiesControlsEverythingAndStartsLocalising) {
    RegisterTemplates();
    platform::testing::TempDir folder{"pet-phone"};
    platform::Device::Options options;
    options.dataDir = folder.Path();
    options.writeLogFile = false;
    platform::Device device(options);
    // Keeps the device current for the rest of the test, so no Run is needed around the calls.
    platform::DeviceScope scope(&device);
    platform::testing::LogCapture log;

    platform::TemplateRegistry::Register(kHostTemplate, [] {
        platform::Entity* object = platform::Entity::Create("PhoneHost");
        object->AddComponent<SPQuibblyPlayer>()->SpawnableObjects = {{ObjectType::Rabbit, kRabbit}};
        return object;
    });
    platform::Entity* facadeObject = platform::Entity::Create("Facade");
    // The object stays inactive until SinglePlayerPrefab is set, so the facade does not start
    // without the name of its host template.
    facadeObject->SetActive(false);
    auto* facade = facadeObject->AddComponent<PlayerFacade>();
    facade->SinglePlayerPrefab = kHostTemplate;
    facadeObject->SetActive(true);
    // Two frames let the facade make its host and the host run Start, which begins the localising
    // checked below.
    device.Advance(2.0 / 72.0);

    // The cast also proves that the facade made the host from the template registered above.
    auto* phone = dynamic_cast<SPQuibblyPlayer*>(facade->LocalPlayer());
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(facade->CurrentLocalizationPhase(), PlayerFacade::LocalizationPhase::Localizing);
    platform::Entity* rabbit = phone->MakeRabbit({0.0f, 0.0f, 1.0f});
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(rabbit->GetComponent<NetworkView>()->ViewId(), 0) << "a plain local object";
    // Null counts as controlled here, whereas the room host answers false for it.
    EXPECT_TRUE(phone->HasControlOfObject(nullptr));
    phone->DeleteObject(rabbit);
    EXPECT_TRUE(rabbit->IsDestroyPending());

    std::vector<std::string> names;
    for (const auto& event : platform::UsageAnalytics::Current().Events()) {
        names.push_back(event.name);
    }
    // The whole list is compared, so an extra, missing or reordered event fails the test.
    EXPECT_EQ(names, (std::vector<std::string>{"Single Player Start", "Single Player Created Rabbit"}));
}

TEST(RoomHostUnderTheFacade, TheSavedSeedAndHatAreReadAndWrittenThroughTheFacade) {
    platform::testing::TempDir folder{"pet-facade-host"};
    platform::Device::Options options;
    options.dataDir = folder.Path();
    options.writeLogFile = false;
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    platform::TemplateRegistry::Register("PetTest/RoomHost", [] {
        platform::Entity* object = platform::Entity::Create("RoomHost");
        // The template lists stay empty because this test works with saved data and creates no pet
        // objects.
        object->AddComponent<TesselSPQuibblyPlayer>();
        return object;
    });
    platform::Entity* facadeObject = platform::Entity::Create("Facade");
    facadeObject->SetActive(false);
    auto* facade = facadeObject->AddComponent<PlayerFacade>();
    facade->SinglePlayerPrefab = "PetTest/RoomHost";
    // Added as a child while the facade is still inactive, so it is in place before the facade
    // starts.
    auto* phone = platform::Entity::Create("PhoneHost", facadeObject)->AddComponent<SPQuibblyPlayer>();
    facadeObject->SetActive(true);

    PlayerData* data = facade->LocalPlayer()->PlayerData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(facade->RandomAppearanceSeed(), data->Rabbit().randomSeed);
    // Nothing has been saved in the new folder yet, so the choice reads as "0", no hat.
    EXPECT_EQ(facade->HatChoice(), "0");
    facade->SaveHatChoice("5");
    EXPECT_EQ(facade->HatChoice(), "5");
    // Reads the file itself, so the check covers the write to disk and not just the value in
    // memory. An unreadable file becomes an empty string and fails the check.
    EXPECT_NE(platform::ReadFile(folder / "player.json").value_or("").find(R"("hatId":"5")"),
              std::string::npos);

    // A fixed source makes the draw predictable. The member is static, so it is set to an empty
    // source afterwards to keep 1234 out of later tests.
    PlayerData::UnseededSource = [] { return 1234; };
    facade->RandomizeRabbitAppearance = true;
    EXPECT_EQ(facade->RandomAppearanceSeed(), 1234) << "a fresh draw, not the stored seed";
    PlayerData::UnseededSource = PlayerData::SeedSource();

    EXPECT_EQ(facade->EditorPlayer(), phone);
    // Removed at once, and a new host is added in the same place. A fresh lookup could find that
    // one, so null shows that the first result was kept.
    platform::DestroyImmediate(phone->entity());
    platform::Entity::Create("LaterPhoneHost", facadeObject)->AddComponent<SPQuibblyPlayer>();
    EXPECT_EQ(facade->EditorPlayer(), nullptr) << "looked up once and kept";
}

}  // namespace
}  // namespace tessel
