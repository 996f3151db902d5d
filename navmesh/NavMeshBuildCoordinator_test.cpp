/*
 * Checks the chunk grid from the arithmetic of single coordinates up to whole paths walked over
 * many chunks. The first tests fix which chunk a point belongs to and which builders a provider
 * gets; the next drive simulated time and call RunLinkPass by hand to see which chunks are
 * relinked. The last ones judge the result as an agent would meet it: paths over chunk faces, path
 * lengths against a single plain build, and how densely links cover a face. Timing matters
 * throughout, because the coordinator's own routine also runs a pass every 2 seconds and would use
 * up the work a manual pass is meant to find.
 */
#include "navmesh/NavMeshBuildCoordinator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "navmesh/testing/ChunkGridFixture.h"
#include "navmesh/testing/SeamFloors.h"
#include "platform/math/Vector.h"
#include "platform/testing/DetourOracle.h"
#include "platform/testing/LogCapture.h"

namespace Brightwarp::Navigation {
namespace {

using platform::NavPathStatus;

class NavMeshBuildCoordinatorTest : public testing::ChunkGridFixture {};

TEST_F(NavMeshBuildCoordinatorTest, ChunkOfACoordinateTruncatesAndCountsZeroAsNegative) {
    NavMeshBuildCoordinator* coordinator = Coordinator();
    struct Case {
        float v;
        int32_t id;
        float center;
    };
    // The values on faces are the telling ones: 0 falls to chunk -1, 3 to chunk 1 and -3 to chunk
    // -2. For 1.2 the quotient 0.4 truncates to 0, giving the centre 1.5.
    const Case cases[] = {
        {0.0f, -1, -1.5f}, {1.2f, 0, 1.5f}, {3.0f, 1, 4.5f}, {-0.5f, -1, -1.5f}, {-3.0f, -2, -4.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const glm::vec3 center = coordinator->MakeCenter(glm::vec3(c.v));
        EXPECT_EQ(center, glm::vec3(c.center));
        EXPECT_EQ(coordinator->BuilderCoordToId(center), glm::ivec3(c.id));
        const float low = static_cast<float>(c.id) * 3.0f;
        // Both ends are inclusive because points on a face are accepted from either side: 3 is the
        // low end of chunk 1, whose box is [3, 6], and 0 the high end of chunk -1, whose box is
        // [-3, 0].
        EXPECT_TRUE(c.v >= low && c.v <= low + 3.0f) << "the chunk's box holds the point";
    }
}

TEST_F(NavMeshBuildCoordinatorTest, ProvidersGetBuildersOnlyWhereTheirCornersLie) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Held);
    struct Case {
        const char* name;
        glm::vec3 center;
        glm::vec3 size;
        std::vector<glm::ivec3> builders;
    };
    // The ids stand in the order the builders are made, and the corner with the largest
    // coordinates comes first. For the slab across x = 3 the corners lie at x = 3.5 and 2.5, so
    // chunk 1 is listed before chunk 0.
    const Case cases[] = {
        {"inside one chunk", {1.5f, 1.5f, 1.5f}, {1.0f, 0.2f, 1.0f}, {{0, 0, 0}}},
        {"across x = 3", {3.0f, 1.5f, 1.5f}, {1.0f, 0.2f, 1.0f}, {{1, 0, 0}, {0, 0, 0}}},
        // 7 m along x from 0.5: corners in chunks 0 and 2 only; chunk 1 in between gets none.
        {"longer than a chunk", {4.0f, 1.5f, 1.5f}, {7.0f, 0.2f, 1.0f}, {{2, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a device and a coordinator of its own, so builders left from one case
        // cannot claim the corners of the next.
        platform::Device local;
        platform::DeviceScope localScope(&local);
        platform::NavigationSystem::Of(local).SetBuildCompletion(platform::NavBuildCompletion::Held);
        platform::Entity* object = platform::Entity::Create("Coordinator");
        auto* coordinator = object->AddComponent<NavMeshBuildCoordinator>();
        // Setting the template after AddComponent is early enough, as it is read when a builder is
        // made, and the first one is made on SetVersion below.
        coordinator->BuilderPrefab = testing::kChunkTemplate;
        auto* provider = Slab("Provider", c.center, c.size)->GetComponent<NavMeshSourceProvider>();
        provider->SetVersion(1);
        EXPECT_EQ(BuilderIds(*coordinator), c.builders);
        for (const auto& [id, builder] : coordinator->Builders()) {
            EXPECT_EQ(builder->entity()->Name(), "Builder:" + platform::math::ToText(id));
            EXPECT_EQ(builder->entity()->Parent(), object);
            // -1 is the mark AddProvider sets; it stays until a finished build records the
            // provider's version.
            EXPECT_EQ(builder->BuiltVersionOf(provider), -1);
            ASSERT_EQ(provider->Clients().size(), c.builders.size());
        }

        // An update of the same bounds, or a move without a new version, places nothing new.
        coordinator->HandleProviderUpdated(provider);
        // 3 m along z is one whole chunk, so had the move been taken as an update, the corners
        // would lie in chunks with z = 1 and new builders would show up in the list.
        provider->entity()->SetPosition(c.center + glm::vec3(0.0f, 0.0f, 3.0f));
        local.StepFrames(3);
        EXPECT_EQ(BuilderIds(*coordinator), c.builders);
        EXPECT_EQ(provider->Clients().size(), c.builders.size());
    }
}

TEST_F(NavMeshBuildCoordinatorTest, ACornerInAChunkWhoseBuilderMissesItEndsThePlacement) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Held);
    NavMeshBuildCoordinator* coordinator = Coordinator();
    // This builder's box is fixed at 3 m when it is initialized; the larger ChunkSize set
    // afterwards changes the ids computed for new corners but does not resize it.
    Slab("First", {1.5f, 1.5f, 1.5f}, glm::vec3(0.5f))->GetComponent<NavMeshSourceProvider>()->SetVersion(1);
    // With a larger grid, (4, 1, 1) lies in chunk (0, 0, 0), whose builder covers only [0, 3].
    coordinator->ChunkSize = glm::vec3(6.0f);
    platform::testing::LogCapture log;
    // The corner at x = 4.1 gives q = 0.68 with size 6, hence centre 3 and id 0, which is taken.
    // Placement ends at that first corner, so the other seven get no builder either.
    Slab("Second", {4.0f, 1.0f, 1.0f}, glm::vec3(0.2f))->GetComponent<NavMeshSourceProvider>()->SetVersion(1);
    EXPECT_TRUE(
        log.Contains("Adding a builder at a center that is already occupied. This is only possible if "
                     "builder size is too small..."));
    EXPECT_EQ(coordinator->Builders().Count(), 1u);
}

TEST_F(NavMeshBuildCoordinatorTest, LinkPassRelinksRebuiltChunksAndTheirIdleNegativeNeighbours) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    NavMeshBuildCoordinator* coordinator = Coordinator();
    EXPECT_TRUE(coordinator->RunLinkPass().empty()) << "no builders";

