/*
 * Drives the debug window and the lifecycle logger on a simulated device with the log captured.
 * The window test follows one line of text through three states: no window, a live window that
 * takes the toolkit's lines, and a destroyed window that gives them back to the log. The lifecycle
 * test compares both the order and the severity of the logged steps.
 */
#include "home/devtools/DebugWindow.h"

#include <gtest/gtest.h>

#include "home/devtools/ObjectLifecycleDebug.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Text.h"
#include "toolkit/data/StatsReporter.h"

namespace tessel {
namespace {

struct DebugWindowTest : ::testing::Test {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::testing::LogCapture log;

    DebugWindow* MakeWindow() {
        platform::Entity* holder = platform::Entity::Create("DebugWindow");
        auto* text = platform::Entity::Create("Text", holder)->AddComponent<platform::ui::Text>();
        auto* window = holder->AddComponent<DebugWindow>();
        // Set after AddComponent, which has already registered the window; that works because
        // Awake doesn't read the text.
        window->DebugText = text;
        return window;
    }
};

TEST_F(DebugWindowTest, TakesTheToolkitsDebugLinesNewestFirstWhileItLives) {
    // Must leave no trace: the window made next is expected to start with an empty text.
    DebugWindow::Debug("before any window");
    DebugWindow* window = MakeWindow();
    EXPECT_EQ(DebugWindow::Instance(), window);
    EXPECT_EQ(window->DebugText->GetText(), "");

    // The reporter has something to say only when analytics refuses an event, so a refusal is set
    // up first.
    platform::UsageAnalytics::Current().SetResult(platform::AnalyticsResult::TooManyRequests);
    Kettleforge::StatsReporter::CustomEvent("Hat Changed");
    DebugWindow::Debug("second");
    // The event came first and so ends up below "second". The closing line break is the one put
    // between the event's line and the empty text.
    EXPECT_EQ(
        window->DebugText->GetText(),
        "second\nWe got a not OK result from analytics!Event: 'Hat Changed' Result: 'TooManyRequests'\n");
    EXPECT_FALSE(log.ContainsPrefix("We got a not OK")) << "on the panel, not in the log";

    DebugWindow::SetText("replaced");
    EXPECT_EQ(window->DebugText->GetText(), "replaced");

    platform::Destroy(window->entity());
    // The step lets the destruction run OnDestroy before the instance is looked up.
    device.StepFrames(1);
    EXPECT_EQ(DebugWindow::Instance(), nullptr);
    DebugWindow::SetText("nothing to write to");
    Kettleforge::StatsReporter::CustomEvent("Hat Changed");
    EXPECT_TRUE(log.ContainsPrefix("We got a not OK")) << "back to the log once the window is gone";
}

TEST_F(DebugWindowTest, TheToggleShowsAndHidesTheLogPanel) {
    DebugWindow* window = MakeWindow();
    platform::Entity* panel = platform::Entity::Create("DebugLogWindow");
    window->DebugLogWindow = panel;
    window->HandleDebugTogglePressed(false);
    EXPECT_FALSE(panel->ActiveSelf());
    window->HandleDebugTogglePressed(true);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(DebugWindowTest, ObjectLifecycleDebugLogsEachStepAtItsSeverity) {
    using LogType = ObjectLifecycleDebug::LogType;
    struct Case {
        LogType type;
        platform::LogLevel level;
    };
    for (const Case& c : {Case{LogType::Error, platform::LogLevel::Error},
                          Case{LogType::Warning, platform::LogLevel::Warning},
                          Case{LogType::Info, platform::LogLevel::Info}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        log.Clear();
        platform::Entity* watched = platform::Entity::Create("Watched");
        // Switched off before the component is added, so that logType is set by the time Awake
        // logs. On an active object Awake would already have logged at the default severity.
        watched->SetActive(false);
        watched->AddComponent<ObjectLifecycleDebug>()->logType = c.type;
        watched->SetActive(true);
        device.StepFrames(1);
        watched->SetActive(false);
        platform::Destroy(watched);
        // Lets OnDestroy log its line before the lines are collected.
        device.StepFrames(1);
        std::vector<std::string> steps;
        for (const auto& line : log.Lines()) {
            if (line.text.starts_with("[Watched] ")) {
                EXPECT_EQ(line.level, c.level) << line.text;
                steps.push_back(line.text);
            }
        }
        EXPECT_EQ(steps, (std::vector<std::string>{"[Watched] Awake", "[Watched] OnEnable", "[Watched] Start",
                                                   "[Watched] OnDisable", "[Watched] OnDestroy"}));
    }
}

}  // namespace
}  // namespace tessel
