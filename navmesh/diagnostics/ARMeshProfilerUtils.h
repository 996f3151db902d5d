#pragma once

#include <cstdint>

#include "navmesh/diagnostics/FrameDataProfiler.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace Brightwarp {

namespace Navigation {
class NavMeshChunkBuilder;
}

// Profiles the chunk rebuilds of the navigation mesh into the device's "FDProfiler" and exports the
// recorded series as chart-script arrays into the log.
class ARMeshProfilerUtils {
public:
    static inline platform::PerDevice<bool> isRegistered;
    static inline platform::PerDevice<platform::Ref<FrameDataProfiler>> myProfiler;

    // The profiler, made on a new "FDProfiler" object when there is none or it was destroyed.
    static FrameDataProfiler* MyProfiler();
    static void StartProfiling();
    static void StopProfiling();
    static void ExportProfileDataToPlotly();
    // The export's text for the closed records, which it takes out of the profiler.
    static std::string DrainToChartText(FrameDataProfiler& profiler);

    static void HandleNavMeshJobBuildStart(Navigation::NavMeshChunkBuilder* who, int32_t currVersion);
    static void HandleNavMeshJobComplete(Navigation::NavMeshChunkBuilder* who, int32_t numFrames);
    static void AddFrameProfile(float millis, float numVerts, float navMeshSkips, float numUpdated,
                                float totalBlocks, float numCollUpdate);
    static void DebugFrames();
};

}  // namespace Brightwarp
