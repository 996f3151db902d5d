/*
 * Builds a small home room in code, moves the user about it and reads back the rig, the two
 * statics, the places and the calls that recording fakes received. Most tests wake the room on one
 * device and step a frame, because the controller's Start places the user only then. The seat
 * tests join several simulated devices in one relay room, where seat choice depends on what the
 * other players publish. The door tests let time run past the fades, since the second half of an
 * entry or exit happens behind them. Fakes go into the seams before the controller wakes.
 */
#include "home/TesselPositionController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/AppConfig.h"
#include "app/deeplinks/NativeDeepLinkController.h"
#include "app/deeplinks/OculusDeepLinkController.h"
#include "app/fades/Fader.h"
#include "app/seams/AppSeams.h"
#include "content/testing/CarouselFakes.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "content/vrplayer/VrPlayerSection.h"
#include "home/tour/TourManager.h"
#include "platform/core/Device.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/media/VideoPlayer.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/FileRoots.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace tessel::Position {
namespace {

using platform::Entity;
using platform::testing::ClientOf;
using platform::testing::JoinRoom;
using ::testing::ElementsAre;

// A room of six places: three major, three minor, and the immersed place inside the VR player. Each
// has a collider, a probe and four seats 1 m apart; the place's centre is (10 * n, 0, 0).
struct Room {
    TesselPositionController* controller = nullptr;
    Entity* rig = nullptr;
    // A copy of the controller's map whose values still point at the live records, so tests see
    // seats, colliders and probes change through it without fetching it again.
    std::map<UserPosition, IPositionData*> places;

    // The order matters twice. It sets the coordinates, with Entertainment at x = 10, Family at 20
    // and ThirdPartyRoom at 30, and it sets the index in majorPositions, where Family is 1.
    static constexpr UserPosition kMajors[] = {UserPosition::Entertainment, UserPosition::Family,
                                               UserPosition::ThirdPartyRoom};
    // Continues the same row: Health at x = 40, Hallway2 at 50, ThirdPartyTable at 60 and
    // MediaPlayer at 70. Travel is in neither list, which lets tests use it as a place this room
    // does not have.
    static constexpr UserPosition kMinors[] = {UserPosition::Health, UserPosition::Hallway2,
                                               UserPosition::ThirdPartyTable, UserPosition::MediaPlayer};

    // Serves major and minor places alike, since both record types carry the fields set here. The
    // caller names the record type because no argument reveals it.
    template <typename Record>
    static Record Place(UserPosition position, float x) {
        Record record;
        record.position = position;
        // The immersed state is what exempts MediaPlayer from the collider and probe switching
        // that a move does to the other places.
        record.positionState =
            position == UserPosition::MediaPlayer ? PositionState::Immersed : PositionState::None;
        Entity* place = Entity::Create(platform::EnumToString(position));
        place->SetPosition({x, 0, 0});
        // The heading test tells this 90 degree yaw from the 30 degrees it gives its avatar.
        place->SetEulerAngles({0, 90, 0});
        record.collision = place->AddComponent<platform::BoxCollider>();
        record.reflectionProbe = place->AddComponent<platform::ReflectionProbe>();
        for (int i = 0; i < 4; ++i) {
            Entity* seat = Entity::Create("Seat" + std::to_string(i), place);
            // The seat height of 1.2 differs from FloorHeight, 0.35, so a rig's y value shows
            // which of the two was used. Seat 2 of Family, for example, stands at (20, 1.2, 2).
            seat->SetPosition({x, 1.2f, static_cast<float>(i)});
            record.spawnPoints.emplace_back(seat);
        }
        return record;
    }

    // Builds and wakes the controller on the current device; Start runs with the next frame.
    void Build() {
        platform::Device& device = *platform::Device::Current();
        // Holds back the controller's wake while its scene fields are filled in. Without this it
        // would wake inside AddComponent with empty position lists and log the experience places
        // as missing.
        device.SuspendWake();
        rig = Entity::Create("CameraRig");
        Entity* root = Entity::Create("Positions");
        controller = root->AddComponent<TesselPositionController>();
        controller->playerObject = rig;
        float x = 0;
        for (UserPosition p : kMajors) {
            // The sum is taken before the call, so the first place stands at x = 10 and none at
            // the origin. Because x carries on into the minor places, no two places overlap.
            controller->majorPositions.push_back(Place<MajorPositionData>(p, x += 10));
        }
        for (UserPosition p : kMinors) {
            controller->minorPositions.push_back(Place<MinorPositionData>(p, x += 10));
        }
        controller->majorTeleportationContainer = Entity::Create("MajorMarker");
        controller->minorTeleportationContainer = Entity::Create("MinorMarker");
        device.ResumeWake();
        // Has to follow ResumeWake: the map is filled by the waking controller and would still be
        // empty above.
        places = controller->PositionDict();
    }

    // Reads the seat the record holds now, so the answer changes once an experience has replaced
    // the seats. A position this room lacks makes at() throw.
    glm::vec3 Seat(UserPosition position, int seat) const {
        return places.at(position)->SpawnPoints()[static_cast<size_t>(seat)]->Position();
    }
};

class FakeTv : public EntertainmentCenterView {
public:
    // The answer the controller gets when it asks whether the TV shows a porch video or nothing.
    // Tests set it just before the move they check.
    bool porchVideoOrNone = false;
    std::vector<std::string> calls;
    bool CurrentVideoIsAbsentOrPorchVideo() const override { return porchVideoOrNone; }
    void ManagePorchTv(bool use) override {
        calls.push_back(use ? "ManagePorchTv(true)" : "ManagePorchTv(false)");
    }
    void PlayTvVideo() override { calls.push_back("PlayTvVideo"); }
};

class FakeExperiences : public ThirdPartyExperienceView {
public:
    // Null means that no experience is running. Any component will do as a running one, since the
    // tests need it only to be non-null.
    platform::Component* current = nullptr;
    int shown = 0;
    platform::Component* CurrentThirdPartyExperience() const override { return current; }
    void DisplayInteractiveContentBrowser() override { ++shown; }
};

class FakeTutorials : public TutorialView {
public:
    // One number answers both questions: below 0 no tutorial plays, 0 is the controls tutorial and
    // 1 the guided tour.
    int32_t playing = -1;
    bool IsTutorialPlaying() const override { return playing >= 0; }
    int32_t ActiveTutorialIndex() const override { return playing; }
};

// The platform route: only its launch flag matters to the pause handler.
class FakePlatformDeepLinks : public OculusDeepLinkView {
public:
    // The pause handler clears this through the setter, so a test that wants it set must do so
    // after the last notification it does not mean to check.
    bool launching = false;
    bool LaunchingOtherApp() const override { return launching; }
    void SetLaunchingOtherApp(bool value) override { launching = value; }
};

class FakeNativeDeepLinks : public NativeDeepLinkView {
public:
    // Each launch is flattened to "appId package extraData roomId", with a dash for an absent
    // optional, so one string comparison also proves that nothing extra was passed.
    std::vector<std::string> launches;
    std::string GetAppIDFromConfig() const override { return "4242"; }
    void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                               const std::optional<std::string>& extraData,
                               const std::optional<std::string>& roomId) override {
        launches.push_back(appId + " " + packageName + " " + extraData.value_or("-") + " " +
                           roomId.value_or("-"));
    }
};

