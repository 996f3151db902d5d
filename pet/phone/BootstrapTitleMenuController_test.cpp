/*
 * Plays the title scene through to the main scene on a simulated device, from a first launch, with
 * permissions already granted, on an iPhone and on an unsupported device, and checks the main
 * scene's intro overlay by itself. The main scene is a registered stand-alone scene that builds
 * just a title card, so the tests can also see what that card does with the session's flag.
 * Permission answers, platform and device support are set before the title is built, because it
 * reads them as it wakes.
 */
#include "pet/phone/BootstrapTitleMenuController.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/permissions/AllAtOncePermissionsButtonHandler.h"
#include "pet/phone/IntroController.h"
#include "pet/phone/MainSceneIntroOverlayController.h"
#include "pet/phone/MainSceneTitleCanvasController.h"
#include "platform/ar/ArSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using Brightwarp::Permissions::AllAtOncePermissionsButtonHandler;
using Brightwarp::Permissions::PermissionsHelperPlugin;
using platform::services::PermissionResult;

constexpr const char* kMainScene = "PhoneTitleTestMain";
constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

// The main scene's title card with its words, content and backdrop.
MainSceneTitleCanvasController* BuildTitleCard() {
    platform::Entity* object = platform::Entity::Create("TitleCard");
    // Kept inactive while its parts are wired, so the card finds them all when it is activated at
    // the end.
    object->SetActive(false);
    auto* card = object->AddComponent<MainSceneTitleCanvasController>();
    card->StartButtonText =
        platform::Entity::Create("StartLabel", object)->AddComponent<platform::ui::Text>();
    card->WelcomeMessageDisplay =
        platform::Entity::Create("Welcome", object)->AddComponent<platform::ui::Text>();
    card->ContentPanel =
        platform::Entity::Create("Content", object)->AddComponent<platform::ui::CanvasGroup>();
    card->Background = platform::Entity::Create("Background", object)->AddComponent<platform::ui::Image>();
    object->SetActive(true);
    return card;
}

void RegisterMainScene() {
    // The fixture is built anew for each test, but the scene's name is registered once per
    // process.
    static std::once_flag registered;
    std::call_once(registered,
                   [] { platform::SceneRegistry::Register(kMainScene, 193, [] { BuildTitleCard(); }); });
}

// The title scene's controller with its intro (three pages' worth of nothing), panels and blocker.
class TitleTest : public ::testing::Test {
protected:
    TitleTest() : device(Options()) {
        RegisterMainScene();
        // Records the frame along with the name, so a test can check when a scene loaded and not
        // just that it did.
        platform::SceneManager::Current().OnSceneLoaded.Add(
            [this](platform::Scene scene, platform::LoadSceneMode) {
                loads.push_back(scene.Name() + " in frame " + std::to_string(platform::Time::FrameCount()));
            });
    }
    static platform::Device::Options Options() {
        platform::Device::Options options;
        options.writeLogFile = false;
        return options;
    }
    void Permission(PermissionResult result) {
        // The one permission BuildTitle requires off the iPhone, so this single answer decides
        // whether everything counts as granted.
        platform::services::RuntimePermissions::Current().SetCheckResult(kMicrophone, result);
    }
    void BuildTitle(bool withIntro = true) {
        platform::Entity* object = platform::Entity::Create("Title");
        // Waking reads the permission lists, labels and panels, so the object must stay inactive
        // until they are all set.
        object->SetActive(false);
        title = object->AddComponent<BootstrapTitleMenuController>();
        title->MainSceneName = kMainScene;
        title->RequiredPermissionsAndroid = {
            PermissionsHelperPlugin::PermissionType::BWMicrophonePermissions};
        title->RequiredPermissionsIOS = {PermissionsHelperPlugin::PermissionType::BWCameraPermissions};
        title->StartButtonText =
            platform::Entity::Create("StartLabel", object)->AddComponent<platform::ui::Text>();
        title->WelcomeMessageDisplay =
            platform::Entity::Create("Welcome", object)->AddComponent<platform::ui::Text>();
        title->ContentPanel =
            platform::Entity::Create("Content", object)->AddComponent<platform::ui::CanvasGroup>();
        title->Background =
            platform::Entity::Create("Background", object)->AddComponent<platform::ui::Image>();
        title->SceneTransitionClickBlocker = platform::Entity::Create("Blocker", object);
        title->PermissionsPanel =
            platform::Entity::Create("Permissions", object)->AddComponent<platform::ui::CanvasGroup>();
        title->AppNotSupportedMessage = platform::Entity::Create("NotSupported", object);
        title->IntroScrim = platform::Entity::Create("IntroScrim", object);
        // Without it the title's Intro reference stays empty, which counts as no introduction to
        // follow.
        if (withIntro) {
            platform::Entity* introObject = platform::Entity::Create("Intro", object);
            title->Intro = introObject->AddComponent<IntroController>();
            title->Intro->FeatureIntroducer = introObject;
        }
        object->SetActive(true);
    }
    std::string Text(const platform::Ref<platform::ui::Text>& text) const { return text->GetText(); }
    bool Shown(const platform::Ref<platform::Entity>& object) const { return object->ActiveSelf(); }

