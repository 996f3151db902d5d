/*
 * Puts a panel and an MPController over a fake player and checks what reaches the texts, images,
 * sliders and the player. PanelRig builds the scene by hand, with the camera as the pointer and a
 * quad as the time slider's collider. Panel events pass through the controller into the fake's
 * records, and the fake's values come back the same way when frames are stepped. The tests move
 * time themselves, so the reopening block and the duration retry can be checked at chosen moments.
 * The last test joins two simulated devices in one room to check the leader's lock.
 */
#include "content/media/MediaPlayerControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/input/UserInputController.h"
#include "app/seams/AppSeams.h"
#include "content/media/MPController.h"
#include "content/media/VRMediaPlayer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/testing/RelayPeers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// A player that only records what it is asked and answers what the test sets.
class FakeMediaPlayer : public VRMediaPlayer {
public:
    // Zero plays the part of a duration not yet known, which keeps the controller asking.
    float duration = 0;
    float time = 0;
    float buffered = 0;
    // Not PLAYING, so the first press on play/pause takes the play branch. Play and Pause below
    // leave this value alone, and a test that needs another state sets it.
    MEDIAPLAYER_STATE state = MEDIAPLAYER_STATE::PAUSED;
    // Holds Play, Pause and GetDuration in the order they came: one test reads the last entry,
    // another counts the duration requests.
    std::vector<std::string> calls;
    // In seconds, so an entry shows that the panel's fraction was already turned into a time on
    // its way here.
    std::vector<float> seeks;
    platform::Event<> onReady;

    platform::EventToken AddOnVideoReady(Callback callback) override {
        return onReady.Add(std::move(callback));
    }
    void RemoveOnVideoReady(platform::EventToken token) override { onReady.Remove(token); }
    // The ready event is the one the tests raise. The other subscriptions drop their callback and
    // return token 0, and their removals do nothing.
    platform::EventToken AddOnPlaybackCompleted(Callback) override { return 0; }
    void RemoveOnPlaybackCompleted(platform::EventToken) override {}
    platform::EventToken AddOnError(Callback) override { return 0; }
    void RemoveOnError(platform::EventToken) override {}
    platform::EventToken AddOnSeek(Callback) override { return 0; }
    void RemoveOnSeek(platform::EventToken) override {}
    platform::EventToken AddOnVolumeChanged(VolumeCallback) override { return 0; }
    void RemoveOnVolumeChanged(platform::EventToken) override {}
    platform::EventToken AddOnMuteChanged(MuteCallback) override { return 0; }
    void RemoveOnMuteChanged(platform::EventToken) override {}
    void Play() override { calls.push_back("Play"); }
    void Pause() override { calls.push_back("Pause"); }
    void TogglePause() override {}
    void Stop() override {}
    void SetVolume(float) override {}
    void SeekTo(float seconds) override { seeks.push_back(seconds); }
    void OffsetTimeBySeconds(float) override {}
    float GetTimeInSeconds() override { return time; }
    float GetBufferedPercent() override { return buffered; }
    float GetDuration() override {
        calls.push_back("GetDuration");
        return duration;
    }
    float GetAspectRatio() override { return 1; }
    void LoadPath(const std::string&) override {}
    void Mute() override {}
    void UnMute() override {}
    void ToggleMute() override {}
    float GetPlaybackSpeed() override { return 1; }
    void SetPlaybackSpeed(float) override {}
    int32_t GetAudioTrackList() override { return 1; }
    void SetAudioTrack(int32_t) override {}
    MEDIAPLAYER_STATE GetCurrentState() override { return state; }
};

struct Tutorial : TutorialView {
    bool playing = false;
    bool IsTutorialPlaying() const override { return playing; }
};