// Records whether each FadeIn was forced from black.
class RecordingFader : public Fader {
public:
    std::vector<bool> fadeIns;
    // Runs the callback at once instead of after a fade, so whatever waits for the fade has
    // happened by the time the call returns.
    void FadeIn(Callback callback, bool forceBlack) override {
        fadeIns.push_back(forceBlack);
        if (callback) {
            callback();
        }
    }
};

struct PositionControllerTest : ::testing::Test {
    platform::Device device;
    // Makes the device current for the members below and for the test body. It must stay declared
    // after device, which it points to, and so is also destroyed before it.
    platform::DeviceScope scope{&device};
    Room room;
    std::shared_ptr<FakeTv> tv = std::make_shared<FakeTv>();
    std::shared_ptr<FakeExperiences> experiences = std::make_shared<FakeExperiences>();
    std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();

    // The fakes go into the seams before any test builds the room, so the controller's very first
    // placement already reaches them.
    PositionControllerTest() {
        Seam<EntertainmentCenterView>::Set(tv);
        Seam<ThirdPartyExperienceView>::Set(experiences);
        Seam<TutorialView>::Set(tutorials);
    }
    void Start() {
        room.Build();
        // The frame runs the controller's Start, which puts the user on the first seat. That
        // placement is a move like any other and may call the TV, so the record is emptied
        // afterwards and holds only what the test itself causes.
        device.StepFrames(1);
        tv->calls.clear();
    }
};

// Entertainment's seat 0 is at (10, 1.2, 0), so the rig is expected at (10, 0.35, 0). The last
// check shows that the controller answers for the seam without the test installing it.
TEST_F(PositionControllerTest, StartPlacesTheUserOnSeatZeroOfEntertainmentAndSignsUpAsTheResetTarget) {
    Start();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Entertainment);
    EXPECT_EQ(*TesselPositionController::CurrentUserPositionIndex, 0);
    glm::vec3 seat = room.Seat(UserPosition::Entertainment, 0);
    EXPECT_EQ(room.rig->Position(), glm::vec3(seat.x, TesselPositionController::FloorHeight, seat.z));
    EXPECT_EQ(&Seam<PositionControllerView>::Get(), room.controller);
}

TEST_F(PositionControllerTest, AReloadedHomeSceneStartsWhereTheUserWas) {
    // The static outlives the controller, so setting it before Build mimics a user who had moved
    // to Family before the scene loaded again. The rig then has to stand at x = 20 rather than 10.
    TesselPositionController::CurrentUserPosition = UserPosition::Family;
    Start();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Family);
    EXPECT_EQ(room.rig->Position().x, room.Seat(UserPosition::Family, 0).x);
}

TEST_F(PositionControllerTest, AMoveSwitchesOnlyTheTargetsColliderAndProbeAndNeverTheImmersedOnes) {
    Start();
    IPositionData* immersed = room.places.at(UserPosition::MediaPlayer);
    // Both flags are set to the opposite of what a move elsewhere gives an ordinary place,
    // collider on and probe off. If a move touched the immersed place, at least one of the last
    // two flag checks would fail.
    immersed->Collision()->SetEnabled(false);
    immersed->ReflectionProbe()->SetEnabled(true);
    std::vector<std::string> heard;
    // Reads the statics from inside the event, which proves that they are written before listeners
    // hear of the move. A listener may therefore rely on the statics as well as on its arguments.
    room.controller->m_OnPositionChanged.Add([&heard](UserPosition p, int32_t seat) {
        heard.push_back(platform::EnumToString(p) + "/" + std::to_string(seat) + " statics " +
                        platform::EnumToString(*TesselPositionController::CurrentUserPosition) + "/" +
                        std::to_string(*TesselPositionController::CurrentUserPositionIndex));
    });

    const struct {
        UserPosition target;
        int32_t seat;
    } moves[] = {{UserPosition::Family, 2},
                 {UserPosition::Hallway2, 1},
                 {UserPosition::ThirdPartyRoom, 3},
                 {UserPosition::Entertainment, 0}};
    // After each move the whole room is checked, not just the target, so a place left switched by
    // the previous move would show up. The target has its collider off and its probe on; the
    // others have the reverse.
    for (const auto& move : moves) {
        SCOPED_TRACE(platform::EnumToString(move.target));
        room.controller->SetUserPosition(move.target, move.seat);
        for (const auto& [position, data] : room.places) {
            if (data == immersed) {
                continue;
            }
            EXPECT_EQ(data->Collision()->Enabled(), position != move.target)
                << platform::EnumToString(position);
            EXPECT_EQ(data->ReflectionProbe()->Enabled(), position == move.target)
                << platform::EnumToString(position);
        }
        glm::vec3 seat = room.Seat(move.target, move.seat);
        // Only the height is replaced: Family's seat 2 at (20, 1.2, 2) puts the rig at (20, 0.35,
        // 2).
        EXPECT_EQ(room.rig->Position(), glm::vec3(seat.x, 0.35f, seat.z)) << "floor-level tracking";
    }
    EXPECT_FALSE(immersed->Collision()->Enabled());
    EXPECT_TRUE(immersed->ReflectionProbe()->Enabled());
    EXPECT_THAT(heard, ElementsAre("Family/2 statics Family/2", "Hallway2/1 statics Hallway2/1",
                                   "ThirdPartyRoom/3 statics ThirdPartyRoom/3",
                                   "Entertainment/0 statics Entertainment/0"));
}

