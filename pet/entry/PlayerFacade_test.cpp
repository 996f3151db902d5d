/*
 * Checks PlayerFacade from outside: tests call its setters, or raise the events it listens to, and
 * then read the host, the phase, the events it raised and the log. A shared fixture builds one
 * facade on its own device, with a fake localiser and a test host that both record the calls they
 * receive. Time passes solely when a test advances the device, so anything done in the facade's
 * per-frame update needs an explicit step before it can be checked. The case about ending the mode
 * uses a room of several devices instead, because it concerns what the peers see.
 */
#include "pet/entry/PlayerFacade.h"
#include "pet/phone/AlertDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pet/objects/ThrowableObject.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/testing/RabbitRoom.h"
#include "pet/testing/TestPlayerHost.h"
#include "pet/tools/LiteNetLibAutoNetworkManager.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/ar/ScannedMesh.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using Brightwarp::ARCloudFacade;
using pettesting::TestPlayerHost;
using Mode = PlayerFacade::PlayMode;
using Phase = PlayerFacade::LocalizationPhase;
using LocEvent = ARCloudFacade::LocalizationEvent;

// Key under which the manager's template is registered and which the fixture hands to the facade;
// both uses must name the same string.
constexpr const char* kNetworkManagerTemplate = "PetTest/NetworkManager";

// A phone's localiser as the facade drives it: a state the test sets and the calls it received.
class FakeArCloud : public ARCloudFacade {
public:
    // Tests write this and timeInState directly, since none of the recorded calls below changes
    // them. A Cancel, for instance, leaves the state at ReLocalizing until the test says
    // otherwise.
    LocalizationState state = LocalizationState::Unknown;
    double timeInState = 0.0;
    // Calls in the order received and never cleared, so a test compares either the whole list or
    // just its last entry.
    std::vector<std::string> calls;

    double TimeInCurrentState() const override { return timeInState; }
    LocalizationState LocalizeState() const override { return state; }
    void Reset() override { calls.push_back("Reset"); }
    void SetLocalizationMode(LocalizerMode mode) override {
        // Anything other than AutoSaving is recorded as AutoLocalizing, so a new mode added to the
        // enum would need its own name here.
        calls.push_back(mode == LocalizerMode::AutoSaving ? "AutoSaving" : "AutoLocalizing");
    }
    void TryToReLocalize() override { calls.push_back("TryToReLocalize"); }
    void TryToUpdateARCloud() override { calls.push_back("TryToUpdateARCloud"); }
    void Cancel() override { calls.push_back("Cancel"); }
};

// Runs for each fixture built, hence the check for an existing entry before registering: several
// tests in one process share the registry.
void RegisterTemplates() {
    TestPlayerHost::RegisterTemplate();
    if (!platform::TemplateRegistry::Has(kNetworkManagerTemplate)) {
        platform::TemplateRegistry::Register(kNetworkManagerTemplate, [] {
            // The factory makes a new entity on each call, so a manager destroyed with its mode is
            // never handed out again.
            platform::Entity* manager = platform::Entity::Create("NetworkManager");
            manager->AddComponent<LiteNetLibAutoNetworkManager>();
            return manager;
        });
    }
}

