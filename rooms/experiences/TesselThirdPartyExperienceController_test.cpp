/*
 * Tests the experience host with one to three simulated people, each on a device of their own, who
 * meet in one relay room. A table of specs supplies the templates that the relay creates and the
 * records that the tests start. ExperienceRoom installs the recorders, loads the home scenes and
 * runs code on a chosen person's device. A test typically starts or exits an experience on one
 * device, steps some frames so that the others catch up, and then checks objects, scenes,
 * analytics and fakes on each.
 */
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

#include "app/fades/FadingUiPanel.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/AppContent.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "rooms/experiences/ExitExperience.h"
#include "rooms/experiences/TesselThirdPartyExperience.h"
#include "rooms/experiences/ThirdPartyExperienceSelectButton.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using Host = TesselThirdPartyExperienceController;
using platform::relay::RelayClient;
using Position::UserPosition;
using testing::RoomsFixture;
using Type = ThirdPartyExperienceType;

constexpr const char* kExperienceScene = "ExperienceTestScene";
constexpr const char* kRoom = "DEVROOMEDITOR";
// The table and the select button's carousel location are different points on purpose. The
// position of an opened carousel then tells whether the host or the button opened it.
const glm::vec3 kTableAt{8.0f, 0.8f, 1.0f};
const glm::vec3 kRoomAt{8.0f, 0.0f, -3.0f};
const glm::vec3 kCarouselAt{8.0f, 0.5f, 2.0f};

// The experiences the tests start: each is a template of its own name.
struct ExperienceSpec {
    // Serves as the template name, as PrefabReference and as the key for SpecOf, so it has to be
    // unique in the table.
    const char* name;
    Type type;
    // How many seat points BuildExperience adds under the root.
    int seats;
    PlatformFlags flags;
    // False leaves the root without TesselThirdPartyExperience, which drives the host into its
    // undo path.
    bool withComponent;
};

// Table3 and Table5 lie on either side of the four seats that replace a place's own. SoloScene has
// no flags and so can bring up both questions, while SharedScene has both flags and brings up
// none.
const ExperienceSpec kExperiences[] = {
    {"Table4", Type::Tabletop, 4, PlatformFlags::MultiplayerSupported, true},
    {"Table3", Type::Tabletop, 3, PlatformFlags::None, true},
    {"Table5", Type::Tabletop, 5, PlatformFlags::None, true},
    {"Room4", Type::Room, 4, PlatformFlags::None, true},
    {"SoloScene", Type::NewScene, 0, PlatformFlags::None, true},
    {"SharedScene", Type::NewScene, 0,
     PlatformFlags::MultiplayerSupported | PlatformFlags::HandTrackingSupported, true},
    {"Bare", Type::Tabletop, 4, PlatformFlags::None, false},
    {"Elsewhere", Type::OtherLocationInHome, 0, PlatformFlags::None, true},
    {"Launcher", Type::DeepLink, 0, PlatformFlags::None, true},
};

// Throws on an unknown name, so a typo stops the test instead of starting an empty record. The
// returned reference stays valid because the table is static.
const ExperienceSpec& SpecOf(const std::string& name) {
    for (const ExperienceSpec& spec : kExperiences) {
        if (name == spec.name) {
            return spec;
        }
    }
    throw std::invalid_argument("no experience " + name);
}

ThirdPartyExperienceData DataOf(const std::string& name) {
    const ExperienceSpec& spec = SpecOf(name);
    ThirdPartyExperienceData data;
    data.PrefabReference = spec.name;
    data.ExperienceType = spec.type;
    data.SceneName = spec.type == Type::NewScene ? kExperienceScene : "";
    // Differs from the template name, so an analytics entry such as \"Table4 game\" proves that
    // the host reported ExperienceName and not PrefabReference.
    data.ExperienceName = std::string(spec.name) + " game";
    data.ExperienceDescription = "A game to test with";
    data.PlatformFlags = spec.flags;
    data.AppId = "4000000000000001";
    data.ExtraData = "level=2";
    return data;
}

