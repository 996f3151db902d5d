/*
 * Exercises the tutorial components on simulated devices whose time is moved in steps of 0.02 s.
 * The fixture builds a sequencer, the tutorials' singleton and two canvases with panels; each test
 * adds the handler, buttons or camera rig it needs. Components find each other through the
 * singleton and the seams, so the order in which a test creates things and steps the device
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "content/portal/FamilyPhotosController.h"
#include "home/tutorials/TurnIndicatorController.h"
#include "home/tutorials/TutorialProgressBarController.h"
#include "home/tutorials/TutorialSingleton.h"
#include "home/tutorials/TutorialSoundButttonController.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "home/tutorials/TutorialTourProgressHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/tutorial/TutorialSequencer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// Gives indexes 0 to 32, so the highest stage the progress handler disables exists.
constexpr int kControlStages = 33;

// The scope is declared after the device and is therefore destroyed first, while the device it
// points to still exists. The two raw pointers refer to whatever the latest Build created.
struct TutorialsTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::TutorialSequencer* sequencer = nullptr;
    TutorialSingleton* tutorials = nullptr;

    // The sequencer with the controls tutorial's placeholder stages and a short tour, and the
    // tutorials' access point, each canvas with its panel.
    void Build() { Build(device); }
    // Entity::Create takes no device, so a caller passing a device other than the fixture's must
    // first open a scope for it, as the headset test does.
    void Build(platform::Device& on) {
        // Waking is held back until the fields are filled in, so the singleton does not wake half
        // assembled.
        on.GetWorld().SuspendWake();
        Entity* object = Entity::Create("Tutorials");
        sequencer = object->AddComponent<platform::TutorialSequencer>();
        platform::TutorialSequencer::Tutorial controls;
        for (int stage = 0; stage < kControlStages; ++stage) {
            controls.stages.push_back({"Stage " + std::to_string(stage), true});
        }
        sequencer->tutorials = {controls, {"Tour", {{"Start", true}, {"End", true}}}};
        tutorials = object->AddComponent<TutorialSingleton>();
        tutorials->m_Sequencer = platform::Ref<platform::TutorialSequencer>(sequencer);
        tutorials->audioSource =
            platform::Ref<platform::AudioSource>(object->AddComponent<platform::AudioSource>());
        tutorials->tutorialCanvas = platform::Ref<Entity>(Canvas("TutorialCanvas"));
        tutorials->tourCanvas = platform::Ref<Entity>(Canvas("TourCanvas"));
        on.GetWorld().ResumeWake();
        // The tests count on Start having run by the end of this step, with the panels found and
        // the canvases hidden.
        on.Step(0.02);
    }
    // The panel sits on a child because the singleton searches the canvas's children for it. One
    // strip object carries both the group that fades and the text. The quit prompt and next button
    // stay unset, which the panel tolerates.
    Entity* Canvas(const char* name) {
        Entity* canvas = Entity::Create(name);
        Entity* panelObject = Entity::Create("Panel", canvas);
        auto* panel = panelObject->AddComponent<TutorialTourPanel>();
        Entity* strip = Entity::Create("Notification", panelObject);
        panel->notificationPanel =
            platform::Ref<platform::ui::CanvasGroup>(strip->AddComponent<platform::ui::CanvasGroup>());
        panel->notificationText =
            platform::Ref<platform::ui::Text>(strip->AddComponent<platform::ui::Text>());
        return canvas;
    }
    // Runs a tutorial to its end and returns the stages that began, in order. The listener is
    // added before the start so that the first stage is recorded too.
    std::vector<int32_t> PlayedStages(int32_t tutorial) {
        std::vector<int32_t> played;
        auto token = sequencer->m_OnStageBegan.Add([&](int32_t, int32_t stage) { played.push_back(stage); });
        sequencer->StartTutorial(tutorial);
        while (sequencer->IsPlaying()) {
            sequencer->Advance();
        }
        // The listener refers to the local vector, so it has to go before this function returns.
        sequencer->m_OnStageBegan.Remove(token);
        return played;
    }
};

TEST_F(TutorialsTest, OnlyTheStagesOfThePresentHeadsetPlay) {
    struct Case {
        int32_t headset;
        bool plays6, plays8, plays20, plays21;
    };
    // Type 7 drops stages 6 and 20 and keeps 8 and 21; types 8 and 9 do the reverse. Types 4101
    // and 0 are in neither group, so they keep all four.
    const Case cases[] = {{7, false, true, false, true},
                          {8, true, false, true, false},
                          {9, true, false, true, false},
                          {4101, true, true, true, true},
                          {0, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headset);
        // A fresh device for each case keeps the headset type and the disabled stages of one case
        // out of the next.
        platform::Device headsetDevice;
        platform::DeviceScope headsetScope(&headsetDevice);
        // Must be set before the step below, in which the handler's Start reads the headset type.
        platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.headset;
        Build(headsetDevice);
        Entity::Create("Progress")->AddComponent<TutorialTourProgressHandler>();
        headsetDevice.Step(0.02);
        std::vector<int32_t> played = PlayedStages(TutorialSingleton::kControlsTutorial);
        auto plays = [&](int32_t stage) {
            return std::find(played.begin(), played.end(), stage) != played.end();
        };
        EXPECT_EQ(plays(6), c.plays6);
        EXPECT_EQ(plays(8), c.plays8);
        EXPECT_EQ(plays(20), c.plays20);
        EXPECT_EQ(plays(21), c.plays21);
        // For types 7, 8 and 9 this is 33 - 6 = 27 stages, otherwise 33. The count also covers the
        // disabled indexes that are not checked one by one above.
        EXPECT_EQ(played.size(), kControlStages - (c.headset == 4101 || c.headset == 0 ? 0 : 6));
        EXPECT_TRUE(std::is_sorted(played.begin(), played.end()));
    }
}

TEST_F(TutorialsTest, TheViewsTellTheActiveTutorialAndStageAndFlashOnItsPanel) {
    Build();
    EXPECT_FALSE(tutorials->tutorialCanvas->ActiveSelf()) << "both canvases start inactive";
    EXPECT_FALSE(tutorials->tourCanvas->ActiveSelf());
    ASSERT_TRUE(tutorials->tutorialPanel);
    ASSERT_TRUE(tutorials->tourPanel);
    EXPECT_FALSE(Seam<TutorialView>::Get().IsTutorialPlaying());
    sequencer->StartTutorial(1);
    EXPECT_TRUE(Seam<TutorialView>::Get().IsTutorialPlaying());
    EXPECT_EQ(Seam<TutorialView>::Get().ActiveTutorialIndex(), 1);
    EXPECT_EQ(Seam<TutorialStageView>::Get().ActiveStageIndex(), 0);
    // Only the text is compared, which FlashNotification sets whether or not the tour's canvas is
    // shown. The other panel's text must stay empty, which proves that the message was routed by
    // the active tutorial.
    Seam<TutorialStageView>::Get().FlashNotification(TutorialTourPanel::MenuBlockNotification);
    EXPECT_EQ(tutorials->tourPanel->notificationText->GetText(), "You cannot use the menu at this time.");
    EXPECT_EQ(tutorials->tutorialPanel->notificationText->GetText(), "");
    // The tour has two stages: the first call moves from Start to End, the second finishes the
    // tutorial, and both indexes fall back to -1.
    sequencer->Advance();
    sequencer->Advance();
    EXPECT_EQ(Seam<TutorialView>::Get().ActiveTutorialIndex(), -1);
    EXPECT_EQ(Seam<TutorialStageView>::Get().ActiveStageIndex(), -1);
}

// The first message, at 0 s, would start fading at 2 s and be gone at 3 s. The second, at 1 s,
// moves those times to 3 s and 4 s. The checks fall at 2.9 s and 4.1 s; a first fade left running
// would have made the strip nearly transparent by 2.9 s.
TEST_F(TutorialsTest, ASecondMessageRestartsTheFlashAtFullOpacity) {
    Build();
    TutorialTourPanel& panel = *tutorials->tutorialPanel;
    platform::ui::CanvasGroup& strip = *panel.notificationPanel;
    auto stepFor = [&](double seconds) {
        // The small margin absorbs rounding in the summed time, so 1.0 s is 50 steps and not 51.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) {
            device.Step(0.02);
        }
    };
    panel.DisplayCannotInteractMessage();
    EXPECT_EQ(strip.Alpha(), 1.0f);
    stepFor(1.0);
    panel.DisplayDockMessage();
    EXPECT_EQ(strip.Alpha(), 1.0f);
    EXPECT_EQ(panel.notificationText->GetText(), TutorialTourPanel::MenuBlockNotification);
    stepFor(1.9);
    EXPECT_EQ(strip.Alpha(), 1.0f) << "still fully visible 1.9 s after the second message";
    stepFor(1.2);
    EXPECT_EQ(strip.Alpha(), 0.0f) << "gone 3 s after it";
    // Without a strip nothing happens.
    panel.notificationPanel = nullptr;
    // The text of the previous message remains, showing that the call returned before touching
    // anything.
    panel.DisplayCannotOpenHelpMessage();
    EXPECT_EQ(panel.notificationText->GetText(), TutorialTourPanel::MenuBlockNotification);
}

TEST_F(TutorialsTest, TheTwoSoundButtonsStayTogetherAndMuteTheTutorials) {
    Build();
    auto button = [](const char* name) {
        Entity* object = Entity::Create(name);
        auto* sound = object->AddComponent<TutorialSoundButttonController>();
        sound->SoundIcon = platform::Ref<platform::ui::Image>(object->AddComponent<platform::ui::Image>());
        // Each state gets a sprite of its own, so comparing sprites tells which state the icon
        // shows.
        sound->SoundOn = platform::Sprite::FromTexture(std::make_shared<platform::Texture>(1, 1), "SoundOn");
        sound->SoundOff =
            platform::Sprite::FromTexture(std::make_shared<platform::Texture>(1, 1), "SoundOff");
        return sound;
    };
    TutorialSoundButttonController* first = button("SoundA");
    TutorialSoundButttonController* second = button("SoundB");
    first->otherAudioButton = platform::Ref<TutorialSoundButttonController>(second);
    second->otherAudioButton = platform::Ref<TutorialSoundButttonController>(first);
    platform::events::PointerEventData pointer;
    first->OnPointerDown(pointer);
    EXPECT_FALSE(first->isSoundActive);
    EXPECT_FALSE(second->isSoundActive);
    EXPECT_EQ(second->SoundIcon->GetSprite(), second->SoundOff);
    EXPECT_TRUE(tutorials->audioSource->mute);
    // Clicking the other button shows that it really took over the first one's state: had it still
    // been on, this click would have switched the sound off again.
    second->OnPointerDown(pointer);
    EXPECT_TRUE(first->isSoundActive);
    EXPECT_TRUE(second->isSoundActive);
    EXPECT_EQ(first->SoundIcon->GetSprite(), first->SoundOn);
    EXPECT_FALSE(tutorials->audioSource->mute);
}

TEST_F(TutorialsTest, TheProgressHandlerRaisesEachEventOncePerSourceAndNothingAfterItGoes) {
    auto quickMenu = std::make_shared<QuickMenuView>();
    auto guide = std::make_shared<CairnView>();
    // Both views and the wall must be in place before the handler starts, since Start looks them
    // up once. The test keeps its own pointers to raise their events later.
    Seam<QuickMenuView>::Set(quickMenu);
    Seam<CairnView>::Set(guide);
    Entity* wallObject = Entity::Create("Wall");
    auto* wall = wallObject->AddComponent<FamilyPhotosController>();
    Build();
    auto* handler = Entity::Create("Progress")->AddComponent<TutorialTourProgressHandler>();
    device.Step(0.02);
    std::vector<std::string> raised;
    handler->OnPhotoClicked.Add([&] { raised.push_back("photo"); });
    handler->OnTurned.Add([&] { raised.push_back("turned"); });
    handler->OnStonesClicked.Add([&] { raised.push_back("stones"); });
    handler->OnQuickMenuOpened.Add([&] { raised.push_back("menu"); });
    auto raiseAll = [&] {
        wall->m_OnShowPhoto.Invoke();
        // Both turn directions are raised, and since the handler ignores the direction, "turned"
        // is expected twice.
        CameraController::TurnAction->Invoke(true);
        CameraController::TurnAction->Invoke(false);
        guide->m_NaviStateChange.Invoke(true);
        quickMenu->m_OnDockOpened.Invoke();
    };
    raiseAll();
    EXPECT_EQ(raised, (std::vector<std::string>{"photo", "turned", "turned", "stones", "menu"}));
    // The handler is gone after this call, so only the sources are used below. A listener left on
    // any of them would add an entry to the cleared list or call into the destroyed handler.
    platform::DestroyImmediate(handler->entity());
    raised.clear();
    raiseAll();
    EXPECT_TRUE(raised.empty());
}

TEST_F(TutorialsTest, TheTurnIndicatorFollowsTheUserAndPointsOnlyAboutTheVertical) {
    Entity* rig = Entity::Create("CameraRig");
    rig->AddComponent<CameraController>();
    rig->SetPosition({2.0f, 0.0f, 3.0f});
    Entity* camera = Entity::Create("Main Camera", rig);
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    // The rig stands at (2, 0, 3), so the camera's world position is (2, 1.6, 3), where the arrow
    // is expected.
    camera->SetLocalPosition({0.0f, 1.6f, 0.0f});
    Entity* arrow = Entity::Create("TurnIndicator");
    auto* indicator = arrow->AddComponent<TurnIndicatorController>();
    arrow->SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
    // Taken before the first step; a dot product of 1 between two unit quaternions means the same
    // rotation.
    glm::quat before = arrow->Rotation();
    device.Step(0.02);
    EXPECT_NEAR(glm::distance(arrow->Position(), glm::vec3(2.0f, 1.6f, 3.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(arrow->Rotation(), before), 1.0f, 1e-5f)
        << "no object of interest: the rotation stays";
    Entity* target = Entity::Create("Target");
    // Seen from the camera the target is 3 along x, 2.4 up and 0 along z. With the height left out
    // the direction is (1, 0, 0); with it, forward.y would be about 0.62.
    target->SetPosition({5.0f, 4.0f, 3.0f});
    indicator->SetupTurnIndicator(target);
    device.Step(0.02);
    glm::vec3 forward = arrow->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "no pitch towards the higher object";
}

}  // namespace
}  // namespace tessel