// Fixture holding one device with one awake facade in single player. The constructor fills the
// facade in while its object is inactive, then activates it and runs one frame, so each test
// begins after waking and starting.
class PlayerFacadeTest : public ::testing::Test {
protected:
    PlayerFacadeTest() {
        RegisterTemplates();
        // The editor flag selects other behaviour: multiplayer starts without its alert and a
        // started phase becomes Ready without the localiser. Tests for those paths turn it on
        // themselves.
        device.Application().isEditor = false;
        platform::Entity* object = platform::Entity::Create("PlayerFacade");
        // Inactive until everything below is set: waking already makes the single-player host, so
        // the template names must be in place by then.
        object->SetActive(false);
        cloud = object->AddComponent<FakeArCloud>();
        facade = object->AddComponent<PlayerFacade>();
        facade->SinglePlayerPrefab = TestPlayerHost::kTemplate;
        facade->NetworkManagerPrefab = kNetworkManagerTemplate;
        platform::Entity* mesh = platform::Entity::Create("ScannedMesh");
        scanned = mesh->AddComponent<platform::ar::ScannedMesh>();
        facade->Mesh = mesh;
        facade->StateDebugText =
            platform::Entity::Create("StateDebugText")->AddComponent<platform::ui::Text>();
        followMe = platform::Entity::Create("FollowMe")->AddComponent<FollowMeReticle>();
        facade->FollowMe = followMe;
        // The listeners go on before activation, so an event raised while waking would be recorded
        // too. The first test's check for an empty list depends on this.
        PlayerFacade::OnPlayModeChanged->Add([this](Mode mode) { modeEvents.push_back(mode); });
        PlayerFacade::OnPlayerReady->Add([this] { ++readyEvents; });
        object->SetActive(true);
        // One frame at 72 Hz lets the facade start, which is when it hides the follow reticle.
        device.Advance(1.0 / 72.0);
    }

    // Null when no local player exists, such as in multiplayer or once the host's destruction is
    // pending. Tests that expect a host therefore assert on it before using it.
    TestPlayerHost* Host() const { return dynamic_cast<TestPlayerHost*>(facade->LocalPlayer()); }
    // Counts hosts in the whole scene rather than asking the facade, so a host it had dropped
    // without destroying would show up. Those waiting to be destroyed at the end of the frame are
    // left out; each bool adds 0 or 1.
    int LiveHosts() {
        int live = 0;
        for (auto* host : platform::FindAll<TestPlayerHost>()) {
            live += !host->entity()->IsDestroyPending();
        }
        return live;
    }
    void Frame() { device.Advance(1.0 / 72.0); }
    // A scan of `squareMetres` on the floor.
    void Meshed(float squareMetres) {
        // A square with this side has the wanted area: 3.5 gives about 1.87 by 1.87. Assigning the
        // list replaces the previous scan, so a later call can also make the scanned area smaller.
        float side = std::sqrt(squareMetres);
        scanned->pieces = {platform::Bounds({0, 0, 0}, {side, 0.1f, side})};
    }

    // Members are built in this order and destroyed in reverse. The log capture thus spans the
    // device's whole life, and the scope is already in force when the constructor body creates its
    // first entity.
    platform::testing::LogCapture log;
    platform::Device device;
    platform::DeviceScope scope{&device};
    FakeArCloud* cloud = nullptr;
    PlayerFacade* facade = nullptr;
    platform::ar::ScannedMesh* scanned = nullptr;
    FollowMeReticle* followMe = nullptr;
    std::vector<Mode> modeEvents;
    int readyEvents = 0;
};

// Fixes the state that the fixture leaves behind, from which the other fixture tests start.
TEST_F(PlayerFacadeTest, WakingStartsSinglePlayerWithAHostAndRoomForTheExperiencesTweens) {
    EXPECT_EQ(facade->CurrentPlayMode(), Mode::SINGLE_PLAYER);
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(LiveHosts(), 1);
    EXPECT_EQ(platform::detail::TweenManager::Current().Capacity(), 1200u);
    EXPECT_TRUE(modeEvents.empty()) << "waking switches without an event";
    EXPECT_FALSE(facade->PlayerIsReady());
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Unknown);
    EXPECT_FALSE(followMe->entity()->ActiveSelf()) << "the follow reticle waits for the follow command";
}

