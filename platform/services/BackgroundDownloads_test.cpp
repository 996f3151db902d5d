/*
 * Runs the background downloads against a local HTTP server and a temporary folder. Each test
 * starts a download, steps the device until it is done, then checks the status and the files on
 * disk. The first also cancels and plants a partial file to prove that a transfer is continued
 * rather than restarted.
 */
#include "platform/services/BackgroundDownloads.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace platform::services {
namespace {

using testing::CannedAnswer;
using testing::StepUntil;

TEST(BackgroundDownloadsTest, DownloadsContinuesAndCancels) {
    testing::TempDir folder;
    testing::LoopbackServer server;
    std::string body;
    // The 2000 bytes repeat the alphabet, so a part joined at a wrong offset shows up in the final
    // comparison unless it is off by a multiple of 26.
    for (int i = 0; i < 2000; ++i) {
        body += static_cast<char>('a' + i % 26);
    }
    server.Serve("/speedtest.bin", body, "application/octet-stream");
    Device device;
    HttpClient client(device.MainQueuePtr());
    BackgroundDownloads service(client, folder.Path());

    auto download = service.StartOrContinue(server.Url("/speedtest.bin"));
    EXPECT_EQ(download->Status(), BackgroundDownloadStatus::Running);
    EXPECT_EQ(service.StartOrContinue(server.Url("/speedtest.bin")), download);  // the same operation
    ASSERT_TRUE(StepUntil(device, [&] { return download->IsDone(); }));
    EXPECT_EQ(download->Status(), BackgroundDownloadStatus::Successful);
    // Exactly 1 is reached only through the Successful status, since the byte ratio is capped at
    // 0.99.
    EXPECT_EQ(download->Progress(), 1.0f);

    // A later run finds a partial file and continues it.
    service.Cancel(download);
    EXPECT_FALSE(std::filesystem::exists(download->File()));
    EXPECT_EQ(download->Status(), BackgroundDownloadStatus::DoesNotExist);
    // This start is cancelled at once; it serves to learn the file path, from which the name of
    // the partial file is built.
    auto again = service.StartOrContinue(server.Url("/speedtest.bin"));
    service.Cancel(again);
    std::filesystem::path part = again->File().string() + ".part";
    // Plants the first 500 of the 2000 bytes as if an earlier run had stopped there. The resumed
    // request must then ask for byte 500 onwards, as offsets count from 0.
    folder.Write(part.filename().string(), body.substr(0, 500));
    auto resumed = service.StartOrContinue(server.Url("/speedtest.bin"));
    ASSERT_TRUE(StepUntil(device, [&] { return resumed->IsDone(); }));
    // The cancelled start's request may still reach the server after the resumed one, so look for the
    // ranged request among all of them rather than expecting it last.
    auto requests = server.RequestsTo("/speedtest.bin");
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto& request) { return request.Header("Range") == "bytes=500-"; }));
    EXPECT_TRUE(folder.Read(resumed->File().filename().string()) == body);
}

TEST(BackgroundDownloadsTest, FailedDownloadIsDoneAndFailed) {
    testing::TempDir folder;
    testing::LoopbackServer server;
    Device device;
    HttpClient client(device.MainQueuePtr());
    BackgroundDownloads service(client, folder.Path());
    // A 404 is a complete HTTP answer, yet it must end as Failed and leave no file under the final
    // name, which a later start would take for a finished download.
    server.Route("GET", "/missing.bin", CannedAnswer{.status = 404});

    auto download = service.StartOrContinue(server.Url("/missing.bin"));
    ASSERT_TRUE(StepUntil(device, [&] { return download->IsDone(); }));
    EXPECT_EQ(download->Status(), BackgroundDownloadStatus::Failed);
    EXPECT_FALSE(std::filesystem::exists(download->File()));
}

}  // namespace
}  // namespace platform::services
