/*
 * Measures the AR scan on a timer and passes the area to listeners. OnEnable starts the Poll
 * routine on devices that support AR, and OnDisable stops it, so enabling again begins a single
 * new one. Poll gets the mesh from MeshToMonitor, which remembers the one it found, and sends the
 * result of AreaOf through the event.
 */
#include "navmesh/ar/MeshAreaMonitor.h"

#include "platform/ar/ArSession.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace Brightwarp {
namespace {

constexpr double kRetryWithoutMesh = 2.0;

}  // namespace

platform::ar::ScannedMesh* MeshAreaMonitor::MeshToMonitor() {
    if (!meshToMonitor) {
        meshToMonitor = platform::FindFirst<platform::ar::ScannedMesh>();
    }
    return meshToMonitor.Get();
}

float MeshAreaMonitor::AreaOf(const platform::ar::ScannedMesh& mesh) {
    const glm::vec3 size = mesh.PiecesBounds().Size();
    // Height is left out, so bounds of 4 by 2.5 by 3 give 12.
    return size.x * size.z;
}

void MeshAreaMonitor::OnEnable() {
    if (!platform::ar::ArSession::Of(*GetDevice()).IsDeviceSupported()) {
        platform::Log::Info("Device unsuported, wont try ot monitor");
        return;
    }
    platform::Log::Info("Starting meshing monitor");
    StartRoutine(Poll());
}

void MeshAreaMonitor::OnDisable() {
    StopAllRoutines();
}

platform::Routine MeshAreaMonitor::Poll() {
    while (true) {
        platform::ar::ScannedMesh* mesh = MeshToMonitor();
        if (!mesh) {
            platform::Log::Warning("No scanned mesh to monitor yet - will try again");
            co_await platform::WaitForSeconds(kRetryWithoutMesh);
            continue;
        }
        OnMeshAreaChanged->Invoke(AreaOf(*mesh));
        co_await platform::WaitForSeconds(MeshUpdatePeriod);
    }
}

}  // namespace Brightwarp