// Walks through single player, single player again, multiplayer and no mode. Asking SetPlayMode
// for the current mode is a no-op, whereas SetSinglePlayerMode rebuilds the host even then,
// without an event. That leaves two events in the final list.
TEST_F(PlayerFacadeTest, ModeChangesRemakeOrRemoveTheHostAndOnlySetPlayModeAnnouncesThem) {
    TestPlayerHost* first = Host();
    facade->SetPlayMode(Mode::SINGLE_PLAYER);
    EXPECT_EQ(Host(), first) << "the current mode changes nothing";
    EXPECT_TRUE(modeEvents.empty());

    facade->SetSinglePlayerMode();
    ASSERT_NE(Host(), nullptr);
    EXPECT_NE(Host(), first) << "switching to the same mode makes a new host";
    // The old host is merely pending destruction at this point, so its record can still be read.
    // The pointer must not be used after the frame below.
    EXPECT_EQ(first->calls, std::vector<std::string>{"Queue Unknown"}) << "the launch pad was cleared first";
    Frame();
    EXPECT_EQ(LiveHosts(), 1);
    EXPECT_TRUE(modeEvents.empty());

    facade->SetMultiplayerMode();
    EXPECT_EQ(facade->CurrentPlayMode(), Mode::MULTI_PLAYER);
    EXPECT_EQ(facade->LocalPlayer(), nullptr);
    ASSERT_TRUE(facade->NetworkManagerInstance);
    EXPECT_FALSE(facade->SPorMPHost());
    // In multiplayer the answer comes from the manager's isHost, and it changes as soon as that
    // flag does.
    facade->NetworkManagerInstance->isHost = true;
    EXPECT_TRUE(facade->SPorMPHost());
    // Taken before the mode ends, because the check needs the manager's object itself and not
    // whatever the facade refers to afterwards. It is read before the next frame, while the object
    // still exists.
    platform::Entity* manager = facade->NetworkManagerInstance->gameObject();

    facade->SetUnknownMode();
    EXPECT_TRUE(manager->IsDestroyPending());
    EXPECT_FALSE(facade->SPorMPHost());
    EXPECT_EQ(modeEvents, (std::vector<Mode>{Mode::MULTI_PLAYER, Mode::UNKNOWN}));
    Frame();
    EXPECT_EQ(LiveHosts(), 0);
}

// The alert the play modes' prompts show in, with a button of each kind.
AlertDialog* MakePromptsDialog() {
    platform::Entity* object = platform::Entity::Create("PromptsDialog");
    // Kept inactive so that its texts and buttons are set before it can wake, and so that a later
    // ActiveSelf of true proves that the facade opened it.
    object->SetActive(false);
    auto* alert = object->AddComponent<AlertDialog>();
    auto text = [object](const char* name) {
        return platform::Entity::Create(name, object)->AddComponent<platform::ui::Text>();
    };
    alert->HeaderText = text("Header");
    alert->AlertText = text("Message");
    platform::Entity* buttons = platform::Entity::Create("Buttons", object);
    alert->ButtonContainer = buttons;
    // The inner call makes the button under the container and the outer one makes its label, so
    // hiding the container hides both buttons with their labels.
    alert->ButtonOneText = platform::Entity::Create("Text", platform::Entity::Create("One", buttons))
                               ->AddComponent<platform::ui::Text>();
    alert->ButtonTwoText = platform::Entity::Create("Text", platform::Entity::Create("Two", buttons))
                               ->AddComponent<platform::ui::Text>();
    return alert;
}

// Follows one alert through both prompts. The second prompt replaces the first one's texts while
// the alert is still open, and this time it has a button.
TEST_F(PlayerFacadeTest, MultiplayerIsAnnouncedAndALostHostsOkOpensTheSelectionPanel) {
    AlertDialog* alert = MakePromptsDialog();
    facade->PromptsDialog = alert;
    platform::Entity* selection = platform::Entity::Create("PlayModeSelection");
    selection->SetActive(false);
    facade->PlayModeSelectionDialog = selection;

    facade->SetMultiplayerMode();
    EXPECT_TRUE(alert->entity()->ActiveSelf());
    EXPECT_EQ(alert->HeaderText->GetText(), "Initializing Multiplayer");
    EXPECT_EQ(alert->AlertText->GetText(), "Searching for other players on your Wi-Fi network...");
    EXPECT_FALSE(alert->ButtonContainer->ActiveSelf()) << "no buttons";

    facade->HandleLostConnectionToHost();
    // The mode is already given up when the alert appears; OK merely opens the panel for choosing
    // the next one.
    EXPECT_EQ(facade->CurrentPlayMode(), Mode::UNKNOWN);
    EXPECT_EQ(alert->HeaderText->GetText(), "Lost Multiplayer Connection");
    EXPECT_EQ(alert->ButtonOneText->GetText(), "OK");
    EXPECT_FALSE(selection->ActiveSelf()) << "not before OK";
    // Index 0 is button one, labelled OK here. Pressing it both closes the alert and runs the
    // action that opens the panel.
    alert->ButtonPressed(0);
    EXPECT_FALSE(alert->entity()->ActiveSelf());
    EXPECT_TRUE(selection->ActiveSelf());

    alert->Hide();
    device.Application().isEditor = true;
    // The lost connection left the mode at UNKNOWN, so this is a real change to multiplayer, and
    // the alert stays closed because of the editor flag alone.
    facade->SetMultiplayerMode();
    EXPECT_FALSE(alert->entity()->ActiveSelf()) << "the editor starts multiplayer without the alert";
}

