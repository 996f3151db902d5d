/*
 * Runs VideoProbe on a small clip with sound, written anew for each test, and checks the described
 * streams, the failures and the in-memory route.
 */
#include "platform/media/VideoProbe.h"

#include <gtest/gtest.h>

#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"

namespace platform::media {
namespace {

using testing::TempDir;
using testing::TestVideoOptions;

class VideoProbeTest : public ::testing::Test {
protected:
    // Must stay declared before `video`, whose initializer calls it; members are initialized in
    // declaration order.
    TempDir dir;
    std::string video = dir.File("clip.mp4");

    void SetUp() override {
        TestVideoOptions options;
        options.withAudio = true;
        // A fatal failure here makes gtest skip the test body, so no test probes a half-written
        // clip.
        ASSERT_TRUE(testing::WriteTestVideo(video, options));
    }
};

TEST_F(VideoProbeTest, ReportsDurationSizeAndStreams) {
    ProbeResult result = VideoProbe::Probe(video);

    ASSERT_TRUE(result) << result.error;
    const MediaInfo& info = *result.info;
    EXPECT_NEAR(static_cast<double>(info.durationMs), 1000.0, 40.0);  // one frame at 25 fps
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_NEAR(info.framesPerSecond, 25.0, 0.01);
    EXPECT_EQ(info.audioTracks, 1);
    // Fatal on a mismatch, because the lines below index both entries.
    ASSERT_EQ(info.streams.size(), 2u);
    EXPECT_EQ(info.streams[0].kind, "video");
    EXPECT_EQ(info.streams[0].codec, "mpeg4");
    EXPECT_EQ(info.streams[1].kind, "audio");
    EXPECT_EQ(info.streams[1].codec, "aac");
}

TEST_F(VideoProbeTest, MissingTruncatedAndNonMediaFilesAreErrors) {
    std::string bytes = dir.Read("clip.mp4");
    dir.Write("truncated.mp4", bytes.substr(0, bytes.size() / 2));
    dir.Write("notes.mp4", "these are not the pictures you are looking for");
    // The first name is never written to the directory, so it stands for a file that does not
    // exist.
    for (const char* name : {"missing.mp4", "truncated.mp4", "notes.mp4"}) {
        SCOPED_TRACE(name);
        ProbeResult result = VideoProbe::Probe(dir.File(name));
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
    }
}

TEST_F(VideoProbeTest, ProbesBytesHeldInMemory) {
    std::string bytes = dir.Read("clip.mp4");
    // ProbeBytes describes the input right after opening it, without the packet read that Probe
    // does first.
    ProbeResult result = VideoProbe::ProbeBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.info->width, 64);
}

}  // namespace
}  // namespace platform::media
