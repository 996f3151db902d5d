/*
 * Writes the mesh of each tagged navigation source to an OBJ file in the device's data folder and
 * passes the files to the native share function. Start sets the path template, so it has to run
 * before an export. ExportAndShare shares nothing if ExportNavMeshMeshes reports a failure.
 * CombineMeshes works apart from this and merges several meshes into one in world space.
 */
#include "navmesh/ar/ExportArMesh.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "app/NativeShare.h"
#include "navmesh/NavMeshSourceTag.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/WavefrontObj.h"
#include "platform/text/Format.h"

namespace Brightwarp {
namespace {

// Replaces the file at `path` with `text`; the reason of a failure, or nothing.
std::optional<std::string> WriteReplacing(const std::string& path, const std::string& text) {
    std::error_code removed;
    // A file that does not exist is no error here, so a first export passes this check too.
    std::filesystem::remove(path, removed);
    if (removed) {
        return "cannot delete " + path + ": " + removed.message();
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return "cannot create " + path + ": " + std::strerror(errno);
    }
    file << text;
    // Closing writes out what is still buffered, so a full disk may show only in the check after
    // it.
    file.close();
    if (!file) {
        return "cannot write " + path + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

}  // namespace

void ExportArMesh::Start() {
    // The three places take the block coordinate: block (1, 0, -2) gives 1.0.-2.obj.
    FilePathTemplate = GetDevice()->DataDir().string() + "/{0}.{1}.{2}.obj";
}

bool ExportArMesh::ExportNavMeshMeshes(std::vector<std::string>& resultFiles) {
    for (Navigation::NavMeshSourceTag* tag : platform::FindAll<Navigation::NavMeshSourceTag>()) {
        auto* filter = tag->entity()->GetComponent<platform::MeshFilter>();
        if (!filter || !filter->SharedMesh()) {
            continue;
        }
        const platform::Mesh& mesh = *filter->SharedMesh();
        const glm::ivec3& block = tag->BloockCoord;
        platform::Log::Info("exporting mesh with " + platform::math::ToText(block) +
                            " w verts: " + std::to_string(mesh.Vertices().size()));
        const std::string path = platform::text::Format(FilePathTemplate, block.x, block.y, block.z);
        // The first failure ends the export; files written before it stay on disk and in
        // resultFiles.
        if (std::optional<std::string> failure = WriteReplacing(path, platform::ToWavefrontObj(mesh))) {
            platform::Log::Error(*failure);
            return false;
        }
        resultFiles.push_back(path);
    }
    return true;
}

void ExportArMesh::ExportAndShare() {
    std::vector<std::string> files;
    if (!ExportNavMeshMeshes(files)) {
        return;
    }
    std::shared_ptr<tessel::ShareItem> item = tessel::NativeShare::SetSubject("obj files.");
    item->SetTitle("obj files").SetText("check out these obj files");
    for (const std::string& file : files) {
        item->AddFile(file, "text/plain");
    }
    item->Share();
}

std::shared_ptr<platform::Mesh> ExportArMesh::CombineMeshes(
    const std::vector<platform::MeshFilter*>& MeshFilters) {
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> triangles;
    for (platform::MeshFilter* filter : MeshFilters) {
        if (!filter || !filter->SharedMesh()) {
            continue;
        }
        const glm::mat4 toWorld = filter->entity()->LocalToWorldMatrix();
        // Taken before this mesh's vertices are added, because its indices count from zero. If 4
        // vertices are already there, index 0 becomes 4.
        const auto first = static_cast<int32_t>(vertices.size());
        for (const glm::vec3& v : filter->SharedMesh()->Vertices()) {
            // The fourth component of 1 makes the matrix apply its translation as well as rotation
            // and scale.
            vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
        }
        for (int32_t index : filter->SharedMesh()->Triangles()) {
            triangles.push_back(first + index);
        }
    }
    auto combined = std::make_shared<platform::Mesh>();
    combined->SetVertices(std::move(vertices));
    combined->SetTriangles(std::move(triangles));
    return combined;
}

}  // namespace Brightwarp
