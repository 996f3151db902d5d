/*
 * Runs several simulated clients in one shared room, acts on one client's fake TV or writes room
 * properties directly, and checks what the room holds and what the other TVs do. Code inside
 * people.Run acts as the client with that index, so the same calls reach a different TV or relay
 * client each time. Stepping frames or advancing the clock lets writes arrive and the time sender
 * fire, so checks on other clients come after such a step. PropertyWrites records the writes
 * themselves, for the tests that count or time them.
 */
#include "rooms/room/VideoSyncController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/VideoPlayer.h"
#include "platform/relay/RelayClient.h"
#include "platform/testing/LogCapture.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/testing/VideoSyncPeople.h"

namespace tessel {
namespace {

using platform::relay::RelayClient;
using platform::relay::Value;
using Position::UserPosition;
using testing::PropertyWrites;
using testing::VideoSyncPeople;

// Has no porch flag, so it belongs to the main TV. Its category lets a test see SetCategory being
// called before the video plays.
constexpr const char* kFilm =
    R"({"name":"Harbour","Category":"nature","Id":11,"public_token":"film-11","content_type":1})";
// The is_porch_video flag alone sends this one to the porch keys.
constexpr const char* kPorchFilm =
    R"({"name":"Rain","Id":12,"public_token":"porch-12","content_type":1,"is_porch_video":true})";
constexpr double kFrame = VideoSyncPeople::kFrame;
// A fast seek lands on the key frame at or before its target.
constexpr float kSeekTolerance = 1.0f / VideoSyncPeople::kFramesPerSecond + 0.01f;

// The keys that a single start has to write together.
const std::vector<std::string> kMainStartKeys = {"CurrentVideoJson", "CurrentVideoSeekTime",
                                                 "CurrentVideoTime", "CurrentVideoPlayerState"};

testing::FakeTv& Tv(VideoSyncPeople& people, size_t index) {
    return *people[index].fakes.tv;
}

float TvTime(VideoSyncPeople& people, size_t index) {
    return Tv(people, index).GetVideoTimeInSeconds();
}

// A missing or non-numeric property becomes NAN, which fails every EXPECT_NEAR and EXPECT_GT, so
// an absent value cannot pass as 0.
float RoomNumber(VideoSyncPeople& people, size_t index, const char* key) {
    Value value = people.RoomProperty(index, key);
    return value.is_number() ? value.get<float>() : NAN;
}

// Plays through the TV, as a user would, so the controller hears of it and writes to the room. The
// third argument is true here, while the controller passes false when it plays a video from the
// room.
void StartOnTv(VideoSyncPeople& people, size_t index, const char* video, bool autoplay, bool porch = false) {
    people.Run(index, [&] { Tv(people, index).PlayVideo(video, autoplay, true, porch, 0.0f); });
}

// Another client writes room properties directly, as a peer with its own rules might.
void WriteRoom(VideoSyncPeople& people, size_t index, const Value& changes) {
    // Goes past the writer's own controller, so m_WritingOwnChange stays false and that controller
    // treats the change like any other client's. The tests keep the writer in the family area,
    // where StartVideoFromRoom returns early.
    people.Run(index, [&] { RelayClient::Current().SetRoomProperties(changes); });
    people.StepFrames(2);
}

// Clients 0 and 1 stand at the TV from the beginning; 2 and 3 arrive later, one while the video
// plays and one while it is paused.
TEST(VideoSyncTest, AStartedVideoReachesTheRoomAndLateArrivalsStartAtTheLastSentTime) {
    VideoSyncPeople people(4);
    PropertyWrites writes;
    writes.Watch(people, 2);
    people.MoveTo(0, UserPosition::Entertainment);
    people.MoveTo(1, UserPosition::Entertainment);
    people.MoveTo(2, UserPosition::Family);
    people.MoveTo(3, UserPosition::Family);
    people.StepFrames(2);

    double started = people.ElapsedSeconds();
    StartOnTv(people, 0, kFilm, true);
    people.StepFrames(2);
    for (size_t i = 0; i < people.Size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(people.RoomProperty(i, "CurrentVideoJson"), kFilm);
        // 3 is the number stored for playing; a later test stores 4 for paused.
        EXPECT_EQ(people.RoomProperty(i, "CurrentVideoPlayerState"), 3);
        EXPECT_EQ(people.RoomProperty(i, "CurrentVideoSeekTime"), 0.0);
        EXPECT_EQ(people.RoomProperty(i, "CurrentVideoTime"), 0.0);
    }
    // Four separate writes would leave the same values in the room, so only the count shows that
    // they arrived together.
    EXPECT_EQ(writes.Count(0, kMainStartKeys), 1) << "one write";
    EXPECT_EQ(Tv(people, 1).m_CurrentVideo().value_or(""), kFilm) << "in the area";
    EXPECT_TRUE(Tv(people, 1).IsPlaying());
    EXPECT_EQ(Tv(people, 1).Count("SetCategory nature"), 1);
    EXPECT_EQ(Tv(people, 2).Count("PlayVideo"), 0) << "at the photo wall";

    people.Advance(2.0);
    std::vector<PropertyWrites::Write> times = writes.Only(0, {"CurrentVideoTime"});
    // The sends due within the 2 s are at 1.0, 1.25, 1.5, 1.75 and 2.0 s, which makes five; the
    // next would be due at 2.25 s.
    ASSERT_EQ(times.size(), 5u) << "at 1 s, then every 0.25 s";
    // Sends happen on frames, so each may fall a little beside its due time; the tolerance of one
    // and a half frames allows for that.
    EXPECT_NEAR(times[0].at - started, 1.0, 1.5 * kFrame);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i].at - times[i - 1].at, 0.25, 1.5 * kFrame) << i;
    }
    EXPECT_NEAR(TvTime(people, 1), TvTime(people, 0), 0.05f) << "B plays along from the room's time";

    // C walks over: the room's last sent time, playing.
    float sent = RoomNumber(people, 0, "CurrentVideoTime");
    EXPECT_NEAR(sent, times.back().changes["CurrentVideoTime"].get<float>(), 1e-6);
    people.MoveTo(2, UserPosition::Entertainment);
    people.StepFrames(1);
    EXPECT_NEAR(TvTime(people, 2), sent, 0.01f);
    EXPECT_TRUE(Tv(people, 2).IsPlaying());

    // A pauses; D walks over later and starts at the last sent time, paused.
    people.Run(0, [&] { Tv(people, 0).ClickPause(); });
    people.StepFrames(2);
    EXPECT_FALSE(Tv(people, 1).IsPlaying());
    EXPECT_FALSE(Tv(people, 2).IsPlaying());
    // A sender still running would add about four writes in the second that follows.
    size_t timeWrites = writes.Only(0, {"CurrentVideoTime"}).size();
    people.Advance(1.0);
    EXPECT_EQ(writes.Only(0, {"CurrentVideoTime"}).size(), timeWrites) << "a pause stops the sender";
    sent = RoomNumber(people, 0, "CurrentVideoTime");
    people.MoveTo(3, UserPosition::Entertainment);
    people.StepFrames(2);
    EXPECT_EQ(Tv(people, 3).m_CurrentVideo().value_or(""), kFilm);
    EXPECT_NEAR(TvTime(people, 3), sent, 0.01f);
    EXPECT_FALSE(Tv(people, 3).IsPlaying());

    // The room controller's own writer of the TV's time.
    people.Run(0, [&] { people.RoomController(0)->SetVideoTimeForRoom(); });
    people.StepFrames(1);
    EXPECT_NEAR(RoomNumber(people, 1, "CurrentVideoTime"), TvTime(people, 0), 1e-3f);
}

