/*
 * Runs DownloadManager against a real device, once with a loopback server and once in editor mode.
 * Together the tests pin down its rule that a title is stored exactly when a download started.
 */
#include "content/downloads/DownloadManager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;

TEST(DownloadManager, KeepsTheTitleOfEachStartedDownloadUnderItsIdAndNothingForARefusedOne) {
    platform::testing::TempDir data("download-manager");
    platform::Device::Options options;
    options.dataDir = data.Path();
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    platform::testing::LoopbackServer server;
    server.Route("GET", "/leaflet.pdf", CannedAnswer{.body = "leaflet"});
    auto* manager = platform::Entity::Create("DownloadManager")->AddComponent<DownloadManager>();

    const int64_t id = manager->StartDownloadWithUrl(server.Url("/leaflet.pdf"), "leaflet.pdf", "Leaflet");
    ASSERT_NE(id, -1);
    EXPECT_EQ(manager->AllDownloads.at(id), "Leaflet");
    // The id comes back before the file has arrived, so frames are stepped until it appears in the
    // data folder.
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return data.Exists("leaflet.pdf"); }));
    EXPECT_EQ(data.Read("leaflet.pdf"), "leaflet");

    // The address is the one that worked above; only the destination differs, so the refusal is
    // due to the path.
    EXPECT_EQ(manager->StartDownloadWithUrl(server.Url("/leaflet.pdf"), "../outside.pdf", "Outside"), -1)
        << "a destination outside the data folder is refused";
    // Still just the leaflet: the refused title was not stored under -1.
    EXPECT_EQ(manager->AllDownloads.size(), 1u);
}

TEST(DownloadManager, StartsNothingInTheEditor) {
    platform::testing::TempDir data("download-manager-editor");
    platform::Device::Options options;
    options.dataDir = data.Path();
    options.application.isEditor = true;
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    auto* manager = platform::Entity::Create("DownloadManager")->AddComponent<DownloadManager>();
    // No server is needed behind this address, because editor mode answers -1 without starting a
    // download.
    EXPECT_EQ(manager->StartDownloadWithUrl("http://127.0.0.1:1/leaflet.pdf", "leaflet.pdf", "Leaflet"), -1);
    EXPECT_TRUE(manager->AllDownloads.empty());
}

}  // namespace
}  // namespace tessel
