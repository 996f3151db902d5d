/*
 * Drives the frame profiler on a simulated device and checks what it records, logs and exports.
 * Rebuild events or direct writes put values into the open step, and stepping the device closes
 * that step into a record, so the tests that record write first and step afterwards. Records are
 * then read back as series, averages or ratios, or drained into chart script. The last test uses
 * two devices to show that the static entry points resolve to state held per device.
 */
#include "navmesh/diagnostics/FrameDataProfiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/ar/WifiLocationMonitor.h"
#include "navmesh/diagnostics/ARMeshProfilerUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace Brightwarp {
namespace {

using Navigation::NavMeshChunkBuilder;

class ProfilerTest : public ::testing::Test {
protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            device.Step(platform::Clock::kFixedDeltaTime);
        }
    }

    platform::Device device;
    // Must follow device: members are built in this order and destroyed in reverse, so the scope
    // never outlives the device it points to.
    platform::DeviceScope scope{&device};
};

TEST_F(ProfilerTest, RebuildEventsLandInTheStepThatClosesNextAndStartsSubscribeOnce) {
    platform::testing::LogCapture log;
    ARMeshProfilerUtils::StartProfiling();
    // The second start is still logged as a start, but it must not subscribe again, or one rebuild
    // would be counted twice.
    ARMeshProfilerUtils::StartProfiling();
    EXPECT_EQ(log.Count("Starting to Profile"), 2);
    EXPECT_EQ(log.Count("Already active - wont restart. Stop first!"), 1);
    EXPECT_EQ(NavMeshChunkBuilder::OnChunkRebuildStarted->Count(), 1u);
    EXPECT_EQ(NavMeshChunkBuilder::OnChunkRebuilt->Count(), 1u);
    FrameDataProfiler* profiler = ARMeshProfilerUtils::MyProfiler();
    EXPECT_EQ(profiler->entity()->Name(), "FDProfiler");

    // Starts are counted whatever their argument: -1 and 0 give 2. A finished rebuild also records
    // its argument, so 3 gives NavMeshFrames 3 and NumNavUpdates 1.
    NavMeshChunkBuilder::OnChunkRebuildStarted->Invoke(nullptr, -1);
    NavMeshChunkBuilder::OnChunkRebuildStarted->Invoke(nullptr, 0);
    Steps(1);
    NavMeshChunkBuilder::OnChunkRebuilt->Invoke(nullptr, 3);
    Steps(1);
    ASSERT_EQ(profiler->Frames().size(), 2u);
    EXPECT_EQ(profiler->Frames()[0].Peek("NavBuildStarts"), 2.0f);
    EXPECT_EQ(profiler->Frames()[1].Peek("NavMeshFrames"), 3.0f);
    EXPECT_EQ(profiler->Frames()[1].Peek("NumNavUpdates"), 1.0f);

    // Stopped: the records stay, the unclosed step is dropped and writes are ignored.
    NavMeshChunkBuilder::OnChunkRebuilt->Invoke(nullptr, 5);
    ARMeshProfilerUtils::StopProfiling();
    NavMeshChunkBuilder::OnChunkRebuilt->Invoke(nullptr, 7);
    Steps(3);
    EXPECT_EQ(profiler->Frames().size(), 2u);
    std::vector<float> frames;
    profiler->FetchSeries("NavMeshFrames", frames);
    // The first record has no NavMeshFrames value and reads as 0; neither the 5 nor the 7 arrives.
    EXPECT_EQ(frames, (std::vector<float>{0, 3}));

    // The profiler is made again once destroyed.
    platform::DestroyImmediate(profiler->entity());
    EXPECT_NE(ARMeshProfilerUtils::MyProfiler(), nullptr);
    EXPECT_TRUE(ARMeshProfilerUtils::MyProfiler()->Frames().empty());
}

TEST_F(ProfilerTest, KeepsTheLast600StepsWithValuesAndNumbersSkipEmptySteps) {
    FrameDataProfiler* profiler = ARMeshProfilerUtils::MyProfiler();
    profiler->StartProfiling();
    // Steps are numbered from 1, so 601 writes fill steps 1 to 601; with room for 600 records the
    // oldest goes, leaving 2 to 601.
    for (int i = 0; i < 601; ++i) {
        profiler->AddDataPoint("time", static_cast<float>(i));
        Steps(1);
    }
    ASSERT_EQ(profiler->Frames().size(), 600u);
    EXPECT_EQ(profiler->Frames().front().frame, 2);
    EXPECT_EQ(profiler->Frames().back().frame, 601);
    // Steps 602 and 603 hold no data but still advance the counter, so the next value closes at
    // 604.
    Steps(2);
    profiler->AddDataPoint("time", 1.0f);
    Steps(1);
    EXPECT_EQ(profiler->Frames().back().frame, 604);
}