platform::Entity* BuildExperience(const ExperienceSpec& spec) {
    platform::Entity* root = platform::Entity::Create(spec.name);
    // Added to the bare root too: the relay creates and destroys it like the others, and a test
    // later searches for it by the view's template name.
    root->AddComponent<platform::relay::NetworkView>();
    if (!spec.withComponent) {
        return root;
    }
    auto* experience = root->AddComponent<TesselThirdPartyExperience>();
    experience->m_Data = DataOf(spec.name);
    for (int i = 0; i < spec.seats; ++i) {
        platform::Entity* seat = platform::Entity::Create("Seat" + std::to_string(i), root);
        // Spreads the seats along x, half a unit apart: seat 0 at 0 and seat 3 at 1.5.
        seat->SetLocalPosition({0.5f * static_cast<float>(i), 0.0f, 0.7f});
        experience->userPositions.emplace_back(seat);
    }
    return root;
}

// The select button's panel: whether it is shown.
class RecordingPanel : public FadingUiPanel {
public:
    // Starts as true, so a hidden panel can only result from a call to HidePanel.
    bool shown = true;
    void ShowPanel() override { shown = true; }
    void HidePanel() override { shown = false; }

protected:
    // Replaces the base panel's start-up, so that only show and hide calls change the flag.
    void Start() override {}
};

class RecordingAnalytics : public AnalyticsView, public testing::CallRecorder {
public:
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>& contentToken) override {
        (void)contentToken;
        // Event and details are joined by one space, which gives the keys the tests count, such as
        // \"LaunchThirdPartyExperience Table4 game\".
        Record(eventName + " " + details.value_or(""));
    }
};

// Keeps what the host hands over, so a test can read back both the app and the active flag.
class RecordingInterstitial : public InterstitialView {
public:
    std::shared_ptr<AppContent> App() const override { return m_App; }
    void SetApp(std::shared_ptr<AppContent> app) override { m_App = std::move(app); }
    bool IsActive() const override { return m_Active; }
    void SetActive(bool active) override { m_Active = active; }

private:
    std::shared_ptr<AppContent> m_App;
    bool m_Active = false;
};

// The host's part of the home scene: the table and room anchors, the select button and the offer.
void BuildExperienceHost() {
    platform::Entity* table = platform::Entity::Create("ExperienceTable");
    table->SetPosition(kTableAt);
    // The quarter turn shows that the carousel's offset and angle do not depend on the table's own
    // rotation.
    table->SetEulerAngles({0.0f, 90.0f, 0.0f});
    platform::Entity* room = platform::Entity::Create("ExperienceRoom");
    room->SetPosition(kRoomAt);
    platform::Entity* carouselAt = platform::Entity::Create("TableCarouselLocation");
    carouselAt->SetPosition(kCarouselAt);

    platform::Entity* buttonObject = platform::Entity::Create("ThirdPartyExperienceSelectButton");
    auto* panel = buttonObject->AddComponent<RecordingPanel>();
    auto* button = buttonObject->AddComponent<ThirdPartyExperienceSelectButton>();
    button->m_TableCarouselLocation = carouselAt;
    button->_FadingPanel = platform::Ref<FadingUiPanel>(panel);

    auto offer = std::make_shared<TesselThirdPartyData>();
    for (const char* name : {"Table4", "Room4", "SoloScene"}) {
        platform::Entity* root = BuildExperience(SpecOf(name));
        // The offered roots only carry records. They are inactive so that they do not count as
        // running: the tests expect exactly one object after a start.
        root->SetActive(false);
        offer->ThirdPartyExperiences.emplace_back(root);
    }
    // The host's Awake reads m_ThirdPartyData, so it has to run after the assignments below and
    // not within AddComponent. The tests that expect three entries depend on this.
    auto* host = platform::Entity::Create("ExperienceHost")->AddComponent<Host>();
    host->m_ThirdPartyData = offer;
    host->m_TableTransform = table;
    host->m_RoomTransform = room;
    host->m_InteractiveSelectButton = button;
}

void BuildExperienceScene() {
    platform::Entity::Create("ExitButton")->AddComponent<ExitExperience>();
}

void RegisterOnce() {
    static std::once_flag registered;
    // Each test builds at least one ExperienceRoom, but the templates and the scene need
    // registering just once for the whole run.
    std::call_once(registered, [] {
        for (const ExperienceSpec& spec : kExperiences) {
            // The lambda keeps a reference to the spec. That is sound because it refers to an
            // element of the static table, not to a loop copy.
            platform::TemplateRegistry::Register(spec.name, [&spec] { return BuildExperience(spec); });
        }
        platform::SceneRegistry::Register(kExperienceScene, 60, BuildExperienceScene);
    });
}

