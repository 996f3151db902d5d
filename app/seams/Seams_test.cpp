#include <gtest/gtest.h>

#include <memory>

#include "app/seams/AppSeams.h"
#include "app/seams/FoundationViews.h"
#include "app/seams/HomeViews.h"
#include "platform/core/Simulation.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

struct RecordingPanel : NotificationPanelView {
    int shown = 0;
    void ShowNotification(NotificationData data) override {
        (void)data;
        ++shown;
    }
    bool IsVisible() const override { return shown > 0; }
};

TEST(SeamsTest, AViewInstalledOnOneDeviceLeavesTheOtherWithTheDefault) {
    platform::Simulation sim;
    platform::Device& first = sim.AddDevice();
    platform::Device& second = sim.AddDevice();
    auto panel = std::make_shared<RecordingPanel>();
    first.Run([&] { Seam<NotificationPanelView>::Set(panel); });

    first.Run([&] {
        Seam<NotificationPanelView>::Get().ShowNotification({});
        EXPECT_TRUE(Seam<NotificationPanelView>::Get().IsVisible());
    });
    second.Run([&] {
        Seam<NotificationPanelView>::Get().ShowNotification({});
        EXPECT_FALSE(Seam<NotificationPanelView>::Get().IsVisible());
        EXPECT_EQ(Seam<VideoPlayerView>::Get().m_MediaPlayer(), nullptr);
    });
    EXPECT_EQ(panel->shown, 1);

    first.Run([] { Seam<NotificationPanelView>::Reset(); });
    first.Run([] { EXPECT_FALSE(Seam<NotificationPanelView>::Get().IsVisible()); });
}

TEST(SeamsTest, MultiplayerLinesAreWrittenWithTheirPrefixWithoutALoggingController) {
    platform::Device device;
    platform::testing::LogCapture log;
    device.Run([] {
        Seam<TesselLoggingView>::Get().LogMultiplayer("Joined room 7", TesselLoggingView::LogLevel::Error);
    });
    EXPECT_TRUE(log.Contains("[Multiplayer] Joined room 7"));
}

TEST(SeamsTest, NotificationDataDefaultsShowBothButtonsAndAnEmptyCancelTextHidesOne) {
    NotificationData data;
    EXPECT_EQ(data.AcceptButtonText, "Accept");
    EXPECT_EQ(data.CancelButtonText, "Cancel");
    EXPECT_EQ(data.NotificationType, NotificationType::Message);
    EXPECT_TRUE(data.ShowsCancelButton());
    data.CancelButtonText = "";
    EXPECT_FALSE(data.ShowsCancelButton());
    data.CancelButtonText.reset();
    EXPECT_FALSE(data.ShowsCancelButton());
}

}  // namespace
}  // namespace tessel
