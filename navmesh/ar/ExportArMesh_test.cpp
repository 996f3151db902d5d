/*
 * Runs the export on a test device and checks what comes out: the OBJ files on disk, the calls
 * made to the share sheet and the log lines. The fixture holds the device, an exporter that has
 * already started and a recording share sheet; its tests add tagged meshes and then call
 * ExportAndShare. One test reads the files back with tinyobj and compares them with the source
 * meshes, and another makes one write fail and checks what is left. CombineMeshes is static, so
 * its test needs no exporter and sets up a device of its own.
 */
#include "navmesh/ar/ExportArMesh.h"

#include <gtest/gtest.h>
#include <tiny_obj_loader.h>

#include <filesystem>
#include <fstream>

#include "app/testing/RecordingShareSheet.h"
#include "navmesh/NavMeshSourceTag.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/testing/LogCapture.h"

namespace Brightwarp {
namespace {

class ExportArMeshTest : public ::testing::Test {
protected:
    ExportArMeshTest() {
        exporter = platform::Entity::Create("Export")->AddComponent<ExportArMesh>();
        // One frame is stepped so that Start runs and fills FilePathTemplate before a test
        // exports.
        device.StepFrames(1);
        share = tessel::testing::RecordingShareSheet::Install();
    }

    // Builds what the export picks up: an entity with both a mesh filter and a source tag. The
    // block coordinate becomes the file name, so {2, 0, -1} gives 2.0.-1.obj.
    platform::Entity* Tagged(const std::string& name, const glm::ivec3& block,
                             std::shared_ptr<platform::Mesh> mesh) {
        platform::Entity* object = platform::Entity::Create(name);
        object->AddComponent<platform::MeshFilter>(std::move(mesh));
        object->AddComponent<Navigation::NavMeshSourceTag>()->BloockCoord = block;
        return object;
    }
    std::string PathOf(const std::string& file) { return (device.DataDir() / file).string(); }

    // Declared before the scope that points to it, so the device is built first and outlives the
    // scope.
    platform::Device device;
    platform::DeviceScope scope{&device};
    ExportArMesh* exporter = nullptr;
    std::shared_ptr<tessel::testing::RecordingShareSheet> share;
};

TEST_F(ExportArMeshTest, EachBlockBecomesAnObjFileThatReadsBackAndIsShared) {
    EXPECT_EQ(exporter->FilePathTemplate, device.DataDir().string() + "/{0}.{1}.{2}.obj");
    auto triangle = std::make_shared<platform::Mesh>();
    // The axes carry different values and one is a fraction, so a swapped axis or a rounded number
    // would show when the file is read back.
    triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 2}});
    triangle->SetTriangles({0, 1, 2});
    Tagged("First", {2, 0, -1}, platform::Mesh::CreateCube());
    // A tag without a mesh filter yields no file and no error; the expected calls hold nothing for
    // it.
    platform::Entity::Create("NoFilter")->AddComponent<Navigation::NavMeshSourceTag>();
    Tagged("Second", {5, 5, 5}, platform::Mesh::CreateCube());
    // Has the same block as the cube before it, so this later write replaces that file, while the
    // path is listed once for each write.
    Tagged("Third", {5, 5, 5}, triangle);

    platform::testing::LogCapture log;
    exporter->ExportAndShare();
    const std::vector<std::string> expected{
        "subject obj files.",
        "title obj files",
        "text check out these obj files",
        "file " + PathOf("2.0.-1.obj") + " text/plain",
        "file " + PathOf("5.5.5.obj") + " text/plain",
        "file " + PathOf("5.5.5.obj") + " text/plain",
        "share",
    };
    EXPECT_EQ(share->calls, expected) << "one block, one file, listed twice";
    EXPECT_TRUE(log.Contains("exporting mesh with (2, 0, -1) w verts: 24"));
    EXPECT_TRUE(log.Contains("exporting mesh with (5, 5, 5) w verts: 3"));

    const std::pair<std::string, std::shared_ptr<const platform::Mesh>> files[] = {
        {"2.0.-1.obj", platform::Mesh::CreateCube()}, {"5.5.5.obj", triangle}};
    for (const auto& [file, mesh] : files) {
        SCOPED_TRACE(file);
        tinyobj::ObjReader reader;
        ASSERT_TRUE(reader.ParseFromFile(PathOf(file))) << reader.Error();
        const std::vector<tinyobj::real_t>& positions = reader.GetAttrib().vertices;
        // The reader returns one flat list with three numbers per vertex. The size is asserted
        // first so that the loop cannot index past the end.
        ASSERT_EQ(positions.size(), mesh->Vertices().size() * 3);
        for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
            EXPECT_EQ(glm::vec3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]),
                      mesh->Vertices()[i]);
        }
        ASSERT_EQ(reader.GetShapes().size(), 1u);
        const tinyobj::mesh_t& faces = reader.GetShapes()[0].mesh;
        ASSERT_EQ(faces.num_face_vertices.size(), mesh->Triangles().size() / 3);
        for (size_t i = 0; i < faces.indices.size(); ++i) {
            // OBJ counts vertices from 1 and tinyobj hands out indices from 0, so these agree only
            // if the file holds each mesh index plus 1.
            EXPECT_EQ(faces.indices[i].vertex_index, mesh->Triangles()[i]);
        }
    }
}

TEST_F(ExportArMeshTest, AFailedWriteEndsTheExportKeepsEarlierFilesAndSharesNothing) {
    // The checks rely on the export taking these in the order they are created: one file before
    // the failing one and one after it.
    Tagged("First", {0, 0, 0}, platform::Mesh::CreateCube());
    Tagged("Second", {1, 0, 0}, platform::Mesh::CreateCube());
    Tagged("Third", {2, 0, 0}, platform::Mesh::CreateCube());
    // A folder with something in it where the second file should go: it cannot be replaced.
    std::filesystem::create_directories(PathOf("1.0.0.obj") + "/inside");
    platform::testing::LogCapture log;
    exporter->ExportAndShare();
    EXPECT_TRUE(share->calls.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("0.0.0.obj")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("2.0.0.obj"))) << "the export ended at the failure";
    bool logged = false;
    for (const auto& line : log.Lines()) {
        // Only an error line that names the file counts, so the log must tell which block failed.
        logged |= line.level == platform::LogLevel::Error && line.text.find("1.0.0.obj") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST(ExportArMeshCombine, MeshesAreJoinedInWorldSpaceInOrder) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    auto triangle = std::make_shared<platform::Mesh>();
    triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    triangle->SetTriangles({0, 1, 2});
    std::vector<platform::MeshFilter*> filters;
    for (float x : {0.0f, 10.0f}) {
        platform::Entity* object = platform::Entity::Create("Piece");
        object->SetPosition({x, 1, 0});
        filters.push_back(object->AddComponent<platform::MeshFilter>(triangle));
    }
    std::shared_ptr<platform::Mesh> combined = ExportArMesh::CombineMeshes(filters);
    ASSERT_EQ(combined->Vertices().size(), 6u);
    // Vertex 4 is vertex 1 of the second piece: (1, 0, 0) moved by (10, 1, 0) gives (11, 1, 0).
    EXPECT_EQ(combined->Vertices()[4], glm::vec3(11, 1, 0));
    // The second piece's indices are raised by the 3 vertices before them, so 0, 1, 2 become 3, 4,
    // 5.
    EXPECT_EQ(combined->Triangles(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace Brightwarp