TEST(VideoSyncTest, LeavingTheAreaPausesOnlyThatTvAndTheOthersFollowPausePlayAndSeek) {
    VideoSyncPeople people(3);
    for (size_t i = 0; i < people.Size(); ++i) {
        people.MoveTo(i, UserPosition::Entertainment);
    }
    StartOnTv(people, 0, kFilm, true);
    // Long enough for the sender to be running, as its first send is due at 1 s. The recorder
    // starts only afterwards, so the start's own write is not among those checked below.
    people.Advance(1.5);
    PropertyWrites writes;
    writes.Watch(people, 2);

    people.MoveTo(1, UserPosition::Family);
    people.Advance(1.0);
    EXPECT_FALSE(Tv(people, 1).IsPlaying()) << "paused locally";
    EXPECT_TRUE(Tv(people, 0).IsPlaying());
    EXPECT_TRUE(Tv(people, 2).IsPlaying());
    EXPECT_EQ(people.RoomProperty(0, "CurrentVideoPlayerState"), 3) << "nothing written";
    // One key per write also shows that the table is emptied each time; otherwise the start's four
    // keys would be sent again with every time update.
    for (const auto& write : writes.writes) {
        if (write.actor == 0) {
            EXPECT_EQ(write.changes.size(), 1u) << write.changes.dump();
            EXPECT_TRUE(write.changes.contains("CurrentVideoTime")) << "only A's time";
        }
    }

    people.Run(0, [&] { Tv(people, 0).ClickPause(); });
    people.StepFrames(2);
    EXPECT_FALSE(Tv(people, 2).IsPlaying());
    people.Run(0, [&] { Tv(people, 0).ClickPlay(); });
    people.StepFrames(2);
    EXPECT_TRUE(Tv(people, 2).IsPlaying());
    // Client 1 received the same playing state but stands in the family area, so its player was
    // left paused.
    EXPECT_FALSE(Tv(people, 1).IsPlaying()) << "a state applies only in the area";

    people.Run(0, [&] { Tv(people, 0).ClickSeek(0.5f); });  // 40 s into the 80 s video
    people.StepFrames(1);
    EXPECT_EQ(people.RoomProperty(2, "CurrentVideoSeekTime"), 40.0);
    EXPECT_NEAR(TvTime(people, 2), 40.0f, kSeekTolerance) << "seconds sought as the player's milliseconds";
    // ApplySeekTime does not look at the position, so the TV that was left behind moves as well
    // and still stays paused.
    EXPECT_NEAR(TvTime(people, 1), 40.0f, kSeekTolerance) << "the main TV's video is sought anywhere";
    EXPECT_FALSE(Tv(people, 1).IsPlaying());
}