TEST_F(PositionControllerTest, EyeLevelTrackingKeepsTheSeatHeight) {
    // Set before Start so that the first placement runs under it too. With eye-level tracking the
    // rig takes the seat's own height, and Family's seat 1 gives (20, 1.2, 1).
    platform::HeadsetRuntime::Current().SetTrackingOrigin(platform::TrackingOrigin::EyeLevel);
    Start();
    room.controller->SetUserPosition(UserPosition::Family, 1);
    EXPECT_EQ(room.rig->Position(), room.Seat(UserPosition::Family, 1));
}

// Moving to Health leaves a porch video alone, and the other moves tested switch the porch TV off.
// The main TV resumes only if it held a porch video or nothing and the target is neither
// Entertainment nor the VR player.
TEST_F(PositionControllerTest, PorchTvFollowsTheMove) {
    const struct {
        const char* name;
        UserPosition from;
        UserPosition to;
        bool porchVideoOrNone;
        std::vector<std::string> calls;
    } cases[] = {
        {"Health keeps a porch video", UserPosition::Entertainment, UserPosition::Health, true, {}},
        {"Health to Hallway2 stops it and resumes the TV",
         UserPosition::Health,
         UserPosition::Hallway2,
         true,
         {"ManagePorchTv(false)", "PlayTvVideo"}},
        {"to Entertainment stops it without resuming",
         UserPosition::Health,
         UserPosition::Entertainment,
         true,
         {"ManagePorchTv(false)"}},
        {"into the VR player the same",
         UserPosition::Health,
         UserPosition::MediaPlayer,
         true,
         {"ManagePorchTv(false)"}},
        {"a main-TV video keeps playing",
         UserPosition::Entertainment,
         UserPosition::Family,
         false,
         {"ManagePorchTv(false)"}},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup move to the starting place makes TV calls of its own, so the record is cleared
        // between it and the move under test. The porch answer changes only after the setup move
        // as well.
        room.controller->SetUserPosition(c.from, 0);
        tv->calls.clear();
        tv->porchVideoOrNone = c.porchVideoOrNone;
        room.controller->SetUserPosition(c.to, 0);
        EXPECT_EQ(tv->calls, c.calls);
    }
}

TEST_F(PositionControllerTest, SetObjectPositionErrorsLeaveTheObjectWhereItIs) {
    Start();
    platform::testing::LogCapture log;
    Entity* avatar = Entity::Create("Avatar");
    avatar->SetPosition({5, 5, 5});

    // Travel is a valid enum value without a record in this room, so the lookup fails before any
    // seat is considered.
    room.controller->SetObjectPosition(avatar, UserPosition::Travel, 0);
    EXPECT_TRUE(log.Contains("SetObjectPosition : Could not find position"));

    room.controller->SetObjectPosition(avatar, UserPosition::Hallway2, 7);
    EXPECT_TRUE(log.Contains("Failed to set object position with UserPosition Hallway2 and index 7"));
    // A negative seat has to be caught as well as one past the end, or it would index in front of
    // the list.
    room.controller->SetObjectPosition(avatar, UserPosition::Hallway2, -1);
    EXPECT_TRUE(log.Contains("Failed to set object position with UserPosition Hallway2 and index -1"));

    // The lines logged for Hallway2 start with the same prefix and would make the next check fail
    // if they stayed.
    log.Clear();
    // Seat 4 is one past the last seat, 3. A major place refuses it as well, but without the
    // message that a minor place logs; the final position check covers all four refused calls.
    room.controller->SetObjectPosition(avatar, UserPosition::Family, 4);
    EXPECT_FALSE(log.ContainsPrefix("Failed to set object position")) << "only minor places log the index";
    EXPECT_EQ(avatar->Position(), glm::vec3(5, 5, 5));
}

// The avatar starts at 30 degrees and the places face 90. Hallway2, a minor place, leaves the 30,
// while Family, a major one, turns the avatar to 90. The position is the seat's own, with its
// height of 1.2, because the floor height applies to the rig and not to other objects.
TEST_F(PositionControllerTest, AMinorSeatKeepsTheObjectsHeadingAMajorSeatSetsIt) {
    Start();
    Entity* avatar = Entity::Create("Avatar");
    avatar->SetEulerAngles({0, 30, 0});
    room.controller->SetObjectPosition(avatar, UserPosition::Hallway2, 2);
    EXPECT_EQ(avatar->Position(), room.Seat(UserPosition::Hallway2, 2));
    EXPECT_NEAR(avatar->EulerAngles().y, 30, 1e-3);

    room.controller->SetObjectPosition(avatar, UserPosition::Family, 2);
    EXPECT_NEAR(avatar->EulerAngles().y, 90, 1e-3);
}

