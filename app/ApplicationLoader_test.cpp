/*
 * Runs the loader on a test device against two small scenes: scene 0 holds a fader, a bar and the
 * loader, scene 1 a single marker entity. The fixture registers both, Start passes the load mode
 * through g_Mode and finds the loader, and the tests then move device time and look at the active
 * scene, the fade and the captured log. The finished load and the ready avatar come in different
 * orders to show that the fade needs both. The remaining tests cover the bar's formula, the invite
 * handler, and the headset codes behind tracking space, render scale and foveation.
 */
#include "app/ApplicationLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/XrSettings.h"
#include "app/fades/Fader.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace tessel {
namespace {

using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformError;

constexpr double kFrame = 1.0 / 72;

// BuildTestLoader takes no arguments, so the load mode reaches it through this variable, which
// must be set before the loader scene is loaded.
platform::LoadSceneMode g_Mode = platform::LoadSceneMode::Single;

void BuildTestLoader() {
    platform::Entity* faderObject = platform::Entity::Create("Fader");
    faderObject->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0);  // faded in: clear
    // CompleteFade depends on this half second: its 0.6 s must stay longer than the fade.
    faderObject->AddComponent<Fader>()->m_Duration = 0.5f;
    auto* bar = platform::Entity::Create("Bar")->AddComponent<platform::ui::Slider>();
    bar->SetMaxValue(100);
    auto* loader = platform::Entity::Create("Loader")->AddComponent<ApplicationLoader>();
    loader->m_ProgressBar = bar;
    loader->m_LoadSceneMode = g_Mode;
}

void BuildTestHome() {
    platform::Entity::Create("HomeMarker");
}

// The members exist before the constructor body registers the scenes, and the log capture ends
// before the device does. `loader` is a plain pointer into the loader scene, so no test touches it
// after the home scene has taken over.
struct LoaderTest : ::testing::Test {
    LoaderTest() {
        platform::SceneRegistry::Register("TestLoader", 0, BuildTestLoader);
        platform::SceneRegistry::Register("TestHome", 1, BuildTestHome);
    }
    // The mode is written first because the builder reads it while the scene is being built. The
    // loader is looked up last, so the pointer belongs to the scene just loaded.
    void Start(platform::LoadSceneMode mode) {
        g_Mode = mode;
        platform::SceneManager::Current().LoadScene("TestLoader");
        loader = platform::FindFirst<ApplicationLoader>();
    }
    // The fader starts at alpha 0, so a value above 0 means the fade has begun. The found fader is
    // used without a check, so a loaded scene must hold one.
    bool FadeStarted() const { return platform::FindFirst<Fader>()->FadeAlpha() > 0; }
    void CompleteFade() { device.Advance(0.6); }

    platform::Device device;
    platform::testing::LogCapture capture;
    ApplicationLoader* loader = nullptr;
};

TEST(ApplicationLoaderBar, ShowsProgressTimesHundredBelowEightyFivePercent) {
    struct Case {
        float progress, shown;
    };
    // 0.84 and 0.85 lie on either side of the threshold: the first shows 84, the second jumps to
    // 100. A load that waits at 0.9 therefore shows a full bar.
    for (Case c : {Case{0, 0}, Case{0.5f, 50}, Case{0.84f, 84}, Case{0.85f, 100}, Case{0.9f, 100}}) {
        EXPECT_FLOAT_EQ(ApplicationLoader::ProgressBarValue(c.progress), c.shown) << c.progress;
    }
}

// The load waits at 0.9 until activation is allowed, so 0.9 has to count as done here. Even then
// the loader scene stays active until the avatar signal has come and the fade has ended.
TEST_F(LoaderTest, SingleModeCountsAsDoneAtNinetyPercentAndActivatesAfterTheFadeOnce) {
    Start(platform::LoadSceneMode::Single);
    device.Advance(0.5);
    EXPECT_TRUE(loader->SceneLoaded());
    EXPECT_FLOAT_EQ(loader->CurrentProgress(), 0.9f);
    EXPECT_FLOAT_EQ(loader->m_ProgressBar->Value(), 100);
    EXPECT_FALSE(FadeStarted()) << "no fade before the avatar is ready";
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "TestLoader");

    loader->SetAvatarLoaded();
    // 0.2 s lies inside the 0.5 s fade: it has begun but cannot have ended, so the old scene must
    // still be active.
    device.Advance(0.2);
    EXPECT_TRUE(FadeStarted()) << "the fade starts at the signal";
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "TestLoader")
        << "activation waits for the fade";
    CompleteFade();
    EXPECT_EQ(capture.Count("Allowing scene activation"), 1);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "TestHome");
}

// The reverse order: the avatar is ready first. Its signal is remembered, so the fade starts once
// the load is done, without a second signal.
TEST_F(LoaderTest, AvatarSignalBeforeTheLoadWaitsUntilTheLoadCountsAsDone) {
    Start(platform::LoadSceneMode::Single);
    loader->SetAvatarLoaded();
    EXPECT_TRUE(capture.Contains("Avatar loaded"));
    device.Step(kFrame);
    EXPECT_FALSE(FadeStarted()) << "nothing happens until the load counts as done";
    device.Advance(0.5);
    EXPECT_TRUE(FadeStarted());
}