// The defaults are read twice: first with a host that has nothing saved, then with no host at all.
// Both must give "0" and 0, so callers need no check of their own.
TEST_F(PlayerFacadeTest, WithoutALocalPlayerTheSavedChoicesReadAsTheirDefaults) {
    EXPECT_EQ(facade->HatChoice(), "0");
    EXPECT_EQ(facade->RandomAppearanceSeed(), 0);
    facade->SetUnknownMode();
    EXPECT_EQ(facade->LocalPlayer(), nullptr);
    EXPECT_EQ(facade->HatChoice(), "0");
    EXPECT_EQ(facade->RandomAppearanceSeed(), 0);
    // Neither this call nor the next has a result to compare; the test passes if they return
    // without a local player to work on.
    facade->SaveHatChoice("3");
    facade->ResetRabbits();  // nobody to ask
}

TEST_F(PlayerFacadeTest, AHostDestroyedFromOutsideCountsAsAbsentAndTheFacadesEndTakesItsHost) {
    // Destroys the host behind the facade's back, so the facade still counts itself as single
    // player while its host is going away. LocalPlayer therefore has to test the host's life as
    // well as the mode.
    platform::Destroy(Host()->entity());
    EXPECT_EQ(facade->LocalPlayer(), nullptr) << "a pending destroy already counts";
    Frame();
    EXPECT_EQ(facade->LocalPlayer(), nullptr);

    facade->SetSinglePlayerMode();
    ASSERT_NE(Host(), nullptr);
    // After the next frame the facade pointer is dangling, which is why the last check searches
    // the scene through LiveHosts.
    platform::Destroy(facade->entity());
    Frame();
    EXPECT_EQ(LiveHosts(), 0);
}

// Ending the mode takes its objects along: this device's rabbits and holes go on every device, a
// later joiner included, and a peer's are left to their owner.
TEST(PlayerFacadeInTheRoom, EndingTheModeDestroysThisDevicesRabbitsAndHolesEverywhere) {
    pettesting::RabbitRoom room(3);
    // The view id is the same for a rabbit's copies on all devices, so it tells the two rabbits
    // apart wherever they are looked up.
    const int mine = room.MakeRabbit(0)->View()->ViewId();
    const int theirs = room.MakeRabbit(1)->View()->ViewId();
    // Long enough for both rabbits and their birth holes to reach all three devices, yet short
    // enough that the holes have not closed by themselves. Otherwise the later hole count would
    // prove nothing.
    room.Advance(1.5);
    for (size_t person = 0; person < 3; ++person) {
        ASSERT_EQ(room.RabbitsOn(person).size(), 2u);
        ASSERT_EQ(room.HolesOn(person), 2) << "each birth's hole is still open";
    }

    PlayerFacade* facade = room.Facade(0);
    // Runs on person 0's device, because the facade must act there as the owner of its rabbit.
    room.Person(0).Run([&] { facade->SetSinglePlayerMode(); });
    room.Frames(3);
    // Joins after the removal, so the newcomer shows whether the destroyed objects are replayed to
    // late arrivals. The returned index belongs to the newcomer, which is why the loop below
    // includes it.
    const size_t late = room.Join();
    room.Frames(3);
    for (size_t person = 0; person <= late; ++person) {
        SCOPED_TRACE(person);
        EXPECT_EQ(room.RabbitOn(person, mine), nullptr);
        EXPECT_NE(room.RabbitOn(person, theirs), nullptr);
        EXPECT_EQ(room.RabbitsOn(person).size(), 1u);
        // Two holes were open before; the one left belongs to the peer's rabbit.
        EXPECT_EQ(room.HolesOn(person), 1);
    }
}

