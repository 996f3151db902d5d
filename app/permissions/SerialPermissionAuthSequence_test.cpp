/*
 * Exercises the permission flow end to end on a simulated device, from scene choice through page,
 * sequence and plugin to the next scene. The fixture records two traces, the names of loaded
 * scenes and the frame of each request, and the tests compare these with the expected order. Three
 * tests enter through a scene load, so the selector acts first; the last one drives a sequence
 * directly. Permission answers are scripted before the step that asks for them, and frames must be
 * stepped for loads and waits to take effect.
 */
#include "app/permissions/SerialPermissionAuthSequence.h"

#include <gtest/gtest.h>

#include <mutex>
#include <utility>

#include "app/permissions/PermissionsHelperRequestButton.h"
#include "app/permissions/PermissionsSceneSelector.h"
#include "app/permissions/testing/PermissionsPage.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace Brightwarp::Permissions {
namespace {

using platform::services::PermissionResult;
using platform::services::RuntimePermissions;
using testing::PermissionsPage;

constexpr const char* kPermissionsScene = "PermissionsTestPage";
constexpr const char* kMainScene = "PermissionsTestMain";

// The order matters: the sequence asks in list order, and only the camera, at index 0, is
// requested without a wait.
const std::vector<PermissionType> kThree = {PermissionType::BWCameraPermissions,
                                            PermissionType::BWMicrophonePermissions,
                                            PermissionType::BWLocationWhileUsingPermissions};

// Adds nothing to Behaviour; it only gives a sequence something to run its routines on.
class RoutineHost : public platform::Behaviour {};

void BuildSelector() {
    platform::Entity* object = platform::Entity::Create("PermissionsSceneSelector");
    auto* selector = object->AddComponent<PermissionsSceneSelector>();
    selector->PermissionsScene = kPermissionsScene;
    selector->MainScene = kMainScene;
    selector->RequiredPermissions = kThree;
}

// The page, with a selector as the app's start-up scene has one, and a request button for the
// microphone.
void BuildPageScene() {
    // Each load of the page creates another selector, which exercises the duplicate check in its
    // Awake.
    BuildSelector();
    PermissionsPage::Build(kThree);
    platform::Entity* retry = platform::Entity::Create("MicrophoneButton");
    auto* request = retry->AddComponent<PermissionsHelperRequestButton>();
    request->Permission = PermissionType::BWMicrophonePermissions;
    request->button = platform::Ref<platform::ui::Button>(retry->AddComponent<platform::ui::Button>());
}

void RegisterScenes() {
    // The static flag outlives the fixture, so the scenes are registered once per process and not
    // again for each test.
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::SceneRegistry::Register(kPermissionsScene, 90, BuildPageScene);
        platform::SceneRegistry::Register(kMainScene, 91, [] { platform::Entity::Create("MainSceneRoot"); });
    });
}

class SerialFlowTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the device and its scope already exist
    // when the listeners are added.
    SerialFlowTest() {
        RegisterScenes();
        platform::SceneManager::Current().OnSceneLoaded.Add(
            [this](platform::Scene scene, platform::LoadSceneMode) { loads.push_back(scene.Name()); });
        PermissionsHelperPlugin::OnPermissionRequestStarted->Add(
            [this](PermissionType type) { requestFrames.emplace_back(type, platform::Time::FrameCount()); });
    }

    // Looks the handler up on each call because the page is built anew by a second load, after
    // which a stored pointer would refer to the old page.
    AllAtOncePermissionsButtonHandler* Handler() {
        return platform::FindFirst<AllAtOncePermissionsButtonHandler>();
    }
    std::string Label() { return Handler()->label->GetText(); }

    // Must precede scope, which takes its address; members are destroyed in reverse order, so the
    // scope also ends before the device.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;
    std::vector<std::string> loads;
    std::vector<std::pair<PermissionType, int64_t>> requestFrames;
};

TEST_F(SerialFlowTest, OneClickAsksEachPermissionInTurnAndTheNextClickOpensTheMainScene) {
    platform::SceneManager::Current().LoadScene(kPermissionsScene);
    device.StepFrames(2);
    // The selector in the page opens the page once more, now that it has set the required list.
    EXPECT_EQ(loads, (std::vector<std::string>{kPermissionsScene, kPermissionsScene}));
    // The first selector was kept across the second load, and the one built by that load removed
    // itself.
    EXPECT_EQ(platform::FindAll<PermissionsSceneSelector>().size(), 1u);
    ASSERT_EQ(Label(), "Let's Go!");
    int completions = 0;
    log.Clear();

    // The click arrives early in a frame, as the pointer delivers it.
    bool clicked = false;
    const int hook = device.AddFrameHook(platform::FramePhase::HeadsetInput, [&] {
        // The hook can run in more than one frame. The exchange returns the old value, false on
        // the first run only, so there is one click.
        if (!std::exchange(clicked, true)) {
            testing::Click(Handler()->button);
        }
    });
    // The click happens inside the frame stepped next, hence the current count plus one.
    const int64_t clickFrame = platform::Time::FrameCount() + 1;
    device.StepFrames(1);
    device.RemoveFrameHook(hook);
    // While the sequence is running the label shows dots and the button is locked, so a second
    // click cannot start another flow.
    EXPECT_EQ(Label(), ".....");
    EXPECT_FALSE(Handler()->button->Interactable());
    device.StepFrames(6);

    using P = PermissionType;
    // Each later request waits for two ends of frames: the microphone's for those of the click's frame
    // and the next; the location's wait begins inside that next frame's end, so it counts the two after.
    EXPECT_EQ(requestFrames,
              (std::vector<std::pair<P, int64_t>>{{P::BWCameraPermissions, clickFrame},
                                                  {P::BWMicrophonePermissions, clickFrame + 1},
                                                  {P::BWLocationWhileUsingPermissions, clickFrame + 3}}));
    // Counted since log.Clear above, so exactly one completion belongs to this click.
    completions = log.Count("Auth flow done!");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("Starting sequence with perms: 3"));
    EXPECT_TRUE(log.Contains("Choosing perm: BWMicrophonePermissions"));
    EXPECT_TRUE(log.Contains("Got perm callback for: BWLocationWhileUsingPermissions with result: True"));
    EXPECT_EQ(PermissionsHelperPlugin::Instance()->GetCollectiveState(), CollectiveState::AllAuthorized);
    EXPECT_EQ(Label(), "Next");
    EXPECT_TRUE(Handler()->button->Interactable());

    // The same button now acts on the new state: with all permissions granted it raises the event
    // that the kept selector turns into a load of the main scene.
    testing::Click(Handler()->button);
    device.StepFrames(1);
    EXPECT_EQ(loads, (std::vector<std::string>{kPermissionsScene, kPermissionsScene, kMainScene}));
}

