/*
 * Takes the button from a missing file through a real download from a loopback server to the
 * opening of the player scene. The fixture joins a DownloadPanel and a VrVideoButton on the same
 * URL, with a temporary folder as the device's data directory. Click calls the handler directly
 * and steps the device, while standing decides whether the click counts. The player scene is
 * replaced by a counter, so a test can tell whether it was loaded.
 */
#include "content/vrplayer/VrVideoButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/seams/AppSeams.h"
#include "content/downloads/DownloadPanel.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;

// Starts away from the travel place, so a test must move the user there before a click has any
// effect beyond the log.
struct StandingAt : PositionControllerView {
    UserPosition position = UserPosition::Entertainment;
    bool Exists() const override { return true; }
    UserPosition CurrentPosition() const override { return position; }
};

// A room button with its download panel for a video served from loopback, and the player scene it
// opens registered as a marker.
class VrVideoButtonTest : public ::testing::Test {
protected:
    VrVideoButtonTest() : scope(&device) {
        Seam<PositionControllerView>::Set(standing);
        server.Route("GET", "/vr/reef.mp4", CannedAnswer{.body = std::string(20000, 'r')});
        // The scene's builder only counts, so playerScenes is the number of times the scene was
        // opened.
        platform::SceneRegistry::Register(VrVideoButton::kPlayerScene, 93, [this] { ++playerScenes; });
        platform::Entity* panelObject = platform::Entity::Create("DownloadPanel");
        panel = panelObject->AddComponent<DownloadPanel>();
        panel->m_AssociatedApiVideo = std::make_shared<ApiVideo>();
        panel->m_AssociatedApiVideo->SetVideoPath(server.Url("/vr/reef.mp4"));
        platform::Entity* buttonObject = platform::Entity::Create("VrVideoButton");
        // Awake reads the video path and the panel, so the object stays inactive until both are
        // set; activating it last lets Awake see them.
        buttonObject->SetActive(false);
        button = buttonObject->AddComponent<VrVideoButton>();
        button->m_VideoPath = server.Url("/vr/reef.mp4");
        button->m_AssociatedDownloadPanel = platform::Ref<DownloadPanel>(panel);
        buttonObject->SetActive(true);
    }
    ~VrVideoButtonTest() override {
        // The registered builder captures this fixture, so it must be removed before the fixture
        // is gone.
        platform::SceneRegistry::Unregister(VrVideoButton::kPlayerScene);
        Seam<PositionControllerView>::SetDefault();
    }
    void Click() {
        platform::events::PointerEventData data;
        data.button = platform::events::InputButton::Left;
        button->OnPointerClick(data);
        // The handler only starts the fade or the download; the frames give that work a chance to
        // run before the test looks.
        device.StepFrames(2);
    }

    // Declared before the device, whose options read this folder's path while the device is being
    // constructed.
    platform::testing::TempDir data{"vr-video-button"};
    platform::Device device{[this] {
        platform::Device::Options options;
        options.dataDir = data.Path();
        return options;
    }()};
    platform::DeviceScope scope;
    platform::testing::LoopbackServer server;
    StandingAt standing;
    DownloadPanel* panel = nullptr;
    VrVideoButton* button = nullptr;
    int playerScenes = 0;
};

TEST_F(VrVideoButtonTest, AClickAwayFromTravelOnlyLogs) {
    // The folder starts empty, so Awake finds no file and asks for a download.
    EXPECT_TRUE(button->NeedsDownload);
    EXPECT_TRUE(panel->entity()->ActiveSelf()) << "the panel shows while the file is missing";
    platform::testing::LogCapture log;
    Click();
    EXPECT_TRUE(log.Contains("Clicked video button"));
    // The helper id stays at -1 as long as no download has been started.
    EXPECT_EQ(panel->_DownloadHelperId, -1);
    EXPECT_EQ(playerScenes, 0);
}

TEST_F(VrVideoButtonTest, AtTravelAClickDownloadsTheVideoAndOnceItIsThereOpensThePlayerScene) {
    standing.position = Position::UserPosition::Travel;
    Click();
    ASSERT_NE(panel->_DownloadHelperId, -1) << "the click pressed the panel's download button";
    EXPECT_EQ(playerScenes, 0);
    // The download finishes over several frames, so the device is stepped until the completion
    // callback has cleared the flag.
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return !button->NeedsDownload; }));
    EXPECT_FALSE(panel->entity()->ActiveSelf()) << "the finished download hides the panel";
    // The file takes the last part of the URL's path as its name.
    EXPECT_TRUE(data.Exists("reef.mp4"));

    // The same click at the same place now opens the scene, as only NeedsDownload has changed.
    Click();
    EXPECT_EQ(playerScenes, 1);
}

}  // namespace
}  // namespace tessel