// A control panel with its texts, a time slider 400 wide on a mesh collider and the seek bubble,
// driven by an MPController over a fake player.
struct PanelRig {
    static constexpr int32_t kSliderLayer = 9;
    // The rig keeps plain pointers and frees none of them, so it must not be used once the device
    // that holds the entities is gone.
    FakeMediaPlayer* player = nullptr;
    MediaPlayerControls* panel = nullptr;
    MPController* controller = nullptr;
    platform::Entity* bubble = nullptr;
    platform::Entity* camera = nullptr;
    platform::ui::Text* seekText = nullptr;
    platform::ui::Text* durationText = nullptr;
    platform::ui::Text* timeText = nullptr;
    platform::ui::Slider* slider = nullptr;
    platform::ui::Image* volumeIcon = nullptr;
    platform::ui::Image* playPause = nullptr;
    platform::SpritePtr play = Icon("Play"), pause = Icon("Pause");
    platform::SpritePtr mute = Icon("Mute"), low = Icon("Low"), high = Icon("High");

    // Each call wraps a new texture in a new sprite, so the tests compare which sprite is shown
    // and not what it looks like.
    static platform::SpritePtr Icon(const char* name) {
        return platform::Sprite::FromTexture(std::make_shared<platform::Texture>(2, 2), name);
    }

    PanelRig(int panels = 1) {
        player = platform::Entity::Create("Player")->AddComponent<FakeMediaPlayer>();
        camera = platform::Entity::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<platform::Camera>();

        // As a scene builds it: the panel wakes with its fields set.
        platform::Device::Current()->SuspendWake();
        platform::Entity* object = platform::Entity::Create("Controls");
        platform::Entity* sliderObject = platform::Entity::Create("TimeSlider", object);
        // The width of 400 is what the panel reads on waking, and it sets the scale for the
        // bubble's position.
        sliderObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({400, 20});
        slider = sliderObject->AddComponent<platform::ui::Slider>();
        platform::Entity* sliderMesh = platform::Entity::Create("SliderCollider");
        sliderMesh->SetPosition({0, 1, 2});
        // Centred on x = 0 and 4 wide, the quad spans x from -2 to 2, and PointAt counts on that:
        // a fraction of 0.25 puts the camera at x = -1, straight in front of that point. It is 0.2
        // high, so it covers y from 0.9 to 1.1.
        sliderMesh->SetLocalScale({4, 0.2f, 1});
        sliderMesh->SetLayer(kSliderLayer);
        sliderMesh->AddComponent<platform::MeshCollider>(platform::Mesh::CreateQuad());
        bubble = platform::Entity::Create("SeekBubble", object);
        // The height of 30 is there to be found unchanged after the panel has moved the bubble
        // sideways.
        bubble->AddComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, 30});
        auto text = [&](const char* name, platform::Entity* parent) {
            return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Text>();
        };
        seekText = text("SeekTime", bubble);
        durationText = text("Duration", object);
        timeText = text("Time", object);
        volumeIcon = platform::Entity::Create("VolumeIcon", object)->AddComponent<platform::ui::Image>();
        playPause = platform::Entity::Create("PlayPause", object)->AddComponent<platform::ui::Image>();

        panel = object->AddComponent<MediaPlayerControls>();
        panel->currentTimeSlider = platform::Ref<platform::ui::Slider>(slider);
        panel->seekTimeText = platform::Ref<platform::ui::Text>(seekText);
        panel->durationText = platform::Ref<platform::ui::Text>(durationText);
        panel->currentTimeText = platform::Ref<platform::ui::Text>(timeText);
        panel->mSeekTimeContainer = platform::Ref<platform::Entity>(bubble);
        // The field takes a mask and not a layer number, so layer 9 becomes 1 << 9, which is 512.
        // With the bare number the ray would be cast against other layers.
        panel->mSliderLayer = 1 << kSliderLayer;
        panel->volumeIcon = platform::Ref<platform::ui::Image>(volumeIcon);
        panel->volumeOff = mute;
        panel->volumeMin = low;
        panel->volumeMax = high;
        panel->mPlayPauseImage = platform::Ref<platform::ui::Image>(playPause);
        panel->mPlaySprite = play;
        panel->mPauseSprite = pause;
        // The panel's Awake reads the slider's width, so waking it before currentTimeSlider was
        // set would leave _SliderWidth at 0 and the bubble at the left end.
        platform::Device::Current()->ResumeWake();

        controller = platform::Entity::Create("MPController")->AddComponent<MPController>();
        controller->SetMediaPlayer(player);
        controller->m_MediaPlayerControls.push_back(platform::Ref<MediaPlayerControls>(panel));
        for (int i = 1; i < panels; ++i) {
            controller->m_MediaPlayerControls.push_back(platform::Ref<MediaPlayerControls>(
                platform::Entity::Create("MoreControls")->AddComponent<MediaPlayerControls>()));
        }
    }
    // Points the camera's ray at the given fraction of the slider (or well above it).
    void PointAt(float fraction) { camera->SetPosition({-2 + 4 * fraction, 1, 0}); }
    // At y = 5 the ray passes far above the quad's top edge at 1.1, so the cast finds nothing.
    void PointAway() { camera->SetPosition({0, 5, 0}); }
};

