/*
 * Drives the hotspots through a simulated headset: a test aims the right controller's laser, steps
 * frames, presses the trigger, then checks the marker, the sounds, the user's position and the
 * calls made. The fakes write into one shared log, so an exact list also proves the order of calls
 * across different views. The fixture builds the room for the laser tests, while the last test
 * calls the older hotspot's handlers directly.
 */
#include "home/teleport/TesselTeleportPosition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/feedback/TesselAudioManager.h"
#include "app/seams/AppSeams.h"
#include "app/testing/TestRig.h"
#include "home/HomeRoomSection.h"
#include "home/TesselPositionController.h"
#include "home/settings/SettingsController.h"
#include "home/teleport/Bezier.h"
#include "home/teleport/TeleportTutorialHighlight.h"
#include "home/teleport/TesselPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/LineRenderer.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::Position {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One log of everything the hotspots ask of the views, in order.
struct CallLog {
    std::vector<std::string> calls;
};

struct FakeAnalytics : AnalyticsView {
    std::shared_ptr<CallLog> log;
    void WriteEvent(const std::string& name, const std::optional<std::string>& details,
                    const std::optional<std::string>&) override {
        // The third argument is dropped. With details the entry reads "ClickedTeleportHotspot
        // Family"; without them it is the bare name, as in "ClosedIntroduction".
        log->calls.push_back(name + (details ? " " + *details : ""));
    }
};

struct FakeHelpCanvas : HelpCanvasView {
    std::shared_ptr<CallLog> log;
    bool active = false;
    bool IsActive() const override { return active; }
    void ClickClose() override { log->calls.push_back("help ClickClose"); }
    // Closing clears the flag, so a later click in the same test meets a closed canvas. The call
    // is logged even when the canvas was closed already.
    void ForceClose() override {
        active = false;
        log->calls.push_back("help ForceClose");
    }
};

struct FakeTutorial : TutorialView {
    std::shared_ptr<CallLog> log;
    // One number serves as both flag and index: -1 means no tutorial, 0 is the controls tutorial
    // and 1 the guided tour.
    int32_t playing = -1;
    bool IsTutorialPlaying() const override { return playing >= 0; }
    int32_t ActiveTutorialIndex() const override { return playing; }
};

// Flashes on the panel of the fake tutorial that plays.
struct FakeStageView : TutorialStageView {
    std::shared_ptr<CallLog> log;
    // The same object the fixture changes, so each message carries the index that was set when it
    // was flashed.
    std::shared_ptr<FakeTutorial> tutorial;
    void FlashNotification(const std::string& message) override {
        log->calls.push_back("'" + message + "' on the panel of tutorial " +
                             std::to_string(tutorial->playing));
    }
};

std::shared_ptr<platform::AudioClip> Clip(const std::string& name) {
    return std::make_shared<platform::AudioClip>(name, 0.5f);
}

// The home room's places, hotspots and markers around the test rig, pointed at with the right
// controller's laser; the user starts on seat 0 of Entertainment.
struct HotspotTest : ::testing::Test {
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    // Members are built in the order they are declared, so the device's scope is already in force
    // when the rig and the constructor's body run. Keep it above them.
    platform::DeviceScope scope{&device};
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<FakeHelpCanvas> help = std::make_shared<FakeHelpCanvas>();
    testing::TestRig rig;
    TesselAudioManager* audio = nullptr;
    TesselPositionController* controller = nullptr;

    HotspotTest() {
        tutorial->log = log;
        help->log = log;
        auto analytics = std::make_shared<FakeAnalytics>();
        analytics->log = log;
        // The fakes go in before the room is built, so that objects waking later find them in
        // place.
        Seam<AnalyticsView>::Set(analytics);
        Seam<TutorialView>::Set(tutorial);
        Seam<HelpCanvasView>::Set(help);
        auto stages = std::make_shared<FakeStageView>();
        stages->log = log;
        stages->tutorial = tutorial;
        Seam<TutorialStageView>::Set(stages);
        // Both start values are set explicitly, so that no test depends on a goal or a position
        // left from elsewhere.
        TeleportTutorialHighlight::_currentGoal = std::nullopt;
        TesselPositionController::CurrentUserPosition = UserPosition::Entertainment;

        rig.Build(device);
        // Waking is held back until the audio manager has its clips and the room is complete,
        // because a hotspot takes its controller in Awake and would keep an empty reference if it
        // woke too soon.
        device.SuspendWake();
        rig.rig->FindChild("TrackingSpace/CenterEyeAnchor")
            ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
        audio = Entity::Create("Audio")->AddComponent<TesselAudioManager>();
        audio->HoverTeleportAudioClip = Clip("hover");
        audio->TeleportationClickedAudioClips = {Clip("teleport1"), Clip("teleport2")};
        AddHomeRoomSection(rig.rig);
        device.ResumeWake();
        controller = TesselPositionController::Instance();
        Frames(2);
        // A first press, at the ceiling, makes the laser the pointer.
        PointAway();
        // The log is not cleared after this press, so tests that expect an exact list rely on it
        // hitting no hotspot.
        Click();
    }

