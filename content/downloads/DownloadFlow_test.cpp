/*
 * Runs downloads end to end, from a click on a carousel panel through DownloadHelper and the
 * download service to the file on disk and the text line. The behaviour built in the fixture polls
 * once a second; its report feeds the panels and the line, so the tests step the device until the
 * expected state shows up instead of checking at once. One test follows two downloads, a cancel
 * and a reload of the list, and the other shows that polling depends on a visible carousel or an
 * open quick menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/TestRig.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentBrowserSection.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/downloads/DownloadHelper.h"
#include "content/downloads/DownloadHelperBehaviour.h"
#include "content/testing/CarouselFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;

// Two VR videos served slowly on loopback, the real carousel open on them and the real download
// helper behind its view; the quick menu is a fake.
class DownloadFlowTest : public ::testing::Test {
protected:
    DownloadFlowTest() : scope(&device) {
        fakes.Install();
        rig.Build(device);
        for (const char* name : {"reef", "alps"}) {
            // Spreading 60000 bytes over 3 seconds keeps the first download running while the
            // second starts, which the "2 videos" line needs. The body is the first letter of the
            // name repeated.
            server.Route("GET", std::string("/vr/") + name + ".mp4",
                         CannedAnswer{.body = std::string(60000, name[0]), .trickleSeconds = 3.0});
        }
        videos = {Video("reef", "Coral Reef of the Far North Sea"), Video("alps", "Swiss Alps")};
        carousel = AddContentBrowserSection();
        platform::Entity* object = platform::Entity::Create("DownloadHelper");
        line = platform::Entity::Create("Line", object)->AddComponent<platform::ui::Text>();
        poller = object->AddComponent<DownloadHelperBehaviour>();
        poller->m_ContentBrowserController = platform::Ref<ContentBrowserController>(carousel);
        poller->m_DownloadText = platform::Ref<platform::ui::Text>(line);
        // The poller's carousel and text are set before this step because its Start, which reads
        // the stored list and begins the repeating update, runs once frames advance.
        device.StepFrames(1);
        carousel->GenerateContentButtons(videos, ContentType::VrVideo, "Travel", "");
        carousel->Show();
        device.StepFrames(2);
    }

    // The token doubles as the file name, so the two videos write to different files and the
    // second is not refused as a clash.
    ApiVideoPtr Video(const std::string& token, const std::string& name) {
        auto video = std::make_shared<ApiVideo>();
        video->SetPublicToken(token);
        video->SetName(name);
        video->SetVideoPath(server.Url("/vr/" + token + ".mp4"));
        return video;
    }
    // The first dereference gives this device's value, the second the shared panel list it holds.
    // Videos are compared by value, and the result is null when no panel shows the video, so the
    // tests assert it before use.
    ContentPanelBehaviour* PanelOf(const ApiVideoPtr& video) const {
        for (ContentPanelBehaviour* panel : **ContentBrowserController::ContentPanelBehaviours) {
            if (panel->m_AssociatedVideo && *panel->m_AssociatedVideo == *video) {
                return panel;
            }
        }
        return nullptr;
    }

    platform::testing::TempDir data{"download-flow"};
    platform::Device device{[this] {
        platform::Device::Options options;
        options.dataDir = data.Path();
        return options;
    }()};
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    testing::TestRig rig;
    platform::testing::LoopbackServer server;
    std::vector<ApiVideoPtr> videos;
    ContentBrowserController* carousel = nullptr;
    DownloadHelperBehaviour* poller = nullptr;
    platform::ui::Text* line = nullptr;
    platform::testing::LogCapture log;
};

TEST_F(DownloadFlowTest, TwoDownloadsShowOnTheirPanelsAndInTheLineAndACancelDeletesTheFile) {
    ContentPanelBehaviour* reef = PanelOf(videos[0]);
    ContentPanelBehaviour* alps = PanelOf(videos[1]);
    ASSERT_TRUE(reef && alps);
    reef->OnClickDownloadButton(reef->m_AssociatedVideo);
    ASSERT_EQ(DownloadHelper::ActiveDownloadOperations->size(), 1u) << "the real helper took it";
    // Download fills LocalPath on the object it is handed. Reading it through videos[0] relies on
    // the panel sharing that object and not holding a copy.
    EXPECT_EQ(DownloadHelper::GetFileNameFromUrl(videos[0]->LocalPath()), "reef.mp4");
    // The name has 31 characters and the line shows the first 25, so this covers the shortening
    // too. The percentage is left out of the prefix because it depends on timing.
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] {
        return line->GetText().rfind("Downloading: Coral Reef of the Far Nor... - ", 0) == 0;
    }));
    EXPECT_TRUE(reef->m_ProgressBar->entity()->ActiveInHierarchy());

    alps->OnClickDownloadButton(alps->m_AssociatedVideo);
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return line->GetText().rfind("Downloading 2 videos - ", 0) == 0; }));
    EXPECT_TRUE(alps->m_ProgressBar->entity()->ActiveInHierarchy());

    // New videos are appended to the list, so the front entry is the reef, which was started
    // first.
    const int64_t reefId = DownloadHelper::ActiveDownloadOperations->front().second;
    // The status comes from the last polled report and can trail the finished transfer by a
    // polling interval; the limit of 15 leaves room for that and for the trickled body.
    ASSERT_TRUE(platform::testing::StepUntil(
        device,
        [&] {
            return DownloadHelper::GetDownloadStatus(*videos[0]) ==
                   DownloadHelper::DownloadStatus::Successful;
        },
        15.0));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "reef.mp4"));
    // Going through the seam also checks that the behaviour installed its view and that the view
    // forwards to DownloadHelper.
    Seam<DownloadHelperView>::Get().CancelDownload(reefId);
    device.StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "reef.mp4")) << "a cancel deletes the finished file";
    EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->size(), 2u) << "the video stays listed";

    // The same videos and ids come back from the store, as after a restart of the device.
    const DownloadHelper::DownloadList before = *DownloadHelper::ActiveDownloadOperations;
    // This empties the list in memory alone. The text saved when the downloads were started is
    // untouched, and GetDownloads rebuilds the list from it in the same order, which the
    // comparison by index relies on.
    DownloadHelper::ActiveDownloadOperations->clear();
    DownloadHelper::GetDownloads();
    ASSERT_EQ(DownloadHelper::ActiveDownloadOperations->size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->at(i).first->PublicToken(),
                  before[i].first->PublicToken());
        EXPECT_EQ(DownloadHelper::ActiveDownloadOperations->at(i).second, before[i].second);
    }
}

TEST_F(DownloadFlowTest, WithTheCarouselAndTheQuickMenuClosedNothingIsRefreshed) {
    ContentPanelBehaviour* reef = PanelOf(videos[0]);
    ASSERT_TRUE(reef);
    // A listed download is needed here: with an empty list the update returns early whatever is
    // open, and the test would show nothing about the carousel or the menu.
    reef->OnClickDownloadButton(reef->m_AssociatedVideo);
    carousel->Hide();
    device.Advance(1.0);
    *DownloadHelper::CurrentDownloadStatuses = std::nullopt;
    // Three seconds span about three ticks of the one-second update. Had one of them polled, the
    // cleared report would hold a value again.
    device.Advance(3.0);
    EXPECT_FALSE(DownloadHelper::CurrentDownloadStatuses->has_value()) << "no report was asked for";
    fakes.quickMenu->open = true;
    // 1.5 seconds is longer than the update interval, so at least one tick falls after the menu
    // opens.
    device.Advance(1.5);
    EXPECT_TRUE(DownloadHelper::CurrentDownloadStatuses->has_value())
        << "the open quick menu shows downloads";
}

}  // namespace
}  // namespace tessel
