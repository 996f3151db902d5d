/*
 * Feeds figures about navigation-mesh rebuilds into one FrameDataProfiler per device and prints
 * them to the log. StartProfiling starts the profiler and hooks two handlers to the chunk
 * builder's events, and from then on each event adds to the profiler's open record. StopProfiling
 * leaves the handlers in place; their calls have no effect until the next start, because an
 * inactive profiler ignores new values. DebugFrames only reads the records, while
 * ExportProfileDataToPlotly removes them as it goes, so a second export holds just what was
 * recorded in between.
 */
#include "navmesh/diagnostics/ARMeshProfilerUtils.h"

#include <string>
#include <vector>

#include "navmesh/NavMeshChunkBuilder.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"

namespace Brightwarp {
namespace {

std::string Joined(const std::vector<float>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // The comma goes before each value but the first: 1 and 2.5 give "1,2.5", and an empty
        // list gives empty text.
        text += (i ? "," : "") + platform::text::FormatNumber(values[i]);
    }
    return text;
}

}  // namespace

FrameDataProfiler* ARMeshProfilerUtils::MyProfiler() {
    if (!*myProfiler) {
        myProfiler = platform::Ref<FrameDataProfiler>(
            platform::Entity::Create("FDProfiler")->AddComponent<FrameDataProfiler>());
    }
    return myProfiler->Get();
}

void ARMeshProfilerUtils::StartProfiling() {
    platform::Log::Info("Starting to Profile");
    MyProfiler()->StartProfiling();
    // The flag stays set after StopProfiling, so a later start does not add the handlers again,
    // which would count each rebuild twice.
    if (!*isRegistered) {
        Navigation::NavMeshChunkBuilder::OnChunkRebuilt->Add(&HandleNavMeshJobComplete);
        Navigation::NavMeshChunkBuilder::OnChunkRebuildStarted->Add(&HandleNavMeshJobBuildStart);
        isRegistered = true;
    }
}

void ARMeshProfilerUtils::StopProfiling() {
    MyProfiler()->StopProfiling();
}

void ARMeshProfilerUtils::HandleNavMeshJobBuildStart(Navigation::NavMeshChunkBuilder*, int32_t) {
    // Adding 1 per event makes the value the number of rebuilds begun in that step.
    MyProfiler()->AddOrUpdateDataPoint("NavBuildStarts", 1.0f);
}

void ARMeshProfilerUtils::HandleNavMeshJobComplete(Navigation::NavMeshChunkBuilder*, int32_t numFrames) {
    FrameDataProfiler* profiler = MyProfiler();
    // Both labels add up within a step: rebuilds of 4 and 6 frames give NavMeshFrames 10 and
    // NumNavUpdates 2, whose ratio is 5 frames per rebuild.
    profiler->AddOrUpdateDataPoint("NavMeshFrames", static_cast<float>(numFrames));
    profiler->AddOrUpdateDataPoint("NumNavUpdates", 1.0f);
}

void ARMeshProfilerUtils::AddFrameProfile(float millis, float numVerts, float navMeshSkips, float numUpdated,
                                          float totalBlocks, float numCollUpdate) {
    FrameDataProfiler* profiler = MyProfiler();
    // AddDataPoint overwrites, so a second call within the same step replaces these figures
    // instead of adding to them.
    profiler->AddDataPoint("time", millis);
    profiler->AddDataPoint("numVerts", numVerts);
    profiler->AddDataPoint("updates", numUpdated);
    profiler->AddDataPoint("blocks", totalBlocks);
    profiler->AddDataPoint("navMeshSkips", navMeshSkips);
    profiler->AddDataPoint("colliders", numCollUpdate);
}

void ARMeshProfilerUtils::DebugFrames() {
    static const std::pair<const char*, const char*> kSeries[] = {{"colliders:  ", "colliders"},
                                                                  {"Updates:  ", "updates"},
                                                                  {"numVerts:  ", "numVerts"},
                                                                  {"Times:  ", "time"},
                                                                  {"blocks:  ", "blocks"}};
    FrameDataProfiler* profiler = MyProfiler();
    std::vector<float> values;
    for (const auto& [prefix, label] : kSeries) {
        // FetchSeries clears the buffer first, so one vector can serve each series in turn.
        profiler->FetchSeries(label, values);
        platform::Log::Info(prefix + Joined(values));
    }
}

std::string ARMeshProfilerUtils::DrainToChartText(FrameDataProfiler& profiler) {
    std::vector<std::string> xLabels;
    const std::vector<std::string>& labels = profiler.ActiveLabels();
    std::vector<std::vector<float>> series(labels.size());
    std::deque<FrameData>& frames = profiler.Frames();
    // Labels count from the oldest record kept: records closed at steps 5 and 8 become F:1 and
    // F:4, and the gap shows the steps that recorded nothing.
    const int32_t base = frames.empty() ? 0 : frames.front().frame;
    while (!frames.empty()) {
        // Moved out before the pop, which destroys the front element.
        const FrameData record = std::move(frames.front());
        frames.pop_front();
        xLabels.push_back("F:" + std::to_string(record.frame - base + 1));
        for (size_t i = 0; i < labels.size(); ++i) {
            // Peek gives 0 for a label this record lacks, so each series stays as long as xLabels
            // and the points line up.
            series[i].push_back(record.Peek(labels[i]));
        }
    }
    // The outer quotes are written here and after the loop, and the separator closes one label and
    // opens the next: ['F:1','F:4']. Without records the text is a single empty label and no
    // series.
    std::string text = "var xLabels=['";
    for (size_t i = 0; i < xLabels.size(); ++i) {
        text += (i ? "','" : "") + xLabels[i];
    }
    text += "'];\n";
    if (xLabels.empty()) {
        return text;
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        // The label becomes a variable name in the script, so a new label has to be a valid
        // identifier, without spaces.
        text += "var " + labels[i] + "=[" + Joined(series[i]) + "];\n";
    }
    return text;
}

void ARMeshProfilerUtils::ExportProfileDataToPlotly() {
    platform::Log::Info("Will attempt to export from profiler.");
    const std::string text = DrainToChartText(*MyProfiler());
    platform::Log::Info("Output is:>>>>>>>>");
    platform::Log::Info(text);
    platform::Log::Info("--------------");
}

}  // namespace Brightwarp