TEST(VideoSyncTest, TheSameVideoArrivingAgainIsSoughtOnlyWhenMoreThanFourSecondsOff) {
    VideoSyncPeople people(2);
    people.MoveTo(0, UserPosition::Family);
    people.MoveTo(1, UserPosition::Entertainment);
    // The first arrival has no current video to compare with, so it goes through PlayVideo with a
    // start time of 10 s and, in state 4, without autoplay.
    WriteRoom(people, 0,
              {{"CurrentVideoJson", kFilm}, {"CurrentVideoTime", 10.0f}, {"CurrentVideoPlayerState", 4}});
    ASSERT_EQ(Tv(people, 1).Count("PlayVideo"), 1);
    EXPECT_NEAR(TvTime(people, 1), 10.0f, 0.01f);
    EXPECT_FALSE(Tv(people, 1).IsPlaying());

    int seeks = 0;
    // Seeks are counted from the player's own events, because a tolerance on the time alone could
    // not tell a tiny seek from none.
    people.Run(1, [&] {
        Tv(people, 1).m_MediaPlayer()->OnEvent.Add(
            [&seeks](platform::media::VideoPlayer*, platform::media::VideoEvent event, int32_t) {
                seeks += event == platform::media::VideoEvent::SeekStarted;
            });
    });
    struct Case {
        float offset;
        bool sought;
    };
    // The cases sit on both sides of SEEK_THRESHOLD. Exactly 4.0 s is not sought because the
    // comparison is strict, and -4.1 s shows that the sign does not matter.
    for (const Case& c : {Case{3.9f, false}, Case{4.0f, false}, Case{4.1f, true}, Case{-4.1f, true}}) {
        SCOPED_TRACE(c.offset);
        // Puts the player back at 10 s so that each offset is measured from the same place. The
        // count is read after this seek, which keeps it out of the result.
        people.Run(1, [&] { Tv(people, 1).m_MediaPlayer()->Control()->SeekFast(10000); });
        int before = seeks;
        // The state is left out, so the room still holds 4 and the TV stays paused through all
        // four cases.
        WriteRoom(people, 0, {{"CurrentVideoJson", kFilm}, {"CurrentVideoTime", 10.0f + c.offset}});
        EXPECT_EQ(seeks - before, c.sought ? 1 : 0);
        EXPECT_NEAR(TvTime(people, 1), c.sought ? 10.0f + c.offset : 10.0f, kSeekTolerance);
        EXPECT_EQ(Tv(people, 1).Count("PlayVideo"), 1) << "already current";
        EXPECT_FALSE(Tv(people, 1).IsPlaying());
    }
    // The room's time is still 5.9 s from the last case and the player was sought there, so only
    // the playing state has an effect.
    WriteRoom(people, 0, {{"CurrentVideoJson", kFilm}, {"CurrentVideoPlayerState", 3}});
    EXPECT_TRUE(Tv(people, 1).IsPlaying()) << "autoplay plays the current video";
}

