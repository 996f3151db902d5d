#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class Mesh;
class MeshFilter;
}  // namespace platform

namespace Brightwarp {

// Writes the meshes of the navigation-mesh source tags as Wavefront OBJ files, one per block
// coordinate, into the persistent data folder, and offers them through the share sheet.
class ExportArMesh : public platform::Behaviour {
public:
    std::string FilePathTemplate;  // set on start: <persistent data>/{0}.{1}.{2}.obj

    void ExportAndShare();
    // Appends the path of each file written; false when a file operation failed and ended the export.
    bool ExportNavMeshMeshes(std::vector<std::string>& resultFiles);
    static std::shared_ptr<platform::Mesh> CombineMeshes(
        const std::vector<platform::MeshFilter*>& MeshFilters);

protected:
    void Start() override;
};

}  // namespace Brightwarp