struct ControlsTest : ::testing::Test {
    platform::Device device;
    // Declared after the device so that it is made second and released first; the device has to
    // exist for as long as it is the current one.
    platform::DeviceScope scope{&device};
};

// The cases sit on both sides of the change of format. 5999.9 shows that seconds are cut and not
// rounded, since rounding would already give "100:00".
TEST(MediaPlayerControlsText, TimeTextsUseTwoDigitsOfMinutesBelowAHundredAndThreeFromThere) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00"},      {75, "01:15"},    {3599, "59:59"},
                 {5999.9, "99:59"}, {6000, "100:00"}, {59999, "999:59"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MediaPlayerControls::GetStringForTimeSpan(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(ControlsTest, VolumeSetsThePlayerAndPicksTheIconAtTheLimits) {
    PanelRig rig;
    std::vector<float> announced;
    // Listens on the view while the panel raises its own OnVolumeSet; both names refer to the same
    // event.
    rig.panel->View()->m_OnVolumeChanged.Add([&](float v) { announced.push_back(v); });
    const struct {
        float volume;
        // 0.5 and 0.51 lie on either side of the limit, which itself still counts as low.
        platform::SpritePtr icon;
    } cases[] = {{0.0f, rig.mute}, {0.5f, rig.low}, {0.51f, rig.high}, {1.0f, rig.high}};
    for (const auto& c : cases) {
        rig.panel->View()->OnVolumeChange(c.volume);
        EXPECT_EQ(rig.volumeIcon->GetSprite(), c.icon) << c.volume;
    }
    // One announcement for each call, in order. The rig gives the panel no VideoPlayer, so
    // announcing does not depend on having one.
    EXPECT_EQ(announced, (std::vector<float>{0.0f, 0.5f, 0.51f, 1.0f}));
}

TEST_F(ControlsTest, DurationsAndTimes) {
    PanelRig rig;
    device.StepFrames(1);
    rig.panel->SetVideoDuration(200);
    // 200 seconds are 3 minutes and 20 seconds.
    EXPECT_EQ(rig.durationText->GetText(), "03:20");
    EXPECT_EQ(rig.slider->MaxValue(), 200);
    rig.panel->SetVideoDuration(std::numeric_limits<float>::infinity());
    EXPECT_EQ(rig.durationText->GetText(), "") << "a live stream has no duration text";
    EXPECT_EQ(rig.slider->MaxValue(), 200) << "and keeps the slider's maximum";
    // The kept duration still gives a seek fraction something to be multiplied by.
    EXPECT_EQ(rig.panel->_Duration, 200);

    // The test does not call UpdateTime: the new time reaches the panel through the controller
    // during the stepped frame. 75 lies within the slider's maximum of 200, so it is shown
    // unclamped.
    rig.player->time = 75;
    device.StepFrames(1);
    EXPECT_EQ(rig.timeText->GetText(), "01:15");
    EXPECT_EQ(rig.slider->Value(), 75);
}

TEST_F(ControlsTest, TheBufferedRangeWaitsForTheDuration) {
    PanelRig rig;
    auto* bar = platform::Entity::Create("Buffered")->AddComponent<platform::ui::RectTransform>();
    // A size that neither form of UpdateBuffered would give here, so finding it unchanged proves
    // that the call returned early.
    bar->SetSizeDelta({7, 7});
    rig.panel->bufferedImageRect = platform::Ref<platform::ui::RectTransform>(bar);
    rig.panel->UpdateBuffered(10, 20);
    EXPECT_EQ(bar->SizeDelta(), glm::vec2(7, 7)) << "nothing to measure against yet";
    rig.panel->SetVideoDuration(100);
    rig.panel->UpdateBuffered(50, 100);
    // Half of the duration gives x = 10 + 55 = 65, and the full end fraction then takes what is
    // left up to 120, which is 55.
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, 65);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 55);
    EXPECT_FLOAT_EQ(bar->SizeDelta().y, 2);
}

