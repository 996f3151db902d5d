/*
 * Checks metadata reading with a generated clip, taken from a temporary folder that stands for the
 * device's shared storage or from a loopback web server. Where full log lines are compared, the
 * expected ones come from running MediaMetadata on the same content, not from fixed text. Web
 * reads finish later, so those tests step a device with StepUntil before they look at the outcome.
 */
#include "content/media/MetadataController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"
#include "platform/testing/TestVideo.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;
using platform::testing::LogCapture;

// The lines the log must show for these directories, in order.
std::vector<std::string> LinesOf(const MetadataController::Directories& directories) {
    // Repeats the format of LogDirectories, tags before errors within a directory; a change there
    // has to be made here too.
    std::vector<std::string> lines;
    for (const auto& directory : directories) {
        for (const auto& tag : directory.tags) {
            lines.push_back("[" + directory.name + "] " + tag.name + " = " + tag.description);
        }
        for (const auto& error : directory.errors) {
            lines.push_back("ERROR: " + error);
        }
    }
    return lines;
}

// Whether `lines` appear in the log in this order.
bool InOrder(const LogCapture& log, const std::vector<std::string>& lines) {
    const std::vector<std::string> texts = log.Texts();
    auto at = texts.begin();
    for (const std::string& line : lines) {
        at = std::find(at, texts.end(), line);
        if (at == texts.end()) {
            return false;
        }
        // Steps past the match so that a repeated line needs its own entry: {a, a} against a log
        // holding a single a matches at index 0, searches on from index 1 and fails. Other log
        // lines may lie in between.
        ++at;
    }
    return true;
}

// Members are built in the order they are declared: shared must come before device, whose options
// take its path, and device before scope, which points at it.
struct MetadataControllerTest : ::testing::Test {
    MetadataControllerTest() {
        platform::testing::TestVideoOptions clip;
        clip.frames = 100;
        clip.indexFirst = true;
        shared.Write("MIRT/media/.keep", "");
        EXPECT_TRUE(platform::testing::WriteTestVideo(shared.File("MIRT/media/clip.mp4"), clip));
        std::ifstream in(shared.File("MIRT/media/clip.mp4"), std::ios::binary);
        video.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        controller = platform::Entity::Create("Metadata")->AddComponent<MetadataController>();
    }

    // The count must not exceed video.size(), since the end iterator is not checked.
    std::vector<uint8_t> Bytes(size_t count) const {
        return std::vector<uint8_t>(video.begin(), video.begin() + static_cast<std::ptrdiff_t>(count));
    }

    platform::testing::TempDir shared{"metadata-shared"};
    platform::Device device{[this] {
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        return options;
    }()};
    platform::DeviceScope scope{&device};
    platform::testing::LoopbackServer server;
    LogCapture log;
    std::string video;
    MetadataController* controller = nullptr;
};

// The path under /storage/emulated/0 has to resolve to the same relative path inside the shared
// folder.
TEST_F(MetadataControllerTest, AFileOnTheDeviceIsLoggedDirectoryByDirectory) {
    const auto expected = platform::media::MediaMetadata::ReadFile(shared.File("MIRT/media/clip.mp4"));
    ASSERT_FALSE(expected.empty());
    controller->m_FilePath = "/storage/emulated/0/MIRT/media/clip.mp4";

    controller->ReadMetaData();

    EXPECT_TRUE(InOrder(log, LinesOf(expected)));
    EXPECT_TRUE(log.ContainsPrefix("[Container] "));

    // Clearing is needed because the first read left lines that start with a bracket; the path
    // outside shared storage must add none.
    log.Clear();
    controller->m_FilePath = "/etc/passwd";
    controller->ReadMetaData();
    EXPECT_FALSE(log.ContainsPrefix("["));
}

TEST_F(MetadataControllerTest, AWebReadAsksForTheRangeAndHandsOverWhatTheFirstBytesHold) {
    // The clip has to be longer than the 4097 bytes served, so that the answer is a real part of
    // it.
    ASSERT_GT(video.size(), 4097u);
    server.Route("GET", "/clip.mp4",
                 CannedAnswer{.status = 206, .body = video.substr(0, 4097), .contentType = "video/mp4"});
    std::optional<MetadataController::Directories> received;

    controller->ReadFromHttp(
        server.Url("/clip.mp4"), [&received](const MetadataController::Directories& d) { received = d; },
        4096);
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return received.has_value(); }));

    const auto requests = server.RequestsTo("/clip.mp4");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Range"), "bytes=0-4096");
    EXPECT_TRUE(requests[0].Header("Accept-Encoding").value_or("").find("gzip") != std::string::npos);
    EXPECT_EQ(LinesOf(*received), LinesOf(platform::media::MediaMetadata::ReadBytes(Bytes(4097))));

    controller->OnDataReceived(*received);
    EXPECT_TRUE(InOrder(log, LinesOf(*received)));
}

// The route slowly sends the whole clip whatever range was asked for, yet the log must count 4097
// bytes, because keepFirstBytes is 4096 + 1.
TEST_F(MetadataControllerTest, AServerIgnoringTheRangeHasOnlyTheBytesAskedForRead) {
    server.Route("GET", "/clip.mp4",
                 CannedAnswer{.body = video, .contentType = "video/mp4", .trickleSeconds = 1});
    bool called = false;

    controller->ReadFromHttp(
        server.Url("/clip.mp4"), [&called](const auto&) { called = true; }, 4096);
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return called; }));

    EXPECT_TRUE(log.Contains("Read 4097 bytes of " + server.Url("/clip.mp4")));
}

TEST_F(MetadataControllerTest, AFailedReadLogsTheErrorAndNeverCallsBack) {
    server.Route("GET", "/missing.mp4", CannedAnswer{.status = 404, .body = "no such video"});
    server.Route("GET", "/dropped.mp4", CannedAnswer{.body = video, .dropConnection = true});
    for (const char* path : {"/missing.mp4", "/dropped.mp4"}) {
        SCOPED_TRACE(path);
        // Without this the second pass would stop waiting at once, on the error line left by the
        // first.
        log.Clear();
        bool called = false;
        controller->ReadFromHttp(
            server.Url(path), [&called](const auto&) { called = true; }, 4096);
        ASSERT_TRUE(
            platform::testing::StepUntil(device, [&] { return log.ContainsPrefix("Reading metadata of "); }));
        // A few more frames give a late callback the chance to show itself before the check.
        device.StepFrames(3);
        EXPECT_FALSE(called);
    }
}

TEST_F(MetadataControllerTest, TheEditorSaysWhichUrlItReads) {
    platform::Device::Options options;
    options.application.isEditor = true;
    platform::Device editor(options);
    // The controller created below must belong to this device for the editor flag to be seen; the
    // frames are then stepped on editor, not on the fixture's device.
    platform::DeviceScope inEditor(&editor);
    auto* tool = platform::Entity::Create("Metadata")->AddComponent<MetadataController>();
    server.Route("GET", "/clip.mp4", CannedAnswer{.status = 206, .body = video.substr(0, 4097)});
    tool->m_FilePath = server.Url("/clip.mp4");

    tool->ReadFromHttpAsync();
    ASSERT_TRUE(platform::testing::StepUntil(editor, [&] { return log.ContainsPrefix("[Container] "); }));
    EXPECT_TRUE(log.Contains("Reading metadata for video at url " + server.Url("/clip.mp4")));
}

}  // namespace
}  // namespace tessel
