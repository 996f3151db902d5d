#pragma once

#include "platform/ar/ScannedMesh.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace Brightwarp {

// Polls the AR scan's mesh and announces its meshed area every MeshUpdatePeriod seconds, changed or
// not; without a scanned mesh it warns and tries again every 2 s.
class MeshAreaMonitor : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Event<float>> OnMeshAreaChanged;

    float MeshUpdatePeriod = 1.0f;

    // The scene's scanned mesh, found on first use; none while the scene has none.
    platform::ar::ScannedMesh* MeshToMonitor();
    // The square metres the pieces' joint bounds cover: size along x times size along z.
    static float AreaOf(const platform::ar::ScannedMesh& mesh);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Poll();

    platform::Ref<platform::ar::ScannedMesh> meshToMonitor;
};

}  // namespace Brightwarp
