/*
 * Runs the backdrop section, its buttons, the ambience and the mountain weather on a simulated
 * device whose time moves when a test steps it. BackdropTest registers a small scene, and Open
 * loads it, waits for the first backdrop and starts recording change events. The tests then select
 * backdrops through the controller, the EnvironmentView seam or a button, advance past the fades
 * and compare faders, sky, settings, log and instances. AmbienceTest instead fires position events
 * by hand and reads the resulting volume. Seams, stored settings and assets held back or set to
 * fail have to be in place before the step that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/fades/Fader.h"
#include "app/seams/AppSeams.h"
#include "home/EnvironmentController.h"
#include "home/TesselPositionController.h"
#include "home/backdrops/BackdropSection.h"
#include "home/backdrops/EnvironmentButton.h"
#include "home/backdrops/GenericEnvironmentAmbienceBehaviour.h"
#include "home/backdrops/MountainEnvironment.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PackagedAssets.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"

namespace tessel {
namespace {

using EnvironmentType = EnvironmentController::EnvironmentType;

constexpr const char* kBackdropScene = "BackdropTestScene";

// Keeps each event as one "name:details" string, so name and details are compared together:
// "ChangedEnvironment" with "Meadow" becomes "ChangedEnvironment:Meadow". Missing details leave
// the colon at the end, and the third argument is dropped.
struct RecordedAnalytics : AnalyticsView {
    std::vector<std::string> events;
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>&) override {
        events.push_back(eventName + ":" + details.value_or(""));
    }
};

// A scene with two faders and the backdrop section, loaded as the app loads it, so the controller
// hears the active scene change.
class BackdropTest : public ::testing::Test {
protected:
    BackdropTest() : scope(&device) {
        // The lambda runs when the scene is loaded, not here, so a test can still prepare settings
        // between construction and Open.
        platform::SceneRegistry::Register(kBackdropScene, 90, [] {
            // Two faders, so a swap that darkens or clears just one of them fails the checks
            // below. They start clear, and 0.2 seconds is the time the advances in the tests are
            // measured against.
            for (const char* name : {"FaderA", "FaderB"}) {
                platform::Entity* object = platform::Entity::Create(name);
                object->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0);
                object->AddComponent<Fader>()->m_Duration = 0.2f;
            }
            AddBackdropSection(nullptr);
        });
        // Set before any scene loads, so the event of the very first backdrop is recorded too.
        Seam<AnalyticsView>::Set(analytics);
    }
    ~BackdropTest() override { platform::SceneRegistry::Unregister(kBackdropScene); }

    // Loads the scene and returns its controller once the first backdrop is up. With a stored name
    // the start can be tried from a saved choice; without one the settings stay as the new device
    // has them.
    EnvironmentController& Open(const std::optional<std::string>& stored = std::nullopt) {
        // Written before the load, because the controller picks its first backdrop from this
        // setting while the scene starts.
        if (stored) {
            platform::SettingsStore::Current().SetString(EnvironmentController::PLAYER_PREFS_BACKDROP,
                                                         *stored);
        }
        platform::SceneManager::Current().LoadScene(kBackdropScene);
        device.StepFrames(3);
        EnvironmentController* controller = EnvironmentController::Instance();
        EXPECT_TRUE(controller);
        // Added after the first backdrop has loaded, so changes holds later swaps and not the
        // first one. The analytics list does contain the first one, which is why some tests clear
        // it after Open.
        controller->m_OnChangedEnvironment.Add([this](int32_t type) { changes.push_back(type); });
        return *controller;
    }

    std::string Stored() const {
        return platform::SettingsStore::Current().GetString(EnvironmentController::PLAYER_PREFS_BACKDROP);
    }
    // The backdrops that exist at this moment. More than one would mean that an old backdrop was
    // not released after a swap.
    std::vector<platform::Entity*> Instances(const EnvironmentController& controller) const {
        return controller.parentTransform->Children();
    }
    // Needs the scene loaded, since the entity is looked up by name and used at once.
    static float FaderAlpha(const char* name) {
        return platform::FindEntity(name)->GetComponent<platform::ui::CanvasGroup>()->Alpha();
    }
    // Exact comparison on purpose: a fader stopped at, say, 0.5 counts as neither black nor clear,
    // so an unfinished fade fails both checks.
    static bool AllFadersBlack() { return FaderAlpha("FaderA") == 1.0f && FaderAlpha("FaderB") == 1.0f; }
    static bool AllFadersClear() { return FaderAlpha("FaderA") == 0.0f && FaderAlpha("FaderB") == 0.0f; }
    static std::shared_ptr<platform::Material> Sky() { return platform::RenderSettings::Current().skybox; }

    // The device comes before its scope, so it exists when the scope takes its address and
    // outlives the scope on destruction.
    platform::Device device;
    platform::DeviceScope scope;
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    std::vector<int32_t> changes;
    // Captures from the fixture's construction on, so checks that a line is absent cover the first
    // load as well.
    platform::testing::LogCapture log;
};

TEST_F(BackdropTest, AFirstStartStoresMeadowAndLoadsItWithoutAFade) {
    EnvironmentController& controller = Open();
    EXPECT_EQ(Stored(), "Meadow");
    EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Meadow);
    ASSERT_EQ(Instances(controller).size(), 1u);
    // The child in the scene and the controller's own handle have to be the same entity, otherwise
    // a later swap would release the wrong one.
    EXPECT_EQ(Instances(controller)[0], controller.environmentObject.Get());
    EXPECT_EQ(controller.environmentObject->Name(), "MeadowBackdrop (Clone)");
    EXPECT_EQ(Sky(), controller.meadowEnvironment.skyboxMaterial);
    EXPECT_TRUE(controller.firstLoadComplete);
    EXPECT_TRUE(AllFadersClear());
    EXPECT_EQ(analytics->events, std::vector<std::string>{"ChangedEnvironment:Meadow"});
    // Addresses are compared: a listener added through the seam must land in the very event the
    // controller raises, not in a copy.
    EXPECT_EQ(&Seam<EnvironmentView>::Get().m_OnChangedEnvironment, &controller.m_OnChangedEnvironment);
    // The seam speaks in plain numbers, and Meadow is 2.
    EXPECT_EQ(Seam<EnvironmentView>::Get().activeEnvironment(), 2);
}

TEST_F(BackdropTest, AStartWithTheOceanStoredLoadsTheOcean) {
    EnvironmentController& controller = Open("Ocean");
    EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Ocean);
    ASSERT_TRUE(controller.environmentObject);
    EXPECT_EQ(controller.environmentObject->Name(), "OceanBackdrop (Clone)");
    EXPECT_EQ(Sky(), controller.oceanEnvironment.skyboxMaterial);
}

TEST_F(BackdropTest, TheActiveBackdropAgainDoesNothing) {
    EnvironmentController& controller = Open();
    analytics->events.clear();
    // The pointer is compared at the end, so a reload that puts an equal meadow in its place would
    // be noticed.
    platform::Entity* meadow = controller.environmentObject.Get();
    // Asked once with the enum and once with the seam's number for the same backdrop, since both
    // ways have to be ignored.
    controller.SelectEnvironment(EnvironmentType::Meadow);
    Seam<EnvironmentView>::Get().SelectEnvironment(2);
    // Gives a fade started by mistake time to show on the faders.
    device.StepFrames(20);
    EXPECT_TRUE(AllFadersClear());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(controller.environmentObject.Get(), meadow);
    EXPECT_FALSE(log.ContainsPrefix("Loading Backdrop"));
}

// The whole swap: fade out, the load's start, the old backdrop kept until the new one exists, then
// released, and the fade back in.
TEST_F(BackdropTest, AnotherBackdropFadesOutSwapsOnceTheLoadCompletesAndFadesIn) {
    EnvironmentController& controller = Open();
    analytics->events.clear();
    platform::Entity* meadow = controller.environmentObject.Get();
    // The raw pointer cannot tell whether its entity still exists. The handle turns false once the
    // entity is destroyed, which is checked after the swap.
    const platform::Ref<platform::Entity> meadowHandle(meadow);
    // Holds the ocean's load open, so the state between the black view and the new backdrop can be
    // looked at for as long as needed.
    platform::PackagedAssets::HoldBack("Backdrops/Ocean");

    controller.SelectEnvironment(EnvironmentType::Ocean);
    EXPECT_TRUE(log.Contains("Loading Backdrop: Ocean"));
    // The choice counts at once, before the fade has moved, while sky, setting and events follow
    // when the load starts.
    EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Ocean);
    EXPECT_TRUE(changes.empty()) << "the load starts once the view is black";
    // Twice the faders' 0.2 seconds, so the fade out is over. The faders then stay black because
    // the load is still held back.
    device.Advance(0.4);
    EXPECT_TRUE(AllFadersBlack());
    // Ocean is 4. The event, the sky, the analytics and the stored name all change at the start of
    // the load, not at its end.
    EXPECT_EQ(changes, std::vector<int32_t>{4});
    EXPECT_EQ(Sky(), controller.oceanEnvironment.skyboxMaterial);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"ChangedEnvironment:Ocean"});
    EXPECT_EQ(Stored(), "Ocean");
    EXPECT_EQ(controller.environmentObject.Get(), meadow) << "the meadow stays until the ocean exists";
    EXPECT_EQ(Instances(controller).size(), 1u);
    EXPECT_EQ(platform::PackagedAssets::PendingLoads(), 1);

    // Now the load can complete, and two frames are enough to create the ocean and release the
    // meadow.
    platform::PackagedAssets::LetGo("Backdrops/Ocean");
    device.StepFrames(2);
    EXPECT_FALSE(meadowHandle) << "released through the packaged assets";
    ASSERT_TRUE(controller.environmentObject);
    EXPECT_EQ(controller.environmentObject->Name(), "OceanBackdrop (Clone)");
    EXPECT_EQ(controller.environmentObject->Parent(), controller.parentTransform.Get());
    // Another 0.4 seconds for the fade back in, which begins only after the new backdrop exists.
    device.Advance(0.4);
    EXPECT_TRUE(AllFadersClear());
    EXPECT_EQ(Instances(controller).size(), 1u);
}

TEST_F(BackdropTest, TwoSelectionsWithinOneFadeLoadOnlyTheLaterOne) {
    EnvironmentController& controller = Open();
    controller.SelectEnvironment(EnvironmentType::Desert);
    // Still inside the 0.2 second fade, so the desert's load has not begun when the ocean is
    // chosen.
    device.StepFrames(2);
    controller.SelectEnvironment(EnvironmentType::Ocean);
    device.Advance(1.0);
    // A single 4 and nothing for the desert: the load reads the choice when the fade ends, so the
    // earlier one is never announced or loaded.
    EXPECT_EQ(changes, std::vector<int32_t>{4});
    ASSERT_EQ(Instances(controller).size(), 1u);
    EXPECT_EQ(controller.environmentObject->Name(), "OceanBackdrop (Clone)");
    EXPECT_EQ(Stored(), "Ocean");
    EXPECT_TRUE(AllFadersClear());
}

// None or a number past the last backdrop would fade everybody out and load nothing; a stored text
// that names no backdrop gives the meadow.
TEST_F(BackdropTest, BadBackdropsAreRefusedWithoutAFade) {
    struct Case {
        const char* what;
        int32_t type;
    };
    // One controller serves all cases, so each refusal must also leave the state intact for the
    // next number.
    EnvironmentController& controller = Open();
    for (const Case& c : {Case{"None", 0}, Case{"seven", 7}, Case{"negative", -1}}) {
        SCOPED_TRACE(c.what);
        // Goes through the seam, because its plain number can hold values that the enum does not
        // name.
        Seam<EnvironmentView>::Get().SelectEnvironment(c.type);
        device.StepFrames(20);
        EXPECT_TRUE(AllFadersClear());
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Meadow);
        EXPECT_EQ(controller.environmentObject->Name(), "MeadowBackdrop (Clone)");
    }
    // Counted rather than just found, so one refused call gives exactly one line.
    EXPECT_EQ(log.Count("Backdrop None is no backdrop: not loaded"), 1);
    EXPECT_EQ(log.Count("Backdrop 7 is no backdrop: not loaded"), 1);
}

TEST_F(BackdropTest, AStoredNameOfNoBackdropStoresAndLoadsTheMeadow) {
    // "None" is a name of the enum but no backdrop, and "ocean" differs from "Ocean" only in its
    // first letter, so the match is case-sensitive.
    for (const char* stored : {"Lava", "None", "ocean"}) {
        SCOPED_TRACE(stored);
        // A new device for each name, so neither the settings nor the controller of the previous
        // round can influence this one.
        platform::Device other;
        platform::DeviceScope otherScope(&other);
        platform::SettingsStore::Current().SetString(EnvironmentController::PLAYER_PREFS_BACKDROP, stored);
        platform::SceneManager::Current().LoadScene(kBackdropScene);
        other.StepFrames(3);
        EnvironmentController* controller = EnvironmentController::Instance();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->activeEnvironment, EnvironmentType::Meadow);
        // The bad name is overwritten, so the next start finds a valid one.
        EXPECT_EQ(platform::SettingsStore::Current().GetString(EnvironmentController::PLAYER_PREFS_BACKDROP),
                  "Meadow");
        EXPECT_TRUE(log.Contains(std::string("The stored backdrop \"") + stored +
                                 "\" names no backdrop: using Meadow"));
    }
}

TEST_F(BackdropTest, AFailingLoadKeepsThePreviousBackdropAndFadesBackIn) {
    EnvironmentController& controller = Open();
    platform::Entity* meadow = controller.environmentObject.Get();
    // Set before the selection, so the load fails after the fade out, when choice, setting and sky
    // already point to the desert.
    platform::PackagedAssets::SetFailing("Backdrops/Desert", true);
    controller.SelectEnvironment(EnvironmentType::Desert);
    device.Advance(1.0);
    EXPECT_EQ(controller.environmentObject.Get(), meadow);
    // All three are put back to the meadow. Were the desert still the active backdrop, choosing it
    // again below would be ignored as no change.
    EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Meadow);
    EXPECT_EQ(Stored(), "Meadow");
    EXPECT_EQ(Sky(), controller.meadowEnvironment.skyboxMaterial);
    EXPECT_TRUE(AllFadersClear()) << "the room never stays black";
    EXPECT_TRUE(log.ContainsPrefix("Backdrop Backdrops/Desert failed to load"));

    // The same backdrop loads on the second try, so a failure does not block it for good.
    platform::PackagedAssets::SetFailing("Backdrops/Desert", false);
    controller.SelectEnvironment(EnvironmentType::Desert);
    device.Advance(1.0);
    EXPECT_EQ(controller.environmentObject->Name(), "DesertBackdrop (Clone)");
}

TEST_F(BackdropTest, TheButtonLightsItsRimWhilePointedAtAndPicksItsBackdrop) {
    EnvironmentController& controller = Open();
    auto* ocean = platform::FindEntity("Ocean")->GetComponent<EnvironmentButton>();
    ASSERT_TRUE(ocean);
    const glm::vec3 start = ocean->entity()->LocalScale();
    // Half way from (38, 48, 75) to cyan (0, 255, 255) is (19, 151.5, 165), and the green is cut
    // to 151 in the 8-bit colour.
    ocean->SetRimColor(0.5f);
    const platform::Color rim = ocean->Renderer->GetPropertyBlock().GetColor("_RimColor");
    EXPECT_EQ(rim.ToColor32(), platform::Color32(19, 151, 165, 255)) << "8-bit steps from (38, 48, 75)";

    platform::events::PointerEventData data;
    ocean->OnPointerEnter(data);
    // Longer than the 0.4 second tween, so scale and rim have reached their ends: 1.1 times the
    // start size and full cyan.
    device.Advance(0.5);
    EXPECT_NEAR(ocean->entity()->LocalScale().x, start.x * 1.1f, 1e-4f);
    EXPECT_EQ(ocean->Renderer->GetPropertyBlock().GetColor("_RimColor").ToColor32(),
              platform::Color32(0, 255, 255, 255));
    ocean->OnPointerExit(data);
    // The same sequence run backwards has to return to the start size and the deselected colour.
    device.Advance(0.5);
    EXPECT_NEAR(ocean->entity()->LocalScale().x, start.x, 1e-4f);
    EXPECT_EQ(ocean->Renderer->GetPropertyBlock().GetColor("_RimColor").ToColor32(),
              platform::Color32(38, 48, 75, 255));

    ocean->OnPointerClick(data);
    // Covers the whole swap, fade out, load and fade in.
    device.Advance(1.0);
    EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Ocean);
}

// Stands in for a running tutorial. The button asks only whether one plays; the index is there
// because the interface requires it.
struct PlayingTutorial : TutorialView {
    bool IsTutorialPlaying() const override { return true; }
    int32_t ActiveTutorialIndex() const override { return 1; }
};

TEST_F(BackdropTest, WhileATutorialPlaysTheButtonNeitherGrowsNorPicks) {
    EnvironmentController& controller = Open();
    // Replaced after Open, so the scene starts normally and just the pointer events meet the
    // tutorial.
    Seam<TutorialView>::Set(std::make_shared<PlayingTutorial>());
    auto* ocean = platform::FindEntity("Ocean")->GetComponent<EnvironmentButton>();
    const glm::vec3 start = ocean->entity()->LocalScale();
    platform::events::PointerEventData data;
    ocean->OnPointerEnter(data);
    ocean->OnPointerClick(data);
    device.Advance(1.0);
    EXPECT_EQ(ocean->entity()->LocalScale(), start);
    EXPECT_EQ(controller.activeEnvironment, EnvironmentType::Meadow);
}

// The ambience inside a backdrop, with a position controller whose table knows four places.
class AmbienceTest : public ::testing::Test {
protected:
    AmbienceTest() : scope(&device) {
        platform::Entity* object = platform::Entity::Create("Positions");
        // Inactive while the table is filled, so the controller wakes up with all four places in
        // it.
        object->SetActive(false);
        positions = object->AddComponent<Position::TesselPositionController>();
        using Position::PositionState;
        using Position::UserPosition;
        const std::pair<UserPosition, PositionState> places[] = {
            {UserPosition::Entertainment, PositionState::Important},
            {UserPosition::Health, PositionState::Outside},
            {UserPosition::InitialSpawn, PositionState::None},
            {UserPosition::MediaPlayer, PositionState::Immersed},
        };
        for (const auto& [position, state] : places) {
            Position::MajorPositionData data;
            data.position = position;
            data.positionState = state;
            positions->majorPositions.push_back(data);
        }
        object->SetActive(true);
        platform::Entity* backdrop = platform::Entity::Create("Backdrop");
        source = backdrop->AddComponent<platform::AudioSource>();
        // Differs from the four levels the ambience can fade to, so a fade that never ran cannot
        // pass by chance.
        source->volume = 0.5f;
        // Comes after the position controller is active, because OnEnable subscribes only if it
        // finds an instance.
        ambience = backdrop->AddComponent<GenericEnvironmentAmbienceBehaviour>();
        ambience->ambience = platform::Ref<platform::AudioSource>(source);
        device.StepFrames(1);
    }

    // Raises the controller's event directly and returns the volume once the fade, one second
    // long, is over. The extra frame leaves room for its last step.
    float VolumeAfterMoveTo(Position::UserPosition position) {
        positions->m_OnPositionChanged.Invoke(position, 0);
        device.Advance(1.0);
        device.StepFrames(1);
        return source->volume;
    }

    platform::Device device;
    platform::DeviceScope scope;
    Position::TesselPositionController* positions = nullptr;
    platform::AudioSource* source = nullptr;
    GenericEnvironmentAmbienceBehaviour* ambience = nullptr;
};

TEST_F(AmbienceTest, TheAmbienceFadesToTheLevelOfWhereTheUserStands) {
    using Position::UserPosition;
    struct Case {
        UserPosition position;
        float volume;
    };
    // The order matters: every case fades on from the level before it, and Balcony3 has to follow
    // InitialSpawn to keep its 0.05.
    const Case cases[] = {
        {UserPosition::Health, 0.1f},      {UserPosition::Entertainment, 0.025f},
        {UserPosition::MediaPlayer, 0.0f}, {UserPosition::InitialSpawn, 0.05f},
        {UserPosition::Balcony3, 0.05f},  // not in the table: the level stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        EXPECT_NEAR(VolumeAfterMoveTo(c.position), c.volume, 1e-5f);
    }
}

TEST_F(AmbienceTest, EnablingAndDisablingLeavesOneListenerWhileEnabledAndNoneWhileDisabled) {
    for (int i = 0; i < 3; ++i) {
        ambience->SetEnabled(false);
        EXPECT_FALSE(positions->m_OnPositionChanged.Contains(
            ambience, &GenericEnvironmentAmbienceBehaviour::OnPositionChanged));
        ambience->SetEnabled(true);
    }
    // OnEnable ran four times in all, once at creation and three times here, and still one
    // listener is left.
    EXPECT_EQ(positions->m_OnPositionChanged.Count(), 1u);
    EXPECT_TRUE(positions->m_OnPositionChanged.Contains(
        ambience, &GenericEnvironmentAmbienceBehaviour::OnPositionChanged));
}

TEST(MountainEnvironment, LeavingTheMountainsSwitchesTheFogOffAndHidesTheSnow) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::Entity* root = platform::Entity::Create("MountainsBackdrop");
    // Inactive until the snow is in place, so OnEnable runs at the SetActive below and can find
    // it.
    root->SetActive(false);
    auto* snow = platform::Entity::Create("Snow", root)->AddComponent<platform::ParticleSystem>();
    // Starts hidden, so the full share checked later must come from OnEnable.
    snow->SetShownShare(0.0f);
    auto* weather = root->AddComponent<MountainEnvironment>();
    root->SetActive(true);
    EXPECT_TRUE(platform::RenderSettings::Current().fog);
    EXPECT_EQ(snow->ShownShare(), 1.0f);
    EXPECT_EQ(weather->snowObj.Get(), snow->entity());
    root->SetActive(false);
    EXPECT_FALSE(platform::RenderSettings::Current().fog);
    EXPECT_EQ(snow->ShownShare(), 0.0f);
}

}  // namespace
}  // namespace tessel