testing::RoomsFixtureOptions ExperienceOptions() {
    RegisterOnce();
    testing::RoomsFixtureOptions options;
    options.roomController = true;
    options.localFiles = true;
    // The home scene must not load with the fixture, because ExperienceRoom first has to set the
    // editor flag and install its recorders.
    options.loadHome = false;
    options.homeExtras = BuildExperienceHost;
    return options;
}

// People in local-files mode in the editor: they meet in the one relay room, the first as master.
class ExperienceRoom {
public:
    explicit ExperienceRoom(int count) : people(count, ExperienceOptions()) {
        // Everything the host reads while waking is set in this first loop, before any home scene
        // loads. The editor flag makes the host take its own scene as the home scene.
        for (size_t i = 0; i < people.Size(); ++i) {
            analytics.push_back(std::make_shared<RecordingAnalytics>());
            interstitials.push_back(std::make_shared<RecordingInterstitial>());
            people.Run(i, [&] {
                platform::Device::Current()->Application().isEditor = true;
                Seam<AnalyticsView>::Set(analytics[i]);
                Seam<InterstitialView>::Set(interstitials[i]);
            });
        }
        // People join one after the other, each waiting to be in the room before the next loads.
        // This fixes the order of arrival and makes person 0 the master, which later tests rely
        // on.
        for (size_t i = 0; i < people.Size(); ++i) {
            people.LoadHomeScene(i);
            EXPECT_TRUE(people.StepUntil([&] { return people.RelayRoomName(i) == kRoom; }, 3.0));
        }
        // Being in the room is not enough: person 0 also has to see everyone, since the host
        // counts players on the starter's device.
        people.StepUntil([&] { return people.RelayPlayerCount(0) == static_cast<int>(people.Size()); });
        people.StepFrames(2);
    }

    // Instance() answers for the device that is current, so the lookup has to run inside that
    // person's context.
    Host* HostOf(size_t i) {
        Host* host = nullptr;
        people.Run(i, [&] { host = Host::Instance(); });
        return host;
    }
    void Start(size_t i, const std::string& name) {
        people.Run(i, [&] { HostOf(i)->StartThirdPartyExperience(DataOf(name)); });
    }
    void Exit(size_t i) {
        people.Run(i, [] { Host::ExitExperience(); });
    }
    TesselThirdPartyExperience* Current(size_t i) {
        TesselThirdPartyExperience* current = nullptr;
        people.Run(i, [&] { current = Host::LiveExperience(); });
        return current;
    }
    bool Active(size_t i) {
        bool active = false;
        people.Run(i, [&] { active = *Host::ExperienceActive; });
        return active;
    }
    // The live experience objects on the person's device.
    std::vector<TesselThirdPartyExperience*> Objects(size_t i) {
        std::vector<TesselThirdPartyExperience*> live;
        people.Run(i, [&] {
            for (auto* experience : platform::FindAll<TesselThirdPartyExperience>()) {
                // Skips objects whose destruction is pending, so the result agrees with what the
                // host itself treats as running.
                if (TesselThirdPartyExperience::IsLive(experience)) {
                    live.push_back(experience);
                }
            }
        });
        return live;
    }
    // Also false when the device has no panel, for instance in the experience scene.
    bool SelectButtonShown(size_t i) {
        bool shown = false;
        people.Run(i, [&] {
            if (auto* panel = platform::FindFirst<RecordingPanel>()) {
                shown = panel->shown;
            }
        });
        return shown;
    }
    std::string ActiveScene(size_t i) {
        std::string name;
        people.Run(i, [&] { name = platform::SceneManager::Current().ActiveScene().Name(); });
        return name;
    }
    testing::FakePositionController& PositionOf(size_t i) { return *people[i].fakes.position; }
    testing::FakeCarousel& CarouselOf(size_t i) { return *people[i].fakes.carousel; }
    testing::FakeNotificationPanel& PanelOf(size_t i) { return *people[i].fakes.notifications; }

    RoomsFixture people;
    std::vector<std::shared_ptr<RecordingAnalytics>> analytics;
    std::vector<std::shared_ptr<RecordingInterstitial>> interstitials;
};

// The turn about the vertical axis in degrees, in the form the tests compare with: 270, not -90.
float YawOf(const glm::quat& rotation) {
    return platform::math::QuaternionToEuler(rotation).y;
}

