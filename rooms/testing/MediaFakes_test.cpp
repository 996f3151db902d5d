/*
 * Checks the fake TV and VR player against real playback inside a RoomsFixture. Calls that touch a
 * device's seams or raise events run inside Run for that person, and time moves only between those
 * calls, through Advance or StepFrames. Positions are therefore compared with a tolerance, while
 * events and logged calls are compared exactly and in order.
 */
#include "rooms/testing/MediaFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel::testing {
namespace {

using Position::UserPosition;
using ::testing::ElementsAre;

// In seconds; it absorbs the gap between the requested time and the frame the player has reached.
constexpr float kTolerance = 0.1f;

TEST(MediaFakesTest, TheTvPlaysTheTestVideoOnTheDeviceClockAndRaisesItsEvents) {
    RoomsFixture people(1);
    FakeTv& tv = *people[0].fakes.tv;
    std::vector<std::string> events;
    people.Run(0, [&] {
        tv.m_OnVideoStarted.Add([&](const std::string& video, bool autoplay) {
            events.push_back("started " + video + (autoplay ? " autoplay" : ""));
        });
        tv.m_OnVideoPaused.Add([&] { events.push_back("paused"); });
        tv.m_OnVideoSeek.Add([&](float seconds) { events.push_back("seek " + std::to_string(seconds)); });
        ASSERT_NE(Seam<EntertainmentCenterView>::Get().m_MediaPlayer(), nullptr);
        // Goes through the seam rather than the local reference, which also proves that the
        // fixture installed this fake as the device's TV.
        Seam<EntertainmentCenterView>::Get().PlayVideo(R"({"id":7})", true, true, false, 0.5f);
    });
    people.Advance(1.0);
    // Started at 0.5 s and played for 1.0 s, hence 1.5.
    EXPECT_NEAR(tv.GetVideoTimeInSeconds(), 1.5f, kTolerance);
    EXPECT_TRUE(tv.IsPlaying());
    EXPECT_EQ(tv.m_CurrentVideo().value_or(""), R"({"id":7})");

    people.Run(0, [&] { tv.ClickPause(); });
    people.Advance(0.5);
    // Half a second has passed, so a player that ignored the pause would have moved beyond the
    // tolerance.
    EXPECT_NEAR(tv.GetVideoTimeInSeconds(), 1.5f, kTolerance) << "paused";
    people.Run(0, [&] { tv.ClickSeek(0.25f); });
    people.StepFrames(2);
    // A quarter of the two-second test video. Seeking does not resume a paused player, so the time
    // holds here through the extra frames.
    EXPECT_NEAR(tv.GetVideoTimeInSeconds(), 0.5f, kTolerance);
    EXPECT_THAT(events, ElementsAre(R"(started {"id":7} autoplay)", "paused", "seek 0.500000"));

    // The same video again seeks within it; raise-event off raises nothing.
    people.Run(0, [&] { tv.PlayVideo(R"({"id":7})", false, false, false, 1.0f); });
    people.StepFrames(2);
    EXPECT_NEAR(tv.GetVideoTimeInSeconds(), 1.0f, kTolerance);
    // Still the three events from before: the last PlayVideo had raiseEvent false.
    EXPECT_EQ(events.size(), 3u);
}

TEST(MediaFakesTest, ClosingThePorchTvStopsOnlyAPorchVideo) {
    RoomsFixture people(1);
    FakeTv& tv = *people[0].fakes.tv;
    int closed = 0;
    people.Run(0, [&] {
        tv.m_OnPorchVideoClosed.Add([&] { ++closed; });
        // Both PlayVideo calls use the same JSON, so the porch flag alone decides which one
        // ManagePorchTv(false) closes.
        tv.PlayVideo("{}", true, false, false, 0);
        tv.ManagePorchTv(false);
        EXPECT_TRUE(tv.m_CurrentVideo().has_value()) << "a main-TV video stays";
        EXPECT_FALSE(tv.CurrentVideoIsAbsentOrPorchVideo());
        tv.PlayVideo("{}", true, false, true, 0);
        EXPECT_TRUE(tv.CurrentVideoIsAbsentOrPorchVideo());
        tv.ManagePorchTv(false);
    });
    // ManagePorchTv(false) ran twice, but the first run met a main-TV video and raised nothing.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tv.m_CurrentVideo().has_value());
    EXPECT_FALSE(tv.IsPlaying());
}

TEST(MediaFakesTest, AVrVideoPlaysInTheVrPlayerUntilThePositionControllerLeavesIt) {
    RoomsFixture people(1);
    FakeVrPlayer& player = *people[0].fakes.vrPlayer;
    people.Run(0, [&] {
        EXPECT_FALSE(Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo());
        // Started through the position controller, which is what calls Start on the VR player; the
        // test does not call the player itself.
        Seam<PositionControllerView>::Get().StartVrVideo(R"({"id":9})", false);
        EXPECT_TRUE(Seam<VideoPlayerView>::Get().CurrentlyPlayingVideo());
        EXPECT_EQ(Seam<VideoPlayerView>::Get().m_MediaPlayerControls(), &player);
    });
    people.Advance(1.0);
    EXPECT_NEAR(player.TimeInSeconds(), 1.0f, kTolerance);
    EXPECT_EQ(player.Video().value_or(""), R"({"id":9})");
    // None asks for the position held before the video; here only the player's stop matters.
    people.Run(0, [&] { Seam<PositionControllerView>::Get().StopVideoPlayer(UserPosition::None); });
    EXPECT_FALSE(player.CurrentlyPlayingVideo());
    // The match is exact, so any other logged call on the player, such as HideInterface, would
    // fail it.
    EXPECT_THAT(player.calls, ElementsAre("Start", "Stop"));
}

TEST(MediaFakesTest, ReloadingTheHomeSceneGivesTheScreensNewPlayers) {
    RoomsFixture people(2);
    platform::media::VideoPlayer* before = people[0].fakes.tv->m_MediaPlayer();
    platform::media::VideoPlayer* other = people[1].fakes.tv->m_MediaPlayer();
    ASSERT_NE(before, nullptr);
    people.LoadHomeScene(0);
    EXPECT_NE(people[0].fakes.tv->m_MediaPlayer(), nullptr);
    EXPECT_NE(people[0].fakes.vrPlayer->m_MediaPlayer(), nullptr);
    EXPECT_EQ(people[1].fakes.tv->m_MediaPlayer(), other) << "the other device keeps its scene";
    people.Run(0, [&] {
        // Compares with the player on the scene's own "TV" entity, so a fake left pointing at a
        // player from before the reload would fail.
        EXPECT_EQ(platform::FindEntity("TV")->GetComponent<platform::media::VideoPlayer>(),
                  people[0].fakes.tv->m_MediaPlayer());
    });
}

}  // namespace
}  // namespace tessel::testing
