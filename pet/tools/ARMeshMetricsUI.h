#pragma once

#include "platform/ar/ArSession.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace tessel {

// A developers' panel: the scanned mesh's rebuild figures, and buttons that start and stop profiling
// the navigation mesh's rebuilds.
class ARMeshMetricsUI : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> Stats;

    static std::string FormatMetrics(const platform::ar::ArSession::MeshMetrics& metrics);

    void StartCollection();
    void StopCollection();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleMetrics(platform::ar::ArSession::MeshMetrics metrics);
};

}  // namespace tessel