// Positions pass through transforms and additions, so they are compared with a small tolerance
// instead of exactly.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 1e-4f;
}

// Each device has its own copy of the object and its own active flag. Person 1 sees the experience
// as running without having started it, and that is what makes the host refuse the second start.
TEST(ExperienceHostTest, ATableTopExperienceIsOnBothAtTheTableAndTheOthersOwnStartIsIgnored) {
    ExperienceRoom room(2);
    room.Start(0, "Table4");
    room.people.StepFrames(2);

    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto objects = room.Objects(i);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_TRUE(Near(objects[0]->entity()->Position(), kTableAt));
        EXPECT_EQ(room.Current(i), objects[0]);
    }
    EXPECT_TRUE(room.Active(0));
    EXPECT_FALSE(room.SelectButtonShown(0));
    EXPECT_EQ(room.PositionOf(0).CurrentUserPosition(), UserPosition::ThirdPartyTable);
    EXPECT_FALSE(room.Active(1)) << "only the starter's experience is active";

    room.Start(1, "Table3");
    room.people.StepFrames(2);
    EXPECT_EQ(room.Objects(0).size(), 1u);
    // The refusal comes before the analytics call, so the ignored start leaves no launch event.
    EXPECT_EQ(room.analytics[1]->Count("LaunchThirdPartyExperience Table3 game"), 0);
    EXPECT_EQ(room.analytics[0]->Count("LaunchThirdPartyExperience Table4 game"), 1);
    EXPECT_FALSE(room.Active(1));
}

// Runs each seat count in a fresh room, so that seats left by one case cannot affect the next.
TEST(ExperienceHostTest, FourSeatPointsReplaceThePlacesSeatsOnBothAndOtherCountsKeepTheUsualOnes) {
    struct Case {
        const char* experience;
        UserPosition place;
        bool replaced;
    };
    for (const Case& c : {Case{"Table4", UserPosition::ThirdPartyTable, true},
                          Case{"Table3", UserPosition::ThirdPartyTable, false},
                          Case{"Table5", UserPosition::ThirdPartyTable, false},
                          Case{"Room4", UserPosition::ThirdPartyRoom, true}}) {
        SCOPED_TRACE(c.experience);
        ExperienceRoom room(2);
        room.Start(0, c.experience);
        room.people.StepFrames(2);
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            auto seats = room.PositionOf(i).ExperienceSeats(c.place);
            ASSERT_EQ(seats.has_value(), c.replaced);
            if (c.replaced) {
                ASSERT_EQ(room.Objects(i).size(), 1u);
                // Checks the last of the four seats by identity. Each device must use the seat
                // points of its own copy, not merely points at the same positions.
                EXPECT_EQ((*seats)[3].Get(), room.Objects(i)[0]->userPositions[3].Get())
                    << "the device's own copy";
            }
        }
        if (SpecOf(c.experience).type == Type::Room) {
            EXPECT_EQ(room.PositionOf(0).CurrentUserPosition(), UserPosition::ThirdPartyRoom);
            EXPECT_TRUE(Near(room.Objects(1)[0]->entity()->Position(), kRoomAt));
        }

        // Only the starter exits. Person 1's seats must come back too, which has to follow from
        // the removal of the object, because no exit runs on that device.
        room.Exit(0);
        room.people.StepFrames(2);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_FALSE(room.PositionOf(i).ExperienceSeats(c.place).has_value())
                << "removal gives them back";
            EXPECT_TRUE(room.Objects(i).empty());
        }
    }
}