// The component passed in is just a way to reach its object: the same text gives false, then true
// once a view sits beside it. Null is a valid argument and gives false.
TEST_F(PlayerFacadeTest, OnlyAnObjectWithAViewOfThisDeviceIsControlled) {
    platform::Entity* plain = platform::Entity::Create("Plain");
    auto* text = plain->AddComponent<platform::ui::Text>();
    EXPECT_FALSE(PlayerFacade::HasControlOfObject(text));
    EXPECT_FALSE(PlayerFacade::HasControlOfObject(nullptr));
    plain->AddComponent<platform::relay::NetworkView>();
    EXPECT_TRUE(PlayerFacade::HasControlOfObject(text)) << "a local view is always ours";
}

TEST_F(PlayerFacadeTest, TheQuestionsAboutThePlayerAnswerFromTheirFields) {
    // Carrot is listed twice on purpose: the first match in list order wins. MagicFood is absent
    // and gives nullopt instead of an empty string.
    facade->TossMessages = {{"Carrots fly", ObjectType::Carrot},
                            {"Second", ObjectType::Carrot},
                            {"Fetch!", ObjectType::FetchToy}};
    EXPECT_EQ(facade->TossMessageForType(ObjectType::Carrot), "Carrots fly");
    EXPECT_EQ(facade->TossMessageForType(ObjectType::MagicFood), std::nullopt);
    EXPECT_FALSE(facade->PlayerHasDialogOpen());
    EXPECT_FALSE(facade->PlayerEngagedInActivity());
    // Set directly, without the queueing events, to show that a waiting object alone makes the
    // player count as engaged.
    facade->objectInLaunchpad = ObjectType::Carrot;
    EXPECT_TRUE(facade->PlayerEngagedInActivity());
    facade->SetAllowMultipleRabbits(true);
    EXPECT_TRUE(facade->AllowMultipleRabbits);

    // The visualizer field takes any Behaviour, and the manager serves here simply as a concrete
    // one that can be enabled and disabled.
    auto* visualizer = platform::Entity::Create("Wireframe")->AddComponent<LiteNetLibAutoNetworkManager>();
    facade->NavMeshVisualizer = visualizer;
    facade->SetDebugVisibility(false);
    // The two are switched differently: the mesh's whole object is deactivated, whereas the
    // visualizer is disabled as a component and its object is left alone.
    EXPECT_FALSE(facade->Mesh->ActiveSelf());
    EXPECT_FALSE(visualizer->Enabled());
    facade->SetDebugVisibility(true);
    EXPECT_TRUE(facade->Mesh->ActiveSelf());
    EXPECT_TRUE(visualizer->Enabled());
}

