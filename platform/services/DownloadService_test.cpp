/*
 * Runs the download service of a simulated device against a local HTTP server, with the files
 * landing in a temporary data folder. Each successful start hands back an id, and the tests use
 * that id to poll state, progress and the JSON report while they step the device. The results are
 * then checked both through the service and on disk, since a finished, cancelled or failed
 * download must leave the right files behind as well as the right state.
 */
#include "platform/services/DownloadService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Device.h"
#include "platform/storage/FileRoots.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace platform::services {
namespace {

using testing::CannedAnswer;
using testing::StepUntil;

class DownloadServiceTest : public ::testing::Test {
protected:
    testing::TempDir data;
    // Built from an initialiser because the options need data.Path(). For that reason `data` has
    // to stay declared above `device`, and `device` above `downloads`.
    Device device = [this] {
        Device::Options options;
        options.dataDir = data.Path();
        return Device(options);
    }();
    testing::LoopbackServer server;
    std::string film = std::string(30000, 'f');
    // Current() depends on which device is running, so it is looked up once inside device.Run and
    // kept as a reference that the tests can use outside it.
    DownloadService& downloads = [this]() -> DownloadService& {
        DownloadService* service = nullptr;
        device.Run([&] { service = &DownloadService::Current(); });
        return *service;
    }();

    std::string BasePath() const { return "file://" + data.Path().string() + "/"; }

    // An empty report is not valid JSON and would make parse throw, so it becomes a null value
    // instead.
    nlohmann::json Report(int64_t id) {
        std::string text = downloads.GetSerializedDownloadProgress({id});
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
};

TEST_F(DownloadServiceTest, DownloadsIntoTheDataFolderWithProgressRisingToCompletion) {
    // The route is given with a plain space while the request URL and the destination use %20; the
    // file is later read back as "Swiss Alps.mp4", so the destination is decoded too.
    server.Route("GET", "/videos/Swiss Alps.mp4", CannedAnswer{.body = film, .trickleSeconds = 0.6});
    int64_t id = downloads.StartDownload(server.Url("/videos/Swiss%20Alps.mp4"),
                                         BasePath() + "Swiss%20Alps.mp4", "Swiss Alps");
    ASSERT_GT(id, 0);

    std::vector<int> progress;
    ASSERT_TRUE(StepUntil(device, [&] {
        nlohmann::json report = Report(id);
        // The sample is taken before the state is tested, so the last entry belongs to the
        // finished download and can be compared with 100.
        progress.push_back(report["downloadOperations"][0]["progress"].get<int>());
        return report["downloadOperations"][0]["status"] != static_cast<int>(DownloadState::Running);
    }));
    ASSERT_EQ(downloads.StateOf(id), DownloadState::Successful);

    nlohmann::json report = Report(id);
    EXPECT_EQ(report["numDownloads"], 1);
    EXPECT_EQ(report["totalProgress"], 100);
    EXPECT_EQ(report["downloadOperations"][0]["id"], id);
    EXPECT_EQ(report["downloadOperations"][0]["title"], "Swiss Alps");
    // Equal neighbours count as sorted, so frames in which no data arrives are accepted.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), 100);
    EXPECT_EQ(progress.back(), 100);
    // Compared inside EXPECT_TRUE so that a failure does not print 30000 characters twice.
    EXPECT_TRUE(data.Read("Swiss Alps.mp4") == film);
}

TEST_F(DownloadServiceTest, CancelledDownloadLeavesNoPartialFileAndIsForgotten) {
    server.Route("GET", "/big.mp4", CannedAnswer{.body = film, .trickleSeconds = 5.0});
    int64_t id = downloads.StartDownload(server.Url("/big.mp4"), BasePath() + "big.mp4", "Big");
    // Cancelling only after some progress makes this a cancel in mid-transfer; the five-second
    // trickle leaves time for it.
    ASSERT_TRUE(StepUntil(device, [&] { return downloads.ProgressOf(id) > 0; }));

    downloads.CancelDownload(id);
    device.StepFrames(5);

    EXPECT_FALSE(data.Exists("big.mp4"));
    EXPECT_FALSE(data.Exists("big.mp4.part"));
    EXPECT_EQ(downloads.StateOf(id), DownloadState::DoesNotExist);
    EXPECT_EQ(downloads.GetSerializedDownloadProgress({id}), "");
}

TEST_F(DownloadServiceTest, CancellingAFinishedDownloadDeletesItsFile) {
    server.Serve("/small.mp4", "tiny film");
    int64_t id = downloads.StartDownload(server.Url("/small.mp4"), BasePath() + "small.mp4", "Small");
    ASSERT_TRUE(StepUntil(device, [&] { return downloads.StateOf(id) == DownloadState::Successful; }));
    // Without this check the later absence of the file would prove nothing.
    ASSERT_TRUE(data.Exists("small.mp4"));

    downloads.CancelDownload(id);

    EXPECT_FALSE(data.Exists("small.mp4"));
}

TEST_F(DownloadServiceTest, FailedDownloadReportsFailedAndKeepsNoFile) {
    testing::LogCapture log;
    server.Route("GET", "/gone.mp4", CannedAnswer{.status = 404});
    int64_t id = downloads.StartDownload(server.Url("/gone.mp4"), BasePath() + "gone.mp4", "Gone");
    ASSERT_TRUE(StepUntil(device, [&] { return downloads.StateOf(id) == DownloadState::Failed; }));
    EXPECT_FALSE(data.Exists("gone.mp4"));
    // The report carries the state as a bare number, so the literal pins the value that readers of
    // the JSON see for Failed.
    EXPECT_EQ(Report(id)["downloadOperations"][0]["status"], 4);
}

TEST_F(DownloadServiceTest, DestinationOutsideTheDataFolderIsRefused) {
    testing::LogCapture log;
    server.Serve("/x.mp4", "x");
    // One destination climbs out of the data folder with "..", the other names an absolute path
    // elsewhere. Both give -1 with no request made.
    EXPECT_EQ(downloads.StartDownload(server.Url("/x.mp4"), BasePath() + "../escape.mp4", "x"), -1);
    EXPECT_EQ(downloads.StartDownload(server.Url("/x.mp4"), "file:///tmp/elsewhere.mp4", "x"), -1);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DownloadServiceTest, UnknownIdsAreLeftOutOfTheReport) {
    // When none of the ids is known the whole report is an empty string, not JSON with an empty
    // list.
    EXPECT_EQ(downloads.GetSerializedDownloadProgress({42, 43}), "");
    EXPECT_EQ(downloads.StateOf(42), DownloadState::DoesNotExist);
    downloads.CancelDownload(42);  // harmless
}

}  // namespace
}  // namespace platform::services