    // One small provider in each of four chunks of the y = 0 layer.
    std::vector<NavMeshSourceProvider*> providers;
    for (const glm::ivec3 id :
         {glm::ivec3(0, 0, 0), glm::ivec3(1, 0, 0), glm::ivec3(0, 0, 1), glm::ivec3(1, 0, 1)}) {
        // Puts each piece well inside its chunk: id (1, 0, 1) gives the centre (4.5, 1.5, 4.5),
        // and the floor from 3.5 to 5.5 stays clear of the faces at 3 and 6. Each provider
        // therefore gets exactly one builder.
        const glm::vec3 center = (glm::vec3(id) + 0.5f) * 3.0f;
        providers.push_back(
            Floor("Piece", center.x - 1.0f, center.z - 1.0f, center.x + 1.0f, center.z + 1.0f));
        providers.back()->SetVersion(1);
    }
    ASSERT_EQ(coordinator->Builders().Count(), 4u);
    device.Advance(0.5);  // every chunk is built once; the wake's pass came before
    for (const auto& [id, builder] : coordinator->Builders()) {
        ASSERT_EQ(builder->buildVersion, 0);
    }
    EXPECT_EQ(coordinator->RunLinkPass().size(), 4u);
    // UpdateLinks levels linkVersion with buildVersion even where it finds nothing to join, so a
    // second pass has no work.
    EXPECT_TRUE(coordinator->RunLinkPass().empty()) << "all links up to date";