    void Frames(int count) { sim.StepFrames(count); }
    Entity* Hotspot(UserPosition position) const {
        // Only for walkable places: an immersed one has no hotspot to return, and a position
        // missing from the dictionary makes at() throw.
        return controller->PositionDict().at(position)->Collision()->entity();
    }
    void PointAt(UserPosition position) {
        platform::HeadsetRuntime::Current().Aim(ControllerKind::RightTouch, Hotspot(position)->Position());
        Frames(2);
    }
    void PointAway() {
        // Measured from the rig's present place, so it still aims above the user after a teleport.
        platform::HeadsetRuntime::Current().Aim(ControllerKind::RightTouch,
                                                rig.rig->Position() + glm::vec3(0, 9, 1));
        Frames(2);
    }
    void Click() {
        // The frames stepped afterwards let the press be handled before the test looks at its
        // results.
        platform::HeadsetRuntime::Current().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger,
                                                  2);
        Frames(4);
    }
    Entity* MajorMarker() const { return controller->majorTeleportationContainer.Get(); }
    // The clips of the "TempAudio" sources that play now.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        // The hover loop counts too, which is why a test can expect "hover" here. Sources without
        // a clip are passed over.
        for (platform::AudioSource* source : platform::FindAll<platform::AudioSource>()) {
            if (source->entity()->Name() == "TempAudio" && source->clip) {
                names.push_back(source->clip->Name());
            }
        }
        return names;
    }
    glm::vec3 Seat(UserPosition position, int seat) const {
        // The seat is not checked against the number of spawn points, so a caller must pass an
        // index that exists.
        return controller->PositionDict().at(position)->SpawnPoints()[static_cast<size_t>(seat)]->Position();
    }
};

TEST_F(HotspotTest, EveryWalkablePlaceHasAHotspotForItselfAndTheImmersedOnesHaveNone) {
    for (const auto& [position, data] : controller->PositionDict()) {
        SCOPED_TRACE(platform::EnumToString(position));
        bool immersed = data->PositionState() == PositionState::Immersed;
        auto* hotspot =
            data->Collision() ? data->Collision()->entity()->GetComponent<TesselTeleportPosition>() : nullptr;
        // Checks both directions at once: it fails for a walkable place without a hotspot and for
        // an immersed one that has it.
        EXPECT_EQ(hotspot == nullptr, immersed);
        if (hotspot) {
            EXPECT_EQ(hotspot->associatedPosition, position);
        }
    }
}

TEST_F(HotspotTest, PointingShowsTheMarkerOnTheUsersSeatWithTheHoverLoopAndLeavingHidesBoth) {
    PointAt(UserPosition::Family);
    ASSERT_TRUE(MajorMarker()->ActiveSelf());
    // The user is alone here, so the first seat of Family is free and is the one the marker must
    // show.
    glm::vec3 seat = Seat(UserPosition::Family, 0);
    EXPECT_NEAR(MajorMarker()->Position().x, seat.x, 1e-4);
    EXPECT_NEAR(MajorMarker()->Position().z, seat.z, 1e-4);
    // The height is compared with a fixed value and not with the seat's own, unlike x and z.
    EXPECT_FLOAT_EQ(MajorMarker()->Position().y, 0.35f);
    ASSERT_TRUE(audio->LoopingAudioSource);
    platform::AudioSource* loop = audio->LoopingAudioSource.Get();
    EXPECT_EQ(loop->clip->Name(), "hover");
    EXPECT_TRUE(loop->loop);
    EXPECT_NEAR(loop->entity()->Position().x, Hotspot(UserPosition::Family)->Position().x, 1e-4);
    // Half a second into a one-second fade the volume should be near the middle. The wide bounds
    // leave room for the two frames PointAt has already stepped.
    sim.Advance(0.5);
    EXPECT_GT(loop->volume, 0.2f);
    EXPECT_LT(loop->volume, 0.8f) << "fading in over a second";

    PointAway();
    EXPECT_FALSE(MajorMarker()->ActiveSelf());
    // Taken while the source still exists. The plain loop pointer must not be used once the fade
    // has ended, whereas this reference turns false when the entity is destroyed.
    platform::Ref<Entity> holder(loop->entity());
    sim.Advance(0.25);
    EXPECT_LT(loop->volume, 0.5f) << "fading out";
    // With the quarter second above this makes 0.75 seconds since the pointer left, by which time
    // the source must be gone.
    sim.Advance(0.5);
    EXPECT_FALSE(holder) << "gone once faded out";
    // Hovering alone writes no analytics event and does not touch the help canvas.
    EXPECT_THAT(log->calls, IsEmpty());
}

