/*
 * Tests the click sounds, the hover loop, the controller pulses and the pointer target that joins
 * them, on a simulated device whose clock moves only when a test advances it. Sounds are observed
 * by finding the live AudioSource components, and pulses by reading the headset runtime's list of
 * vibrations. The fixtures build the device, make it current and then create the component under
 * test, so each test begins with a fresh world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/feedback/TesselAudioInteractableController.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {
namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::ControllerKind;
using platform::Entity;
using ::testing::ElementsAre;

// The default length of 0.25 s matters to the click tests, because a one-shot source lives as long
// as its clip.
std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names,
                                              float length = 0.25f) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const char* name : names) {
        clips.push_back(std::make_shared<AudioClip>(name, length));
    }
    return clips;
}

// Members are initialised in the order they are declared, so the device and its scope must stay
// above the entities, which are created in the current device.
struct AudioManagerTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    TesselAudioManager* audio = Entity::Create("Audio")->AddComponent<TesselAudioManager>();
    Entity* button = Entity::Create("Button");

    std::set<AudioSource*> Sources() {
        auto all = platform::FindAll<AudioSource>();
        return {all.begin(), all.end()};
    }
    // Clicks and returns the name of the clip that the new "TempAudio" source plays.
    std::string Click(bool teleport) {
        // Sources from earlier clicks may still be alive, so the new one is found as the source
        // missing from this snapshot.
        std::set<AudioSource*> before = Sources();
        audio->TeleportationOrInteractableClicked(teleport, button);
        for (AudioSource* source : Sources()) {
            if (!before.count(source)) {
                EXPECT_EQ(source->entity()->Name(), "TempAudio");
                return source->clip->Name();
            }
        }
        // A click that makes no sound gives a name no clip has, so the comparison in the test
        // fails with a readable value.
        return "(nothing)";
    }
};

TEST_F(AudioManagerTest, TeleportClicksClimbTheSequenceUntilFiveSecondsPass) {
    audio->TeleportationClickedAudioClips = Clips({"t1", "t2", "t3"});
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        // Clicks 1 s apart stay within the reset time, so the index climbs 0, 1, 2 and the fourth
        // click wraps to t1.
        played.push_back(Click(true));
        device.Advance(1.0);
    }
    EXPECT_THAT(played, ElementsAre("t1", "t2", "t3", "t1"));

    played.clear();
    // The fourth click left the index at 1 with a reset pending. One second has already passed
    // since then, so these five bring the wait to 6 s and the sequence starts over.
    device.Advance(5.0);
    played.push_back(Click(true));
    device.Advance(6.0);
    played.push_back(Click(true));
    EXPECT_THAT(played, ElementsAre("t1", "t1"));
}

TEST_F(AudioManagerTest, ASingleTeleportClipNeverStartsTheResetTimer) {
    audio->TeleportationClickedAudioClips = Clips({"only"});
    EXPECT_EQ(Click(true), "only");
    // The index steps to 1, which equals the clip count, so it goes straight back to 0 without a
    // timer.
    EXPECT_EQ(audio->TeleportationClickedIndex, 0);
    EXPECT_EQ(Click(true), "only");
}

TEST_F(AudioManagerTest, InteractableClicksWrapWithoutATimer) {
    audio->InteractableClickedAudioClips = Clips({"i1", "i2", "i3"});
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        played.push_back(Click(false));
        // The 30 s gap after the second click would reset a teleport sequence; here the third
        // click still plays i3.
        device.Advance(i == 1 ? 30.0 : 0.5);
    }
    EXPECT_THAT(played, ElementsAre("i1", "i2", "i3", "i1", "i2"));
}

TEST_F(AudioManagerTest, OneShotsAreSpatialLinearAndGoAfterTheClipsLength) {
    audio->MinorClickAudioClip = Clips({"minor"}, 0.5f)[0];
    button->SetPosition({1, 2, 3});
    audio->PlayMinorClick(button);
    std::vector<AudioSource*> sources = platform::FindAll<AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    AudioSource* source = sources[0];
    EXPECT_EQ(source->entity()->Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->rolloffMode, platform::AudioRolloffMode::Linear);
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts 0.5 s: its source is still there at 0.4 s and gone at 0.6 s.
    device.Advance(0.4);
    EXPECT_EQ(platform::FindAll<AudioSource>().size(), 1u);
    device.Advance(0.2);
    EXPECT_TRUE(platform::FindAll<AudioSource>().empty());
}

TEST_F(AudioManagerTest, TheLoopFadesInAndStoppingFadesItOutAndRemovesIt) {
    audio->StopAudioClip();  // nothing to stop
    auto hover = Clips({"hover"}, 2.0f)[0];
    // The Ref turns false once the source is destroyed, so the test can look for its removal
    // without touching a dead pointer.
    platform::Ref<AudioSource> loop(audio->PlayClipAtPoint(hover, 0, 0, 0, true));
    EXPECT_EQ(loop->volume, 0.0f);
    device.Advance(0.5);
    EXPECT_NEAR(loop->volume, 0.5f, 0.05f) << "in-out sine is half-way at half time";
    device.Advance(0.6);
    EXPECT_FLOAT_EQ(loop->volume, 1.0f);

    audio->StopAudioClip();
    device.Advance(0.3);
    audio->StopAudioClip();  // kills the first fade and starts a new one from here
    device.Advance(0.3);
    // This is 0.6 s after the first stop, longer than one whole 0.5 s fade, so a loop still alive
    // shows that the second stop started the fade afresh.
    ASSERT_TRUE(loop) << "the second fade has 0.2 s to go";
    EXPECT_GT(loop->volume, 0.0f);
    device.Advance(0.3);
    EXPECT_FALSE(loop);
}

TEST_F(AudioManagerTest, AReplacedLoopFadesOutAndGoes) {
    auto clips = Clips({"first", "second"}, 2.0f);
    platform::Ref<AudioSource> first(audio->PlayClipAtPoint(clips[0], 0, 0, 0, true));
    // Long enough for the first loop to reach full volume, so that a value below 1 later can only
    // come from its fade out.
    device.Advance(1.2);
    platform::Ref<AudioSource> second(audio->PlayClipAtPoint(clips[1], 0, 0, 0, true));
    EXPECT_EQ(audio->LoopingAudioSource.Get(), second.Get());
    device.Advance(0.25);
    ASSERT_TRUE(first);
    EXPECT_LT(first->volume, 1.0f);
    device.Advance(0.4);
    EXPECT_FALSE(first) << "the replaced loop is removed, not left playing";
    EXPECT_TRUE(second);
}

struct HapticsTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();
    TesselHapticsController* haptics = Entity::Create("Haptics")->AddComponent<TesselHapticsController>();

    void UseController(ControllerKind kind) {
        runtime.SetConnectedControllers(kind);
        runtime.SetActiveController(kind);
        device.StepFrames(1);
    }
};

TEST_F(HapticsTest, AnInterfacePulseOnlyWithTouchControllersAndItEndsInRealTime) {
    // Neither a gamepad nor tracked hands may receive a pulse.
    for (ControllerKind other : {ControllerKind::Gamepad, ControllerKind::BothHands}) {
        UseController(other);
        haptics->PlayUiHoverHaptics();
        device.StepFrames(2);
        EXPECT_TRUE(runtime.Vibrations().empty());
    }
    UseController(ControllerKind::RightTouch);
    // With the time scale at 0, a stop timed by scaled time would never come.
    platform::Time::SetTimeScale(0.0);
    haptics->PlayUiHoverHaptics();
    ASSERT_EQ(runtime.Vibrations().size(), 1u);
    EXPECT_EQ(runtime.Vibrations()[0].amplitude, 0.3f);
    EXPECT_EQ(runtime.Vibrations()[0].frequency, 1.0f);
    EXPECT_EQ(runtime.Vibrations()[0].controller, ControllerKind::RightTouch);
    device.Advance(0.15);
    // The stop is recorded as a vibration of amplitude 0, so one finished pulse makes two entries.
    ASSERT_EQ(runtime.Vibrations().size(), 2u) << "stopped after 0.1 s even with time stopped";
    EXPECT_EQ(runtime.Vibrations()[1].amplitude, 0.0f);
}

TEST_F(HapticsTest, TheTutorialLoopPulsesBothControllersEveryTwoSecondsFromTheStart) {
    double start = device.GetClock().unscaledTime;
    haptics->TutorialHapticLoop(true);
    device.Advance(5.0);
    haptics->TutorialHapticLoop(false);
    // Pulses at 6 s and 8 s would show up in this stretch if the loop had not stopped.
    device.Advance(4.0);
    std::vector<std::string> pulses;
    for (const auto& v : runtime.Vibrations()) {
        // Skips the entries that end a pulse.
        if (v.amplitude > 0) {
            EXPECT_EQ(v.frequency, 0.8f);
            EXPECT_EQ(v.amplitude, 0.3f);
            // Rounding hides the small offset of a frame: a right-hand pulse at 2.01 s becomes
            // "2R".
            pulses.push_back(std::to_string(static_cast<int>(std::lround(v.time - start))) +
                             (v.controller == ControllerKind::LeftTouch ? "L" : "R"));
        }
    }
    EXPECT_THAT(pulses, ElementsAre("0L", "0R", "2L", "2R", "4L", "4R"));
}

TEST(AudioInteractable, EnterAndClickPlayTheirClickAndPulse) {
    platform::Device device;
    device.Run([&device] {
        auto* audio = Entity::Create("Audio")->AddComponent<TesselAudioManager>();
        audio->MinorClickAudioClip = Clips({"minor"})[0];
        audio->MediumClickAudioClip = Clips({"medium"})[0];
        // The audio manager and the haptics controller must both exist before the events, because
        // the target skips whichever it cannot find.
        Entity::Create("Haptics")->AddComponent<TesselHapticsController>();
        auto& runtime = platform::HeadsetRuntime::Current();
        runtime.SetConnectedControllers(ControllerKind::RightTouch);
        runtime.SetActiveController(ControllerKind::RightTouch);
        device.StepFrames(1);
        auto* target = Entity::Create("Target")->AddComponent<TesselAudioInteractableController>();
        platform::events::PointerEventData data;
        target->OnPointerEnter(data);
        target->OnPointerClick(data);
        std::vector<std::string> clips;
        for (AudioSource* source : platform::FindAll<AudioSource>()) {
            clips.push_back(source->clip->Name());
        }
        // The order in which sources are found does not matter here, only that both clips are
        // playing.
        EXPECT_THAT(clips, ::testing::UnorderedElementsAre("minor", "medium"));
        // No time passes between the events and this check, so the two entries are one pulse for
        // each event, not a pulse and its stop.
        EXPECT_EQ(runtime.Vibrations().size(), 2u);
    });
}

}  // namespace
}  // namespace tessel