    // The clock now stands at 2.1 s and the routine's next pass is due at about 4 s. The rebuild
    // and the manual pass below fall in between, so the routine cannot relink the chunk first.
    device.Advance(1.6);  // past the routine's pass at 2 s
    providers[3]->SetVersion(2);
    device.Advance(0.5);
    ASSERT_EQ(BuilderAt(*coordinator, {1, 0, 1})->buildVersion, 1);
    // The rebuilt chunk comes first, then its -X and its -Z neighbour. Chunk (0, 0, 0) touches it
    // only at a corner and stays out.
    const std::vector<glm::ivec3> expected{{1, 0, 1}, {0, 0, 1}, {1, 0, 0}};
    EXPECT_EQ(coordinator->RunLinkPass(), expected);
}

TEST_F(NavMeshBuildCoordinatorTest,
       AFloorAcrossAChunkFaceIsWalkedAcrossLinkedByThePassAndRelinkedAfterANewVersion) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    NavMeshBuildCoordinator* coordinator = Coordinator();
    NavMeshSourceProvider* floor = Floor("Floor", 0.5f, 0.5f, 5.5f, 2.5f);
    int rebuilt = 0;
    // The event is shared by all chunk builders, so the count covers both chunks of the floor.
    NavMeshChunkBuilder::OnChunkRebuilt->Add([&rebuilt](NavMeshChunkBuilder*, int32_t) { ++rebuilt; });
    floor->SetVersion(1);
    // The floor's far corner at x = 5.5 is handled first, which puts chunk 1 ahead of chunk 0. The
    // link pass below returns the same order.
    const std::vector<glm::ivec3> chunks{{1, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(BuilderIds(*coordinator), chunks);
    device.Advance(0.5);
    EXPECT_EQ(rebuilt, 2);

    const glm::vec3 left(1.5f, 0.5f, 1.5f);
    const glm::vec3 right(4.5f, 0.5f, 1.5f);
    // The chunks' meshes meet on their face as cells of one grid: walked across before any link.
    EXPECT_EQ(PathStatus(left, right), NavPathStatus::PathComplete);
    EXPECT_TRUE(BuilderAt(*coordinator, {0, 0, 0})->currentLinks.empty());
    device.Advance(1.6);  // the pass at 2 s
    EXPECT_EQ(PathStatus(left, right), NavPathStatus::PathComplete);
    EXPECT_EQ(PathStatus(right, left), NavPathStatus::PathComplete);
    // Links are sought towards +X and +Z, so the ones over the face at x = 3 belong to the left
    // chunk although they serve both directions.
    NavMeshChunkBuilder* leftChunk = BuilderAt(*coordinator, {0, 0, 0});
    ASSERT_FALSE(leftChunk->currentLinks.empty());
    EXPECT_TRUE(BuilderAt(*coordinator, {1, 0, 0})->currentLinks.empty())
        << "nothing lies on its +X or +Z side";

    // A copy of the handle, taken before the relink empties currentLinks. It shows later that the
    // link itself was removed and not just dropped from the list.
    const platform::NavLinkHandle oldLink = leftChunk->currentLinks.front();
    floor->SetVersion(2);
    device.Advance(0.5);
    EXPECT_EQ(rebuilt, 4) << "both chunks rebuild once";
    // Both chunks are due. The left one is added first as the -X neighbour of (1, 0, 0) and is not
    // added again on its own turn, so each id appears once.
    EXPECT_EQ(coordinator->RunLinkPass(), chunks);
    EXPECT_FALSE(oldLink.Valid());
    EXPECT_EQ(PathStatus(left, right), NavPathStatus::PathComplete);
}

// Where two chunks' meshes meet on their face with vertices at the same points, the welded
// triangulation holds one vertex for both; each side must still find its own mesh's edge.
TEST_F(NavMeshBuildCoordinatorTest, ChunksWhoseMeshesMeetExactlyOnTheirFaceAreJoined) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    // With 4 m chunks the floor's corners at x = 5 and 11 fall in chunks 1 and 2, and those at z =
    // -3 and 3 in chunks -1 and 0, which makes the four builders expected below.
    NavMeshBuildCoordinator* coordinator = Coordinator({4.0f, 3.0f, 4.0f});
    // A 6 m floor with its corners in the chunks either side of x = 8 and of z = 0.
    Floor("Floor", 5.0f, -3.0f, 11.0f, 3.0f)->SetVersion(1);
    ASSERT_EQ(coordinator->Builders().Count(), 4u);
    device.Advance(2.5);  // built, and the pass at 2 s
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
    };
    // The four walks cross each of the four shared faces once, and the loop asks for both
    // directions, so a link attached at both ends to one mesh would show up as an incomplete path.
    const Case cases[] = {
        {{7.5f, 0.5f, 2.5f}, {8.5f, 0.5f, 2.5f}},     // across x = 8, z > 0
        {{7.5f, 0.5f, -2.5f}, {8.5f, 0.5f, -2.5f}},   // across x = 8, z < 0
        {{6.0f, 0.5f, -1.0f}, {6.0f, 0.5f, 1.0f}},    // across z = 0, x < 8
        {{10.0f, 0.5f, -1.0f}, {10.0f, 0.5f, 1.0f}},  // across z = 0, x > 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::math::ToText(c.from) + " to " + platform::math::ToText(c.to));
        EXPECT_EQ(PathStatus(c.from, c.to), NavPathStatus::PathComplete);
        EXPECT_EQ(PathStatus(c.to, c.from), NavPathStatus::PathComplete);
    }
}

