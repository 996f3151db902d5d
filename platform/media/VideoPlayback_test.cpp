/*
 * Drives VideoPlayback directly, then a VideoPlayer on a test device, with short generated clips,
 * and compares events, times and the frame shown. The fixture records events and error codes, and
 * FrameShown turns the picture back into a frame number. Opening takes one Advance of its own
 * before a test can play or seek. Time passes only by the steps a test gives, so results do not
 * depend on the speed of the machine.
 */
#include "platform/media/VideoPlayback.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/media/VideoPlayer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"

namespace platform::media {
namespace {

using testing::TempDir;

constexpr double kFrame = 1.0 / 72.0;

class VideoPlaybackTest : public ::testing::Test {
protected:
    TempDir dir;
    // Uses `dir`, so it must be declared after it.
    std::string video = dir.File("clip.mp4");
    VideoPlayback playback;
    std::vector<VideoEvent> events;
    std::vector<int32_t> errors;

    void SetUp() override {
        ASSERT_TRUE(testing::WriteTestVideo(video));  // 25 frames at 25 fps, key frame every 10
        playback.SetEventHandler([this](VideoEvent event, int32_t error) {
            // Both lists grow together, so an event and its code share the same index.
            events.push_back(event);
            errors.push_back(error);
        });
    }

    int FrameShown() {
        const Image* image = playback.CurrentFrame();
        // The frame number is read from the second channel of the centre pixel; -1 means there is
        // no picture.
        return image ? testing::TestVideoFrameOf(image->Pixel(image->width / 2, image->height / 2)[1]) : -1;
    }
};

TEST_F(VideoPlaybackTest, OpensOnTheNextAdvanceWithMetadataAndFirstFrame) {
    playback.Open(video, false);
    EXPECT_FALSE(playback.CanPlay());

    playback.Advance(kFrame);

    ASSERT_TRUE(playback.CanPlay());
    EXPECT_EQ(events, (std::vector<VideoEvent>{VideoEvent::MetadataReady, VideoEvent::ReadyToPlay,
                                               VideoEvent::FirstFrameReady}));
    // The tolerance is one frame: 25 frames of 40 ms make 1000 ms.
    EXPECT_NEAR(static_cast<double>(playback.DurationMs()), 1000.0, 40.0);
    EXPECT_EQ(playback.Width(), 64);
    EXPECT_EQ(playback.Height(), 48);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(FrameShown(), 0);
}

TEST_F(VideoPlaybackTest, PlaysOnTheDrivingClockAndFinishesOnTime) {
    playback.Open(video, true);
    playback.Advance(kFrame);
    ASSERT_TRUE(playback.IsPlaying());
    // The opening events are dropped so that the loop below ends at the next event, which has to
    // be FinishedPlaying.
    events.clear();

    double elapsed = 0;
    // The time limit ends the loop even if no event comes.
    while (events.empty() && elapsed < 3.0) {
        playback.Advance(kFrame);
        elapsed += kFrame;
        // Steps are about 13.9 ms long, so only the 36th, at 36/72 s, falls into this window.
        // Frame 12 is on screen from 480 to 520 ms.
        if (elapsed > 0.49 && elapsed < 0.51) {
            EXPECT_EQ(FrameShown(), 12);  // 0.5 s into a 25 fps video
        }
    }

    EXPECT_EQ(events, std::vector<VideoEvent>{VideoEvent::FinishedPlaying});
    EXPECT_NEAR(elapsed, playback.DurationMs() / 1000.0, kFrame);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(FrameShown(), 24);
}

TEST_F(VideoPlaybackTest, RateScalesTheClock) {
    playback.Open(video, true);
    playback.Advance(kFrame);
    playback.SetRate(2.0f);
    playback.Advance(0.25);
    // 0.25 s at double rate is 500 ms.
    EXPECT_EQ(playback.TimeMs(), 500);
}

TEST_F(VideoPlaybackTest, ExactSeekLandsOnTheTimeAndFastSeekOnTheKeyFrameBefore) {
    playback.Open(video, false);
    playback.Advance(kFrame);

    playback.SeekExact(520);
    EXPECT_EQ(playback.TimeMs(), 520);
    // Frame 13 starts exactly at 520 ms (13 times 40), so it is already the one shown.
    EXPECT_EQ(FrameShown(), 13);

    playback.SeekFast(520);
    // Key frames are 0, 10 and 20. The last one not after 520 ms is frame 10, at 400 ms.
    EXPECT_EQ(playback.TimeMs(), 400);
    EXPECT_EQ(FrameShown(), 10);

    playback.SeekExact(80);  // backwards
    EXPECT_EQ(FrameShown(), 2);
    playback.SeekExact(5000);  // past the end
    // 5000 is clamped to the duration, where the last frame stays on screen.
    EXPECT_EQ(playback.TimeMs(), playback.DurationMs());
    EXPECT_EQ(FrameShown(), 24);
}

TEST_F(VideoPlaybackTest, MissingOrTruncatedFileIsAnErrorEventNotACrash) {
    testing::LogCapture log;
    std::string bytes = dir.Read("clip.mp4");
    // The cut file has to fail on opening, with the same LoadFailed as the missing one, and not
    // later while decoding.
    dir.Write("truncated.mp4", bytes.substr(0, bytes.size() * 2 / 3));
    for (const std::string& source : {dir.File("truncated.mp4"), dir.File("missing.mp4")}) {
        SCOPED_TRACE(source);
        events.clear();
        errors.clear();
        playback.Open(source, true);
        playback.Advance(kFrame);
        EXPECT_EQ(events, std::vector<VideoEvent>{VideoEvent::Error});
        EXPECT_EQ(errors, std::vector<int32_t>{static_cast<int32_t>(VideoError::LoadFailed)});
        EXPECT_FALSE(playback.CanPlay());
        // With no decoder both calls return at once, so they must do no harm after a failed open.
        playback.Play();
        playback.SeekExact(100);
        EXPECT_EQ(playback.CurrentFrame(), nullptr);
    }
}

TEST_F(VideoPlaybackTest, VolumeMuteAndAudioTracks) {
    TempDir other;
    testing::TestVideoOptions options;
    options.withAudio = true;
    ASSERT_TRUE(testing::WriteTestVideo(other.File("talk.mp4"), options));
    playback.Open(other.File("talk.mp4"), false);
    playback.Advance(kFrame);

    EXPECT_EQ(playback.AudioTrackCount(), 1);
    EXPECT_TRUE(playback.SelectAudioTrack(0));
    // With one track, index 1 is the first one out of range.
    EXPECT_FALSE(playback.SelectAudioTrack(1));
    playback.SetVolume(1.5f);
    // Volume is limited to the range 0 to 1.
    EXPECT_EQ(playback.Volume(), 1.0f);
    playback.SetMuted(true);
    EXPECT_TRUE(playback.IsMuted());
}

TEST(VideoPlayerTest, ControlAppearsSomeFramesAfterStartAndEventsNameThePlayer) {
    TempDir dir;
    ASSERT_TRUE(testing::WriteTestVideo(dir.File("clip.mp4")));
    Device device;
    auto* player = Entity::Create("TV")->AddComponent<VideoPlayer>();
    std::vector<VideoEvent> events;
    player->OnEvent.Add([&](VideoPlayer* from, VideoEvent event, int32_t) {
        EXPECT_EQ(from, player);
        events.push_back(event);
    });
    // Set before the control exists; OpenMedia on the control has no autoplay argument and reads
    // this flag instead.
    player->SetAutoStart(true);

    device.Step(kFrame);
    EXPECT_EQ(player->Control(), nullptr);
    // Together with the step above this makes four frames, enough to pass the threshold of three.
    device.StepFrames(VideoPlayer::kFramesUntilControl);
    ASSERT_NE(player->Control(), nullptr);

    player->Control()->OpenMedia(dir.File("clip.mp4"));
    // This step opens the video and starts it, but the clock moves only from the next one.
    device.Step(kFrame);
    EXPECT_TRUE(player->Control()->IsPlaying());
    device.Advance(0.5);
    // Allows one frame at 72 Hz, plus 1 ms because TimeMs drops the fraction.
    EXPECT_NEAR(static_cast<double>(player->Control()->CurrentTimeMs()), 500.0, 1000.0 / 72.0 + 1);
    device.Advance(0.6);
    EXPECT_FALSE(player->Control()->IsPlaying());
    // The two advances add up to 1.1 s, past the end of the clip. Finishing clears the playing
    // flag, so later frames do not report it again.
    EXPECT_EQ(std::count(events.begin(), events.end(), VideoEvent::FinishedPlaying), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), VideoEvent::ControlReady), 1);
    EXPECT_EQ(player->VideoWidth(), 64);
    EXPECT_FALSE(player->RequiresVerticalFlip());
}

}  // namespace
}  // namespace platform::media
