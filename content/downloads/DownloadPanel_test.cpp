/*
 * Follows one panel from the click to the finished file, with a slowed loopback answer standing
 * for a long download. It checks the swap of buttons and bar, the progress, the single completion
 * callback and the stored file, then has a VrVideoButton look for that same file.
 */
#include "content/downloads/DownloadPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/downloads/DownloadHelper.h"
#include "content/vrplayer/VrVideoButton.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/ProgressBar.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;

TEST(DownloadPanel, DownloadsIntoTheDataFolderShowsItsProgressAndCompletesOnce) {
    platform::testing::TempDir data("download-panel");
    platform::Device::Options options;
    options.dataDir = data.Path();
    platform::Device device(options);
    platform::DeviceScope scope(&device);
    platform::testing::LoopbackServer server;
    const std::string film(40000, 'f');
    // The answer is spread over more than two of the panel's one-second refreshes, so a percentage
    // between 0 and 100 can be seen on the way.
    server.Route("GET", "/vr/Swiss Alps.mp4", CannedAnswer{.body = film, .trickleSeconds = 2.5});

    platform::Entity* object = platform::Entity::Create("DownloadPanel");
    auto* panel = object->AddComponent<DownloadPanel>();
    panel->m_AssociatedApiVideo = std::make_shared<ApiVideo>();
    // The address is escaped while the route and the stored file carry a plain space, so the names
    // match only if the escape is undone on the way.
    panel->m_AssociatedApiVideo->SetVideoPath(server.Url("/vr/Swiss%20Alps.mp4"));
    panel->m_DownloadBtnObj = platform::Ref<platform::Entity>(platform::Entity::Create("Download", object));
    panel->m_CancelBtnObj = platform::Ref<platform::Entity>(platform::Entity::Create("Cancel", object));
    // The cancel button and the bar start hidden, so finding them active later proves that the
    // click showed them.
    panel->m_CancelBtnObj->SetActive(false);
    auto* bar = platform::Entity::Create("Progress", object)->AddComponent<platform::ui::ProgressBar>();
    bar->entity()->SetActive(false);
    panel->m_ProgressBar = platform::Ref<platform::ui::ProgressBar>(bar);
    int completions = 0;
    panel->m_DownloadCompleteCallback.Add([&completions] { ++completions; });

    panel->OnClickDownload();
    ASSERT_NE(panel->_DownloadHelperId, -1);
    EXPECT_FALSE(panel->m_DownloadBtnObj->ActiveSelf());
    EXPECT_TRUE(panel->m_CancelBtnObj->ActiveSelf());
    EXPECT_TRUE(bar->entity()->ActiveSelf());
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return panel->Progress() > 0 && panel->Progress() < 100; }));
    // The percentage changes in the refresh, but the bar gets it in Update, so one more frame lets
    // it through.
    device.StepFrames(1);
    EXPECT_GT(bar->TargetValue(), 0.0f);
    ASSERT_TRUE(platform::testing::StepUntil(
        device, [&] { return completions > 0; }, 10.0));
    // Time for further refreshes that still report a finished download; the callback must not be
    // raised again.
    device.Advance(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(DownloadHelper::DoesFileExist(panel->m_AssociatedApiVideo->VideoPath()));
    EXPECT_EQ(data.Read("Swiss Alps.mp4"), film);
    EXPECT_TRUE(DownloadHelper::ActiveDownloadOperations->empty()) << "the panel's download is not listed";

    // The room's older video button finds the file and hides its panel.
    platform::Entity* buttonObject = platform::Entity::Create("VrVideoButton");
    // Kept inactive while its fields are filled in, so that the button has its path and panel by
    // the time it is activated.
    buttonObject->SetActive(false);
    auto* button = buttonObject->AddComponent<VrVideoButton>();
    button->m_VideoPath = panel->m_AssociatedApiVideo->VideoPath();
    button->m_AssociatedDownloadPanel = platform::Ref<DownloadPanel>(panel);
    buttonObject->SetActive(true);
    EXPECT_FALSE(button->NeedsDownload);
    // The button hides the panel's whole entity, not just its controls.
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
}  // namespace tessel