TEST_F(ControlsTest, ADurationUnknownAtReadyIsAskedAgainEveryHalfSecondUntilKnown) {
    PanelRig rig;
    device.StepFrames(1);
    rig.player->onReady.Invoke();
    // Long enough for the request at the ready event and the retries at about 0.5 and 1.0 seconds,
    // three in all and each answered with 0.
    device.Advance(1.1);
    EXPECT_EQ(rig.durationText->GetText(), "");
    rig.player->duration = 90;
    // Reaches past the retry due at about 1.5 seconds, the first one to be answered with 90.
    device.Advance(0.6);
    EXPECT_EQ(rig.durationText->GetText(), "01:30");
    const auto asked = std::count(rig.player->calls.begin(), rig.player->calls.end(), "GetDuration");
    EXPECT_GE(asked, 3);
    // Two seconds would hold about four more retries if the asking went on.
    device.Advance(2);
    EXPECT_EQ(std::count(rig.player->calls.begin(), rig.player->calls.end(), "GetDuration"), asked)
        << "once known it stops asking";

    // A second ready event with an unknown duration starts the asking again, so that there is a
    // retry for the disabling to withdraw.
    rig.player->duration = 0;
    rig.player->onReady.Invoke();
    rig.controller->SetEnabled(false);
    // Counted after the ready event and the disabling, so requests made by the event itself do not
    // matter and a single late retry would fail the test.
    const auto beforeDisable = std::count(rig.player->calls.begin(), rig.player->calls.end(), "GetDuration");
    device.Advance(2);
    EXPECT_EQ(std::count(rig.player->calls.begin(), rig.player->calls.end(), "GetDuration"), beforeDisable)
        << "disabling withdraws the retry";
}

TEST_F(ControlsTest, PointingAtTheSliderShowsTheTimeThereAndAPressSeeksThroughTheController) {
    PanelRig rig;
    Tutorial* tutorial = nullptr;
    auto tutorialView = std::make_shared<Tutorial>();
    tutorial = tutorialView.get();
    Seam<TutorialView>::Set(tutorialView);
    rig.player->duration = 200;
    device.StepFrames(1);
    rig.panel->SetVideoDuration(200);
    // Stops the test here if the width was not picked up; with 0 the bubble would not move and the
    // position check below would mislead.
    ASSERT_EQ(rig.panel->_SliderWidth, 400);

    rig.PointAt(0.25f);
    device.StepFrames(1);
    EXPECT_TRUE(rig.bubble->ActiveSelf());
    EXPECT_EQ(rig.seekText->GetText(), "00:50");
    // 0.25 of the width of 400. The tolerance allows for rounding in the ray's hit point.
    EXPECT_NEAR(rig.bubble->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().x, 100, 0.5);
    EXPECT_EQ(rig.bubble->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y, 30);
    EXPECT_TRUE(rig.player->seeks.empty()) << "pointing alone does not seek";

    tutorial->playing = true;
    // The press is set by hand before each step that needs it, so the test does not rely on the
    // value lasting from one frame to the next.
    UserInputController::ButtonOneDown = true;
    device.StepFrames(1);
    EXPECT_TRUE(rig.player->seeks.empty()) << "no seeking in a tutorial";
    tutorial->playing = false;
    UserInputController::ButtonOneDown = true;
    device.StepFrames(1);
    ASSERT_EQ(rig.player->seeks.size(), 1u);
    // 0.25 of 200 seconds, turned from the fraction into a time by the controller.
    EXPECT_NEAR(rig.player->seeks[0], 50, 0.5);
    // Released so that the press does not last into the frame that points away.
    UserInputController::ButtonOneDown = false;

    rig.PointAway();
    device.StepFrames(1);
    EXPECT_FALSE(rig.bubble->ActiveSelf()) << "no hit hides the bubble";
}