TEST_F(PositionControllerTest, TheMarkerStandsOnTheSeatTheUserWouldGetAndShowsTheMajorPlace) {
    room.Build();
    Entity* marker = room.controller->majorTeleportationContainer;
    // The marker's parts are looked up by component when a controller wakes. They are added here
    // after the first controller woke, so that one cannot have found them.
    auto* ring = Entity::Create("Ring", marker)->AddComponent<platform::ui::EllipseShape>();
    auto* icon = Entity::Create("Icon", marker)->AddComponent<platform::ui::Image>();
    auto* name = Entity::Create("Name", marker)->AddComponent<platform::ui::Text>();
    // Wake again so the controller finds the marker's parts.
    Entity* root = Entity::Create("Positions2");
    device.SuspendWake();
    auto* controller = root->AddComponent<TesselPositionController>();
    // The records are copied but refer to the same seat entities, which is why Seat() still gives
    // the right points although it reads the first controller's map.
    controller->majorPositions = room.controller->majorPositions;
    controller->minorPositions = room.controller->minorPositions;
    controller->majorTeleportationContainer = marker;
    controller->minorTeleportationContainer = room.controller->minorTeleportationContainer;
    // Refers to Family's record inside the new controller, index 1 in the order of kMajors. Name,
    // colour and icon are filled in before the wake, and the list must not grow while the
    // reference is in use.
    MajorPositionData& family = controller->majorPositions[1];
    family.roomName = "Family";
    family.roomColor = platform::Color(0.5f, 0.25f, 1.0f, 1.0f);
    family.roomIcon = std::make_shared<platform::ui::Sprite>();
    device.ResumeWake();

    controller->ShowTeleportationMarkerForPosition(UserPosition::Family);
    EXPECT_TRUE(marker->ActiveSelf());
    // Outside a shared room the user would get seat 0, so the marker belongs at (20, 0.35, 0), at
    // floor height rather than at the seat's 1.2.
    glm::vec3 seat = room.Seat(UserPosition::Family, 0);
    EXPECT_EQ(marker->Position(), glm::vec3(seat.x, 0.35f, seat.z));
    EXPECT_EQ(name->GetText(), "Family");
    EXPECT_EQ(icon->GetSprite(), family.roomIcon);
    // A channel of 0.5 is 127.5 of 255 and cannot survive the trip through 8 bits unchanged. The
    // expected colour therefore makes the same trip instead of being compared with the original
    // floats.
    EXPECT_EQ(ring->FillColor(), platform::Color(0.5f, 0.25f, 1.0f, 1.0f).ToColor32().ToColor())
        << "the ring takes the 8-bit colour";

    controller->ShowTeleportationMarkerForPosition(UserPosition::Hallway2);
    EXPECT_TRUE(controller->minorTeleportationContainer->ActiveSelf());
    controller->HideTeleportationMarkers();
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_FALSE(controller->minorTeleportationContainer->ActiveSelf());
}

TEST_F(PositionControllerTest, ExperienceSeatsAreReplacedAndRestoredPerType) {
    Start();
    std::array<platform::Ref<Entity>, 4> tableSeats;
    for (auto& seat : tableSeats) {
        seat = Entity::Create("ExperienceSeat");
    }
    // Copies taken before anything is replaced. They are what the restored lists are compared
    // with, so reading them later would prove nothing.
    SeatList roomOwn = room.places.at(UserPosition::ThirdPartyRoom)->SpawnPoints();
    SeatList tableOwn = room.places.at(UserPosition::ThirdPartyTable)->SpawnPoints();

    room.controller->SetThirdPartySpawnPoints(tableSeats, ThirdPartyExperienceType::Tabletop);
    // NewScene owns no place in the room, so ThirdPartyRoom must still have its own seats after
    // this call.
    room.controller->SetThirdPartySpawnPoints(tableSeats, ThirdPartyExperienceType::NewScene);
    EXPECT_EQ(room.places.at(UserPosition::ThirdPartyTable)->SpawnPoints()[2], tableSeats[2]);
    EXPECT_EQ(room.places.at(UserPosition::ThirdPartyRoom)->SpawnPoints(), roomOwn);

    room.controller->SetThirdPartySpawnPoints(tableSeats, ThirdPartyExperienceType::Room);
    // The room is restored while the table still has its experience seats. The two original lists
    // are kept apart, so ending one kind of experience must not disturb the seats of the other.
    room.controller->ResetThirdPartySpawnPoints(ThirdPartyExperienceType::Room);
    EXPECT_EQ(room.places.at(UserPosition::ThirdPartyRoom)->SpawnPoints(), roomOwn);
    EXPECT_EQ(room.places.at(UserPosition::ThirdPartyTable)->SpawnPoints()[2], tableSeats[2])
        << "restoring the room leaves the table's experience seats";
    room.controller->ResetThirdPartySpawnPoints(ThirdPartyExperienceType::Tabletop);
    EXPECT_EQ(room.places.at(UserPosition::ThirdPartyTable)->SpawnPoints(), tableOwn);
}

TEST_F(PositionControllerTest, MissingExperiencePlacesAreLoggedAtWake) {
    platform::testing::LogCapture log;
    // Nothing suspends waking here, so the controller wakes inside AddComponent with no places at
    // all and both messages are logged without a frame being stepped. It must also survive having
    // no player object or markers.
    Entity::Create("Positions")->AddComponent<TesselPositionController>();
    EXPECT_TRUE(log.Contains("Failed to set original third party table positions."));
    EXPECT_TRUE(log.Contains("Failed to set original third party room positions."));
}

TEST_F(PositionControllerTest, SeatZeroOfAnExperiencePlaceOffersExperiences) {
    Start();
    platform::Entity* running = Entity::Create("Experience");
    // Stands for a running experience. Its type is irrelevant, since only its presence keeps the
    // browser from opening.
    auto* marker = running->AddComponent<platform::ReflectionProbe>();
    const struct {
        const char* name;
        UserPosition target;
        platform::Component* current;
        int32_t tutorial;
        int shown;
    } cases[] = {
        {"table", UserPosition::ThirdPartyTable, nullptr, -1, 1},
        {"room", UserPosition::ThirdPartyRoom, nullptr, -1, 1},
        {"controls tutorial", UserPosition::ThirdPartyTable, nullptr, 0, 1},
        {"guided tour", UserPosition::ThirdPartyTable, nullptr, 1, 0},
        {"an experience runs", UserPosition::ThirdPartyTable, marker, -1, 0},
        {"elsewhere", UserPosition::Family, nullptr, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        experiences->shown = 0;
        experiences->current = c.current;
        tutorials->playing = c.tutorial;
        // The overload without a seat is used, so the controller chooses one itself. With no
        // shared room that is seat 0, the seat on which experiences are offered.
        room.controller->SetUserPosition(c.target);
        EXPECT_EQ(experiences->shown, c.shown);
    }
}

TEST_F(PositionControllerTest, TutorialStepsMoveByExactNameToSeatZeroWithoutTheCarousel) {
    Start();
    int moves = 0;
    room.controller->m_OnPositionChanged.Add([&moves](UserPosition, int32_t) { ++moves; });
    // Entertainment is a real place and the one where the user stands, yet it is no tutorial
    // target. The lower-case "family" shows that the match is case-sensitive. None of these names
    // may raise the event.
    for (const char* ignored : {"Entertainment", "family", "Nowhere", ""}) {
        room.controller->SetUserPositionForTutorial(ignored);
    }
    EXPECT_EQ(moves, 0);
    room.controller->SetUserPositionForTutorial("ThirdPartyTable");
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::ThirdPartyTable);
    EXPECT_EQ(*TesselPositionController::CurrentUserPositionIndex, 0);
    // No tutorial is marked as playing in this test, so the browser stays closed because of the
    // tutorial route itself and not because of the check on the active tutorial.
    EXPECT_EQ(experiences->shown, 0);
}

