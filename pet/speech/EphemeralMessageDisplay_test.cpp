#include "pet/speech/EphemeralMessageDisplay.h"

#include <gtest/gtest.h>

#include "pet/entry/PlayerFacade.h"
#include "pet/testing/TestBanner.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using BannerState = EphemeralMessageDisplay::DisplayState;

// A banner on a canvas with its on- and off-screen places, as the experience's panel has it.
class BannerTest : public ::testing::Test {
protected:
    BannerTest() {
        banner = pettesting::BuildTestBanner();
        text = banner->Display.Get();
        device.StepFrames(2);
    }

    platform::Entity* PanelParent() const { return banner->EphemeralDisplayContainer->entity()->Parent(); }
    float PanelAlpha() const {
        return banner->EphemeralDisplayContainer->GetComponent<platform::ui::CanvasGroup>()->Alpha();
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::ui::Text* text = nullptr;
    EphemeralMessageDisplay* banner = nullptr;
};

TEST_F(BannerTest, TheBannerIsThisDevicesAndTheViewTheExperienceShowsMessagesThrough) {
    EXPECT_EQ(EphemeralMessageDisplay::Instance(), banner);
    EXPECT_EQ(&Seam<MessageBannerView>::Get(), static_cast<MessageBannerView*>(banner));
    EXPECT_EQ(banner->State(), BannerState::OffScreen);
    EXPECT_EQ(PanelAlpha(), 0.0f) << "not drawn while off screen";
    Seam<MessageBannerView>::Get().ShowMessage({"Hello there", true, true, false});
    EXPECT_EQ(banner->State(), BannerState::Showing);
    EXPECT_EQ(text->GetText(), "Hello there");
    EXPECT_EQ(PanelAlpha(), 1.0f);
    EXPECT_EQ(PanelParent()->Name(), "OnScreen");
    device.Advance(0.6);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);
    EXPECT_TRUE(banner->nextMessage.empty());
}

// Nine words read at a second a word stay on for at least 1 + 10 s, then the banner slides away.
TEST_F(BannerTest, NineWordsAtASecondAWordStayElevenSecondsThenSlideOff) {
    banner->SecondsPerWord = 1.0f;
    banner->SetDisplayText("one two three four five six seven eight nine", false, true, true, false, false);
    device.Advance(10.8);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);
    device.Advance(0.4);
    EXPECT_EQ(banner->State(), BannerState::Hiding);
    device.Advance(0.4);
    EXPECT_EQ(banner->State(), BannerState::OffScreen);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(PanelParent()->Name(), "OffScreen");
}

// A message that may not be dismissed stays past its reading time; an interruptible one does not
// replace a message that may not be interrupted; a change of play mode takes either away.
TEST_F(BannerTest, AFixedMessageStaysUntilThePlayModeChanges_AndIsNotInterrupted) {
    banner->SetDisplayText("Searching for the host", false, false, false, false, false);
    device.Advance(30.0);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);
    banner->OnUserTapped();
    banner->SetDisplayText("A hint", false, true, true, false, false);
    device.Advance(0.5);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);
    EXPECT_EQ(text->GetText(), "Searching for the host");
    PlayerFacade::OnPlayModeChanged.Get().Invoke(PlayerFacade::PlayMode::SINGLE_PLAYER);
    EXPECT_EQ(banner->State(), BannerState::Hiding);
    EXPECT_TRUE(banner->IsInteruptable() && banner->IsDismissable());
    device.Advance(0.4);
    EXPECT_EQ(banner->State(), BannerState::OffScreen);
}

// A new message while one is on screen slides that one off and then the new one on; one that comes
// while the banner slides off cancels the slide and comes on at once. A tap dismisses.
TEST_F(BannerTest, ANewMessageSlidesTheOldOffFirst_DuringTheSlideOffItComesOnAtOnce) {
    banner->SetDisplayText("First", false, true, true, false, false);
    device.Advance(0.6);
    banner->SetDisplayText("Second", false, true, true, false, false);
    EXPECT_EQ(banner->State(), BannerState::Hiding);
    EXPECT_EQ(text->GetText(), "First");
    device.Advance(0.3);
    EXPECT_EQ(banner->State(), BannerState::Showing);
    EXPECT_EQ(text->GetText(), "Second");
    device.Advance(0.6);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);

    banner->OnUserTapped();
    EXPECT_EQ(banner->State(), BannerState::Hiding);
    device.Advance(0.1);
    banner->SetDisplayText("Third", false, true, true, false, false);
    EXPECT_EQ(banner->State(), BannerState::Showing);
    EXPECT_EQ(text->GetText(), "Third");
    device.Advance(0.6);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);
    EXPECT_EQ(PanelAlpha(), 1.0f);
}

// A phone turned on its side: the message on screen moves to the landscape places a few frames
// later with its words, and the arrow to the talk button shows only while the phone is upright.
TEST_F(BannerTest, TurningTheScreenMovesTheMessageToThePlacesOfTheNewAspect_ArrowsOnlyUpright) {
    platform::Entity* canvas = banner->entity()->Parent();
    auto place = [canvas](const char* name) {
        auto* rect = platform::Entity::Create(name, canvas)->AddComponent<platform::ui::RectTransform>();
        rect->SetSizeDelta({500, 100});
        return rect;
    };
    banner->OnScreenPortraitPosition = place("UprightOn");
    banner->OffScreenPortraitPosition = place("UprightOff");
    banner->OnScreenLandscapePosition = place("SidewaysOn");
    banner->OffScreenLandscapePosition = place("SidewaysOff");
    platform::Entity* arrow = platform::Entity::Create("MicrophoneArrow", canvas);
    banner->MicrophoneArrow = arrow;
    platform::Screen::SetSize(720, 1280);
    device.StepFrames(5);
    banner->SetDisplayText("Press and hold to talk", false, false, false, true, false);
    EXPECT_EQ(PanelParent()->Name(), "UprightOn");
    EXPECT_TRUE(arrow->ActiveSelf());
    device.Advance(0.6);
    ASSERT_EQ(banner->State(), BannerState::OnScreen);

    platform::Screen::SetSize(1280, 720);
    device.Advance(0.7);
    EXPECT_EQ(banner->State(), BannerState::OnScreen);
    EXPECT_EQ(PanelParent()->Name(), "SidewaysOn");
    EXPECT_EQ(text->GetText(), "Press and hold to talk");
    EXPECT_FALSE(arrow->ActiveSelf()) << "no arrow on a phone held sideways";
    EXPECT_EQ(banner->EphemeralDisplayContainer->Size().x, 500.0f) << "stretched over its new place";
}

}  // namespace
}  // namespace tessel