TEST_F(ControlsTest, TheFrameThePanelOpensIgnoresItsButtonsAndTheyWorkAfter) {
    PanelRig rig;
    device.StepFrames(1);
    int back = 0, exitCount = 0, plays = 0;
    // The back event is found on the panel itself, while the exit event is reached through the
    // view, as an owner would.
    rig.panel->OnClickBack.Add([&] { ++back; });
    rig.panel->View()->m_OnExitClicked.Add([&] { ++exitCount; });
    rig.panel->OnClickPlay.Add([&] { ++plays; });
    rig.panel->View()->ShowInterface();
    EXPECT_TRUE(rig.panel->View()->IsActive());
    rig.panel->ClickBackButton();
    rig.panel->ClickExitButton();
    rig.panel->ClickPlayPauseBtn();
    // ShowInterface raised m_PreventClick and no update has run since, so all three presses are
    // dropped and leave no trace.
    EXPECT_EQ(back + exitCount + plays, 0);
    // The first update after opening clears the flag.
    device.StepFrames(1);
    rig.panel->ClickBackButton();
    rig.panel->ClickExitButton();
    rig.panel->ClickPlayPauseBtn();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(exitCount, 1);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(rig.player->calls.back(), "Play") << "the controller plays";
    // The pause sprite appears once playing was asked for, since pausing is what the next press
    // does.
    EXPECT_EQ(rig.playPause->GetSprite(), rig.pause);

    // The fake does not change state on Play, so the test does it, and the same button now takes
    // the pause branch.
    rig.player->state = MEDIAPLAYER_STATE::PLAYING;
    rig.panel->ClickPlayPauseBtn();
    EXPECT_EQ(rig.player->calls.back(), "Pause");
    EXPECT_EQ(rig.playPause->GetSprite(), rig.play);

    rig.panel->HideInterface();
    rig.panel->ShowInterface();
    EXPECT_FALSE(rig.panel->m_IsActive) << "opening is blocked just after a close";
    // Just past the 0.1 seconds of the block. The unblocking has to run although the panel is
    // inactive.
    device.Advance(0.15);
    rig.panel->ShowInterface();
    EXPECT_TRUE(rig.panel->m_IsActive);
}

// --- a leader's video locks the panel ---

struct RecordingNotifications : NotificationPanelView {
    // Keeps the whole notice with its callback, so the test can press the accept button by calling
    // it.
    std::vector<NotificationData> shown;
    void ShowNotification(NotificationData data) override { shown.push_back(std::move(data)); }
};
struct LeaderSync : VrVideoSyncView {
    // -1 means that there is no leader, and it is also what StopSync goes back to.
    int32_t leader = -1;
    int stops = 0;
    MediaPlayerControlsView* panel = nullptr;
    int32_t LeaderId() const override { return leader; }
    // The panel does not lift its own lock when the leader has left; it leaves that to the
    // synchronisation. This stub therefore clears the lock through the view and counts how often
    // it was asked.
    void StopSync() override {
        ++stops;
        leader = -1;
        if (panel) {
            panel->SetPreventShowInterfaceForMultiplayer(false);
        }
    }
};
struct Following : FollowModeView {
    // The test turns following on and off through this number alone; IsFollower is not overridden
    // here.
    int32_t leader = -1;
    int32_t LeaderId() const override { return leader; }
};

