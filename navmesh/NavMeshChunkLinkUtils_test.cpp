/*
 * Checks the anchor search from its parts up to a finished link. The first tests need no device:
 * they cover the planes, opposite edges and candidate equality. AnchorTest then builds two
 * separate meshes around the face x = 3, confirms where their edges ended up, and looks at which
 * pairs the limits of 0.25 let through. The final test runs a real builder and shows by path
 * queries that its links make the far mesh reachable.
 */
#include "navmesh/NavMeshChunkLinkUtils.h"

#include <gtest/gtest.h>

#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/NavFixtures.h"

namespace Brightwarp::Navigation {
namespace {

using platform::testing::BuildInline;
using platform::testing::FloorSource;

// The source chunk spans 0 to 3 on each axis; its +X neighbour below spans x from 3 to 6.
const platform::Bounds kSource(glm::vec3(1.5f), glm::vec3(3.0f));
const platform::Bounds kToX(glm::vec3(4.5f, 1.5f, 1.5f), glm::vec3(3.0f));

TEST(NavMeshChunkLinkUtils, PlanesLieOnTheSharedFaceFacingTheSourceChunk) {
    struct Case {
        const char* name;
        glm::vec3 adjacent;
        ChunkEdge edge;
        glm::vec3 normal;
        glm::vec3 onPlane;
    };
    // The `onPlane` points match the face on one axis only and have arbitrary values on the
    // others, since the plane has no borders. For the stacked case the normal and point are not
    // checked.
    const Case cases[] = {
        {"+X", {4.5f, 1.5f, 1.5f}, ChunkEdge::PositiveX, {-1, 0, 0}, {3, 7, -2}},
        {"-X", {-1.5f, 1.5f, 1.5f}, ChunkEdge::NegativeX, {1, 0, 0}, {0, 1, 9}},
        {"+Z", {1.5f, 1.5f, 4.5f}, ChunkEdge::PositiveZ, {0, 0, -1}, {5, 0, 3}},
        {"-Z", {1.5f, 1.5f, -1.5f}, ChunkEdge::NegativeZ, {0, 0, 1}, {-4, 2, 0}},
        {"stacked", {1.5f, 4.5f, 1.5f}, ChunkEdge::Unknown, {0, 1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DividingPlane plane;
        EXPECT_EQ(
            NavMeshChunkLinkUtils::MakePlane(kSource, platform::Bounds(c.adjacent, glm::vec3(3.0f)), plane),
            c.edge);
        // MakePlane leaves the plane unwritten here, so there is nothing to compare.
        if (c.edge == ChunkEdge::Unknown) {
            continue;
        }
        EXPECT_EQ(plane.normal, c.normal);
        EXPECT_NEAR(plane.GetDistanceToPoint(c.onPlane), 0.0f, 1e-6f);
        EXPECT_GT(plane.GetDistanceToPoint(kSource.center), 0.0f) << "the source side is positive";
    }

    // 7 is no enumerator, but the enum's fixed int32_t type can hold it, and it must map to
    // Unknown like 4 does.
    const std::pair<int32_t, ChunkEdge> opposites[] = {{0, ChunkEdge::NegativeX}, {1, ChunkEdge::PositiveX},
                                                       {2, ChunkEdge::NegativeZ}, {3, ChunkEdge::PositiveZ},
                                                       {4, ChunkEdge::Unknown},   {7, ChunkEdge::Unknown}};
    for (const auto& [edge, opposite] : opposites) {
        EXPECT_EQ(NavMeshChunkLinkUtils::OppositeEdge(static_cast<ChunkEdge>(edge)), opposite) << edge;
    }
}

TEST(NavMeshChunkLinkUtils, CandidatesAreEqualWithinATinyDistanceAndSetsKeepFirstAdditions) {
    const LinkNodeCandidate a{{1, 0, 2}, {3, 0, 2}, ChunkEdge::PositiveX};
    // Each end is moved by about 1e-6, a squared distance of 1e-12 and so below 1e-10, yet enough
    // to change the bits that the hash reads.
    const LinkNodeCandidate nudged{{1.000001f, 0, 2}, {3, 0, 2.000001f}, ChunkEdge::PositiveX};
    const LinkNodeCandidate otherEdge{{1, 0, 2}, {3, 0, 2}, ChunkEdge::PositiveZ};
    EXPECT_EQ(a, nudged);
    EXPECT_NE(a.Hash(), nudged.Hash()) << "the hash is exact, so sets must not rely on it";
    EXPECT_FALSE(a == otherEdge);
    LinkCandidateSet set;
    EXPECT_TRUE(set.Add(otherEdge));
    EXPECT_TRUE(set.Add(a));
    EXPECT_FALSE(set.Add(nudged));
    ASSERT_EQ(set.Count(), 2u);
    EXPECT_EQ(set.Items()[0].fromEdge, ChunkEdge::PositiveZ);
    // An exact comparison, which would fail if the nudged candidate had replaced the first one.
    EXPECT_EQ(set.Items()[1].worldStart, a.worldStart) << "the first of two equal candidates stays";
}

// Two pieces of navigation data whose boundary edges face each other across the face x = 3. The
// meshes stop short of the floors' ends by the agent's radius, rounded to the voxel grid.
class AnchorTest : public ::testing::Test {
protected:
    struct Pieces {
        const char* name;
        float leftEnd;  // the left floor's end and the edge of its mesh
        float leftEdge;
        float rightStart;  // the right floor's start and the edge of its mesh
        float rightEdge;
        float rightTop = 0.5f;
    };

    // Each call has its own device, so cases don't see each other's meshes. The scope must stay
    // open through IdentifyAnchors, which asks the current navigation system for edges.
    static LinkCandidateSet Anchors(const Pieces& pieces) {
        platform::Device device;
        platform::DeviceScope scope(&device);
        platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
        nav.SetSettings(platform::testing::SmallAnimal());
        // Two separate builds keep the meshes unconnected even where the floors overlap.
        BuildInline(nav, {FloorSource(0.5f, 0.5f, pieces.leftEnd, 2.5f, 0.5f)}, kRoom);
        BuildInline(nav, {FloorSource(pieces.rightStart, 0.5f, 5.5f, 2.5f, pieces.rightTop)}, kRoom);
        platform::NavMeshHit edge;
        // Confirms the table's numbers before the search relies on them. The query starts 0.4
        // inside the floor's end and midway along z, so the edge facing the gap is nearer than the
        // side edges, which are well over 0.5 away.
        nav.FindClosestEdge({pieces.leftEnd - 0.4f, 0.5f, 1.5f}, edge, platform::kNavAllAreas);
        EXPECT_NEAR(edge.position.x, pieces.leftEdge, 0.005f);
        nav.FindClosestEdge({pieces.rightStart + 0.4f, pieces.rightTop, 1.5f}, edge, platform::kNavAllAreas);
        EXPECT_NEAR(edge.position.x, pieces.rightEdge, 0.005f);
        LinkCandidateSet found;
        EXPECT_TRUE(NavMeshChunkLinkUtils::IdentifyAnchors(nav.CalculateTriangulation(), kSource, kToX, 0.25f,
                                                           0.25f, found));
        return found;
    }

    // Spans x from -0.5 to 6.5, beyond both floors, so the meshes end where the floors do and not
    // at the build volume.
    static inline const platform::Bounds kRoom{glm::vec3(3.0f, 1.0f, 1.5f), glm::vec3(7.0f, 2.0f, 3.0f)};
};

TEST_F(AnchorTest, EdgesATenthEitherSideOfTheFacePairUp) {
    // The meshes end at 2.9 and 3.1, each 0.1 from the face and 0.2 apart, under the limit of
    // 0.25.
    const LinkCandidateSet found = Anchors({"0.1 each side", 3.0333f, 2.9f, 3.0f, 3.1f});
    ASSERT_FALSE(found.Items().empty());
    for (const LinkNodeCandidate& c : found) {
        EXPECT_NEAR(c.worldStart.x, 2.9f, 0.005f);
        EXPECT_NEAR(c.worldEnd.x, 3.1f, 0.005f);
        // A looser check than the search itself: with 0.2 already used on x, a total distance
        // below 0.25 leaves less than 0.15 for z.
        EXPECT_NEAR(c.worldStart.z, c.worldEnd.z, 0.25f);
        EXPECT_EQ(c.fromEdge, ChunkEdge::PositiveX);
    }
}

TEST_F(AnchorTest, EdgesTooFarApartOrTooUnevenMakeNoPair) {
    // In the first case each edge is 0.1333 from the face and passes the band alone, but 3.1333 -
    // 2.8667 = 0.2666 exceeds 0.25. In the second the gap across is just 0.1333, and the height
    // difference of 0.3 rules the pair out.
    const Pieces cases[] = {
        {"0.13 each side: 0.27 apart", 3.0f, 2.8667f, 3.0333f, 3.1333f},
        {"0.13 apart across but 0.3 in height", 3.05f, 2.9333f, 2.95f, 3.0667f, 0.8f},
    };
    for (const Pieces& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Anchors(c).Count(), 0u);
    }
}

TEST_F(AnchorTest, StackedChunksHaveNoFaceBetweenThem) {
    LinkCandidateSet none;
    // A vertex inside the source box, so the empty result comes from the missing face and not from
    // a lack of vertices. The search returns before any edge lookup, which is why no device is set
    // up.
    const platform::NavMeshTriangulation triangulation{{glm::vec3(1.5f, 2.9f, 1.5f)}, {}, {}};
    EXPECT_FALSE(NavMeshChunkLinkUtils::IdentifyAnchors(
        triangulation, kSource, platform::Bounds(glm::vec3(1.5f, 4.5f, 1.5f), glm::vec3(3.0f)), 0.25f, 0.25f,
        none));
    EXPECT_EQ(none.Count(), 0u);
}

TEST_F(AnchorTest, ABuilderLinksToNavigationDataOfNoChunk) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    nav.SetSettings(platform::testing::SmallAnimal());
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    // The builder's chunk [0, 3]: a floor ending a radius before the face, and beyond the face other
    // navigation data that no builder owns.
    platform::Entity* floor = platform::Entity::Create("Floor");
    // The top lies at 0.45 + 0.05 = 0.5, level with the other floor, so height can't prevent a
    // link.
    floor->SetPosition({1.5f, 0.45f, 1.5f});
    floor->SetLocalScale({3.0f, 0.1f, 2.0f});
    floor->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    floor->AddComponent<platform::MeshRenderer>();
    auto* provider = floor->AddComponent<NavMeshSourceProvider>();
    // Built straight into the navigation system, with no provider and no builder behind it.
    BuildInline(nav, {FloorSource(3.0f, 0.5f, 5.5f, 2.5f, 0.5f)}, kRoom);
    platform::Entity* chunk = platform::Entity::Create("Chunk");
    chunk->AddComponent<platform::NavigationSurface>();
    auto* builder = chunk->AddComponent<NavMeshChunkBuilder>();
    builder->Initialize({0, 0, 0}, glm::vec3(1.5f), glm::vec3(3.0f), provider);
    // Gives the builder time for its first rebuild, which makes the mesh but no links.
    device.Advance(0.5);
    ASSERT_EQ(builder->buildVersion, 0);

    platform::NavMeshPath path;
    nav.CalculatePath({1.0f, 0.5f, 1.5f}, {4.5f, 0.5f, 1.5f}, platform::kNavAllAreas, path);
    // Both meshes stop short of the face, so the path can't cross the gap yet.
    EXPECT_EQ(path.status, platform::NavPathStatus::PathPartial);
    // The triangulation covers the meshes of the whole navigation system, so the builder finds
    // anchors beyond its face without knowing who made that mesh.
    builder->UpdateLinks(nav.CalculateTriangulation());
    EXPECT_FALSE(builder->currentLinks.empty());
    // Now equal to buildVersion, which marks the links as up to date.
    EXPECT_EQ(builder->linkVersion, 0);
    nav.CalculatePath({1.0f, 0.5f, 1.5f}, {4.5f, 0.5f, 1.5f}, platform::kNavAllAreas, path);
    // The same query as before now succeeds, and the links are all that changed in between.
    EXPECT_EQ(path.status, platform::NavPathStatus::PathComplete);
}

}  // namespace
}  // namespace Brightwarp::Navigation