// The launch pad's cases, each with the events it raises and what the host was asked, in order.
TEST_F(PlayerFacadeTest, TheLaunchPadQueuesOneKindAtATimeAndThrowsIt) {
    // All three listeners write to one list, so the order between different events is checked too,
    // such as the carrot's dequeue coming before the toy's queue.
    std::vector<std::string> events;
    PlayerFacade::OnThrowableQueued->Add([&](ObjectType kind, int32_t n) {
        events.push_back("queued " + platform::EnumToString(kind) + " " + std::to_string(n));
    });
    PlayerFacade::OnThrowableDequeued->Add([&](ObjectType kind, int32_t n) {
        events.push_back("dequeued " + platform::EnumToString(kind) + " " + std::to_string(n));
    });
    PlayerFacade::OnThrowableCountChanged->Add([&](ObjectType kind, int32_t n) {
        events.push_back("count " + platform::EnumToString(kind) + " " + std::to_string(n));
    });
    // Shared by two steps: one creates the carrot and a later one destroys it, so it has to live
    // outside the cases.
    platform::Entity* thrownCarrot = nullptr;
    // One step on the pad: the action, the events and host calls it must cause in exact order, and
    // the kind left waiting afterwards.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> events;
        std::vector<std::string> hostCalls;
        ObjectType waiting;
    };
    // The steps form one story and cannot be reordered or run alone, since each starts from the
    // pad and counts that the previous one left.
    const std::vector<Case> cases = {
        {"the carrot button shows the carrot",
         [&] { facade->LaunchFood(); },
         {"queued Carrot 1"},
         {"Queue Carrot"},
         ObjectType::Carrot},
        {"pressed again, it takes it away",
         [&] { facade->LaunchFood(); },
         {"dequeued Carrot 1"},
         {"Queue Unknown"},
         ObjectType::Unknown},
        {"the carrot again",
         [&] { facade->LaunchFood(); },
         {"queued Carrot 1"},
         {"Queue Carrot"},
         ObjectType::Carrot},
        {"the toy button replaces the carrot",
         [&] { facade->LaunchStick(); },
         {"dequeued Carrot 1", "queued FetchToy 1"},
         {"Queue FetchToy"},
         ObjectType::FetchToy},
        {"a launch-object throw makes the toy and empties the pad",
         [&] {
             // The object is made before the pad is emptied, as the host calls below show. The
             // test host raises no count for it, so FetchToy is still uncounted when the last step
             // removes one.
             facade->HandleSwipe({0.0f, 0.3f}, 1.3f);
         },
         {"dequeued FetchToy 1"},
         {"MakeObject FetchToy", "Queue Unknown"},
         ObjectType::Unknown},
        {"a throw from an empty pad does nothing",
         [&] {
             facade->HandleSwipe({0.0f, 0.3f}, 1.3f);
         },
         {},
         {},
         ObjectType::Unknown},
        {"a thrown carrot counts in",
         [&] {
             // With this carrot counted in, its kind is at 1 and the next step's button press is
             // refused. Other kinds are not affected, as the magic food then shows.
             thrownCarrot = platform::Entity::Create("ThrownCarrot");
             thrownCarrot->AddComponent<ThrowableObject>()->ObjectType = ObjectType::Carrot;
             facade->HandleThrowableSpawned(ObjectType::Carrot);
         },
         {"count Carrot 1"},
         {},
         ObjectType::Unknown},
        {"while it is in the world the carrot button does nothing",
         [&] { facade->LaunchFood(); },
         {},
         {},
         ObjectType::Unknown},
        {"the magic food still works",
         [&] { facade->LaunchMagicFood(); },
         {"queued MagicFood 1"},
         {"Queue MagicFood"},
         ObjectType::MagicFood},
        {"the rabbit's toy waits for an empty pad",
         [&] { facade->QueueRabbitInitiatedFetchToy(); },
         {},
         {},
         ObjectType::MagicFood},
        {"clearing empties the pad",
         [&] { facade->ClearLaunchpad(); },
         {"dequeued MagicFood 1"},
         {"Queue Unknown"},
         ObjectType::Unknown},
        {"the carrot counts out, never below 0",
         [&] {
             // Destroying the carrot makes it report its own removal, taking the count from 1 to
             // 0. The explicit call after it is one removal too many: it still raises an event,
             // but the count stays at 0.
             platform::DestroyImmediate(thrownCarrot);
             facade->HandleThrowableRemoved(ObjectType::Carrot);
         },
         {"count Carrot 0", "count Carrot 0"},
         {},
         ObjectType::Unknown},
        {"a removal never counted in reports 0",
         [&] { facade->HandleThrowableRemoved(ObjectType::FetchToy); },
         {"count FetchToy 0"},
         {},
         ObjectType::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are emptied before acting, so each comparison covers its own step alone.
        events.clear();
        Host()->calls.clear();
        c.act();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Host()->calls, c.hostCalls);
        EXPECT_EQ(facade->objectInLaunchpad, c.waiting);
    }
    // The throw from the empty pad used the same swipe, so these values do not tell which of the
    // two stored them.
    EXPECT_EQ(facade->LastSwipeSpeed(), 1.3f);
    EXPECT_EQ(facade->LastSwipeVector(), glm::vec2(0.0f, 0.3f));
    EXPECT_EQ(facade->GetCurrentThrowableCount(ObjectType::Carrot), 0);
    EXPECT_EQ(facade->GetCurrentThrowableCount(ObjectType::MagicFood), 0) << "never counted";
    // Two removals above have no matching spawn, the second carrot's and the toy's, yet the whole
    // sequence may log this message just once.
    EXPECT_EQ(log.Count("Destroy message without a create message."), 1);
}