TEST_F(HotspotTest, AClickClosesTheIntroductionWritesTheHotspotMovesTheUserAndPlaysTheTeleportClick) {
    // An open canvas is what brings the "ClosedIntroduction" entry. It must come first, before the
    // hotspot's own event and the actual closing.
    help->active = true;
    PointAt(UserPosition::Family);
    Click();
    EXPECT_THAT(log->calls,
                ElementsAre("ClosedIntroduction", "ClickedTeleportHotspot Family", "help ForceClose"));
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Family);
    EXPECT_NEAR(rig.rig->Position().x, Seat(UserPosition::Family, 0).x, 1e-4);
    // Looks for the clip among the others, so a hover loop that is still fading out does not
    // matter.
    EXPECT_THAT(Playing(), ::testing::Contains("teleport1"));
    EXPECT_FALSE(MajorMarker()->ActiveSelf()) << "the move hides the marker";

    // The first click left the canvas closed, so this second one shows the other case: the
    // introduction event is missing but ForceClose is still called.
    log->calls.clear();
    PointAt(UserPosition::Travel);
    Click();
    EXPECT_THAT(log->calls, ElementsAre("ClickedTeleportHotspot Travel", "help ForceClose"))
        << "no introduction event while the canvas is closed";
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Travel);
    // The second click plays the second clip of the fixture's list, so successive teleports do not
    // repeat the same one.
    EXPECT_THAT(Playing(), ::testing::Contains("teleport2"));
}

TEST_F(HotspotTest, TheControllersArcAimsAtWhatItIsShownForAndGoesWithTheMarkers) {
    Bezier* arc = controller->m_Bezier.Get();
    ASSERT_NE(arc, nullptr);
    EXPECT_FALSE(arc->entity()->ActiveSelf()) << "hidden since the start's move";
    // Called directly on the controller, so the arc is tested without a hover.
    controller->ShowBezierForTarget(Hotspot(UserPosition::Family));
    EXPECT_TRUE(arc->entity()->ActiveSelf());
    EXPECT_EQ(arc->m_Target.Get(), Hotspot(UserPosition::Family));
    // The arc needs a frame to work out its path before its end point can be checked.
    Frames(1);
    EXPECT_TRUE(arc->endPointDetected) << "the arc comes down on the room's floor";
    PointAt(UserPosition::Family);
    // Leaving a hotspot hides the arc along with the marker, even though the arc was shown by a
    // separate call.
    PointAway();
    EXPECT_FALSE(arc->entity()->ActiveSelf());
}

TEST_F(HotspotTest, WithTheArcSwitchedOffInTheSettingsAClickStillMovesTheUser) {
    auto* settings = platform::FindFirst<SettingsController>();
    ASSERT_NE(settings, nullptr);
    settings->SetBezier(false);
    controller->ShowBezierForTarget(Hotspot(UserPosition::Travel));
    // The setting takes effect on the line and not on the target, so the arc is given a target and
    // a frame to draw before the line is checked.
    Frames(1);
    auto* line = controller->m_Bezier->GetComponent<platform::LineRenderer>();
    EXPECT_FALSE(line->Enabled());
    EXPECT_EQ(line->PositionCount(), 2) << "nothing drawn";
    PointAt(UserPosition::Travel);
    Click();
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Travel);
}

