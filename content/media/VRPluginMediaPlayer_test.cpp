/*
 * Exercises the media player together with the platform's VideoPlayer on a Device built for each
 * test, moving time forward with Step and Advance. The fixture writes two short clips into a
 * temporary folder that serves as shared storage, so LoadPath can name them by device path.
 * Results are read from three sides: the player's getters, the events recorded from the plugin,
 * and the icon calls recorded by a panel. Tests that need a path to open at once first step until
 * the control object exists; the pending-path test loads before that on purpose.
 */
#include "content/media/VRPluginMediaPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/storage/FileRoots.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"

namespace tessel {
namespace {

using platform::media::VideoEvent;
using platform::media::VideoPlayer;

// One frame at 72 per second, about 13.9 ms, so 72 steps make one second and a 0.1 s check period
// spans a little over seven frames.
constexpr double kFrame = 1.0 / 72.0;

// Keeps the icon calls in order instead of drawing them, so a test can check the last icon or the
// exact sequence.
class RecordingPanel : public MediaPlayerIconPanel {
public:
    std::vector<std::string> icons;
    void SetPlayIcon() override { icons.push_back("play"); }
    void SetPauseIcon() override { icons.push_back("pause"); }
};

struct MediaPlayerTest : ::testing::Test {
    platform::testing::TempDir shared{"media-shared"};
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
    VideoPlayer* plugin = nullptr;
    VRPluginMediaPlayer* player = nullptr;
    RecordingPanel* panel = nullptr;
    // Filled from the plugin's own event and not cleared between steps, so a count covers the
    // whole test. Direct calls to the player's OnVideoEvent do not show up here.
    std::vector<VideoEvent> events;

