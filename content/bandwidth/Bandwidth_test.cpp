/*
 * Tests the bandwidth controller together with the speed panel, and separately the panel that
 * replaces its words with remote text. A loopback server supplies the files while a simulated
 * device supplies frames and clock, so real network time and measured time can be held apart. The
 * speed fixture registers a scene that builds a new panel on every load but a controller only on
 * the first. Most waits watch _LastResult, which is below zero until a test has finished.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/bandwidth/BandwidthTestController.h"
#include "content/bandwidth/InternetModiferPanel.h"
#include "content/bandwidth/InternetSpeedNotification.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/services/BackgroundDownloads.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/QueuePump.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;
constexpr const char* kSpeedScene = "SpeedTestScene";

// A route that holds its answer until released (or 10 s of real time have passed), so a test decides
// on the simulated clock when the download ends.
struct HeldAnswer {
    // Shared with the handler, which has its own copy and may still be waiting when this object is
    // gone. It is atomic because the test sets it while the server's handler polls it.
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);

    platform::testing::LoopbackServer::Handler Handler(CannedAnswer answer) const {
        return [released = released, answer](const platform::testing::RecordedRequest&) {
            // 1000 waits of 10 ms make the ten seconds, after which the answer goes out even if
            // nobody released it.
            for (int waited = 0; !*released && waited < 1000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return answer;
        };
    }
    void Release() const { *released = true; }
    // A test that leaves early on a failed ASSERT still releases the answer, so the server is not
    // kept waiting for the full limit.
    ~HeldAnswer() { Release(); }
};

// A scene with the speed panel (hidden) and, kept from the first load on, the bandwidth controller.
class SpeedTest : public ::testing::Test {
protected:
    SpeedTest() : scope(&device) {
        // This builder runs on every load, so each load gives a new notice, while the controller
        // is created only when no instance is alive.
        platform::SceneRegistry::Register(kSpeedScene, 91, [this] {
            if (!Vintaro::BandwidthTestController::Instance()) {
                auto* controller = platform::Entity::Create("BandwidthTest")
                                       ->AddComponent<Vintaro::BandwidthTestController>();
                controller->m_TestFileUrl = server.Url("/speed.bin");
                // The nominal size the figure is computed from. The tests serve far smaller
                // bodies, so the result depends only on the elapsed time.
                controller->m_FileLength = 25000000;
            }
            platform::Entity* object = platform::Entity::Create("SpeedNotice");
            // The object stays inactive while its references are set and is switched on last, when
            // the notice has everything it needs.
            object->SetActive(false);
            panelObject = platform::Entity::Create("Panel", object);
            panelObject->SetActive(false);
            auto* notice = object->AddComponent<InternetSpeedNotification>();
            notice->m_SpeedTestPanel = platform::Ref<platform::Entity>(panelObject);
            notice->m_SpeedHeader = platform::Ref<platform::ui::Text>(
                platform::Entity::Create("Header", object)->AddComponent<platform::ui::Text>());
            notice->m_SpeedText = platform::Ref<platform::ui::Text>(
                platform::Entity::Create("Text", object)->AddComponent<platform::ui::Text>());
            // The limit the cases are built around: a figure of exactly 20 still opens the panel,
            // 20.01 does not.
            notice->m_SuggestedSpeed = 20.0;
            object->SetActive(true);
            // Points to the panel of the latest load, so a test that wants an earlier one has to
            // keep its own pointer before loading again.
            panel = notice;
        });
    }
    // The registered builder captures this fixture, so it must not stay registered once the
    // fixture is gone.
    ~SpeedTest() override { platform::SceneRegistry::Unregister(kSpeedScene); }

    // The scene is not there until frames have been stepped, so panel, panelObject and the
    // controller's instance can be used only after this returns.
    void Load() {
        platform::SceneManager::Current().LoadScene(kSpeedScene);
        device.StepFrames(2);
    }
    // Header and text in one string, so a panel that has never been given anything reads ": ".
    std::string Shown() const {
        return panel->m_SpeedHeader->GetText() + ": " + panel->m_SpeedText->GetText();
    }

    // Declared before the device, whose options take their data folder from it; the scope in turn
    // needs the device. Members are built in the order of declaration, so keep it.
    platform::testing::TempDir data{"speed-test"};
    platform::Device device{[this] {
        platform::Device::Options options;
        options.dataDir = data.Path();
        return options;
    }()};
    platform::DeviceScope scope;
    platform::testing::LoopbackServer server;
    platform::Entity* panelObject = nullptr;
    InternetSpeedNotification* panel = nullptr;
};

TEST_F(SpeedTest, TheFigureIsMegabitsPerSecondAndThePanelOpensAtOrBelowTheSuggestedSpeed) {
    EXPECT_DOUBLE_EQ(Vintaro::BandwidthTestController::MegabitsPerSecond(25000000, 10.0), 20.0);
    Load();
    struct Case {
        double result;
        const char* shown;
        bool opens;
    };
    // The values sit just above the limit, on it, and above a thousand; the last one also shows
    // the thousands separator and the two fixed decimals.
    const Case cases[] = {
        {20.01, "Your internet speed is: 20.01Mbps", false},
        {20.0, "Your internet speed is: 20.00Mbps", true},
        {1234.5, "Your internet speed is: 1,234.50Mbps", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Hidden again for each case: the second one opens the panel, and the third expects to
        // find it closed.
        panelObject->SetActive(false);
        panel->SetupWithResults(c.result);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(panelObject->ActiveSelf(), c.opens);
    }
    panel->OnProgress(0.123f);
    EXPECT_EQ(Shown(), "Progress: 12.3 %");
    panel->OnClickClose();
    EXPECT_FALSE(panelObject->ActiveSelf());
}

TEST_F(SpeedTest, ATestReportsItsFigureToThePanelAndAfterASceneLoadOnlyAFigureAboveZeroIsShownAgain) {
    server.Route("GET", "/speed.bin", CannedAnswer{.body = std::string(50000, 's'), .trickleSeconds = 0.3});
    Load();
    Vintaro::BandwidthTestController* controller = Vintaro::BandwidthTestController::Instance();
    std::vector<float> progress;
    controller->m_OnProgress.Add([&progress](float fraction) { progress.push_back(fraction); });
    controller->StartBandwidthTest();
    // _LastResult starts at -1, so this ends with any finished test, also a failed one, which
    // reports 0.
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return controller->_LastResult >= 0; }));
    // Only the sign is checked, since the download runs in real time and its length in frames
    // varies.
    EXPECT_GT(controller->_LastResult, 0.0);
    EXPECT_FALSE(controller->_BandwidthTestOperation) << "the operation is cancelled and dropped";
    // rfind with position 0 can match only at the start, so this is a "starts with" check that
    // leaves the changing number out.
    EXPECT_EQ(Shown().rfind("Your internet speed is: ", 0), 0u);

    Load();
    EXPECT_EQ(Vintaro::BandwidthTestController::Instance(), controller) << "kept across the load";
    EXPECT_EQ(Shown().rfind("Your internet speed is: ", 0), 0u)
        << "the figure shows on the new scene's panel";

    // Set by hand to stand for a failed test. The next load builds a panel with empty texts, so ":
    // " shows that nothing was passed to it.
    controller->_LastResult = 0.0;
    Load();
    EXPECT_EQ(Shown(), ": ") << "0 is never shown again";
}

TEST_F(SpeedTest, AFailedTestDownloadReportsZeroAndRetryRunsAFreshTest) {
    server.Route("GET", "/speed.bin", CannedAnswer{.status = 500, .body = "down"});
    Load();
    Vintaro::BandwidthTestController* controller = Vintaro::BandwidthTestController::Instance();
    controller->StartBandwidthTest();
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return controller->_LastResult >= 0; }));
    EXPECT_EQ(controller->_LastResult, 0.0);
    EXPECT_EQ(Shown(), "Your internet speed is: 0.00Mbps");
    // 0 is below the suggested 20, so a failure takes the same path as any slow result and opens
    // the panel.
    EXPECT_TRUE(panelObject->ActiveSelf()) << "no speed at all is a slow connection";

    server.Route("GET", "/speed.bin", CannedAnswer{.body = std::string(50000, 's')});
    // Back to the "no result" value; otherwise the 0 of the failed run would end the wait below
    // before the retry had finished.
    controller->_LastResult = -1.0;
    panel->OnClickRetry();
    // The retry starts the download within the click itself, without waiting for a frame.
    ASSERT_TRUE(controller->_BandwidthTestOperation);
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return controller->_LastResult >= 0; }));
    EXPECT_GT(controller->_LastResult, 0.0);
}

TEST_F(SpeedTest, ADownloadThatEndsTenSimulatedSecondsAfterTheStartMeasures25MegabytesAs20Megabits) {
    HeldAnswer held;
    // Just 1000 bytes are sent, yet 20 Mbit/s are expected, because the controller computes with
    // its configured 25,000,000 bytes.
    server.Route("GET", "/speed.bin", held.Handler(CannedAnswer{.body = std::string(1000, 's')}));
    Load();
    Vintaro::BandwidthTestController* controller = Vintaro::BandwidthTestController::Instance();
    int progressReports = 0;
    controller->m_OnProgress.Add([&progressReports](float) { ++progressReports; });

    controller->StartBandwidthTest();
    // A handle of the test's own, because the controller drops its handle when it finishes, and
    // the download's end has to be watched from outside.
    const std::shared_ptr<platform::services::BackgroundDownload> download =
        controller->_BandwidthTestOperation;
    ASSERT_TRUE(download);
    // Nine steps of one second each, hence nine progress reports. The answer is still held back,
    // so the progress stays at 0.0 %.
    device.Advance(9.0, 1.0);
    EXPECT_EQ(progressReports, 9) << "a progress report in every frame while the download runs";
    EXPECT_EQ(Shown(), "Progress: 0.0 %");
    EXPECT_LT(controller->_LastResult, 0.0);

    held.Release();
    // Only the main queue is pumped, no frame is stepped: the download ends in real time while the
    // simulated clock stands at 9 s. The single step after it makes 10 s, and 25,000,000 × 8 / 10
    // / 1,000,000 = 20.
    ASSERT_TRUE(platform::testing::PumpUntil(device.MainQueue(), [&] { return download->IsDone(); }));
    device.Step(1.0);
    EXPECT_DOUBLE_EQ(controller->_LastResult, 20.0);
    EXPECT_EQ(Shown(), "Your internet speed is: 20.00Mbps");
    EXPECT_TRUE(panelObject->ActiveSelf()) << "20 is at the suggested speed";
}

TEST_F(SpeedTest, AClosedPanelLeavesTheHandlerOfANewerPanelInPlace) {
    server.Route("GET", "/speed.bin", CannedAnswer{.body = std::string(5000, 's')});
    Load();
    Vintaro::BandwidthTestController* controller = Vintaro::BandwidthTestController::Instance();
    // The controller has one handler slot, and the newer panel takes it over. When the older one
    // is destroyed it may clear the slot only as its owner, which it no longer is.
    InternetSpeedNotification* older = panel;
    platform::Entity* newerObject = platform::Entity::Create("NewerSpeedNotice");
    auto* newer = newerObject->AddComponent<InternetSpeedNotification>();
    newer->m_SpeedText = platform::Ref<platform::ui::Text>(newerObject->AddComponent<platform::ui::Text>());

    platform::Destroy(older->entity());
    device.StepFrames(1);
    ASSERT_TRUE(controller->m_OnSpeedTestCompleted) << "the newer panel's handler survives";
    controller->StartBandwidthTest();
    ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return controller->_LastResult >= 0; }));
    // An "ends with" check: in "20.00Mbps", 9 characters long, "Mbps" is found at 5, which is 9 -
    // 4. The number itself depends on real time.
    EXPECT_EQ(newer->m_SpeedText->GetText().rfind("Mbps"), newer->m_SpeedText->GetText().size() - 4);

    platform::Destroy(newerObject);
    device.StepFrames(1);
    EXPECT_FALSE(controller->m_OnSpeedTestCompleted) << "the last panel takes its handler with it";
}

TEST_F(SpeedTest, TheStreamingVariantWritesTheTestFileAndReportsOnlyASuccessfulAnswer) {
    const std::string body(30000, 'b');
    server.Route("GET", "/speed.bin", CannedAnswer{.body = body, .trickleSeconds = 0.2});
    server.Route("GET", "/missing.bin", CannedAnswer{.status = 404, .body = "no such file"});
    server.Route("GET", "/stalled.bin", CannedAnswer{.neverAnswer = true});
    Load();
    Vintaro::BandwidthTestController* controller = Vintaro::BandwidthTestController::Instance();
    struct Case {
        const char* path;
        bool finishes;
        const char* file;
    };
    // The order matters: the successful case leaves "fileName" behind, so the 404 after it also
    // shows that a failed answer removes an older file. The file column only says whether one must
    // exist; its text is not compared.
    const Case cases[] = {
        {"/speed.bin", true, "the test file"},
        {"/missing.bin", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::testing::LogCapture log;
        int finished = 0;
        int64_t received = 0;
        controller->DownloadFileStandard(
            server.Url(c.path), [&finished] { ++finished; },
            [&received](int64_t bytes, int64_t) { received = bytes; });
        ASSERT_TRUE(platform::testing::StepUntil(device, [&] { return controller->_HttpRequest->IsDone(); }));
        // Two more frames, so that a completion call made late or made twice would still be
        // counted.
        device.StepFrames(2);
        EXPECT_EQ(finished, c.finishes ? 1 : 0);
        EXPECT_EQ(log.Contains("Finished downloading file for speed test"), c.finishes);
        EXPECT_EQ(data.Exists("fileName"), c.file != nullptr) << "an unsuccessful answer leaves no file";
        if (c.file) {
            EXPECT_EQ(data.Read("fileName"), body);
            EXPECT_EQ(received, static_cast<int64_t>(body.size()));
        }
    }

    int finished = 0;
    controller->DownloadFileStandard(
        server.Url("/stalled.bin"), [&finished] { ++finished; }, nullptr);
    // Aborting clears the controller's own handle, so the test keeps this one to ask whether the
    // request was really aborted.
    platform::HttpOperationPtr stalled = controller->_HttpRequest;
    device.StepFrames(3);
    controller->AbortCurrentFileRequest();
    EXPECT_FALSE(controller->_HttpRequest);
    EXPECT_TRUE(stalled->IsAborted());
    device.StepFrames(2);
    EXPECT_EQ(finished, 0) << "an aborted request finishes nothing";
    server.Stop();
}

TEST(InternetModiferPanel, TheRemoteTextReplacesTheScenesWordsOnlyOnASuccessfulAnswer) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::testing::LoopbackServer server;
    server.Route("GET", "/notice.txt", CannedAnswer{.body = "New videos every Monday"});
    // A 204 is a success without a body, so the scene's words are replaced by an empty text rather
    // than kept.
    server.Route("GET", "/empty.txt", CannedAnswer{.status = 204});
    server.Route("GET", "/broken.txt", CannedAnswer{.status = 500, .body = "error"});
    struct Case {
        const char* path;
        const char* shown;
        bool failed;
    };
    const Case cases[] = {
        {"/notice.txt", "New videos every Monday", false},
        {"/empty.txt", "", false},
        {"/broken.txt", "Scene words", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::testing::LogCapture log;
        platform::Entity* object = platform::Entity::Create("Notice");
        // Inactive until the text reference and the address are set, so that the request is not
        // made without them.
        object->SetActive(false);
        auto* text = object->AddComponent<platform::ui::Text>();
        text->SetText("Scene words");
        auto* panel = object->AddComponent<InternetModiferPanel>();
        panel->textToModify = platform::Ref<platform::ui::Text>(text);
        panel->url = server.Url(c.path);
        object->SetActive(true);
        // Waits for either outcome, a changed text or the failure line, since the failing case
        // never changes the text.
        ASSERT_TRUE(platform::testing::StepUntil(device, [&] {
            return text->GetText() != "Scene words" || log.Contains("Failed to retrieve text");
        }));
        // One more simulated second, in which a late change of the text or a late failure line
        // would still be caught.
        device.Advance(1.0);
        EXPECT_EQ(text->GetText(), c.shown);
        EXPECT_EQ(log.Contains("Failed to retrieve text"), c.failed);
    }
}

}  // namespace
}  // namespace tessel