TEST_F(LoaderTest, AdditiveModeIsDoneWhenFinishedAndUnloadsTheLoaderSceneAfterATenthOfASecond) {
    Start(platform::LoadSceneMode::Additive);
    loader->SetAvatarLoaded();
    device.Advance(0.5);
    EXPECT_TRUE(loader->SceneLoaded());
    EXPECT_EQ(platform::SceneManager::Current().SceneCount(), 2);
    // Stepping frame by frame lets the unload delay be measured from the frame that logs the
    // activation: 0.05 s later the loader scene is still loaded, and after 0.15 s and three more
    // frames it is gone.
    while (!capture.Contains("Allowing scene activation")) {
        device.Step(kFrame);
    }
    device.Advance(0.05);
    EXPECT_TRUE(platform::SceneManager::Current().GetSceneByName("TestLoader").IsLoaded());
    device.Advance(0.1);
    device.StepFrames(3);  // the unload leaves a few frames after it was asked for
    EXPECT_FALSE(platform::SceneManager::Current().GetSceneByName("TestLoader").IsLoaded());
    EXPECT_TRUE(platform::FindEntity("HomeMarker"));
}

// The first load is already waiting for the avatar when -1 arrives. The later signal still
// activates scene 1, and the single activation line shows that no second load was started.
TEST_F(LoaderTest, NegativeSceneNumberIsStoredAndLoadsNothing) {
    Start(platform::LoadSceneMode::Single);
    device.Advance(0.5);
    const int scenes = platform::SceneManager::Current().SceneCount();
    loader->LoadScene(-1);
    EXPECT_EQ(loader->m_SceneToLoad, -1);
    device.Advance(0.2);
    EXPECT_EQ(platform::SceneManager::Current().SceneCount(), scenes);
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "TestLoader");
    loader->SetAvatarLoaded();
    device.Advance(0.2);
    CompleteFade();
    EXPECT_EQ(platform::SceneManager::Current().ActiveScene().Name(), "TestHome")
        << "the load under way goes on undisturbed";
    EXPECT_EQ(capture.Count("Allowing scene activation"), 1);
}

TEST_F(LoaderTest, InviteAcceptedKeepsTheRoomOfAnUnsignedDecimalOnly) {
    // Cleared first, so the id checked below can only come from the accepted message.
    ApplicationLoader::InviteRoomIdAtLaunch = 0;
    // This id needs more than 32 bits, so a narrower conversion would change it.
    ApplicationLoader::AcceptingInviteCallback(Message<std::string>::Ok("4000000000000001"));
    EXPECT_TRUE(capture.Contains("Launched Invite to join Room: 4000000000000001"));
    EXPECT_EQ(*ApplicationLoader::InviteRoomIdAtLaunch, 4000000000000001u);

    ApplicationLoader::AcceptingInviteCallback(Message<std::string>::Ok("-5"));
    ApplicationLoader::AcceptingInviteCallback(Message<std::string>::Ok("room"));
    EXPECT_EQ(*ApplicationLoader::InviteRoomIdAtLaunch, 4000000000000001u);

    ApplicationLoader::AcceptingInviteCallback(Message<std::string>::Fail(PlatformError{}));
    EXPECT_TRUE(capture.Contains("Failed to accept invite"));
    EXPECT_EQ(*ApplicationLoader::InviteRoomIdAtLaunch, 4000000000000001u);
}

TEST(ApplicationLoaderHeadset, RoomScaleOnlyForTheTwoStandaloneCodes) {
    platform::SceneRegistry::Register("TestHome", 1, BuildTestHome);
    // 4101 is the successor linked to a computer: reported as 8 elsewhere, but not standalone.
    for (int32_t code : {5, 8, 9, 10, 4101}) {
        SCOPED_TRACE(code);
        platform::Device device;
        platform::testing::LogCapture capture;
        auto& headset = platform::HeadsetRuntime::Current();
        headset.MutableIdentity().headsetType = code;
        // Set before the loader is added, so that room scale can only be the loader's doing; codes
        // 5, 10 and 4101 must leave it as it is.
        headset.SetTrackingSpaceType(platform::TrackingSpaceType::Stationary);
        platform::Entity::Create("Loader")->AddComponent<ApplicationLoader>();
        bool roomScale = headset.GetTrackingSpaceType() == platform::TrackingSpaceType::RoomScale;
        EXPECT_EQ(roomScale, code == 8 || code == 9);
    }
}

TEST(XrSettings, RenderScaleAndFoveationByHeadsetCode) {
    struct Case {
        int32_t code;
        float scale;
        platform::FoveationLevel foveation;
    };
    for (Case c :
         {Case{8, 0.8f, platform::FoveationLevel::Medium}, Case{9, 1.2f, platform::FoveationLevel::Off}}) {
        platform::Device device;
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.code;
        // Waking is held back while the fields are set; otherwise the component could wake with
        // its default scales instead of 0.8 and 1.2. Code 8 then takes renderScale and code 9
        // renderScaleQuest2.
        device.SuspendWake();
        auto* settings = platform::Entity::Create("XR")->AddComponent<TesselXRSettings>();
        settings->renderScale = 0.8f;
        settings->renderScaleQuest2 = 1.2f;
        device.ResumeWake();
        const auto& display = platform::HeadsetRuntime::Current().GetDisplay();
        EXPECT_FLOAT_EQ(display.eyeTextureScale, c.scale);
        EXPECT_EQ(display.foveation, c.foveation);
    }
    // No headset code is set here: XrSettings applies its own m_RenderScale and medium foveation.
    platform::Device device;
    device.SuspendWake();
    platform::Entity::Create("XR")->AddComponent<XrSettings>()->m_RenderScale = 0.7f;
    device.ResumeWake();
    EXPECT_FLOAT_EQ(platform::HeadsetRuntime::Current().GetDisplay().eyeTextureScale, 0.7f);
    EXPECT_EQ(platform::HeadsetRuntime::Current().GetDisplay().foveation, platform::FoveationLevel::Medium);
}

}  // namespace
}  // namespace tessel