// The two runs differ in the starter's seat, because the carousel turns to face it: 180 degrees
// for seat 0 and 0 degrees for seat 1.
TEST(ExperienceHostTest, ExitingAtTheTableRemovesTheObjectForEveryoneAndOpensTheCarouselThere) {
    for (int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        ExperienceRoom room(2);
        if (seat == 1) {
            // Someone else holds seat 0 of the table, so the starter sits on seat 1.
            room.people.Run(1, [] {
                RelayClient::Current().SetLocalPlayerProperties(
                    {{"EnvironmentLocation", static_cast<int32_t>(UserPosition::ThirdPartyTable)},
                     {"EnvironmentPositionIndex", 0}});
            });
            room.people.StepFrames(2);
        }
        room.Start(0, "Table4");
        room.people.StepFrames(2);
        ASSERT_EQ(room.PositionOf(0).CurrentUserPositionIndex(), seat);
        // Forgets earlier carousel calls, so the counts below belong to the exit alone.
        room.CarouselOf(0).calls.clear();

        room.Exit(0);
        room.people.StepFrames(2);
        EXPECT_EQ(room.analytics[0]->Count("EndThirdPartyExperience Table4 game"), 1);
        EXPECT_TRUE(room.Objects(0).empty());
        EXPECT_TRUE(room.Objects(1).empty());
        EXPECT_EQ(room.Current(1), nullptr);
        EXPECT_FALSE(room.Active(0));
        // At least one, not exactly one: the exit asks the button for the carousel both while
        // destroying the object and again afterwards. The 3 is the number of offered experiences.
        EXPECT_GE(room.CarouselOf(0).Count("GenerateContentButtons Interactives 3"), 1);
        EXPECT_TRUE(room.CarouselOf(0).IsShown());
        // The button opens the carousel at its own location, so the expected point is (8, 1.15,
        // 1.75) and not a point above the table anchor.
        EXPECT_TRUE(Near(room.CarouselOf(0).shownAt, kCarouselAt + Host::kCarouselOffset));
        EXPECT_NEAR(YawOf(room.CarouselOf(0).shownRotation), seat == 0 ? 180.0f : 0.0f, 1e-3f);
        EXPECT_FALSE(room.SelectButtonShown(0));
    }
}

// The first part checks the angles as a plain function, including seat 7, which falls back to 180,
// and places other than the table, which give 0. The second part checks that the view passes the
// user's actual place and seat on.
TEST(ExperienceHostTest, TheBrowserOverTheTableTurnsToTheUsersSeat) {
    struct Case {
        UserPosition position;
        int32_t seat;
        float angle;
    };
    for (const Case& c :
         {Case{UserPosition::ThirdPartyTable, 0, 180}, Case{UserPosition::ThirdPartyTable, 1, 0},
          Case{UserPosition::ThirdPartyTable, 2, 270}, Case{UserPosition::ThirdPartyTable, 3, 90},
          Case{UserPosition::ThirdPartyTable, 7, 180}, Case{UserPosition::ThirdPartyRoom, 2, 0},
          Case{UserPosition::Entertainment, 0, 0}}) {
        // Packs place and seat into one number for the failure message: the last digit is the
        // seat.
        SCOPED_TRACE(static_cast<int>(c.position) * 10 + c.seat);
        EXPECT_EQ(Host::BrowserAngle(c.position, c.seat), c.angle);
    }

    ExperienceRoom room(1);
    room.people.Run(0, [&] {
        // Sets the shared place and seat directly, so this part depends only on what the browser
        // reads and not on how seats are assigned.
        Position::TesselPositionController::CurrentUserPosition = UserPosition::ThirdPartyTable;
        Position::TesselPositionController::CurrentUserPositionIndex = 2;
        Seam<ThirdPartyExperienceView>::Get().DisplayInteractiveContentBrowser();
    });
    // Expected at (8, 1.45, 0.75). Had the offset turned with the table's 90 degrees, the carousel
    // would be somewhere else.
    EXPECT_TRUE(Near(room.CarouselOf(0).shownAt, kTableAt + Host::kCarouselOffset));
    EXPECT_NEAR(YawOf(room.CarouselOf(0).shownRotation), 270.0f, 1e-3f);
}

// The host's view passes every show request on to the button, so the refusals tested here come
// from the button itself.
TEST(ExperienceHostTest, TheSelectButtonShowsOnlyAtTheTableAndOnlyWhileNoExperienceOfOursRuns) {
    ExperienceRoom room(1);
    auto show = [&] { room.people.Run(0, [] { Seam<ThirdPartyExperienceView>::Get().ShowSelectButton(); }); };
    EXPECT_FALSE(room.SelectButtonShown(0)) << "hidden from its first frame";
    room.people.Run(0, [&] { room.PositionOf(0).SetUserPosition(UserPosition::ThirdPartyTable); });
    show();
    EXPECT_TRUE(room.SelectButtonShown(0));
    room.people.Run(0, [&] { room.PositionOf(0).SetUserPosition(UserPosition::Family); });
    EXPECT_FALSE(room.SelectButtonShown(0)) << "leaving the table hides it";

    room.Start(0, "Table4");
    show();
    EXPECT_FALSE(room.SelectButtonShown(0)) << "not while our experience runs";
}

