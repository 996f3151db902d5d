#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/math/Bounds.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/routines/Routine.h"

namespace platform {
class Device;
class NavBuildOperation;
}  // namespace platform

namespace Brightwarp {

// A simpler whole-area builder: every mesh tagged with a NavMeshSourceTag goes into a cluster of up to
// BlocksPerChunk near meshes, and each cluster is rebuilt as one piece of navigation data, one
// cluster per physics step, about once a second. It has no chunk boxes and no links between its
// pieces; only a scene that holds it uses it. Main thread only.
class ChunkedNavmeshBuilder : public platform::Behaviour {
public:
    using JobCompletedDelegate = platform::Event<int32_t /*numFrames*/>;

    // One cluster's navigation data, added to the device's navigation when made and removed when
    // destroyed.
    class SubmeshBuilder {
    public:
        explicit SubmeshBuilder(platform::Device& device);
        ~SubmeshBuilder();
        SubmeshBuilder(const SubmeshBuilder&) = delete;
        SubmeshBuilder& operator=(const SubmeshBuilder&) = delete;

        void ClearMeshBlocks() { buildSources.clear(); }
        void AddMeshBlock(const platform::NavBuildSource& source) { buildSources.push_back(source); }
        // Empties the cluster's navigation data (a builder left without a cluster this cycle).
        void ClearData();
        void Build();
        bool IsBuilding() const;
        void Cancel();
        platform::Bounds CalculateBounds() const;

        const std::vector<platform::NavBuildSource>& Sources() const { return buildSources; }
        const std::shared_ptr<platform::NavigationData>& Data() const { return m_NavMesh; }

        int32_t Id = 0;
        static inline platform::PerDevice<int32_t> submeshId;

    private:
        platform::Device& m_Device;
        std::shared_ptr<platform::NavBuildOperation> buildMeshOperation;
        std::shared_ptr<platform::NavigationData> m_NavMesh;
        std::vector<platform::NavBuildSource> buildSources;
        platform::NavDataHandle navmeshInstance;
    };

    // Nearer the world origin first.
    struct MeshDistanceComparer {
        int operator()(const platform::NavBuildSource& a, const platform::NavBuildSource& b) const;
    };

    int32_t BlocksPerChunk = 4;

    static inline platform::PerDevice<JobCompletedDelegate> OnJobComplete;
    static inline platform::PerDevice<bool> NavMeshUpdating{false};

    void UpdateMeshBuildersList();
    static platform::NavBuildSource FindClosestBlock(
        const platform::NavBuildSource& meshBlock, const std::vector<platform::NavBuildSource>& otherBlocks);
    bool OperationsDone() const;
    void CancelOperations();

    const std::vector<std::unique_ptr<SubmeshBuilder>>& Builders() const { return meshBuilders; }
    std::vector<platform::NavBuildSource> m_Sources;

protected:
    void Start() override;

private:
    platform::Routine BuildCycle();
    // Drops the sources that have no object to place them by (terrains), warning once.
    void KeepPlaceableSources();

    std::vector<std::unique_ptr<SubmeshBuilder>> meshBuilders;
    bool warnedAboutTerrain = false;
};

}  // namespace Brightwarp