TEST_F(PositionControllerTest, ResetPositionMovesAgainExceptInsideThePlayer) {
    Start();
    platform::testing::LogCapture log;
    // Seat 3 is chosen so that the reset shows: the user ends on seat 0, which proves that the
    // seat is picked anew and not kept.
    room.controller->SetUserPosition(UserPosition::Family, 3);
    Seam<PositionControllerView>::Get().ResetPosition();
    EXPECT_EQ(log.Count("Reset position"), 1);
    EXPECT_EQ(*TesselPositionController::CurrentUserPositionIndex, 0) << "a fresh seat choice";

    room.controller->SetUserPosition(UserPosition::MediaPlayer, 0);
    room.controller->ResetPosition();
    // Writes the static directly, because the room has no such place to move to. Neither this
    // reset nor the one inside the player may log, so the count stays at 1.
    TesselPositionController::CurrentUserPosition = UserPosition::Travel;  // not in this room
    room.controller->ResetPosition();
    EXPECT_EQ(log.Count("Reset position"), 1);
}

TEST_F(PositionControllerTest, ResumesFadeFromBlackExceptTheFirstNotification) {
    // The fader exists before the first frame, so an empty list after Start means that the first
    // notification was ignored and not that there was no fader to call.
    auto* fader = Entity::Create("Fader")->AddComponent<RecordingFader>();
    Start();  // the first frame's own pause notification is the first the controller gets
    EXPECT_TRUE(fader->fadeIns.empty());
    device.SendPause(true);
    // Of the two notifications only the resume fades in, hence a single entry, and it is forced
    // from black.
    device.SendPause(false);
    EXPECT_THAT(fader->fadeIns, ElementsAre(true));
}

struct PauseRelaunchTest : ::testing::Test {
    // The fixture holds no device: each run makes its own with this directory as shared storage,
    // after the file that selects local files mode has been written or left out.
    platform::testing::TempDir shared{"shared-storage"};
    std::shared_ptr<FakePlatformDeepLinks> platformRoute = std::make_shared<FakePlatformDeepLinks>();
    std::shared_ptr<FakeNativeDeepLinks> deepLinks = std::make_shared<FakeNativeDeepLinks>();
};

TEST_F(PauseRelaunchTest, APauseInLocalFilesModeRelaunchesOnlyWithTheUserPresentAndNoLaunchOfOurOwn) {
    const struct {
        const char* name;
        bool localFiles;
        bool present;
        bool launching;
        size_t launches;
    } cases[] = {
        {"relaunch", true, true, false, 1},
        {"servers mode", false, true, false, 0},
        {"headset off", true, false, false, 0},
        {"launching another app", true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the previous case, whose presence alone would otherwise keep local
        // files mode on for the servers case.
        std::filesystem::remove_all(shared.Path() / "MIRT");
        if (c.localFiles) {
            shared.WriteFile("MIRT/uselocal.txt", "{}");
        }
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        platform::Device device(options);
        device.Run([&] {
            Seam<OculusDeepLinkView>::Set(platformRoute);
            Seam<NativeDeepLinkView>::Set(deepLinks);
            deepLinks->launches.clear();
            Room room;
            room.Build();
            device.StepFrames(1);
            // Set after the first frame, because that frame brings a pause notification of its own
            // and the notification would clear the flag again.
            platformRoute->launching = c.launching;
            platform::HeadsetRuntime::Current().SetUserPresent(c.present);
            device.StepFrames(1);  // the headset reports it with the next frame
            device.SendPause(true);
            EXPECT_EQ(deepLinks->launches.size(), c.launches);
            if (c.launches) {
                // The app relaunches itself: its own id and package, with neither extra data nor a
                // room id, which the fake writes as two dashes.
                EXPECT_EQ(deepLinks->launches[0], "4242 " + device.Application().packageId + " - -");
            }
            EXPECT_FALSE(platformRoute->launching) << "every notification clears the flag";
        });
    }
}

TEST_F(PauseRelaunchTest, WithTheRealRoutesTheRelaunchReachesTheDevicesLauncher) {
    shared.WriteFile("MIRT/uselocal.txt", "{}");
    // The override applies to the whole process, so it is taken back at the end. A failed
    // ASSERT_EQ inside the lambda leaves only the lambda, and the reset below still runs.
    AppConfig::SetProcessOverrides({{"platform.appId", "4242"}});
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    device.Run([&] {
        // The real controllers take the place of the fakes, so the request passes through them to
        // the device's launcher, where it can be read back.
        Entity::Create("OculusDeepLinkController")->AddComponent<OculusDeepLinkController>();
        Entity::Create("NativeDeepLinkController")->AddComponent<NativeDeepLinkController>();
        Room room;
        room.Build();
        device.StepFrames(1);
        platform::HeadsetRuntime::Current().SetUserPresent(true);
        device.StepFrames(1);
        device.SendPause(true);
        const auto& launches = platform::services::AppLauncher::Current().Launches();
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].appId, "4242");
        EXPECT_EQ(launches[0].packageName, device.Application().packageId);
        // The controller passes no extra data, as the test with the fake route shows. The sender
        // id is added on the way by the real deep link route.
        EXPECT_EQ(launches[0].extraData, R"({"SenderAppId":"4242"})");
    });
    AppConfig::SetProcessOverrides({});
}

// Seat choice over the relay: the user's device and the peers meet in one room.
struct SeatChoiceTest : ::testing::Test {
    // Must be declared before user, which is initialised from it. The devices belong to the
    // simulation, and peers merely points to them.
    platform::Simulation sim;
    platform::Device& user = sim.AddDevice();
    std::vector<platform::Device*> peers;
    TesselPositionController* controller = nullptr;