    void SetUp() override {
        shared.Write("MIRT/.keep", "");
        platform::testing::TestVideoOptions shortClip;
        shortClip.frames = 25;  // 1 s
        ASSERT_TRUE(platform::testing::WriteTestVideo(shared.File("MIRT/short.mp4"), shortClip));
        platform::testing::TestVideoOptions longClip;
        longClip.frames = 50;  // 2 s
        ASSERT_TRUE(platform::testing::WriteTestVideo(shared.File("MIRT/long.mp4"), longClip));
        platform::Device::Options options;
        // A file written as MIRT/short.mp4 in the temporary folder is opened by the tests as
        // /storage/emulated/0/MIRT/short.mp4.
        options.sharedStorageDir = shared.Path();
        device = std::make_unique<platform::Device>(options);
        // The scope holds the device's raw pointer: it is made after the device and before the
        // first entity, and TearDown resets it before the device.
        scope = std::make_unique<platform::DeviceScope>(device.get());
        auto* entity = platform::Entity::Create("Screen");
        plugin = entity->AddComponent<VideoPlayer>();
        player = entity->AddComponent<VRPluginMediaPlayer>();
        panel = platform::Entity::Create("Panel")->AddComponent<RecordingPanel>();
        player->m_MediaPlayer.push_back(panel);
        plugin->OnEvent.Add([this](VideoPlayer*, VideoEvent event, int32_t) { events.push_back(event); });
    }
    void TearDown() override {
        scope.reset();
        device.reset();
    }
    int Count(VideoEvent event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Steps at most 20 frames, about 0.28 s, and stops as soon as the control object exists. A
    // failed ASSERT here returns from this helper, not from the calling test.
    void StepUntilControl() {
        for (int i = 0; i < 20 && !plugin->Control(); ++i) {
            device->Step(kFrame);
        }
        ASSERT_NE(plugin->Control(), nullptr);
    }
};

// Both paths are loaded before the control object exists, so the second replaces the first while
// waiting.
TEST_F(MediaPlayerTest, PendingPathsOpenOnceWithinATenthOfASecondUsingTheLatestPath) {
    player->LoadPath("/storage/emulated/0/MIRT/short.mp4");
    player->LoadPath("/storage/emulated/0/MIRT/long.mp4");
    EXPECT_EQ(player->_VideoToLoad, "/storage/emulated/0/MIRT/long.mp4");
    // -1 marks a moment not seen yet. Both times are sampled after a step, so they are exact to
    // one frame.
    double controlAt = -1;
    double openedAt = -1;
    for (int i = 0; i < 72 && openedAt < 0; ++i) {
        device->Step(kFrame);
        if (plugin->Control() && controlAt < 0) {
            controlAt = platform::Time::Now();
        }
        if (Count(VideoEvent::MetadataReady) > 0) {
            openedAt = platform::Time::Now();
        }
    }
    ASSERT_GE(controlAt, 0);
    ASSERT_GE(openedAt, 0);
    // One check period plus one frame of sampling error: 0.1 + 0.0139, about 0.114 s.
    EXPECT_LE(openedAt - controlAt, 0.1 + kFrame);
    device->Advance(0.5);
    EXPECT_EQ(Count(VideoEvent::MetadataReady), 1) << "both checks stop at the first open";
    EXPECT_FALSE(player->IsInvoking(VRPluginMediaPlayer::kCheckControlReady));
    EXPECT_TRUE(player->_VideoToLoad.empty());
    // The 2 s length shows that the long clip was opened and not the 1 s one that was asked for
    // first.
    EXPECT_NEAR(player->GetDuration(), 2.0f, 0.05f);
    EXPECT_EQ(player->GetCurrentState(), MEDIAPLAYER_STATE::PLAYING) << "opened with autoplay";
}

// No step runs here, so the control object does not exist yet; the getters answer with constants,
// and seeking or setting the volume raises no event.
TEST_F(MediaPlayerTest, WithoutAControlTheGuardedOperationsGiveFixedValues) {
    int seeks = 0;
    int volumes = 0;
    player->AddOnSeek([&] { ++seeks; });
    player->AddOnVolumeChanged([&](float) { ++volumes; });
    EXPECT_EQ(player->GetTimeInSeconds(), 1.0f);
    EXPECT_EQ(player->GetDuration(), 0.0f);
    EXPECT_EQ(player->GetBufferedPercent(), 100.0f);
    player->SeekTo(3);
    player->SetVolume(0.5f);
    EXPECT_EQ(seeks, 0);
    EXPECT_EQ(volumes, 0);
}

TEST_F(MediaPlayerTest, EndOfVideoRewindsPausesAndCompletesOnce) {
    StepUntilControl();
    int completed = 0;
    player->AddOnPlaybackCompleted([&] { ++completed; });
    player->LoadPath("/storage/emulated/0/MIRT/short.mp4");
    // The clip lasts 1 s, so 1.6 s passes its end once. The further 0.5 s below would bring a
    // looping clip to about its second end, which the repeated count rules out.
    device->Advance(1.6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->GetTimeInSeconds(), 0.0f);
    EXPECT_NE(player->GetCurrentState(), MEDIAPLAYER_STATE::PLAYING);
    ASSERT_FALSE(panel->icons.empty());
    EXPECT_EQ(panel->icons.back(), "play");
    device->Advance(0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(MediaPlayerTest, TogglePauseAndSeekingFollowTheState) {
    StepUntilControl();
    player->LoadPath("/storage/emulated/0/MIRT/long.mp4");
    device->Advance(0.2);
    ASSERT_EQ(player->GetCurrentState(), MEDIAPLAYER_STATE::PLAYING);
    player->TogglePause();
    EXPECT_EQ(player->GetCurrentState(), MEDIAPLAYER_STATE::READY);
    EXPECT_EQ(panel->icons.back(), "play");
    player->TogglePause();
    EXPECT_EQ(player->GetCurrentState(), MEDIAPLAYER_STATE::PLAYING);
    EXPECT_EQ(panel->icons.back(), "pause");

    int seeks = 0;
    // -1 is a value the test never sets, so it cannot be mistaken for a reported volume.
    float volume = -1;
    bool muted = false;
    player->AddOnSeek([&] { ++seeks; });
    player->AddOnVolumeChanged([&](float v) { volume = v; });
    player->AddOnMuteChanged([&](bool m) { muted = m; });
    player->SeekTo(1.2f);
    EXPECT_EQ(seeks, 1);
    // The bound is one-sided: the position may lie before the requested time but not after it.
    EXPECT_LE(player->GetTimeInSeconds(), 1.2f);
    player->SetVolume(0.25f);
    EXPECT_EQ(volume, 0.25f);
    player->ToggleMute();
    EXPECT_TRUE(muted);
    player->ToggleMute();
    EXPECT_FALSE(muted);
    EXPECT_FLOAT_EQ(player->GetAspectRatio(), 64.0f / 48.0f);
}

TEST_F(MediaPlayerTest, PlayerEventsMapToIconsAndEvents) {
    int ready = 0;
    int errors = 0;
    player->AddOnVideoReady([&] { ++ready; });
    player->AddOnError([&] { ++errors; });
    struct Case {
        VideoEvent event;
        const char* icon;  // nullptr: none
    };
    // Each row is fed straight to OnVideoEvent, so no clip has to play.
    const Case cases[] = {{VideoEvent::ReadyToPlay, "play"},  {VideoEvent::Started, "pause"},
                          {VideoEvent::Stalled, "play"},      {VideoEvent::Unstalled, "pause"},
                          {VideoEvent::SeekStarted, nullptr}, {VideoEvent::ControlReady, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        panel->icons.clear();
        player->OnVideoEvent(plugin, c.event, 0);
        if (c.icon) {
            // Comparing the whole list demands exactly one icon call for the event, not just the
            // right last one.
            EXPECT_EQ(panel->icons, std::vector<std::string>{c.icon});
        } else {
            EXPECT_TRUE(panel->icons.empty());
        }
    }
    player->OnVideoEvent(plugin, VideoEvent::FirstFrameReady, 0);
    player->OnVideoEvent(plugin, VideoEvent::Error, 2);
    // The listeners were added before the table ran, so a count of one also shows that none of the
    // table's events announced a ready video or an error.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(errors, 1);
    // 18 is the first value past the accepted kinds.
    EXPECT_THROW(player->OnVideoEvent(plugin, static_cast<VideoEvent>(18), 0), std::out_of_range);
}

// The second player takes over as the instance right after AddComponent, with no Step in between.
TEST_F(MediaPlayerTest, TheLastPlayerToWakeIsTheInstance) {
    EXPECT_EQ(VRMediaPlayer::Instance(), player);
    auto* other = platform::Entity::Create("Porch TV");
    other->AddComponent<VideoPlayer>();
    auto* second = other->AddComponent<VRPluginMediaPlayer>();
    EXPECT_EQ(VRMediaPlayer::Instance(), second);
    EXPECT_TRUE(other->GetComponent<VideoPlayer>()->AutoStart());
}

TEST_F(MediaPlayerTest, PathsOutsideTheContentFoldersAreRefusedWhenOpened) {
    StepUntilControl();
    platform::testing::LogCapture log;
    // The cases are a climb out of the content folder with "..", an absolute path elsewhere, the
    // same as a file URL, a sibling folder in shared storage, and a relative path.
    const char* refused[] = {"/storage/emulated/0/MIRT/../secret.mp4", "/etc/passwd", "file:///etc/passwd",
                             "/storage/emulated/0/Download/x.mp4", "videos/relative.mp4"};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // Cleared for each path, so every refusal has to log its own line.
        log.Clear();
        player->LoadPath(path);
        EXPECT_TRUE(log.ContainsPrefix("Refused to open media path"));
    }
    device->Advance(0.2);
    EXPECT_EQ(Count(VideoEvent::MetadataReady), 0);
    EXPECT_EQ(Count(VideoEvent::Error), 0) << "nothing reached the player";

    auto dataCopy = platform::FileRoots::Of(*device).PersistentDataPath() / "downloaded.mp4";
    std::filesystem::copy_file(shared.File("MIRT/short.mp4"), dataCopy);
    player->LoadPath(dataCopy.string());
    device->Advance(0.1);
    EXPECT_EQ(Count(VideoEvent::MetadataReady), 1) << "downloads in the data folder play";
}

}  // namespace
}  // namespace tessel