TEST_F(SerialFlowTest, ARefusedMicrophoneEndsAskedAndItsRequestButtonCanBeUsedAgain) {
    // Only the microphone is scripted to be refused; the other two keep the default answer, which
    // the first test shows to be a grant.
    RuntimePermissions::Current().SetRequestResult("android.permission.RECORD_AUDIO",
                                                   PermissionResult::Denied);
    platform::SceneManager::Current().LoadScene(kPermissionsScene);
    device.StepFrames(2);
    auto* retry = platform::FindFirst<PermissionsHelperRequestButton>();
    // Locked by hand so that the check below can show that the microphone's result unlocks it.
    retry->button->SetInteractable(false);

    testing::Click(Handler()->button);
    device.StepFrames(6);

    // A refusal counts as an answer, so the sequence goes on to the location: three requests, none
    // repeated.
    EXPECT_EQ(requestFrames.size(), 3u);
    EXPECT_EQ(PermissionsHelperPlugin::Instance()->GetCollectiveState(), CollectiveState::AllAsked);
    EXPECT_EQ(Label(), "Go to Settings");
    EXPECT_TRUE(retry->button->Interactable());

    // With a permission refused, the click opens the settings and the list of loads stays at two.
    testing::Click(Handler()->button);
    EXPECT_EQ(RuntimePermissions::Current().SettingsOpenedCount(), 1);
    device.StepFrames(1);
    EXPECT_EQ(loads, (std::vector<std::string>{kPermissionsScene, kPermissionsScene}));
}

TEST_F(SerialFlowTest, WithEverythingGrantedTheSelectorGoesStraightToTheMainScene) {
    for (const char* permission : {"android.permission.CAMERA", "android.permission.RECORD_AUDIO",
                                   "android.permission.ACCESS_FINE_LOCATION"}) {
        // These are results of checks, not of requests, so the permissions count as granted before
        // anything is asked.
        RuntimePermissions::Current().SetCheckResult(permission, PermissionResult::Granted);
    }
    platform::SceneManager::Current().LoadScene(kPermissionsScene);
    device.StepFrames(2);
    // The first entry is the load made by the test; the selector then chooses the main scene
    // without showing the page again.
    EXPECT_EQ(loads, (std::vector<std::string>{kPermissionsScene, kMainScene}));
    EXPECT_NE(platform::FindFirst<PermissionsSceneSelector>(), nullptr) << "kept across the load";
    EXPECT_TRUE(requestFrames.empty());
}

TEST_F(SerialFlowTest, AFlowWhoseFirstPermissionIsGrantedWaitsBeforeItsFirstRequest) {
    // The snapshot marks the camera as known, so the first unknown type is the microphone at index
    // 1, which takes the two end-of-frame waits.
    RuntimePermissions::Current().SetCheckResult("android.permission.CAMERA", PermissionResult::Granted);
    platform::Entity* host = platform::Entity::Create("Host");
    auto* behaviour = host->AddComponent<RoutineHost>();
    auto sequence = std::make_shared<SerialPermissionAuthSequence>(kThree);
    int completions = 0;
    const int64_t startFrame = platform::Time::FrameCount();

    sequence->Start([&completions] { ++completions; }, behaviour);
    // Still empty straight after Start; with an unknown camera the first request would already be
    // recorded.
    EXPECT_TRUE(requestFrames.empty());
    device.StepFrames(6);

    ASSERT_EQ(requestFrames.size(), 2u);
    EXPECT_EQ(requestFrames[0].first, PermissionType::BWMicrophonePermissions);
    EXPECT_GT(requestFrames[0].second, startFrame);
    EXPECT_EQ(completions, 1);
    // The routines have ended, so this drops the last share and the destructor removes the
    // listener. The result reported next therefore cannot add a third request.
    sequence.reset();
    PermissionsHelperPlugin::Instance()->PermissionRequestSuccess("1");
    device.StepFrames(3);
    EXPECT_EQ(requestFrames.size(), 2u) << "a discarded sequence no longer listens";
}

}  // namespace
}  // namespace Brightwarp::Permissions