    // The user joins first and the controller is made once everyone is in. It is given no places,
    // so the seats it answers with come from the players' published properties and not from any
    // seat list.
    void Meet(size_t peerCount) {
        for (size_t i = 0; i < peerCount; ++i) {
            peers.push_back(&sim.AddDevice());
        }
        ASSERT_TRUE(JoinRoom(sim, user, "home"));
        for (platform::Device* peer : peers) {
            ASSERT_TRUE(JoinRoom(sim, *peer, "home"));
        }
        user.Run(
            [this] { controller = Entity::Create("Positions")->AddComponent<TesselPositionController>(); });
    }
    void SetPeer(size_t index, const platform::relay::Value& properties) {
        peers[index]->Run([&] { ClientOf(*peers[index]).SetLocalPlayerProperties(properties); });
    }
    int32_t SeatAt(UserPosition position) {
        // Three frames give the peers' properties time to cross the relay to the user's device.
        // Asking at once could still see the old values.
        sim.StepFrames(3);
        // No seat has the number -1, so it would show that the query had not run.
        int32_t seat = -1;
        user.Run([&] { seat = controller->GetPositionIndex(position); });
        return seat;
    }
};

TEST_F(SeatChoiceTest, TheUserGetsTheLowestSeatNoOtherPlayerHoldsAtThatPosition) {
    Meet(2);
    // Location 1 is the number of Family. With seats 0 and 2 held there, the lowest free one is 1,
    // while at Travel, number 3, nobody sits and the answer is 0.
    SetPeer(0, {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 0}});
    SetPeer(1, {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 2}});
    EXPECT_EQ(SeatAt(UserPosition::Family), 1);
    EXPECT_EQ(SeatAt(UserPosition::Travel), 0) << "peers elsewhere block nothing";
    user.Run([] {
        ClientOf(*platform::Device::Current()).SetLocalPlayerProperties({{"EnvironmentLocation", 3}});
    });
    // Both start as the opposite of the expected answer, so neither check can pass unless the
    // lambda ran.
    bool atTravel = false;
    bool atHealth = true;
    user.Run([&] {
        // Unlike the seat choice, which skips the user's own entry, this question counts the local
        // player, the only one at Travel.
        atTravel = TesselPositionController::IsAnyPlayerAtPosition(UserPosition::Travel);
        atHealth = TesselPositionController::IsAnyPlayerAtPosition(UserPosition::Health);
    });
    EXPECT_TRUE(atTravel) << "the local player counts";
    EXPECT_FALSE(atHealth);
}

TEST_F(SeatChoiceTest, SeatsThatAreMissingOutOfRangeOrNotWholeNumbersBlockNothing) {
    Meet(2);
    using platform::relay::Value;
    // Each row has one entry that would change the answer if it were read loosely. Text "0" or 0.5
    // taken as seat 0 would give 1 instead of 0, and index 7 lies outside the four seats. In the
    // last row the list is ignored as a location, but the second peer really holds seat 0, so the
    // answer is 1.
    const struct {
        const char* name;
        Value first;
        Value second;
        int32_t seat;
    } cases[] = {
        {"no index, index 7",
         {{"EnvironmentLocation", 1}},
         {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 7}},
         0},
        {"a text index",
         {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", "0"}},
         {{"EnvironmentPositionIndex", -1}},
         0},
        {"a fractional index",
         {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 0.5}},
         {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 1}},
         0},
        {"a text location",
         {{"EnvironmentLocation", "1"}, {"EnvironmentPositionIndex", 0}},
         {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 1}},
         0},
        {"a list as location",
         {{"EnvironmentLocation", Value::array({1})}, {"EnvironmentPositionIndex", 0}},
         {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", 0}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both properties of both peers are set to null first. A row that names just one of them
        // would otherwise be mixed with the other value from the row before.
        SetPeer(0, {{"EnvironmentLocation", nullptr}, {"EnvironmentPositionIndex", nullptr}});
        SetPeer(1, {{"EnvironmentLocation", nullptr}, {"EnvironmentPositionIndex", nullptr}});
        SetPeer(0, c.first);
        SetPeer(1, c.second);
        EXPECT_EQ(SeatAt(UserPosition::Family), c.seat);
    }
}

TEST_F(SeatChoiceTest, WithAllFourSeatsTakenTheUserSharesSeatZero) {
    Meet(4);
    for (size_t i = 0; i < 4; ++i) {
        // The peers take the seats in reverse, 3, 2, 1, 0, so the result cannot depend on the
        // order in which the players are visited. With no seat free the choice falls back to 0,
        // which is then shared.
        SetPeer(i, {{"EnvironmentLocation", 1}, {"EnvironmentPositionIndex", static_cast<int>(3 - i)}});
    }
    EXPECT_EQ(SeatAt(UserPosition::Family), 0);
}

TEST(SeatChoiceOutsideARoom, IsSeatZeroAndNobodyIsAnywhere) {
    platform::Device device;
    device.Run([] {
        auto* controller = Entity::Create("Positions")->AddComponent<TesselPositionController>();
        EXPECT_EQ(controller->GetPositionIndex(UserPosition::Family), 0);
        // The user's own position static starts at Entertainment, yet the answer is false, because
        // only players of a joined room are counted.
        EXPECT_FALSE(TesselPositionController::IsAnyPlayerAtPosition(UserPosition::Entertainment));
    });
}

// The doors into and out of the VR video player and the photo sphere.

class DoorsTest : public ::testing::Test {
protected:
    // device and scope are initialised in the order they are declared at the end of the class, so
    // the device is current before the body creates any entity.
    DoorsTest() : scope(&device) {
        fakes.Install();
        RegisterVrPlayerTemplates();
        for (const char* name : {"FaderA", "FaderB"}) {
            Entity* object = Entity::Create(name);
            object->AddComponent<platform::ui::CanvasGroup>();
            // A short fade keeps the tests quick. Changing it means checking Fade(), whose step
            // has to stay longer than the fade.
            object->AddComponent<Fader>()->m_Duration = 0.2f;
        }
        room.Build();
        // The names can be set after the wake, because the templates are looked up only when a
        // door is used.
        room.controller->m_VrVideoPlayerPrefab = kVrVideoPlayerTemplate;
        room.controller->m_PhotoSpherePrefab = kPhotoSphereTemplate;
        room.controller->m_OnPositionChanged.Add([this](UserPosition position, int32_t seat) {
            moves.push_back(platform::EnumToString(position) + std::to_string(seat));
        });
        device.StepFrames(1);
        // Seat 2 rather than 0, so that coming back to a freshly chosen seat 0 can be told from
        // keeping the old one. The moves made so far are then dropped.
        room.controller->SetUserPosition(UserPosition::Family, 2);
        moves.clear();
    }
    static std::shared_ptr<ApiVideo> Video(const std::string& description = "A reef") {
        auto video = std::make_shared<ApiVideo>();
        video->SetName("Reef");
        video->SetPublicToken("tok");
        video->SetDescription(description);
        return video;
    }
    size_t Players() { return platform::FindAll<VideoPlayerController>(true).size(); }
    // 0.6 s covers 0.2 s to black and 0.2 s back with time to spare, so the work done at black is
    // finished and no fade is left running.
    void Fade() { device.Advance(0.6); }