TEST(VideoSyncTest, ThePorchVideoLeavesTheRoomOnlyWhenTheLastUserInTheHealthAreaClosesIt) {
    VideoSyncPeople people(3);
    people.MoveTo(0, UserPosition::Health);
    people.MoveTo(1, UserPosition::Health);
    people.MoveTo(2, UserPosition::Entertainment);
    StartOnTv(people, 0, kPorchFilm, true, true);
    people.StepFrames(2);
    EXPECT_EQ(people.RoomProperty(2, "CurrentPorchVideoJson"), kPorchFilm);
    EXPECT_EQ(people.RoomProperty(2, "CurrentPorchVideoPlayerState"), 3);
    EXPECT_TRUE(people.RoomProperty(2, "CurrentVideoJson").is_null()) << "the main TV's keys stay";
    EXPECT_EQ(Tv(people, 1).Count("PlayVideo porch"), 1);
    EXPECT_TRUE(Tv(people, 1).IsPlaying());
    // Client 2 receives the porch keys too, but its position selects the main TV's keys, which
    // hold nothing.
    EXPECT_EQ(Tv(people, 2).Count("PlayVideo"), 0) << "not on the main TV";
    // Just past the first send at 1 s, so the porch time key should hold about 1 s.
    people.Advance(1.1);
    EXPECT_GT(RoomNumber(people, 2, "CurrentPorchVideoTime"), 0.9f) << "the porch time key";

    people.Run(0, [&] { Tv(people, 0).ClickPause(); });
    people.StepFrames(2);
    EXPECT_FALSE(Tv(people, 1).IsPlaying()) << "the porch state in the health area";

    // The first walks away and the porch TV closes: the other is still there.
    people.MoveTo(0, UserPosition::Family);
    // Client 1 is still in the health area, so OnPorchVideoClosed leaves the room's porch video in
    // place.
    people.Run(0, [&] { Tv(people, 0).ManagePorchTv(false); });
    people.StepFrames(2);
    EXPECT_EQ(people.RoomProperty(2, "CurrentPorchVideoJson"), kPorchFilm);
    people.MoveTo(1, UserPosition::Family);
    people.Run(1, [&] { Tv(people, 1).ManagePorchTv(false); });
    people.StepFrames(2);
    // The key remains with empty text; it is not removed, so the value is "" and not null.
    EXPECT_EQ(people.RoomProperty(2, "CurrentPorchVideoJson"), "") << "the last one clears it";
}

TEST(VideoSyncTest, OutsideARoomTheTvWritesNothing) {
    platform::testing::LogCapture log;
    VideoSyncPeople people(1, false);
    people.StepFrames(4);
    // Start, pause, play, closing the porch TV and clearing the porch video are each tried without
    // a room. The relay would log an attempted write, so the missing log line shows that
    // WriteRoomProperties returned before reaching it.
    people.Run(0, [&] {
        Tv(people, 0).PlayVideo(kPorchFilm, true, true, true, 0.0f);
        Tv(people, 0).ClickPause();
        Tv(people, 0).ClickPlay();
        Tv(people, 0).ManagePorchTv(false);
        people.TvSync(0).ClearPorchVideo();
    });
    // Passes the 1 s delay, so a sender left running by ClickPlay would have had its turn as well.
    people.Advance(1.5);
    EXPECT_FALSE(log.Contains("Room properties can only be set in a room")) << "no write was tried";
}