TEST_F(ProfilerTest, FetchesAverageSeriesAndRatios) {
    FrameDataProfiler* profiler = ARMeshProfilerUtils::MyProfiler();
    EXPECT_EQ(profiler->FetchAverage("time"), 0.0f);
    profiler->StartProfiling();
    // The arguments run time, vertices, skips, updates, blocks, colliders, which is not the order
    // of the labels below; the logged series confirm it, with updates 2,0 and blocks 0,3.
    ARMeshProfilerUtils::AddFrameProfile(4, 100, 0, 2, 0, 1);
    Steps(1);
    ARMeshProfilerUtils::AddFrameProfile(8, 50, 1, 0, 3, 0);
    Steps(1);
    EXPECT_EQ(profiler->ActiveLabels(), (std::vector<std::string>{"time", "numVerts", "updates", "blocks",
                                                                  "navMeshSkips", "colliders"}));
    EXPECT_FLOAT_EQ(profiler->FetchAverage("time"), 6.0f);
    EXPECT_FLOAT_EQ(profiler->FetchAverage("absent"), 0.0f);
    std::vector<float> ratios;
    // The first step gives 100 / 2 = 50; the second has 0 updates, so its 50 vertices pass through
    // undivided.
    profiler->FetchRatio("numVerts", "updates", ratios);
    EXPECT_EQ(ratios, (std::vector<float>{50, 50})) << "a zero denominator gives the numerator";

    platform::testing::LogCapture log;
    ARMeshProfilerUtils::DebugFrames();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"colliders:  1,0", "Updates:  2,0", "numVerts:  100,50",
                                                     "Times:  4,8", "blocks:  0,3"}));
}

TEST_F(ProfilerTest, ExportWritesChartArraysWithGapsAndZerosForMissingValues) {
    FrameDataProfiler* profiler = ARMeshProfilerUtils::MyProfiler();
    profiler->StartProfiling();
    Steps(3);
    profiler->AddOrUpdateDataPoint("NavBuildStarts", 1.0f);
    Steps(1);  // closed at step 4
    // Steps 5 to 8 stay empty. Labels count from the first record, so step 4 becomes F:1 and step
    // 9 becomes F:6, which keeps the gap visible.
    Steps(4);
    profiler->AddOrUpdateDataPoint("NumNavUpdates", 1.0f);
    Steps(1);  // closed at step 9

    platform::testing::LogCapture log;
    ARMeshProfilerUtils::ExportProfileDataToPlotly();
    const std::string text =
        "var xLabels=['F:1','F:6'];\nvar NavBuildStarts=[1,0];\nvar NumNavUpdates=[0,1];\n";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Will attempt to export from profiler.",
                                                     "Output is:>>>>>>>>", text, "--------------"}));
    EXPECT_TRUE(profiler->Frames().empty()) << "the export takes the records";
    EXPECT_EQ(ARMeshProfilerUtils::DrainToChartText(*profiler), "var xLabels=[''];\n");

    // The text is script a chart page can run: every series is as long as the labels.
    profiler->StopProfiling();
    profiler->StartProfiling();
    // The growing pauses put the five records 1, 2, 3 and 4 steps apart, and early and late never
    // share one, so both need zeros filled in. A comma written inside one of these values above a
    // thousand would split it in two and break the length check.
    for (int i = 0; i < 5; ++i) {
        profiler->AddDataPoint(i < 3 ? "early" : "late", 0.1f * static_cast<float>(i) + 1234.5678f);
        Steps(1 + i);
    }
    platform::testing::TempDir folder("profile-export");
    const std::filesystem::path script = folder.Path() / "chart.js";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before node, which must be on the path, runs it.
    std::ofstream(script) << ARMeshProfilerUtils::DrainToChartText(*profiler)
                          << "if (early.length !== xLabels.length || late.length !== xLabels.length ||"
                             " xLabels.length !== 5 || late[0] !== 0) process.exit(1);\n";
    EXPECT_EQ(std::system(("node " + script.string()).c_str()), 0);
}

TEST(ProfilerDevices, EachDeviceHasItsOwnProfilerSubscriptionsAndMonitorEvents) {
    platform::Device first;
    platform::Device second;
    FrameDataProfiler* firstProfiler = nullptr;
    int heardOnFirst = 0;
    first.Run([&] {
        ARMeshProfilerUtils::StartProfiling();
        firstProfiler = ARMeshProfilerUtils::MyProfiler();
        WifiLocationMonitor::OnWifiStatusChanged->Add([&heardOnFirst](bool) { ++heardOnFirst; });
    });
    second.Run([&] { platform::Entity::Create("Monitor")->AddComponent<WifiLocationMonitor>(); });
    second.StepFrames(1);
    second.Run([] {
        platform::services::InternetReachability::Current().SetReachability(
            platform::services::NetworkReachability::NotReachable);
    });
    second.Advance(1.1);
    // The monitor lives on second, so losing the network there must not reach the handler added on
    // first.
    EXPECT_EQ(heardOnFirst, 0);
    second.Run([&] {
        EXPECT_FALSE(*ARMeshProfilerUtils::isRegistered);
        EXPECT_EQ(NavMeshChunkBuilder::OnChunkRebuildStarted->Count(), 0u);
        EXPECT_NE(ARMeshProfilerUtils::MyProfiler(), firstProfiler);
        EXPECT_EQ(platform::FindFirst<FrameDataProfiler>(), ARMeshProfilerUtils::MyProfiler());
    });
}

}  // namespace
}  // namespace Brightwarp