TEST(MediaPlayerControlsRoom, ALockedPanelNamesTheLeaderUntilTheLeaderLeaves) {
    platform::Simulation sim;
    platform::Device& a = sim.AddDevice();
    platform::Device& b = sim.AddDevice();
    ASSERT_TRUE(platform::testing::JoinRoom(sim, a, "family", {}, "Alice"));
    ASSERT_TRUE(platform::testing::JoinRoom(sim, b, "family", {}, "Bob"));
    const int aliceActor = platform::testing::ClientOf(a).LocalActorNumber();

    auto notifications = std::make_shared<RecordingNotifications>();
    auto sync = std::make_shared<LeaderSync>();
    auto follow = std::make_shared<Following>();
    std::unique_ptr<PanelRig> rig;
    // The seams and the panel are set up while the second device is current, and later calls on
    // the panel go through b.Run too, so that they find that device's room and views.
    b.Run([&] {
        Seam<NotificationPanelView>::Set(notifications);
        Seam<VrVideoSyncView>::Set(sync);
        Seam<FollowModeView>::Set(follow);
        rig = std::make_unique<PanelRig>();
        sync->panel = rig->panel->View().get();
        sync->leader = aliceActor;
        rig->panel->View()->SetPreventShowInterfaceForMultiplayer(true);
    });
    sim.StepFrames(2);

    // The lock is set, this device is not a follower and the leader is in the room, so the call
    // ends in a notice and the panel stays closed.
    b.Run([&] { rig->panel->ShowInterface(); });
    ASSERT_EQ(notifications->shown.size(), 1u);
    const NotificationData& notice = notifications->shown[0];
    EXPECT_EQ(notice.HeaderText, "Cannot Open Interface");
    EXPECT_EQ(notice.MessageText, "This video is currently being controlled by Alice");
    EXPECT_EQ(notice.AcceptButtonText, "Ok");
    // An empty cancel text means that no cancel button is shown.
    EXPECT_FALSE(notice.ShowsCancelButton());
    b.Run([&] { EXPECT_FALSE(rig->panel->m_IsActive); });
    b.Run([&] { notice.AcceptCallback(); });
    b.Run([&] { EXPECT_TRUE(rig->panel->m_PreventShowInterface) << "accepting blocks opening briefly"; });
    // Outlasts the 0.1 second block that accepting the notice has just started.
    sim.Advance(0.2);

    // The lock stays set and the leader is still in the room; being a follower is what lets the
    // panel open now.
    follow->leader = aliceActor;
    b.Run([&] {
        rig->panel->ShowInterface();
        EXPECT_TRUE(rig->panel->m_IsActive) << "a follower in follow mode opens normally";
        rig->panel->HideInterface();
    });
    follow->leader = -1;
    // Closing the panel started the block again. Without this wait the last opening would be
    // turned away before the leader is looked up.
    sim.Advance(0.2);

    // The synchronisation still names this actor, but the room's player list will no longer hold
    // it, and that mismatch is how the panel notices that the leader has left.
    a.Run([&] { platform::testing::ClientOf(a).LeaveRoom(); });
    // The departure has to reach the second device first. Its room then holds one player, itself.
    ASSERT_TRUE(platform::testing::StepUntil(
        sim, [&] { return platform::testing::ClientOf(b).CurrentRoom()->players.size() == 1; }));
    b.Run([&] { rig->panel->ShowInterface(); });
    EXPECT_EQ(sync->stops, 1);
    // Still the one notice from before: finding the leader gone shows none.
    EXPECT_EQ(notifications->shown.size(), 1u);
    b.Run([&] {
        // The call that stopped the synchronisation also opened the panel, so the user does not
        // have to press twice.
        EXPECT_TRUE(rig->panel->m_IsActive);
        EXPECT_FALSE(rig->panel->m_PreventShowInterfaceForMultiplayer)
            << "stopping the sync cleared the lock";
    });
}

}  // namespace
}  // namespace tessel