    platform::Device device;
    platform::DeviceScope scope{&device};
    BootstrapTitleMenuController* title = nullptr;
    std::vector<std::string> loads;
};

TEST_F(TitleTest, AFirstLaunchGoesThroughTheIntroAndThePermissionsIntoTheMainScene) {
    // An unanswered permission keeps the collective state short of all granted, so the title
    // greets and doesn't redirect.
    Permission(PermissionResult::NoAnswer);
    BuildTitle();
    EXPECT_EQ(Text(title->StartButtonText), "Start");
    EXPECT_EQ(Text(title->WelcomeMessageDisplay), "Welcome!");
    EXPECT_TRUE(*BaseTitleMenu::HaveDisplayedTitleInSession);
    EXPECT_FALSE(title->Intro->entity()->ActiveSelf());
    EXPECT_FALSE(title->PermissionsPanel->entity()->ActiveSelf());
    EXPECT_FLOAT_EQ(title->ContentPanel->Alpha(), 0.0f);
    // Enough for the short wait plus the half-second fade.
    device.Advance(0.7);
    EXPECT_FLOAT_EQ(title->ContentPanel->Alpha(), 1.0f) << "faded in";

    title->StartButtonPressed();
    EXPECT_TRUE(Shown(title->IntroScrim));
    device.StepFrames(3);
    EXPECT_TRUE(title->Intro->entity()->ActiveSelf());
    title->IntroDoneButtonPressed();
    EXPECT_FALSE(title->Intro->entity()->ActiveSelf());
    EXPECT_TRUE(title->PermissionsPanel->entity()->ActiveSelf());

    Permission(PermissionResult::Granted);
    // Raised by hand, in place of the permissions button, to start the panel's half-second fade.
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Invoke();
    EXPECT_TRUE(Shown(title->SceneTransitionClickBlocker));
    device.Advance(0.3);
    // At 0.3 of 0.5 seconds the move to the main scene is under way, so neither this repeat nor
    // the Start press may begin another. At 0.6 there must be exactly one load.
    AllAtOncePermissionsButtonHandler::OnAllPermissionsAuthorized->Invoke();
    title->StartButtonPressed();
    EXPECT_TRUE(loads.empty()) << "still fading";
    device.Advance(0.3);
    ASSERT_EQ(loads.size(), 1u) << "the second start during the fade is ignored";
    // True only when the entry begins with the scene's name; the frame number after it is left
    // open here.
    EXPECT_EQ(loads[0].rfind(kMainScene, 0), 0u);
    device.StepFrames(2);
    // The card is expected to be inactive, so the search has to take in inactive objects too.
    const std::vector<MainSceneTitleCanvasController*> cards = platform::FindAll<MainSceneTitleCanvasController>(true);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FALSE(cards[0]->entity()->ActiveSelf()) << "the title was shown in this run";
}