TEST_F(HotspotTest, InTheControlsTutorialOnlyTheGoalReactsAndInTheTourNoneDoes) {
    tutorial->playing = 0;
    // The goal is the enumerator's name as text, matching what the hotspot compares it with.
    TeleportTutorialHighlight::_currentGoal = std::string("Travel");
    PointAt(UserPosition::Family);
    EXPECT_FALSE(MajorMarker()->ActiveSelf());
    // A blocked hover must stay silent as well as unmarked.
    EXPECT_THAT(Playing(), IsEmpty());
    Click();
    EXPECT_THAT(log->calls,
                ElementsAre("'You cannot interact with this at this time.' on the panel of tutorial 0"));
    // The refused click leaves the user on the fixture's starting place.
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Entertainment);

    log->calls.clear();
    PointAt(UserPosition::Travel);
    EXPECT_TRUE(MajorMarker()->ActiveSelf());
    EXPECT_THAT(Playing(), ElementsAre("hover"));
    Click();
    // The goal's click behaves like an ordinary one and adds no refusal to the log.
    EXPECT_THAT(log->calls, ElementsAre("ClickedTeleportHotspot Travel", "help ForceClose"));
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Travel);

    log->calls.clear();
    TeleportTutorialHighlight::_currentGoal = std::nullopt;
    PointAt(UserPosition::Family);
    EXPECT_FALSE(MajorMarker()->ActiveSelf()) << "no goal: every hotspot waits for the next one";
    Click();
    EXPECT_THAT(log->calls,
                ElementsAre("'You cannot interact with this at this time.' on the panel of tutorial 0"));

    log->calls.clear();
    // The goal is still empty, but in the tour it is not consulted: the index alone blocks the
    // hotspot.
    tutorial->playing = 1;
    // The user stands at Travel since the goal's click, so a wrongly accepted click on
    // Entertainment would show as a changed position.
    PointAt(UserPosition::Entertainment);
    EXPECT_FALSE(MajorMarker()->ActiveSelf());
    Click();
    EXPECT_THAT(log->calls,
                ElementsAre("'You cannot interact with this at this time.' on the panel of tutorial 1"));
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Travel);
}

TEST_F(HotspotTest, InASharedRoomTheMarkerShowsTheSeatTheUserWouldGet) {
    platform::Device& friendDevice = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, device, "home"));
    ASSERT_TRUE(platform::testing::JoinRoom(sim, friendDevice, "home"));
    // Runs as the friend's device, so the properties land on the friend's player. They claim seat
    // 0 of Family.
    friendDevice.Run([&] {
        platform::testing::ClientOf(friendDevice)
            .SetLocalPlayerProperties({{"EnvironmentLocation", static_cast<int>(UserPosition::Family)},
                                       {"EnvironmentPositionIndex", 0}});
    });
    // Gives the friend's properties time to reach the user's device before the marker picks a
    // seat.
    Frames(3);
    PointAt(UserPosition::Family);
    // With seat 0 taken the next one is expected, both for the marker here and for the position
    // index after the click.
    glm::vec3 seat = Seat(UserPosition::Family, 1);
    EXPECT_NEAR(MajorMarker()->Position().x, seat.x, 1e-4);
    EXPECT_NEAR(MajorMarker()->Position().z, seat.z, 1e-4);
    Click();
    EXPECT_EQ(*TesselPositionController::CurrentUserPositionIndex, 1);
}

TEST(OlderHotspotTest, HoversAndMovesWithItsSceneSetControllerWhateverTheTutorialSays) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    auto log = std::make_shared<CallLog>();
    auto tutorial = std::make_shared<FakeTutorial>();
    tutorial->log = log;
    // The guided tour would block the newer hotspot completely; the same state must change nothing
    // for this one.
    tutorial->playing = 1;
    Seam<TutorialView>::Set(tutorial);
    auto analytics = std::make_shared<FakeAnalytics>();
    analytics->log = log;
    Seam<AnalyticsView>::Set(analytics);
    Entity* rigObject = Entity::Create("Rig");
    // As in the fixture, the room wakes only when it is complete.
    device.SuspendWake();
    AddHomeRoomSection(rigObject);
    device.ResumeWake();
    auto* controller = TesselPositionController::Instance();
    device.StepFrames(1);
    auto* hotspot = Entity::Create("OldHotspot")->AddComponent<TesselPosition>();
    // Set after the component was added, which works because the handlers read both fields at the
    // time of each event.
    hotspot->m_AssociatedPosition = UserPosition::Health;
    hotspot->m_PositionController = controller;
    // No event system is needed, since the handlers ignore the event data.
    platform::events::PointerEventData data(nullptr);
    hotspot->OnPointerEnter(data);
    EXPECT_TRUE(controller->majorTeleportationContainer->ActiveSelf());
    hotspot->OnPointerExit(data);
    EXPECT_FALSE(controller->majorTeleportationContainer->ActiveSelf());
    hotspot->OnPointerClick(data);
    EXPECT_EQ(*TesselPositionController::CurrentUserPosition, UserPosition::Health);
    // This test sets no help canvas fake, so unlike the fixture's clicks no "help ForceClose"
    // entry is expected.
    EXPECT_THAT(log->calls, ElementsAre("ClickedTeleportHotspot Health"));
}

}  // namespace
}  // namespace tessel::Position