    platform::Device device;
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    Room room;
    std::vector<std::string> moves;
};

TEST_F(DoorsTest, StartVrVideo_DoesTheFirstStepsAtOnceAndTheRestBehindTheFade_AndStopReturns) {
    // The flat video on the main TV is what the controller has to remember on entering and play
    // again on the way out.
    ApiVideo flat;
    flat.SetName("Gardening");
    flat.SetContentType(ApiVideo::VideoType::video);
    fakes.tv->current = flat.ToJsonText();
    room.controller->StartVrVideo(Video(), false);
    EXPECT_TRUE(*VideoPlayerController::CurrentlyPlayingVideo);
    EXPECT_EQ(VideoPlayerController::VideoToLoad->get()->Name(), "Reef");
    EXPECT_EQ(fakes.tv->calls, std::vector<std::string>{"ClearCurrentVideo"});
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Family) << "until the fade ends";
    EXPECT_EQ(Players(), 0u);

    Fade();
    ASSERT_EQ(Players(), 1u);
    // Player and rig are both put at (1000, 1000, 1000), far from the room. The floor height of
    // 0.35 is not applied there.
    EXPECT_EQ(room.controller->m_VrVideoPlayerObj->Position(), glm::vec3(1000.0f));
    EXPECT_EQ(room.rig->Position(), glm::vec3(1000.0f));
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::MediaPlayer);
    // The seat number 2 from Family is carried into the player; a new seat is chosen only on the
    // way back.
    EXPECT_THAT(moves, ElementsAre("MediaPlayer2"));
    EXPECT_THAT(fakes.sync->calls, ElementsAre("StopSync", "SetVrVideoForSelf", "SetPlayer"));
    EXPECT_EQ(fakes.sync->lastPlayer, platform::FindFirst<VideoPlayerController>());
    EXPECT_THAT(fakes.room->calls, ElementsAre("ShowVrVideoIndicator(Reef)"));
    EXPECT_EQ(fakes.analytics->calls.back(), "PlayVrVideo(Reef,tok)");

    // Emptied so that the last check sees only the calls of the way out.
    fakes.sync->calls.clear();
    room.controller->StopVideoPlayer(UserPosition::None);
    // Indicator and analytics are dealt with as soon as the exit is asked for, whereas the
    // player's removal, the move and the TV wait for the fade.
    EXPECT_EQ(fakes.room->calls.back(), "DestroyVrContentIndicator");
    EXPECT_EQ(fakes.analytics->calls.back(), "StopVrVideo(-,-)");
    Fade();
    EXPECT_EQ(Players(), 0u);
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Family);
    EXPECT_EQ(*TesselPositionController::CurrentUserPositionIndex, 0) << "a fresh seat";
    EXPECT_EQ(fakes.tv->calls.back(), "PlayVideo(false,true,main,0)");
    EXPECT_NE(fakes.tv->lastJson.find("Gardening"), std::string::npos);
    EXPECT_THAT(fakes.sync->calls, ElementsAre("ClearVrVideoForSelf"));
}

TEST_F(DoorsTest, VrBusInTheDescription_ForcesTopBottom_OnlyWithThatCase) {
    for (const char* description : {"The VR Bus tour", "the vr bus tour"}) {
        SCOPED_TRACE(description);
        auto video = Video(description);
        room.controller->StartVrVideo(video, false);
        // Checked before the fade ends, so the packing is set on the caller's own video object as
        // the entry begins. The expected value comes from the description itself: true for "VR
        // Bus", false for the lower-case text.
        EXPECT_EQ(video->StereoPacking() == StereoPacking::TopBottom,
                  std::string(description).find("VR Bus") != std::string::npos);
        Fade();
        room.controller->StopVideoPlayer(UserPosition::None);
        Fade();
    }
}

TEST_F(DoorsTest, NoVideo_StillEntersWithoutSyncIndicatorOrEvent_AndFollowingKeepsTheLeader) {
    // The empty pointer is written with its type because a bare nullptr would fit the text
    // overload just as well and be ambiguous.
    room.controller->StartVrVideo(std::shared_ptr<ApiVideo>(), true);
    Fade();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::MediaPlayer);
    EXPECT_THAT(fakes.sync->calls, ElementsAre("SetPlayer"))
        << "no StopSync while following, no video published";
    EXPECT_TRUE(fakes.room->calls.empty());
    // Other analytics calls may occur, so the list is searched for the video event instead of
    // being expected to be empty.
    for (const std::string& call : fakes.analytics->calls) {
        EXPECT_EQ(call.find("PlayVrVideo"), std::string::npos);
    }
}

TEST_F(DoorsTest, SecondEntryFromInside_LeavesOnePlayerAndTheWayBackToTheRoom) {
    room.controller->StartVrVideo(Video(), false);
    Fade();
    room.controller->StartVrVideo(Video(), true);  // a leader's next video
    Fade();
    EXPECT_EQ(Players(), 1u);
    // The second entry starts from MediaPlayer, but that must not overwrite the remembered place.
    // If it did, leaving would lead back into the player instead of to Family.
    EXPECT_EQ(room.controller->UserPositionBeforeEnteringSphere(), UserPosition::Family);
    room.controller->StopVideoPlayer(UserPosition::None);
    Fade();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Family);
    EXPECT_EQ(Players(), 0u);
}