// The event fires on the change from false to true. Repeating true is silent, and so is turning it
// off, but turning it off arms the event for the next time.
TEST_F(PlayerFacadeTest, ReadinessIsAnnouncedOnlyWhenItTurnsOn) {
    facade->SetPlayerIsReady(true);
    facade->SetPlayerIsReady(true);
    facade->SetPlayerIsReady(false);
    EXPECT_EQ(readyEvents, 1);
    facade->SetPlayerIsReady(true);
    EXPECT_EQ(readyEvents, 2);
}

// The phone's road: localising is given up after 7 s of re-localising, the scan counts once it is
// large and old enough, the upload makes the single player ready.
TEST_F(PlayerFacadeTest, TheLocalisationPhasesRunFromLocalisingThroughTheCancelToAnUploadingReadyPlayer) {
    std::vector<Phase> phases;
    PlayerFacade::OnLocalizationPhaseChanged->Add([&phases](Phase phase) { phases.push_back(phase); });
    facade->StartLocalizing(false);
    EXPECT_EQ(cloud->calls, (std::vector<std::string>{"Reset", "TryToReLocalize"}));
    // Two frames in the same phase must give a single log line, because the facade reports a phase
    // when it differs from the last one reported.
    Frame();
    Frame();
    EXPECT_EQ(log.Count("PF>>>>>Moved into phase: Localizing"), 1);

    // The time limit applies to the localiser's own state and its time in that state, so the test
    // sets both instead of letting 7 s pass on the device.
    cloud->state = ARCloudFacade::LocalizationState::ReLocalizing;
    cloud->timeInState = 7.0;
    Frame();
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Localizing) << "7 s is not longer than 7 s";
    cloud->timeInState = 7.01;
    Frame();
    // The message gives the limit, 7.00, and not the 7.01 s that had passed.
    EXPECT_TRUE(log.Contains("PF >>> Cancelling after 7.00"));
    EXPECT_EQ(cloud->calls.back(), "Cancel");
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::ScanningForMesh);

    // Area and age must both suffice. At 9 s the 3.5 square metres are enough but the 10 s minimum
    // is not reached; at 11 s the age is enough but 2.9 is below 3. Restoring 3.5 then moves on
    // within one frame.
    Meshed(3.5f);
    device.Advance(9.0);
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::ScanningForMesh) << "not scanned long enough";
    Meshed(2.9f);
    device.Advance(2.0);
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::ScanningForMesh) << "not large enough";
    Meshed(3.5f);
    Frame();
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Uploading);
    EXPECT_EQ(cloud->calls.back(), "AutoSaving");
    EXPECT_TRUE(facade->PlayerIsReady()) << "a single player is ready while uploading";
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Localizing, Phase::ScanningForMesh, Phase::Uploading}));

    // Calls the handler directly; the table test below goes through the localiser's event instead.
    facade->HandleLocalizationEvent(LocEvent::Uploaded);
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Ready);
    Frame();
    // The player became ready during the upload, so reaching Ready must not announce it a second
    // time.
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(log.Count("PF>>>>>Moved into phase: Ready"), 1);
}

