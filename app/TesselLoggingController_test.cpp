/*
 * Checks which lines reach the log as controllers come, go and change their switches. The fixture
 * keeps one device current for the whole test and captures the log; the tests add controllers with
 * chosen switches, send messages and compare the captured texts.
 */
#include "app/TesselLoggingController.h"

#include <gtest/gtest.h>

#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using Level = TesselLoggingController::LogLevel;

struct TaggedLoggingTest : ::testing::Test {
    platform::Device device;
    // Declared after the device because members are built in order and torn down in reverse: the
    // scope ends before the device it points to.
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;

    TesselLoggingController* AddController(bool multiplayer, bool deviceRelated, bool api, bool disableAll) {
        // With waking held back, the switches are already in place when Awake runs.
        device.SuspendWake();
        auto* controller = platform::Entity::Create("Logging")->AddComponent<TesselLoggingController>();
        controller->m_LogMultiplayerData = multiplayer;
        controller->m_LogDeviceRelevantData = deviceRelated;
        controller->m_LogApiData = api;
        controller->m_DisableAllLogging = disableAll;
        device.ResumeWake();
        return controller;
    }
    void WriteAll() {
        // Sent as an error so that the severity check in the first test has a level to see
        // ignored.
        TesselLoggingController::LogMultiplayer("joined", Level::Error);
        TesselLoggingController::LogDeviceRelevant("battery", Level::Info);
        TesselLoggingController::LogApi("token refreshed", Level::Info);
    }
};

TEST_F(TaggedLoggingTest, EachAreaWritesItsPrefixAndMessageAsOnePlainLineWhenItsSwitchIsOn) {
    AddController(true, false, true, false);
    WriteAll();
    std::vector<std::string> expected = {"[Multiplayer] joined", "[Api] token refreshed"};
    EXPECT_EQ(log.Texts(), expected);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, platform::LogLevel::Info) << "the level argument does not change the severity";
    }
}

TEST_F(TaggedLoggingTest, NothingIsWrittenWithoutAControllerOrWithTheMasterSwitch) {
    WriteAll();
    AddController(true, true, true, true);
    // The first round has no controller, this one has every area on; only the master switch can
    // silence it.
    WriteAll();
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(TaggedLoggingTest, TheNewestControllerReplacesTheEarlierOne) {
    TesselLoggingController* first = AddController(true, false, false, false);
    platform::Ref<TesselLoggingController> firstRef(first);
    AddController(false, false, true, false);
    // Destruction is not immediate, so a frame has to pass before the reference to the first
    // controller is tested.
    device.StepFrames(1);
    EXPECT_FALSE(firstRef) << "the earlier controller is destroyed";
    WriteAll();
    std::vector<std::string> expected = {"[Api] token refreshed"};
    EXPECT_EQ(log.Texts(), expected);
}

TEST_F(TaggedLoggingTest, TheMultiplayerViewFollowsTheControllerWhileItExists) {
    // Fetches the view anew on each call, so it uses whichever is installed at that moment.
    auto viewLog = [] { Seam<TesselLoggingView>::Get().LogMultiplayer("seen", Level::Info); };
    TesselLoggingController* controller = AddController(false, false, false, false);
    viewLog();
    EXPECT_TRUE(log.Texts().empty()) << "the controller's switch is off";
    controller->m_LogMultiplayerData = true;
    viewLog();
    platform::DestroyImmediate(controller->entity());
    viewLog();
    std::vector<std::string> written;
    // The fallback also logs a notice of its own, so only the prefixed texts are compared. Of the
    // three calls the first writes nothing, and the second and third write one line each.
    for (const std::string& text : log.Texts()) {
        if (text.starts_with("[Multiplayer] ")) {
            written.push_back(text);
        }
    }
    std::vector<std::string> expected = {"[Multiplayer] seen", "[Multiplayer] seen"};
    EXPECT_EQ(written, expected) << "without a controller the view writes every line";
    EXPECT_TRUE(log.Contains("no TesselLoggingView installed: LogMultiplayer answered as absent"));
}

}  // namespace
}  // namespace tessel