TEST_F(DoorsTest, Photo_EntersTheSphereAndExitLandsWhereAsked_FreeingOnlyItsOwnPicture) {
    FamilyPhotoData photo;
    photo.Title = "Lake";
    photo.PhotoUrl = "http://127.0.0.1:9/lake.jpg";
    photo.StereoMode = StereoPacking::TopBottom;
    room.controller->Start360Photo(photo);
    Fade();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::SphericalPhoto);
    EXPECT_THAT(fakes.room->calls, ElementsAre("SetLocalPlayerPosition", "Show360PhotoIndicator(Lake)",
                                               "SetVrPhotoVideoForSelf(Lake)"));
    EXPECT_EQ(fakes.analytics->calls.back(), "Show360Photo(Lake,-)");
    // The stereo keyword belongs to the shaders as a whole, not to the sphere, so it must be
    // switched off on exit, as the last check confirms.
    EXPECT_TRUE(platform::Shader::IsKeywordEnabled(VideoPlayerController::kTopBottomKeyword));

    // The photo has not arrived: the sphere shows its own texture, which is not the photo's to free.
    auto own = std::make_shared<platform::Texture>(4, 4);
    room.controller->m_PhotoSphereObj->GetComponentInChildren<platform::MeshRenderer>()
        ->GetMaterial()
        ->SetMainTexture(own);
    // Names a target, so the user lands in Entertainment although Family was the place before
    // entering. The video tests pass None and return to Family.
    room.controller->Exit360Photo(UserPosition::Entertainment);
    EXPECT_EQ(fakes.analytics->calls.back(), "Exit360Photo(-,-)");
    Fade();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Entertainment);
    EXPECT_FALSE(room.controller->m_PhotoSphereObj);
    // The exit frees a texture only if the controller loaded it for the photo. It must not free
    // whatever the sphere's material happens to show.
    EXPECT_FALSE(own->IsDestroyed());
    EXPECT_EQ(fakes.room->calls.back(), "ClearVrPhotoForSelf");
    EXPECT_FALSE(platform::Shader::IsKeywordEnabled(VideoPlayerController::kTopBottomKeyword));
}

// The guided tour's bus ride through this player: the tour's own clip, muted, with no record to
// publish, paused from its panel, and back at the seat the user left.
TEST_F(DoorsTest, TheToursBusRideEntersWithoutARecordPlaysTheToursClipMutedPausesItAndComesBack) {
    const std::filesystem::path clip =
        platform::FileRoots::Current().StreamingAssetsPath() / "Tour/CityBus.mp4";
    std::filesystem::create_directories(clip.parent_path());
    platform::testing::TestVideoOptions options;
    options.frames = 600;
    ASSERT_TRUE(platform::testing::WriteTestVideo(clip.string(), options));
    fakes.tutorial->playing = true;
    // Index 1 marks the guided tour as the tutorial being played.
    fakes.tutorial->index = 1;
    auto* tv = Entity::Create("TvPlayer")->AddComponent<platform::media::VideoPlayer>();
    auto* tour = Entity::Create("TourManager")->AddComponent<TourManager>();
    // Both fields are set before the first frame is stepped, so they are in place when the tour
    // starts.
    tour->m_MediaPlayer = platform::Ref<platform::media::VideoPlayer>(tv);
    tour->m_TrimmedParisBusTourPath = "Tour/CityBus.mp4";
    device.StepFrames(1);
    fakes.sync->calls.clear();
    fakes.analytics->calls.clear();
    // Counts 72 frames to a second and drops the fraction: 4.4 s becomes 316 frames, not 316.8.
    // The running total thus falls slightly behind, reaching about 11.28 s at the 11.3 s mark, so
    // the checks need some distance from the events they surround.
    auto seconds = [this](double s) { device.StepFrames(static_cast<int>(s * 72.0)); };

    tour->StartBusTour();
    seconds(4.4);
    EXPECT_TRUE(tv->Playback().IsMuted());
    EXPECT_EQ(Players(), 0u) << "the ride starts 4.5 s in";
    seconds(0.9);
    ASSERT_EQ(Players(), 1u);
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::MediaPlayer);
    platform::media::VideoPlayer* ride = platform::FindFirst<VideoPlayerController>()->m_MediaPlayer.Get();
    // Stops the test here if the player has no media player, since the lines below use the
    // pointer.
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(ride->Playback().Source(), clip.string());
    EXPECT_TRUE(ride->Playback().IsMuted());
    EXPECT_THAT(fakes.sync->calls, ElementsAre("StopSync", "SetPlayer")) << "no video is published";
    EXPECT_TRUE(fakes.room->calls.empty()) << "no indicator for the others";
    // Matches by the beginning, because a recorded call carries its arguments after the name, as
    // in "PlayVrVideo(Reef,tok)".
    auto called = [this](const std::string& name) {
        return std::ranges::any_of(fakes.analytics->calls,
                                   [&name](const std::string& call) { return call.starts_with(name); });
    };
    EXPECT_FALSE(called("PlayVrVideo"));

    seconds(6.0);  // 11.3 s
    EXPECT_FALSE(called("ShowVrVideoPlayerUi"));
    EXPECT_TRUE(ride->Playback().IsPlaying());
    seconds(0.4);
    EXPECT_TRUE(called("ShowVrVideoPlayerUi")) << "the panel shows 11.5 s in";
    seconds(1.1);  // 12.8 s
    EXPECT_FALSE(ride->Playback().IsPlaying()) << "paused from the panel 12.5 s in";
    seconds(2.6);  // 15.4 s
    EXPECT_EQ(Players(), 1u);
    EXPECT_TRUE(tv->Playback().IsMuted());
    seconds(0.2);
    // The TV's sound returns between 15.4 and 15.6 s, before the fade has taken the user back, so
    // the player is looked for only after Fade().
    EXPECT_FALSE(tv->Playback().IsMuted());
    Fade();
    EXPECT_EQ(Players(), 0u);
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Family) << "where the user was";
    // Gives the tour's routine time to run to its end, then checks that nothing in its last steps
    // has muted the TV again.
    seconds(5.0);
    EXPECT_FALSE(tour->currentRoutine.IsRunning());
    EXPECT_FALSE(tv->Playback().IsMuted());
}

}  // namespace
}  // namespace tessel::Position