// Each row sets a mode and a phase, raises one event and checks the phase that results.
TEST_F(PlayerFacadeTest, EachLocalisationEventMovesOnlyFromItsOwnPhase) {
    struct Case {
        const char* label;
        Phase from;
        Mode mode;
        LocEvent event;
        Phase to;
    };
    // Localized leads a single player to the Localized phase, but the other two modes straight to
    // Ready. The failures while localising fall back to scanning, except that a LAN client stays
    // put when relocalisation is unavailable. A failed upload does not leave Uploading.
    const Case cases[] = {
        {"localised, single", Phase::Localizing, Mode::SINGLE_PLAYER, LocEvent::Localized, Phase::Localized},
        {"localised, unknown mode", Phase::Localizing, Mode::UNKNOWN, LocEvent::Localized, Phase::Ready},
        {"localised, LAN client", Phase::Localizing, Mode::MULTI_PLAYER, LocEvent::Localized, Phase::Ready},
        {"localised too late", Phase::ScanningForMesh, Mode::SINGLE_PLAYER, LocEvent::Localized,
         Phase::ScanningForMesh},
        {"uploaded", Phase::Uploading, Mode::SINGLE_PLAYER, LocEvent::Uploaded, Phase::Ready},
        {"uploaded, not uploading", Phase::Localized, Mode::SINGLE_PLAYER, LocEvent::Uploaded,
         Phase::Localized},
        {"upload failed", Phase::Uploading, Mode::SINGLE_PLAYER, LocEvent::UploadingFailed, Phase::Uploading},
        {"connectivity", Phase::Localizing, Mode::SINGLE_PLAYER, LocEvent::ConnectivityProblem,
         Phase::ScanningForMesh},
        {"relocalisation failed", Phase::Localizing, Mode::SINGLE_PLAYER, LocEvent::ReLocalizationFailed,
         Phase::ScanningForMesh},
        {"unavailable", Phase::Localizing, Mode::SINGLE_PLAYER, LocEvent::RelocalizationUnavailable,
         Phase::ScanningForMesh},
        {"unavailable, LAN client", Phase::Localizing, Mode::MULTI_PLAYER,
         LocEvent::RelocalizationUnavailable, Phase::Localizing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        facade->SwitchMode(c.mode);
        // Forces the starting phase, so a row does not depend on where the previous one ended. No
        // frame runs before the check, which means the event handler alone can have moved the
        // phase.
        facade->SetCurrentLocalizationPhase(c.from);
        // Raised through the shared event, which also proves that the facade is subscribed to it.
        ARCloudFacade::OnLocalizationEvent->Invoke(c.event);
        EXPECT_EQ(facade->CurrentLocalizationPhase(), c.to);
    }
}

TEST_F(PlayerFacadeTest, AnEventWhileTheHeadsetsPhaseIsUnknownOnlyWritesTheWarning) {
    // The earlier text shows that the warning is appended on a new line and does not replace what
    // is there.
    facade->StateDebugText->SetText("Started");
    ARCloudFacade::OnLocalizationEvent->Invoke(LocEvent::Localized);
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Unknown);
    EXPECT_EQ(facade->StateDebugText->GetText(),
              "Started\nWe received a localization event while in an Unknown localization state!");
    EXPECT_TRUE(log.Contains("We received a localization event while in an Unknown localization state!"));
    // Longer than both the 7 s localising limit and the 10 s scanning minimum, so a timer running
    // in the Unknown phase would have shown itself. With no phase change there is no phase line in
    // the log either.
    device.Advance(20.0);
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Unknown) << "nothing in the headset localises";
    EXPECT_FALSE(log.ContainsPrefix("PF>>>>>"));
}

TEST_F(PlayerFacadeTest, InTheEditorAStartedPhaseIsReadyAtOnce) {
    device.Application().isEditor = true;
    facade->StartLocalizing(true);
    EXPECT_TRUE(cloud->calls.empty()) << "the editor leaves the localiser alone";
    // Ready is reached in the frame's update and not inside StartLocalizing, so the step is needed
    // before the checks.
    Frame();
    EXPECT_EQ(facade->CurrentLocalizationPhase(), Phase::Ready);
    EXPECT_TRUE(facade->PlayerIsReady());
}

}  // namespace
}  // namespace tessel