TEST_F(TitleTest, WithEveryPermissionGrantedTheMainSceneLoadsInTheFifthFrameWithItsWelcomeBack) {
    Permission(PermissionResult::Granted);
    // The countdown compares 3, 2, 1, 0 and then -1, one per frame, so the load falls five frames
    // after this one.
    const int64_t woke = platform::Time::FrameCount();
    BuildTitle();
    EXPECT_TRUE(title->goDirectlyToMain);
    // The redirect shows no greeting, so the session stays unmarked and the card in the main scene
    // is free to appear.
    EXPECT_FALSE(*BaseTitleMenu::HaveDisplayedTitleInSession);
    // One frame more than the countdown needs, which would also reveal a second load.
    device.StepFrames(6);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], std::string(kMainScene) + " in frame " + std::to_string(woke + 5));
    auto* card = platform::FindFirst<MainSceneTitleCanvasController>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->entity()->ActiveSelf());
    EXPECT_EQ(Text(card->StartButtonText), "Let's Go!");
    EXPECT_EQ(Text(card->WelcomeMessageDisplay), "Welcome Back!");

    card->StartButtonPressed();
    EXPECT_TRUE(card->Background->entity()->ActiveSelf());
    // Past the content's and the backdrop's fades, 0.35 + 0.35 = 0.7 seconds.
    device.Advance(0.8);
    EXPECT_FALSE(card->entity()->ActiveSelf()) << "both fades done";
    // A second card made in the same run has to switch itself off as soon as it is activated.
    EXPECT_FALSE(BuildTitleCard()->entity()->ActiveSelf()) << "once per run";
}

TEST_F(TitleTest, StartWithNoIntroToShowFadesTheTitleAwayAndTheIphoneAsksItsOwnPermissions) {
    // Set before the title is built, since the list of permissions is chosen by platform on
    // waking.
    device.Application().platform = platform::RuntimePlatform::IPhone;
    BuildTitle(false);
    EXPECT_EQ(PermissionsHelperPlugin::Instance()->RequiredPermissions(), title->RequiredPermissionsIOS);
    // The same words as for a returning player, because they depend only on whether an
    // introduction follows.
    EXPECT_EQ(Text(title->StartButtonText), "Let's Go!");
    title->StartButtonPressed();
    EXPECT_TRUE(title->Background->entity()->ActiveSelf());
    // At 0.4 seconds only the content's 0.35 is over and the backdrop is still fading; at 0.8 both
    // are done and the scene has loaded.
    device.Advance(0.4);
    EXPECT_TRUE(loads.empty());
    device.Advance(0.4);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(TitleTest, AnUnsupportedDeviceStopsAtItsMessage) {
    platform::ar::ArSession::Current().SetDeviceSupported(false);
    // Granted on purpose of the check: with permissions in place, only the missing device support
    // can hold back the redirect.
    Permission(PermissionResult::Granted);
    BuildTitle();
    EXPECT_TRUE(Shown(title->AppNotSupportedMessage));
    EXPECT_FALSE(title->goDirectlyToMain);
    // Well beyond the fifth frame, in which the redirect would have loaded the main scene.
    device.StepFrames(8);
    EXPECT_TRUE(loads.empty());
}

TEST(IntroOverlay, StaysAMomentThenFadesOutAndGoes) {
    struct Case {
        bool editor;
        double beforeFade;
        double gone;
    };
    // The overlay must still be fully opaque at the first time and inactive by the second; in the
    // editor both come much sooner, 0.05 and 0.4 seconds against 1.7 and 2.3.
    for (const Case c : {Case{false, 1.7, 2.3}, Case{true, 0.05, 0.4}}) {
        // A fresh device for each case starts the clock anew and keeps the editor setting from
        // carrying over.
        platform::Device device;
        platform::DeviceScope scope{&device};
        device.Application().isEditor = c.editor;
        platform::Entity* object = platform::Entity::Create("IntroOverlay");
        auto* group = object->AddComponent<platform::ui::CanvasGroup>();
        object->AddComponent<MainSceneIntroOverlayController>();
        device.Advance(c.beforeFade);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << c.editor;
        // Advances only the remainder, 2.3 - 1.7 = 0.6 seconds in the first case, so the second
        // time is also measured from the start.
        device.Advance(c.gone - c.beforeFade);
        EXPECT_FALSE(object->ActiveSelf()) << c.editor;
    }
}

}  // namespace
}  // namespace tessel