// Walks over the chunk grid against one plain build of the same boxes asked of Detour itself: the
// same outcome, and no longer than Detour's way (by 5 cm on the walks across faces, by 2 % and 5 cm
// on random ones).
TEST_F(NavMeshBuildCoordinatorTest, ChunkedPathsMatchOneRecastBuild) {
    for (const testing::SeamFloors& floors : {testing::HomeFloors(), testing::TileFloors()}) {
        SCOPED_TRACE(floors.name);
        platform::Device local;
        platform::DeviceScope localScope(&local);
        platform::NavigationSystem& chunked = platform::NavigationSystem::Of(local);
        chunked.SetSettings(platform::testing::SmallAnimal());
        testing::BuildChunked(local, floors);
        const auto plain = testing::BuildPlain(floors);
        ASSERT_TRUE(plain && plain->Mesh());

        std::vector<std::pair<glm::vec3, glm::vec3>> walks = floors.walks;
        // The fixed seed repeats the same random walks on every run with the same standard
        // library, so a failing pair can be found again.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::uniform_int_distribution<size_t> area(0, floors.areas.size() - 1);
        const auto somewhere = [&] {
            // An area holds its low x and low z in x and y, and its high x and high z in z and w:
            // (0, 1, 6, 3) with both draws at 0.5 gives x = 3 and z = 2.
            const glm::vec4 a = floors.areas[area(random)];
            return glm::vec3(a.x + (a.z - a.x) * unit(random), floors.walkHeight,
                             a.y + (a.w - a.y) * unit(random));
        };
        for (int i = 0; i < 300; ++i) {
            walks.emplace_back(somewhere(), somewhere());
        }
        int compared = 0;
        for (size_t i = 0; i < walks.size(); ++i) {
            const auto& [from, to] = walks[i];
            // The random walks were appended behind the listed ones, so the index alone tells the
            // two kinds apart.
            const bool listed = i < floors.walks.size();
            SCOPED_TRACE(platform::math::ToText(from) + " to " + platform::math::ToText(to));
            const platform::testing::DetourAnswer detour = platform::testing::AskDetour(*plain, from, to);
            // A random point may lie where Detour finds no floor; such a walk has no reference to
            // compare with and is skipped. For a listed walk the same outcome is a failure.
            if (!detour.mapped) {
                EXPECT_FALSE(listed) << "every listed walk lies on the floor";
                continue;
            }
            platform::NavMeshPath path;
            ASSERT_TRUE(chunked.CalculatePath(from, to, platform::kNavAllAreas, path));
            ++compared;
            ASSERT_EQ(path.status, detour.status);
            // Partial paths end at different places, so their lengths say little. What counts is
            // that the chunked path stops at most 5 cm farther from the goal than Detour's.
            if (detour.status == NavPathStatus::PathPartial) {
                EXPECT_LE(glm::length(path.corners.back() - to),
                          glm::length(detour.corners.back() - to) + 0.05f);
                continue;
            }
            const float length = platform::testing::PathLength(path.corners);
            // For a way of 10 m by Detour, a listed walk may measure 10.05 m and a random one
            // 10.25 m. The bound is one-sided: a shorter path passes.
            const float allowed = listed ? detour.Length() + 0.05f : detour.Length() * 1.02f + 0.05f;
            EXPECT_LE(length, allowed)
                << path.corners.size() << " corners against Detour's " << detour.corners.size();
        }
        // Guards against an empty success: with 300 random walks drawn, this fails if too many of
        // them were skipped as unmapped.
        EXPECT_GT(compared, 250);
    }
}

