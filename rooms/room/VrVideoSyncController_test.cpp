/*
 * Runs several simulated users in one room and checks what each sees of another's VR playback. An
 * action is taken inside people.Run for one user, frames are stepped so that properties travel,
 * and the result is read from another user's side. The first tests use the home room's fake player
 * and position controller; the last one puts the real player and indicator behind the same view.
 * Since LeaderId, the relay client and the seams belong to a device, they have to be read inside
 * Run.
 */
#include "rooms/room/VrVideoSyncController.h"

#include <gtest/gtest.h>

#include "content/browser/ContentBrowserSection.h"
#include "content/browser/ContentIndicatorUi.h"
#include "content/catalogue/ApiVideo.h"
#include "content/vrplayer/VideoPlayerController.h"
#include "content/vrplayer/VrPlayerSection.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayClient.h"
#include "platform/scenes/SceneManager.h"
#include "rooms/room/VideoSyncController.h"
#include "rooms/testing/VideoSyncPeople.h"

namespace tessel {
namespace {

using platform::media::VideoEvent;
using platform::relay::RelayClient;
using platform::relay::Value;
using Position::UserPosition;
using testing::PropertyWrites;
using testing::VideoSyncPeople;

// The two videos differ in name, Id and token, so their JSON texts differ and a change of video
// shows in the property.
constexpr const char* kReef = R"({"name":"Reef","Id":21,"public_token":"vr-21","content_type":0})";
constexpr const char* kAurora = R"({"name":"Aurora","Id":22,"public_token":"vr-22","content_type":0})";
// A seek can be up to one frame old when it is measured, plus 10 ms of slack. At 60 frames a
// second that would be 16.7 + 10 = 26.7 ms.
constexpr float kSeekToleranceMs = 1000.0f / VideoSyncPeople::kFramesPerSecond + 10.0f;

ApiVideo VideoOf(const char* json) {
    // The parse result is dereferenced unchecked, so the text passed in must be valid JSON.
    return ApiVideo::FromJson(*platform::json::Parse(json));
}

// A player's property as `viewer` sees it.
Value PlayerProperty(VideoSyncPeople& people, size_t viewer, int actor, const char* key) {
    // Stays a null value when the viewer has no room, the actor is not in it or the key was not
    // written, so a comparison in the test then fails instead of throwing.
    Value value;
    people.Run(viewer, [&] {
        const platform::relay::Room* room = RelayClient::Current().CurrentRoom();
        if (!room) {
            return;
        }
        auto player = room->players.find(actor);
        if (player != room->players.end() && player->second.customProperties.contains(key)) {
            value = player->second.customProperties.at(key);
        }
    });
    return value;
}

testing::FakeVrPlayer& VrPlayer(VideoSyncPeople& people, size_t index) {
    return *people[index].fakes.vrPlayer;
}

platform::media::VideoPlayer& MediaPlayerOf(VideoSyncPeople& people, size_t index) {
    // Dereferences the fake player's media player, so it has to exist when the tests ask for it.
    return *VrPlayer(people, index).m_MediaPlayer();
}

bool IsPlaying(VideoSyncPeople& people, size_t index) {
    return MediaPlayerOf(people, index).Playback().IsPlaying();
}

float TimeMs(VideoSyncPeople& people, size_t index) {
    return static_cast<float>(MediaPlayerOf(people, index).Playback().TimeMs());
}

void StartVrVideo(VideoSyncPeople& people, size_t index, const char* video) {
    // The false marks a video of the user's own choice, as opposed to the true that
    // JoinUserInVideo passes. The two frames let the property writes reach the other users before
    // a test reads them.
    people.Run(index, [&] { people[index].fakes.position->StartVrVideo(video, false); });
    people.StepFrames(2);
}

int32_t LeaderOf(VideoSyncPeople& people, size_t index) {
    int32_t leader = 0;
    people.Run(index, [&] { leader = *VrVideoSyncController::LeaderId; });
    return leader;
}

void Join(VideoSyncPeople& people, size_t follower, size_t leader, const char* video) {
    // The leader's actor number is fetched first, outside the follower's Run. No frame is stepped
    // after joining, so callers can check what the join did by itself.
    int actor = people.ActorOf(leader);
    people.Run(follower, [&] { people.VrSync(follower).JoinUserInVideo(actor, VideoOf(video)); });
}

// Goes through one whole following session: the leader's first writes, the join, pause, play and
// seek, a bystander's changes, and the leader's exit.
TEST(VrVideoSyncTest, AFollowerJoinsAtTheLeadersTimeAndFollowsItsPausePlayAndSeek) {
    VideoSyncPeople people(3);
    const int a = people.ActorOf(0);
    StartVrVideo(people, 0, kReef);
    EXPECT_EQ(PlayerProperty(people, 1, a, "CurrentVrVideoJson"), VideoOf(kReef).ToJsonText());
    EXPECT_EQ(PlayerProperty(people, 1, a, "CurrentVrVideoSeekTime"), 0.0);
    EXPECT_EQ(PlayerProperty(people, 1, a, "CurrentVrVideoPlayerState"), 3) << "started playing";
    // With the first time sent after 1 s and then every 0.25 s, the last one within 1.6 s is from
    // about 1.5 s. It is some 100 ms old, well within the 300 ms allowed below, which also covers
    // a full 250 ms interval.
    people.Advance(1.6);
    Value sent = PlayerProperty(people, 1, a, "CurrentVrVideoTime");
    ASSERT_TRUE(sent.is_number());
    EXPECT_NEAR(sent.get<float>(), TimeMs(people, 0), 300.0f) << "milliseconds, sent by the sender";

    Join(people, 1, 0, kReef);
    EXPECT_EQ(LeaderOf(people, 1), a);
    EXPECT_EQ(people[1].fakes.position->Count("StartVrVideo following"), 1);
    EXPECT_EQ(VrPlayer(people, 1).Count("HideInterface"), 1);
    EXPECT_TRUE(VrPlayer(people, 1).m_PreventShowInterfaceForMultiplayer());
    // Read before the frame is stepped, because the leader goes on sending and a later value might
    // not be the one the follower sought to.
    float leaderTime = PlayerProperty(people, 1, a, "CurrentVrVideoTime").get<float>();
    people.StepFrames(1);  // the follower's video opens: its metadata is ready
    EXPECT_NEAR(TimeMs(people, 1), leaderTime, kSeekToleranceMs) << "sought to the leader's time in ms";
    people.Run(1, [&] { EXPECT_FALSE(VrPlayer(people, 1).OpenInterface()) << "locked while following"; });

    people.Run(0, [&] { VrPlayer(people, 0).ClickPause(); });
    // The click writes the property on the leader's side, and the frames carry it to the follower.
    people.StepFrames(2);
    EXPECT_FALSE(IsPlaying(people, 1));
    people.Run(0, [&] { VrPlayer(people, 0).ClickPlay(); });
    people.StepFrames(2);
    EXPECT_TRUE(IsPlaying(people, 1));
    // The seek is made on the leader's media player itself, so the property can only come from the
    // SeekFinished event.
    people.Run(0, [&] { MediaPlayerOf(people, 0).Control()->SeekFast(60000); });
    people.StepFrames(1);
    EXPECT_EQ(PlayerProperty(people, 1, a, "CurrentVrVideoSeekTime"), 60000.0) << "the time after the seek";
    EXPECT_NEAR(TimeMs(people, 1), 60000.0f, kSeekToleranceMs);

    // Another player's changes are not the leader's.
    StartVrVideo(people, 2, kAurora);
    // The third user pauses and seeks to 5000 ms. Had the follower obeyed, it would be paused or
    // near 5 s; it must still be playing near 60 s.
    people.Run(2, [&] {
        VrPlayer(people, 2).ClickPause();
        MediaPlayerOf(people, 2).Control()->SeekFast(5000);
    });
    people.StepFrames(2);
    EXPECT_TRUE(IsPlaying(people, 1));
    EXPECT_GT(TimeMs(people, 1), 59000.0f);
    EXPECT_EQ(LeaderOf(people, 1), a);

    // The leader leaves the video: following ends and the panel may open again.
    people.Run(0, [&] { people[0].fakes.position->StopVideoPlayer(UserPosition::None); });
    people.StepFrames(2);
    // The empty text is what ended following. The seek time of 0 written along with it must not be
    // applied, as the handler returns first.
    EXPECT_EQ(PlayerProperty(people, 1, a, "CurrentVrVideoJson"), "");
    EXPECT_EQ(LeaderOf(people, 1), VrVideoSyncController::kNoLeader);
    EXPECT_FALSE(VrPlayer(people, 1).m_PreventShowInterfaceForMultiplayer());
    people.Run(1, [&] { EXPECT_TRUE(VrPlayer(people, 1).OpenInterface()); });
}

// Covers the two ends of following that come without an empty video property from the leader.
TEST(VrVideoSyncTest, FollowingEndsWhenTheLeaderLeavesTheRoomOrTheUserOpensThePanel) {
    VideoSyncPeople people(2);
    StartVrVideo(people, 0, kReef);
    Join(people, 1, 0, kReef);
    people.StepFrames(2);
    ASSERT_EQ(LeaderOf(people, 1), people.ActorOf(0));
    // The leader drops out of the room without closing the video, so only the player-left handler
    // can end following.
    ASSERT_TRUE(people.LoseRelayConnection(0));
    people.StepFrames(2);
    EXPECT_EQ(LeaderOf(people, 1), VrVideoSyncController::kNoLeader);
    EXPECT_FALSE(VrPlayer(people, 1).m_PreventShowInterfaceForMultiplayer());

    // Opening the panel of a video of the user's own choice ends following too.
    people.Run(1, [&] {
        *VrVideoSyncController::LeaderId = 7;
        // The leader number 7 belongs to nobody here; it only has to differ from -1. The lock is
        // lifted first because OpenInterface refuses while it is set, and then the reset could not
        // be seen.
        VrPlayer(people, 1).SetPreventShowInterfaceForMultiplayer(false);
        EXPECT_TRUE(VrPlayer(people, 1).OpenInterface());
        EXPECT_EQ(*VrVideoSyncController::LeaderId, VrVideoSyncController::kNoLeader);
    });
}

// Counts writes as well as values, since a doubled subscription would still give the right state.
TEST(VrVideoSyncTest, StallsAndBufferingPauseAndResumeForTheOthersWithOneWritePerEvent) {
    VideoSyncPeople people(2);
    const int a = people.ActorOf(0);
    PropertyWrites writes;
    // Watching begins before the video starts, so the writes of that start are recorded too; later
    // checks therefore compare with a count taken just before.
    writes.Watch(people, 1);
    StartVrVideo(people, 0, kReef);
    people.Advance(1.5);
    auto raise = [&](VideoEvent event) {
        // The event is raised on the media player directly, so each case tests the controller's
        // mapping without needing a real stall.
        people.Run(0, [&] { MediaPlayerOf(people, 0).OnEvent.Invoke(&MediaPlayerOf(people, 0), event, 0); });
        people.StepFrames(1);
    };
    auto states = [&] { return writes.Only(a, {"CurrentVrVideoPlayerState"}); };
    auto times = [&] { return writes.Count(a, {"CurrentVrVideoTime"}); };

    struct Case {
        VideoEvent event;
        int state;
    };
    // The order matters: each pause case stops the sender, so the play case after it proves a
    // restart and not a sender that was still running.
    for (const Case& c : {Case{VideoEvent::Stalled, 4}, Case{VideoEvent::Unstalled, 3},
                          Case{VideoEvent::BufferingStarted, 4}, Case{VideoEvent::BufferingFinished, 3}}) {
        SCOPED_TRACE(platform::media::VideoEventName(c.event));
        size_t before = states().size();
        raise(c.event);
        // An assertion rather than an expectation, because the next line takes the last element of
        // the list.
        ASSERT_EQ(states().size(), before + 1);
        EXPECT_EQ(states().back().changes["CurrentVrVideoPlayerState"], c.state);
        // Taken after the event, so the count covers only the 1.5 s that follow: none after a
        // pause, and ticks at 1, 1.25 and 1.5 s after play.
        int timesBefore = times();
        people.Advance(1.5);
        if (c.state == 4) {
            EXPECT_EQ(times(), timesBefore) << "the sender stops";
        } else {
            EXPECT_EQ(times(), timesBefore + 3) << "the sender restarts: at 1 s, 1.25 s, 1.5 s";
        }
    }

    // A second video in the same player and panel: still one write per event and per click.
    StartVrVideo(people, 0, kAurora);
    EXPECT_EQ(PlayerProperty(people, 1, a, "CurrentVrVideoJson"), VideoOf(kAurora).ToJsonText());
    // Taken after the second start, because starting a video writes a play state of its own.
    size_t before = states().size();
    raise(VideoEvent::Stalled);
    EXPECT_EQ(states().size(), before + 1);
    // The state is already paused from the stall, yet the click still writes: the controller does
    // not compare with the last state. Exactly one more write shows that the panel's listener was
    // not added twice.
    people.Run(0, [&] { VrPlayer(people, 0).ClickPause(); });
    people.StepFrames(1);
    EXPECT_EQ(states().size(), before + 2);
    raise(VideoEvent::SeekStarted);
    // Starting each video also wrote this key as 0, but together with the JSON and the time; the
    // count of none is for writes of the seek time alone.
    EXPECT_EQ(writes.Count(a, {"CurrentVrVideoSeekTime"}), 0) << "a seek writes once it has finished";
}

// Bounds the relay traffic with every user sending at once, and the first one sending for the TV
// as well.
TEST(VrVideoSyncTest, FourPeopleWatchingSendAtMostFourTimesASecondEach) {
    VideoSyncPeople people(4);
    // The first user plays a video on the TV before starting a VR video, which puts a fifth sender
    // next to the four VR ones.
    people.MoveTo(0, UserPosition::Entertainment);
    people.Run(0, [&] { people[0].fakes.tv->PlayVideo(kReef, true, true, false, 0.0f); });
    const char* videos[] = {kReef, kAurora, kReef, kAurora};
    for (size_t i = 0; i < people.Size(); ++i) {
        StartVrVideo(people, i, videos[i]);
    }
    // Lets the senders' first wait of 1 s pass before watching starts, so the ten seconds hold
    // only steady ticks.
    people.Advance(1.5);
    PropertyWrites writes;
    writes.Watch(people, 3);
    people.Advance(10.0);

    // Ten seconds hold 40 ticks of a 0.25 s sender, one more at most at the window's edge.
    constexpr int kMostTicks = 41;
    int tvTimes = writes.Count(0, {VideoSyncController::CurrentVideoTimeKey});
    // One tick less than 40 is allowed for the same reason as one more: the window need not line
    // up with the ticks.
    EXPECT_GE(tvTimes, 39) << "the TV's sender runs";
    EXPECT_LE(tvTimes, kMostTicks);
    for (size_t i = 0; i < people.Size(); ++i) {
        int vrTimes = writes.Count(people.ActorOf(i), {"CurrentVrVideoTime"});
        EXPECT_GE(vrTimes, 39) << i;
        EXPECT_LE(vrTimes, kMostTicks) << i;
    }
    // Five senders at 41 ticks give 205 writes at most. The total covers writes of any key, so a
    // sender that wrote something extra on each tick would exceed it.
    EXPECT_LE(static_cast<int>(writes.writes.size()), 5 * kMostTicks) << "20 writes a second in all";
}

// The VR player object, the content indicators and the position controller reach the scene's
// controller only through its view: the real player and indicator here, the home room's fakes above.
TEST(VrVideoSyncTest, TheRealVrPlayerAndIndicatorReachTheControllerThroughItsView) {
    VideoSyncPeople people(2);
    // Both templates have to be registered before the indicator and the player are instantiated
    // from them below.
    RegisterContentBrowserTemplates();
    RegisterVrPlayerTemplates();
    const int a = people.ActorOf(0);
    StartVrVideo(people, 0, kReef);
    people.Advance(1.6);
    people.Run(0, [&] {
        // Created through the relay so that it appears for the other user too, with the video's
        // JSON as its data; the label hands that text on when clicked.
        RelayClient::Current().Instantiate(kVrVideoIndicatorTemplate, {0, 1.8f, 0}, {1, 0, 0, 0}, 0,
                                           Value::array({VideoOf(kReef).ToJsonText()}));
    });
    people.StepFrames(3);

    // B clicks the label over A: B follows A into the same video.
    people.Run(1, [&] {
        EXPECT_TRUE(Seam<VrVideoSyncView>::Get().Exists());
        auto* label = platform::FindFirst<ContentIndicatorUi>();
        ASSERT_NE(label, nullptr);
        label->OnClick();
        // Checked in the same Run as the click: the leader is set at once, with no relay round
        // trip.
        EXPECT_EQ(Seam<VrVideoSyncView>::Get().LeaderId(), a);
    });
    EXPECT_EQ(LeaderOf(people, 1), a);
    EXPECT_EQ(people[1].fakes.position->Count("StartVrVideo following"), 1);

    // The real VR player hands its media player over when it starts, and seeks to the leader's
    // time once its video's metadata is ready.
    VrVideoSyncController& sync = people.VrSync(1);
    platform::Entity* playerObject = nullptr;
    platform::media::VideoPlayer* media = nullptr;
    people.Run(1, [&] {
        // Set before the player object is created, since the player takes its video from here when
        // it starts.
        VideoPlayerController::VideoToLoad = std::make_shared<ApiVideo>(VideoOf(kReef));
        playerObject = platform::Instantiate(kVrVideoPlayerTemplate, {1000, 1000, 1000}, {1, 0, 0, 0});
    });
    // The media player has no control until that many frames have passed, and one more lets the
    // player finish setting up.
    people.StepFrames(platform::media::VideoPlayer::kFramesUntilControl + 1);  // the player sets itself up
    people.Run(1, [&] {
        media = playerObject->GetComponent<VideoPlayerController>()->m_MediaPlayer.Get();
        ASSERT_NE(media, nullptr);
        ASSERT_NE(media->Control(), nullptr);
        // The same pointer on both sides shows that the player called SetPlayer through the view.
        EXPECT_EQ(sync.m_MediaPlayer.Get(), media);
        // Opening a local file stands in for loading the stream, so the metadata becomes ready
        // within the next frames and triggers the seek to the leader.
        media->Playback().Open(people.VideoFile(), true);
    });
    float leaderTime = PlayerProperty(people, 1, a, "CurrentVrVideoTime").get<float>();
    people.StepFrames(2);
    people.Run(1, [&] {
        EXPECT_NEAR(static_cast<float>(media->Playback().TimeMs()), leaderTime, kSeekToleranceMs);
    });

    // The player object goes with the video; ending following afterwards asks nothing of it.
    people.Run(1, [&] {
        // Destroyed before StopSync on purpose: the controller still holds the old player pointer,
        // and its panel lookup must only compare it and find none.
        platform::Device::Current()->DestroyImmediate(playerObject);
        Seam<VrVideoSyncView>::Get().StopSync();
        EXPECT_EQ(*VrVideoSyncController::LeaderId, VrVideoSyncController::kNoLeader);
    });

    // Without the controller the callers reach the default view again.
    people.Run(1, [&] {
        // From here on sync refers to a destroyed object and must not be used; the rest goes
        // through the view.
        platform::Device::Current()->DestroyImmediate(sync.entity());
        VrVideoSyncView& view = Seam<VrVideoSyncView>::Get();
        EXPECT_FALSE(view.Exists());
        // The default view takes the call and does nothing, which the unchanged start count at the
        // end confirms; its leader is -1, the same as kNoLeader.
        view.JoinUserInVideo(a, VideoOf(kReef).ToJsonText());
        EXPECT_EQ(view.LeaderId(), -1);
    });
    EXPECT_EQ(people[1].fakes.position->Count("StartVrVideo following"), 1);
}

}  // namespace
}  // namespace tessel
