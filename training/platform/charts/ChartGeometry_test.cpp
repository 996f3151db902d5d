/*
 * Checks the meshes that ShapeCreator and LineCreator build for charts: vertex positions, triangle
 * order, and the objects made around them. Most tests feed in a few points and read the mesh back
 * from the mesh holder. The fixture supplies a device, a material and the named layer that shapes
 * are put on. Destruction shows only after a frame has ended, so a test that looks for it must
 * step the device first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/LogCapture.h"
#include "training/platform/charts/LineCreator.h"
#include "training/platform/charts/ShapeCreator.h"

namespace Mindloft::Charts::UI {
namespace {

using ::testing::ElementsAre;

constexpr int32_t kAlwaysVisibleLayer = 9;

class ChartGeometry : public ::testing::Test {
protected:
    // Named anew before each test, since one test below blanks the name.
    void SetUp() override {
        platform::LayerMask::SetLayerName(kAlwaysVisibleLayer, ShapeCreator::kLayerName);
    }

    // Advances past the end of the frame, so destroyed objects are gone.
    void EndFrame() { device.Step(1.0 / 72); }

    // gtest builds a new fixture for each test, so no device or material is carried over.
    platform::Device device;
    std::shared_ptr<platform::Material> material = std::make_shared<platform::Material>();
};

// Twice the signed area of a triangle in the xy plane.
float Winding(const std::vector<glm::vec3>& v, int32_t a, int32_t b, int32_t c) {
    // The z part of the cross product: (0,0), (1,0), (0,1) gives 1, and swapping the last two
    // corners gives -1. The sign therefore tells the turning direction, with positive meaning
    // counter-clockwise.
    const glm::vec3 ab = v[b] - v[a];
    const glm::vec3 ac = v[c] - v[a];
    return ab.x * ac.y - ab.y * ac.x;
}

TEST_F(ChartGeometry, ShapeLiesJustInFrontOfTheChartOnTheAlwaysVisibleLayer) {
    platform::Entity* chart = platform::Entity::Create("Chart");
    chart->SetPosition({1, 2, 3});
    ShapeCreator shape(chart, {0.5f, 0.25f, 2}, material);

    platform::Entity* object = shape.Instance();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Shape");
    EXPECT_EQ(object->Parent(), chart);
    EXPECT_EQ(object->Layer(), kAlwaysVisibleLayer);
    // The chart stands at (1, 2, 3), yet the shape ends up at x 0.5 and z 1.999: the given
    // position is not added to the chart's, and the shape is moved 0.001 along -z.
    EXPECT_FLOAT_EQ(object->Position().z, 2 - 0.001f);
    EXPECT_FLOAT_EQ(object->Position().x, 0.5f);
    EXPECT_EQ(object->GetComponent<platform::MeshRenderer>()->SharedMaterial(), material);
    EXPECT_EQ(shape.MeshHolder()->SharedMesh(), nullptr);

    shape.AddPoints({{0, 0}, {1, 0}});  // two points make nothing
    EXPECT_EQ(shape.MeshHolder()->SharedMesh(), nullptr);

    shape.AddPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const auto& mesh = shape.MeshHolder()->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    // The square is split along the edge from corner 1 to corner 3, and both triangles run
    // clockwise in the xy plane.
    EXPECT_THAT(mesh->Triangles(), ElementsAre(3, 2, 1, 1, 0, 3));
    // Vertices keep the order of the points and get a z of -0.01.
    EXPECT_EQ(mesh->Vertices()[2], glm::vec3(1, 1, -0.01f));

    shape.AddPoints({{0, 0}, {1, 0}});  // an earlier mesh stays
    EXPECT_EQ(shape.MeshHolder()->SharedMesh(), mesh);

    // Four points gave two triangles, three give one.
    shape.AddPoints({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(shape.MeshHolder()->SharedMesh()->TriangleCount(), 1);
}

TEST_F(ChartGeometry, ClearAfterConstructionDestroysOnlyTheShape) {
    platform::Entity* chart = platform::Entity::Create("Chart");
    ShapeCreator shape(chart, {}, material);
    // Held in a Ref because it turns empty once the object is destroyed, whereas a raw pointer
    // would dangle.
    platform::Ref<platform::Entity> object = shape.Instance();
    shape.Clear();
    EndFrame();
    EXPECT_FALSE(object);
    EXPECT_TRUE(platform::Ref<platform::Entity>(chart));
}

TEST_F(ChartGeometry, ShapeWithoutTheNamedLayerSaysSo) {
    platform::LayerMask::SetLayerName(kAlwaysVisibleLayer, "");
    // The capture must exist before the shape, because the message is logged during construction.
    platform::testing::LogCapture log;
    ShapeCreator shape(platform::Entity::Create("Chart"), {}, material);
    // Without the named layer the shape is still made, on layer 0.
    EXPECT_EQ(shape.Instance()->Layer(), 0);
    EXPECT_TRUE(log.ContainsPrefix("No layer is named \"AlwaysVisible\""));
}

TEST_F(ChartGeometry, LineOfTwoPointsIsOneQuadOfTheGivenWidth) {
    LineCreator line(2, {0, 0, 0}, material);
    // A single point has no segment to draw, so no mesh appears.
    line.AddPoints({{0, 0, 0}});
    EXPECT_EQ(line.MeshHolder()->SharedMesh(), nullptr);

    line.AddPoints({{0, 0, 0}, {4, 0, 0}});
    const auto& mesh = line.MeshHolder()->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "Mesh");
    ASSERT_EQ(mesh->VertexCount(), 4);
    // Each point owns two vertices, one per side: 0 and 1 at the start, 2 and 3 at the end. With
    // width 2 they lie 1 away from the line, and both triangles run clockwise.
    EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2, 1, 3, 2));
    const auto& v = mesh->Vertices();
    EXPECT_NEAR(v[0].x, 0, 1e-5);
    EXPECT_NEAR(v[0].y, -1, 1e-5);  // one below
    EXPECT_NEAR(v[1].y, 1, 1e-5);   // one above
    EXPECT_NEAR(v[2].y, -1, 1e-5);  // the end keeps the same sides
    EXPECT_NEAR(v[3].y, 1, 1e-5);
    EXPECT_EQ(mesh->Uv(), std::vector<glm::vec2>(4, glm::vec2(0)));

    EXPECT_EQ(line.Points().size(), 2u);
    EXPECT_EQ(line.Points()[0]->entity()->Name(), "Point");
    EXPECT_NE(line.Points()[0]->AnchorTop(), nullptr);
    EXPECT_EQ(line.Points()[0]->AnchorTop()->Name(), "AnchorTop");
}

// If the two sides were swapped at one end of a segment, its quad would cross itself and one of
// its triangles would turn the other way. Equal winding throughout shows that the sides hold
// through bends and in either walking direction.
TEST_F(ChartGeometry, EveryQuadOfABentLineKeepsOneWinding) {
    const std::vector<std::vector<glm::vec3>> polylines = {
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},             // an L
        {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 2, 0}},  // a zigzag
        {{3, 0, 0}, {2, 0, 0}, {2, -1, 0}},            // an L walked right to left
    };
    for (const auto& points : polylines) {
        SCOPED_TRACE(points.size());
        LineCreator line(0.2f, {0, 0, 0}, material);
        line.AddPoints(points);
        const auto& mesh = line.MeshHolder()->SharedMesh();
        ASSERT_NE(mesh, nullptr);
        const auto& t = mesh->Triangles();
        // n points make n - 1 quads of two triangles, so four points need 18 indices.
        ASSERT_EQ(t.size(), 6 * (points.size() - 1));
        const float first = Winding(mesh->Vertices(), t[0], t[1], t[2]);
        // A first triangle without area has no sign to compare the others with.
        ASSERT_NE(first, 0);
        for (size_t i = 0; i < t.size(); i += 3) {
            const float winding = Winding(mesh->Vertices(), t[i], t[i + 1], t[i + 2]);
            // The product is positive only when both signs agree, so the test does not fix which
            // direction the line uses.
            EXPECT_GT(winding * first, 0) << "triangle " << i / 3;
        }
        line.Destroy();
    }
}

TEST_F(ChartGeometry, ThreePointsMakeTwoQuadsAndMarkTheInnerPoint) {
    LineCreator line(1, {0, 0, 0}, material);
    line.AddPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // The second quad repeats the first one's pattern shifted by 2, so both share vertices 2 and 3
    // at the bend and no gap opens there.
    EXPECT_THAT(line.MeshHolder()->SharedMesh()->Triangles(),
                ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4));
    LineCreatorPoint* inner = line.Points()[1].Get();
    EXPECT_EQ(inner->LastPoint, glm::vec3(0, 0, 0));
    EXPECT_EQ(inner->NextPoint, glm::vec3(1, 1, 0));
    ASSERT_NE(inner->MiddlePointObject(), nullptr);
    // The midpoint of the two neighbours (0, 0) and (1, 1) is (0.5, 0.5), which seen from the
    // inner point at (1, 0) is (-0.5, 0.5).
    EXPECT_EQ(inner->MiddlePointObject()->LocalPosition(), glm::vec3(-0.5f, 0.5f, 0));
    // The first point has no predecessor, so its LastPoint stays empty.
    EXPECT_FALSE(line.Points()[0]->LastPoint);
}

}  // namespace
}  // namespace Mindloft::Charts::UI