TEST(VideoSyncTest, RoomVideosThatCannotBeShownChangeNothingAndVideosAreMatchedByTheirRecordsRule) {
    platform::testing::LogCapture log;
    VideoSyncPeople people(2);
    people.MoveTo(0, UserPosition::Family);
    people.MoveTo(1, UserPosition::Entertainment);
    testing::FakeTv& tv = Tv(people, 1);

    // Three ways to have no video: blank text is skipped silently, a number is logged as not text,
    // and broken text is logged as no video record.
    WriteRoom(people, 0, {{"CurrentVideoJson", "  "}});
    WriteRoom(people, 0, {{"CurrentVideoJson", 5}});
    WriteRoom(people, 0, {{"CurrentVideoJson", "{not json"}});
    EXPECT_EQ(tv.Count("PlayVideo"), 0);
    // Logged once although two clients share the log: the writer is away from both screens and
    // returns before it looks at the value.
    EXPECT_EQ(log.Count("[Multiplayer] Ignoring room property CurrentVideoJson = 5: not text"), 1);
    EXPECT_EQ(
        log.Count("[Multiplayer] Ignoring the video under CurrentVideoJson: its text is not a video record"),
        1);

    // A state or a time of the wrong kind is not converted.
    WriteRoom(people, 0,
              {{"CurrentVideoJson", kFilm}, {"CurrentVideoTime", "12"}, {"CurrentVideoPlayerState", "3"}});
    // The video itself is readable, so it still plays; only the time falls back to 0 and the state
    // to not playing.
    EXPECT_EQ(tv.Count("PlayVideo"), 1);
    EXPECT_FALSE(tv.IsPlaying());
    EXPECT_NEAR(TvTime(people, 1), 0.0f, 0.01f);
    EXPECT_TRUE(log.Contains(R"([Multiplayer] Ignoring room property CurrentVideoTime = "12": not a time)"));
    EXPECT_TRUE(log.Contains(
        R"([Multiplayer] Ignoring room property CurrentVideoPlayerState = "3": not a player state)"));

    struct Case {
        const char* video;
        int plays;  // PlayVideo calls so far
    };
    // The order matters, as each video is compared with the one left on the TV by the case before.
    // The counts continue from the single play of kFilm above, so a number that repeats means the
    // video was taken as the same one.
    const Case cases[] = {
        {R"({"name":"Birthday","Id":42,"content_type":3})", 2},
        {R"({"name":"Birthday party","Id":42,"content_type":3})", 2},  // a family video: the same id
        {R"({"name":"Birthday","Id":43,"content_type":3})", 3},
        {R"({"name":"Garden","Id":50,"content_type":1,"video_path":"garden.mp4"})", 4},
        {R"({"name":"Garden","Id":51,"content_type":1,"video_path":"kitchen.mp4"})", 5},  // no tokens
        {R"({"name":"Garden","Id":51,"content_type":1,"video_path":"kitchen.mp4","Category":"family"})", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        WriteRoom(people, 0, {{"CurrentVideoJson", c.video}});
        EXPECT_EQ(tv.Count("PlayVideo"), c.plays);
    }
}

TEST(VideoSyncTest, OnlyTheClientThatLastStartedOrResumedTheVideoSendsItsTime) {
    VideoSyncPeople people(3);
    for (size_t i = 0; i < people.Size(); ++i) {
        people.MoveTo(i, UserPosition::Entertainment);
    }
    StartOnTv(people, 0, kFilm, true);
    people.Advance(1.5);
    people.MoveTo(0, UserPosition::Family);  // A's TV pauses; its sender would go on with A's time
    // Resuming on client 1 writes the playing state, and on receiving it client 0 stops its own
    // sender.
    people.Run(1, [&] { Tv(people, 1).ClickPlay(); });
    PropertyWrites writes;
    writes.Watch(people, 2);
    people.Advance(2.0);

    std::vector<PropertyWrites::Write> times = writes.Only(0, {"CurrentVideoTime"});
    // Client 1's sender was restarted by the resume, so it waits a full second and then sends at
    // 1.0, 1.25, 1.5 and 1.75 s, with a fifth send possible at the end.
    ASSERT_GE(times.size(), 4u);
    // A second sender would mix in the standing time of client 0's paused TV, and the times would
    // no longer rise strictly.
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i].changes["CurrentVideoTime"].get<float>(),
                  times[i - 1].changes["CurrentVideoTime"].get<float>())
            << "one sender, B's playing time";
    }
    // The last send can be up to one period of 0.25 s old, hence the wider tolerance.
    EXPECT_NEAR(times.back().changes["CurrentVideoTime"].get<float>(), TvTime(people, 1), 0.3f);
    people.Run(0, [&] { EXPECT_FALSE(people.TvSync(0).IsInvoking(VideoSyncController::kTimeSender)); });

    // A starts another video: B's sender stops, A's runs.
    StartOnTv(people, 0, R"({"name":"Dunes","Id":13,"public_token":"film-13","content_type":1})", true);
    people.StepFrames(2);
    people.Run(1, [&] { EXPECT_FALSE(people.TvSync(1).IsInvoking(VideoSyncController::kTimeSender)); });
    people.Run(0, [&] { EXPECT_TRUE(people.TvSync(0).IsInvoking(VideoSyncController::kTimeSender)); });
}

}  // namespace
}  // namespace tessel