// A scene experience's road: which question comes first, and what each answer does.
TEST(ExperienceHostTest, SceneExperiencesAskWhatTheyMustAndThenLeaveForTheirScene) {
    struct Case {
        const char* label;
        int people;
        const char* experience;
        bool handsActive;
        // The expected header of the question, which tells the two questions apart.
        const char* question;  // null: no question
        bool accept;
    };
    // The first case meets the conditions of both questions and must bring up only the solo one.
    // With one player the hand-tracking question gets its turn, and the shared scene's two flags
    // rule out both. The hand cases set no headset type, so they rely on the fixture's default
    // being the standalone one.
    const Case cases[] = {
        {"two players, continue", 2, "SoloScene", true, "Solo Experience", true},
        {"two players, cancel", 2, "SoloScene", false, "Solo Experience", false},
        {"alone with hands", 1, "SoloScene", true, "Controllers Required", true},
        {"alone with hands, cancel", 1, "SoloScene", true, "Controllers Required", false},
        {"alone with controllers", 1, "SoloScene", false, nullptr, true},
        {"shared with hands", 2, "SharedScene", true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ExperienceRoom room(c.people);
        room.people.Run(0, [&] {
            auto* rig = platform::Entity::Create("RigState")->AddComponent<PlatformController>();
            // Disabled, the rig serves only to hold the _HandsActive flag that the host reads.
            rig->SetEnabled(false);
            rig->_HandsActive = c.handsActive;
        });
        room.Start(0, c.experience);
        bool proceeds = c.accept;
        if (c.question) {
            ASSERT_TRUE(room.PanelOf(0).IsVisible());
            EXPECT_EQ(room.PanelOf(0).Shown()->HeaderText.value_or(""), c.question);
            EXPECT_EQ(room.PanelOf(0).Shown()->AcceptButtonText.value_or(""), "Continue");
            EXPECT_EQ(room.PanelOf(0).Shown()->CancelButtonText.value_or(""), "Cancel");
            EXPECT_EQ(room.ActiveScene(0), RoomsFixture::kHomeScene) << "nothing before the answer";
            room.people.Run(0, [&] { c.accept ? room.PanelOf(0).Accept() : room.PanelOf(0).Cancel(); });
            // Counted after the answer, so a second question raised by accepting the first would
            // fail here.
            EXPECT_EQ(room.PanelOf(0).calls.size(), 1u) << "one question at most";
        }
        // Gives the fade and the scene load time to finish. After a cancel the same frames show
        // that nothing was started late.
        room.people.StepFrames(3);
        // A cancel leaves the person in the home scene and still in the relay room.
        if (!proceeds) {
            EXPECT_EQ(room.ActiveScene(0), RoomsFixture::kHomeScene);
            EXPECT_EQ(room.people.RelayRoomName(0), kRoom);
            continue;
        }
        EXPECT_EQ(room.ActiveScene(0), kExperienceScene);
        EXPECT_EQ(room.people.RelayRoomName(0), "") << "out of the relay room";
        room.people.Run(0, [] {
            EXPECT_TRUE(
                MultiplayerPhotonOculusController::RoomPropertiesBeforeThirdPartyExperience->has_value())
                << "the room's properties are kept";
        });
        EXPECT_FALSE(room.people[0].fader) << "the home scene and its fader are gone";
        // The event is written before the question is asked. Accepting must not write it again, so
        // exactly one is expected.
        EXPECT_EQ(
            room.analytics[0]->Count(std::string("LaunchThirdPartyExperience ") + c.experience + " game"), 1);
    }
}

// Person 0 has not started the table experience but sees it as running. The start still goes
// through, because scene experiences are exempt from the check for a running one.
TEST(ExperienceHostTest, TheMastersSceneExperienceRemovesAnotherPlayersTableTopForEveryone) {
    ExperienceRoom room(2);
    room.Start(1, "Table4");
    room.people.StepFrames(2);
    ASSERT_EQ(room.Objects(0).size(), 1u);

    room.Start(0, "SharedScene");
    room.people.StepFrames(3);
    EXPECT_EQ(room.ActiveScene(0), kExperienceScene);
    // Looks at the types instead of expecting an empty list, because the scene experience's own
    // object may be present on B's device.
    for (auto* experience : room.Objects(1)) {
        EXPECT_NE(experience->m_Data.ExperienceType, Type::Tabletop) << "B's table-top is gone";
    }
}

// Covers the whole round trip for the two tracking modes: leaving the room, exiting through the
// scene's own button, loading home and joining the same room again.
TEST(ExperienceHostTest, ExitingInTheExperienceSceneGoesHomeAndRejoinsTheRoom) {
    struct Case {
        int32_t headsetType;
        platform::TrackingSpaceType tracking;
    };
    for (const Case& c : {Case{8, platform::TrackingSpaceType::RoomScale},
                          Case{7, platform::TrackingSpaceType::Stationary}}) {
        SCOPED_TRACE(c.headsetType);
        ExperienceRoom room(2);
        room.people.Run(0, [&] {
            platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.headsetType;
            // Starts from the opposite tracking mode, so the expected one at the end can only come
            // from the return home.
            platform::HeadsetRuntime::Current().SetTrackingSpaceType(
                c.tracking == platform::TrackingSpaceType::RoomScale
                    ? platform::TrackingSpaceType::Stationary
                    : platform::TrackingSpaceType::RoomScale);
        });
        // Two visits, because state that outlives a scene shows up only when the trip is repeated.
        for (int visit = 0; visit < 2; ++visit) {
            room.Start(0, "SharedScene");
            room.people.StepFrames(3);
            ASSERT_EQ(room.ActiveScene(0), kExperienceScene);
            room.people.Run(0, [] { platform::FindFirst<ExitExperience>()->Exit(); });
            room.people.StepFrames(2);
            EXPECT_EQ(room.ActiveScene(0), RoomsFixture::kHomeScene);
            ASSERT_TRUE(room.people.StepUntil([&] { return room.people.RelayRoomName(0) == kRoom; }, 3.0))
                << "back in the shared room";
        }
        EXPECT_FALSE(room.Active(0));
        room.people.Run(0, [&] {
            EXPECT_EQ(platform::HeadsetRuntime::Current().GetTrackingSpaceType(), c.tracking);
            // The home scene has loaded three times by now: at the start and after each visit. If
            // the host did not empty its list, there would be nine entries instead of three.
            EXPECT_EQ(Host::InteractiveContentList->size(), 3u) << "one entry per experience";
        });
        // Person 1 learns of the return later than person 0 joins, so the count is awaited on that
        // device before it is checked.
        room.people.StepUntil([&] { return room.people.RelayPlayerCount(1) == 2; });
        EXPECT_EQ(room.people.RelayPlayerCount(1), 2);
    }
}

// The record's four texts must arrive in the app unchanged. A deep link creates nothing in the
// relay room, so the active flag stays false as well.
TEST(ExperienceHostTest, ADeepLinkExperienceFillsAndShowsTheInterstitialWithoutAnObject) {
    ExperienceRoom room(1);
    platform::testing::LogCapture log;
    room.Start(0, "Launcher");
    room.people.StepFrames(2);
    const auto& interstitial = *room.interstitials[0];
    ASSERT_TRUE(interstitial.App());
    EXPECT_TRUE(interstitial.IsActive());
    EXPECT_EQ(interstitial.App()->Name(), "Launcher game");
    EXPECT_EQ(interstitial.App()->Description(), "A game to test with");
    EXPECT_EQ(interstitial.App()->AppId(), "4000000000000001");
    EXPECT_EQ(interstitial.App()->ExtraData(), "level=2");
    EXPECT_TRUE(room.Objects(0).empty());
    EXPECT_FALSE(room.Active(0));
    EXPECT_TRUE(log.Contains("[Multiplayer] Deep link content detected, should try to launch Launcher game"));
}

// Covers three failures at different depths: a type refused before anything happens, an object
// created without its component, and a creation that the relay cannot carry out.
TEST(ExperienceHostTest, StartsThatCannotWorkChangeNothingAndLeaveTheTableOpen) {
    {
        ExperienceRoom room(1);
        platform::testing::LogCapture log;
        room.Start(0, "Elsewhere");
        EXPECT_EQ(room.analytics[0]->Count("LaunchThirdPartyExperience Elsewhere game"), 0);
        EXPECT_TRUE(room.Objects(0).empty());
        EXPECT_FALSE(room.Active(0));
        EXPECT_TRUE(log.ContainsPrefix("[Multiplayer] Cannot start Elsewhere game"));
    }
    {
        ExperienceRoom room(2);
        platform::testing::LogCapture log;
        room.Start(0, "Bare");
        room.people.StepFrames(2);
        EXPECT_FALSE(room.Active(0));
        // The host hides the button before it creates the object, so a visible button shows that
        // the undo has run.
        EXPECT_TRUE(room.SelectButtonShown(0)) << "the table offers experiences again";
        EXPECT_EQ(room.Current(0), nullptr);
        for (size_t i = 0; i < 2; ++i) {
            room.people.Run(i, [] {
                // Searches for relay views because this object has no experience component, so
                // Objects() could not find it even if it were left behind.
                for (auto* view : platform::FindAll<platform::relay::NetworkView>()) {
                    EXPECT_NE(view->TemplateName(), "Bare") << "what was made went again for everyone";
                }
            });
        }
        EXPECT_TRUE(
            log.ContainsPrefix("[Multiplayer] The root object of an instantiated experience must carry the "
                               "TesselThirdPartyExperience"));
    }
    {
        ExperienceRoom room(1);
        // Outside a relay room the creation returns null, so the undo has no object to destroy and
        // only restores the flag and the button.
        room.people.Run(0, [] { RelayClient::Current().Disconnect(); });
        room.Start(0, "Table4");
        EXPECT_FALSE(room.Active(0));
        EXPECT_TRUE(room.SelectButtonShown(0));
        EXPECT_EQ(room.Current(0), nullptr);
    }
}

// Follows the object's owner through a series of seatings and departures. The seating order,
// players 2, 1, 0, differs from the order of the players list, so the test can tell which of the
// two decides the succession.
TEST(ExperienceHostTest, SeatBookkeepingHandsOwnershipOnInSeatingOrderThenBackToTheRoom) {
    ExperienceRoom room(3);
    room.Start(0, "Table4");
    room.people.StepFrames(2);
    std::vector<platform::relay::Player> players;
    std::vector<std::pair<int, int32_t>> joined;
    room.people.Run(0, [&] {
        for (const auto& [actor, player] : RelayClient::Current().CurrentRoom()->players) {
            players.push_back(player);
        }
        // Notes each seating that the experience is told about. It is called whether or not
        // ownership moves, hence three entries below.
        Host::LiveExperience()->m_OnPlayerJoinedAtPosition =
            [&](const platform::relay::Player& p, int32_t seat) { joined.emplace_back(p.actorNumber, seat); };
    });
    ASSERT_EQ(players.size(), 3u);
    auto owner = [&] {
        int actor = -1;
        room.people.Run(0, [&] {
            actor = Host::LiveExperience()->GetComponent<platform::relay::NetworkView>()->OwnerActor();
        });
        return actor;
    };
    // Person 0 is the master, yet none of these calls moves ownership, because the object belongs
    // to its creator and not to the scene.
    room.people.Run(0, [&] {
        Host::AssignPlayerToThirdPartyExperiencePosition(players[2], 1);
        Host::AssignPlayerToThirdPartyExperiencePosition(players[1], 2);
        Host::AssignPlayerToThirdPartyExperiencePosition(players[0], 0);
    });
    EXPECT_EQ(joined.size(), 3u);
    EXPECT_EQ(owner(), players[0].actorNumber) << "the creator's object is not the scene's to hand out";

    // The owner leaves. Players 2 and 1 remain in that order, so player 2, seated first, takes
    // over.
    room.people.Run(0, [&] { Host::RemovePlayerFromThirdPartyExperience(players[0]); });
    room.people.StepFrames(2);
    EXPECT_EQ(owner(), players[2].actorNumber) << "the first player seated";
    // Player 1 does not own the object, so this departure only shortens the list.
    room.people.Run(0, [&] { Host::RemovePlayerFromThirdPartyExperience(players[1]); });
    room.people.StepFrames(2);
    EXPECT_EQ(owner(), players[2].actorNumber);
    // Runs on person 2's device, which has a seat list of its own. Nobody is left on it after the
    // removal, so ownership goes to actor 0.
    room.people.Run(2, [&] { Host::RemovePlayerFromThirdPartyExperience(players[2]); });
    room.people.StepFrames(2);
    EXPECT_EQ(owner(), 0) << "back to the room";

    // A scene-owned view goes to the player the master seats.
    room.people.Run(0, [&] { Host::AssignPlayerToThirdPartyExperiencePosition(players[1], 3); });
    EXPECT_EQ(owner(), players[1].actorNumber);
}

}  // namespace
}  // namespace tessel