// Wherever both sides of a face between the home floors' chunks are walkable, a link's crossing
// reaches: the middle of some link lies within half a metre.
TEST_F(NavMeshBuildCoordinatorTest, TheLinksOfAFaceCoverWhereverBothSidesAreWalkable) {
    const testing::SeamFloors floors = testing::HomeFloors();
    NavMeshBuildCoordinator* coordinator = testing::BuildChunked(device, floors);
    std::vector<glm::vec3> middles;
    for (const auto& [id, builder] : coordinator->Builders()) {
        for (const platform::NavLinkHandle& link : builder->currentLinks) {
            const auto ends = nav.LinkEnds(link);
            ASSERT_TRUE(ends);
            middles.push_back((ends->first + ends->second) * 0.5f);
        }
    }
    struct Face {
        const char* name;
        glm::vec3 from;
        glm::vec3 to;
        glm::vec3 across;
    };
    const Face faces[] = {
        {"x = 0", {0, -0.02f, -3}, {0, -0.02f, 3}, {1, 0, 0}},
        {"z = 0 of the home floor", {-3, -0.02f, 0}, {3, -0.02f, 0}, {0, 0, 1}},
        {"x = 6", {6, -0.02f, -3}, {6, -0.02f, 3}, {1, 0, 0}},
        {"z = 0 of the experience floor", {5, -0.02f, 0}, {11, -0.02f, 0}, {0, 0, 1}},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.name);
        int walkable = 0;
        // About 200 points along 6 m, one every 3 cm.
        for (float t = 0.0f; t <= 1.0f; t += 0.005f) {
            const glm::vec3 point = face.from + (face.to - face.from) * t;
            platform::NavMeshHit hit;
            // The probes stand 5 cm from the face and search a radius of 2 cm, so a hit lies at
            // least 3 cm on its own side and mesh across the face cannot pass for it.
            if (!nav.SamplePosition(point - face.across * 0.05f, hit, 0.02f, platform::kNavAllAreas) ||
                !nav.SamplePosition(point + face.across * 0.05f, hit, 0.02f, platform::kNavAllAreas)) {
                continue;
            }
            ++walkable;
            // The huge start value makes the check below fail when there are no links at all.
            float nearest = 1e9f;
            for (const glm::vec3& middle : middles) {
                nearest = std::min(nearest, glm::distance(middle, point));
            }
            // Links are 1 m wide, so half a metre from the middle is as far as a crossing reaches
            // to either side.
            EXPECT_LE(nearest, 0.5f) << platform::math::ToText(point);
        }
        // Without a floor on the count, a face with no walkable points would pass with nothing
        // checked.
        EXPECT_GT(walkable, 150);
    }
}

}  // namespace
}  // namespace Brightwarp::Navigation
