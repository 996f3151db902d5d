/*
 * Shows mesh rebuild figures as text while the panel is enabled: each metrics event is formatted
 * and replaces the text. Profiling is separate and runs between StartCollection and
 * StopCollection.
 */
#include "pet/tools/ARMeshMetricsUI.h"

#include <cstdio>

#include "navmesh/diagnostics/ARMeshProfilerUtils.h"
#include "platform/core/Device.h"
#include "platform/ui/Text.h"

namespace tessel {

std::string ARMeshMetricsUI::FormatMetrics(const platform::ar::ArSession::MeshMetrics& metrics) {
    char text[256];
    // snprintf stops at the buffer's size and still terminates the text, and the floats are cast
    // because variadic arguments travel as double.
    std::snprintf(text, sizeof(text),
                  "Blocks: %d; Avg T: %.2f; Ups/Sec: %.2f;\n Blocks/update: %.2f; Coll/update: %.2f",
                  metrics.blocks, static_cast<double>(metrics.averageTime),
                  static_cast<double>(metrics.updatesPerSecond), static_cast<double>(metrics.blockUpdates),
                  static_cast<double>(metrics.colliderUpdates));
    return text;
}

void ARMeshMetricsUI::OnEnable() {
    platform::ar::ArSession::Of(*GetDevice()).OnMeshMetrics.Add(this, &ARMeshMetricsUI::HandleMetrics);
    Brightwarp::ARMeshProfilerUtils::StartProfiling();
    Brightwarp::ARMeshProfilerUtils::StopProfiling();
    // Clears figures left from an earlier enabling; the text stays empty until the next metrics
    // event.
    if (platform::ui::Text* stats = Stats.Get()) {
        stats->SetText("");
    }
}

void ARMeshMetricsUI::OnDisable() {
    // Undoes the Add in OnEnable with the same object and method, so a disabled panel gets no
    // events.
    platform::ar::ArSession::Of(*GetDevice()).OnMeshMetrics.Remove(this, &ARMeshMetricsUI::HandleMetrics);
}

void ARMeshMetricsUI::HandleMetrics(platform::ar::ArSession::MeshMetrics metrics) {
    if (platform::ui::Text* stats = Stats.Get()) {
        stats->SetText(FormatMetrics(metrics));
    }
}

void ARMeshMetricsUI::StartCollection() {
    Brightwarp::ARMeshProfilerUtils::StartProfiling();
}

void ARMeshMetricsUI::StopCollection() {
    Brightwarp::ARMeshProfilerUtils::StopProfiling();
    Brightwarp::ARMeshProfilerUtils::ExportProfileDataToPlotly();
}

}  // namespace tessel
