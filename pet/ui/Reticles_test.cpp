/*
 * Plays a table of edge cases for the floor markers and the idea cue, each in a small world of its
 * own. Walkable mesh and solid ground are built separately, so a case can let a ray hit where
 * there is no mesh, or offer mesh where there is nothing to hit. A case aims the eye with Look,
 * runs frames and then reads the markers' poses, or the events the reticles raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/rig/CameraController.h"
#include "pet/ui/FollowMeReticle.h"
#include "pet/ui/ForwardOfUserReticle.h"
#include "pet/ui/IdeaIndicator.h"
#include "pet/ui/RaycastReticle.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/testing/NavFixtures.h"

namespace tessel {
namespace {

using platform::testing::BuildInline;
using platform::testing::FloorSource;

const platform::Bounds kRoom(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(12.0f, 3.0f, 12.0f));
constexpr float kEyeHeight = 1.5f;

// A device with a main camera at eye height and helpers for walkable floor (navigation mesh) and
// solid ground (colliders), which the tests place apart to pull the two out of line.
class ReticleWorld {
public:
    ReticleWorld() {
        nav.SetSettings(platform::testing::SmallAnimal());
        eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        Look({0, kEyeHeight, 0}, 0, 0);
    }

    // Positive pitch looks down and negative looks up: 30 meets the ground ahead, -10 points above
    // the horizon.
    void Look(const glm::vec3& position, float pitch, float yaw) {
        eye->SetPositionAndRotation(position, platform::math::EulerToQuaternion({pitch, yaw, 0}));
    }
    // Builds walkable area only, with nothing for a ray to hit. Its edge falls short of the
    // rectangle given: a maxZ of 1.9 ends near 1.8.
    void Mesh(float minX, float minZ, float maxX, float maxZ) {
        BuildInline(nav, {FloorSource(minX, minZ, maxX, maxZ)}, kRoom);
    }
    platform::Entity* Solid(const glm::vec3& center, const glm::vec3& size) {
        platform::Entity* solid = platform::Entity::Create("Solid");
        solid->SetPosition(center);
        solid->AddComponent<platform::BoxCollider>(size);
        return solid;
    }
    // Ground whose top is at 0 over [minX, maxX] x [minZ, maxZ].
    platform::Entity* Ground(float minX, float minZ, float maxX, float maxZ) {
        // The box is centred half its 0.1 thickness below zero, which brings the top to 0.
        // Ground(-3, -3, 3, 5), for example, is centred at (0, -0.05, 1) and measures 6 by 0.1 by
        // 8.
        return Solid({(minX + maxX) / 2, -0.05f, (minZ + maxZ) / 2}, {maxX - minX, 0.1f, maxZ - minZ});
    }
    // Gives the reticle a marker that starts hidden, so finding it active later proves that the
    // reticle showed it. The marker is a separate entity, not a child, and moves only when it is
    // placed.
    template <typename T>
    T* Reticle(const char* name) {
        auto* reticle = platform::Entity::Create(name)->AddComponent<T>();
        reticle->ReticleObject = platform::Entity::Create(std::string(name) + "Marker");
        reticle->ReticleObject->SetActive(false);
        return reticle;
    }
    void Frame() { device.StepFrames(1); }

    platform::Device device;
    // Stands between the device and everything that needs a current one, so the scope opens before
    // the entities are made and closes before the device goes.
    platform::DeviceScope scope{&device};
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    platform::Entity* eye = nullptr;
};

TEST(ReticlesTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(ReticleWorld&)> run;
    };
    const std::vector<Case> cases = {
        {"the follow reticle reports once when turned on, then only beyond 0.25 m",
         [](ReticleWorld& w) {
             w.Mesh(-3, -3, 3, 5);
             w.Ground(-3, -3, 3, 5);
             auto* follow = w.Reticle<FollowMeReticle>("Follow");
             std::vector<glm::vec3> reports;
             follow->OnReticleUpdated.Add([&](glm::vec3 at, glm::quat) { reports.push_back(at); });
             follow->SetIsOn(true);
             // Several frames with a still eye must yield a single report, the one for being
             // turned on.
             w.device.StepFrames(5);
             ASSERT_EQ(reports.size(), 1u);
             EXPECT_NEAR(reports[0].z, 2.25f, 0.05f);
             EXPECT_NEAR(reports[0].y, follow->ReticleObject->Position().y, 1e-5f);
             w.Look({0, kEyeHeight, 0.24f}, 0, 0);
             w.device.StepFrames(3);
             EXPECT_EQ(reports.size(), 1u) << "0.24 m is not enough";
             // The distance counts from the last reported place, not from the previous frame: the
             // step from 0.24 is only 0.02, yet 0.26 from the first report is enough.
             w.Look({0, kEyeHeight, 0.26f}, 0, 0);
             w.device.StepFrames(3);
             ASSERT_EQ(reports.size(), 2u);
             EXPECT_NEAR(reports[1].z - reports[0].z, 0.26f, 0.01f);
             follow->SetIsOn(false);
             w.Frame();
             EXPECT_FALSE(follow->ReticleObject->ActiveSelf()) << "off hides the marker";
             // The eye has not moved since the second report, so only switching on can cause the
             // third.
             follow->SetIsOn(true);
             w.Frame();
             EXPECT_EQ(reports.size(), 3u) << "turning it on again reports where it stands";
         }},
        {"a probe over a gap lands by the sphere cast",
         [](ReticleWorld& w) {
             w.Mesh(-3, -3, 3, 5);
             // The two grounds leave a gap from z = 2.05 to 2.45 under unbroken mesh. A thin ray
             // going down near its middle, at about 2.25, would miss both, while a sphere wide
             // enough touches an edge.
             w.Ground(-3, -3, 3, 2.05f);
             w.Ground(-3, 2.45f, 3, 5);
             auto* forward = w.Reticle<ForwardOfUserReticle>("Forward");
             forward->SetIsOn(true);
             w.Frame();
             ASSERT_TRUE(forward->ReticleObject->ActiveSelf());
             const glm::vec3 at = forward->ReticleObject->Position();
             EXPECT_GE(at.z, 2.0f);
             EXPECT_LE(at.z, 2.5f);
             EXPECT_NEAR(at.x, 0.0f, 0.05f);
         }},
        {"ground more than 1 m from the mesh leaves the marker's last pose",
         [](ReticleWorld& w) {
             w.Mesh(-3, -3, 3, 1);
             w.Ground(-3, -3, 3, 8);
             auto* forward = w.Reticle<ForwardOfUserReticle>("Forward");
             // Puts the first probe at z = 1.5, about 0.6 m past the mesh edge near 0.9. That is
             // within the 1 m snap radius, so the marker gets a pose that it can later keep.
             forward->desiredDistanceFromPlayer = 1.5f;
             forward->SetIsOn(true);
             w.Frame();
             ASSERT_TRUE(forward->ReticleObject->ActiveSelf());
             const glm::vec3 before = forward->ReticleObject->Position();
             w.Look({0, kEyeHeight, 1.5f}, 0, 0);  // probe at z = 3: the mesh ends about 2 m back
             w.Frame();
             EXPECT_EQ(forward->ReticleObject->Position(), before);
             EXPECT_TRUE(forward->ReticleObject->ActiveSelf());
             // Without the mesh condition the same probe is accepted where it hits, at z = 3, and
             // the marker floats the usual 0.01 m above the ground.
             forward->RaycastNavMeshOnly = false;
             w.Frame();
             EXPECT_NEAR(forward->ReticleObject->Position().z, 3.0f, 1e-4f) << "raw ground is taken";
             EXPECT_NEAR(forward->ReticleObject->Position().y, 0.01f, 1e-4f);
         }},
        {"StopFollowers reaches every follower before the reticle turns off",
         [](ReticleWorld& w) {
             auto* follow = w.Reticle<FollowMeReticle>("Follow");
             follow->SetIsOn(true);
             std::vector<std::string> seen;
             for (const char* who : {"first", "second"}) {
                 follow->OnStop.Add([&seen, follow, who](FollowMeReticle* stopped) {
                     EXPECT_EQ(stopped, follow);
                     // Notes the state at the moment of the call. Had the reticle been turned off
                     // or hidden first, the entries would read off or hidden.
                     seen.push_back(std::string(who) + (stopped->IsOn() ? " on" : " off") +
                                    (stopped->entity()->ActiveSelf() ? " shown" : " hidden"));
                 });
             }
             follow->StopFollowers();
             EXPECT_EQ(seen, (std::vector<std::string>{"first on shown", "second on shown"}));
             EXPECT_FALSE(follow->IsOn());
             EXPECT_FALSE(follow->entity()->ActiveSelf());
         }},
        {"a wall 0.3 m from the mesh shows both view markers, 0.1 m only the main one",
         [](ReticleWorld& w) {
             w.Mesh(-3, -3, 3, 1.9f);  // mesh edge at z = 1.8
             auto* view = w.Reticle<RaycastReticle>("View");
             view->OffNavMeshReticleObject = platform::Entity::Create("OffMesh");
             view->SetShowOffNavMeshReticle(true);
             view->SetIsOn(true);
             // The mesh ends at 1.8, so the faces lie 0.3 and 0.1 m beyond it, either side of the
             // 0.15 limit. The far wall comes first, which makes the near one prove that a marker
             // already shown is hidden again.
             for (float wallFace : {2.1f, 1.9f}) {
                 SCOPED_TRACE(wallFace);
                 // The box is 0.1 deep, so its centre sits 0.05 behind the face that the ray
                 // should meet.
                 platform::Entity* wall = w.Solid({0, 0.5f, wallFace + 0.05f}, {6, 1, 0.1f});
                 // Looking level from just above the floor hits the wall almost at mesh height, so
                 // the distance to the mesh is nearly all horizontal.
                 w.Look({0, 0.02f, 0}, 0, 0);
                 w.Frame();
                 ASSERT_TRUE(view->ReticleObject->ActiveSelf());
                 EXPECT_NEAR(view->ReticleObject->Position().z, 1.8f, 0.05f);
                 const bool far = wallFace > 2.0f;
                 EXPECT_EQ(view->OffNavMeshReticleObject->ActiveSelf(), far);
                 if (far) {
                     // The lift goes along the main marker's up, which is vertical here, so z
                     // stays on the wall face; a lift along the wall's normal would take off 0.01.
                     EXPECT_NEAR(view->OffNavMeshReticleObject->Position().z, wallFace, 1e-3f);
                     EXPECT_NEAR(glm::dot(view->OffNavMeshReticleObject->Up(), {0, 0, -1}), 1.0f, 1e-4f)
                         << "the off-mesh marker lies on the wall";
                 }
                 // The wall has to be gone before the next one is placed. Left standing, the one
                 // at 1.9 would stop the ray ahead of the last wall, whose face is at 2.1.
                 platform::DestroyImmediate(wall);
             }
             view->SetShowOffNavMeshReticle(false);
             // Again 0.3 m from the mesh, far enough for the second marker, so only the switch can
             // be what keeps it hidden.
             w.Solid({0, 0.5f, 2.15f}, {6, 1, 0.1f});
             w.Frame();
             EXPECT_FALSE(view->OffNavMeshReticleObject->ActiveSelf()) << "not asked for";
         }},
        {"two ideas 1.5 s apart keep the cue for 3.5 s",
         [](ReticleWorld& w) {
             platform::Entity* rabbit = platform::Entity::Create("Rabbit");
             auto* idea = rabbit->AddComponent<IdeaIndicator>();
             idea->IdeaObject = platform::Entity::Create("Idea", rabbit);
             idea->PointLight = platform::Entity::Create("Light", rabbit)->AddComponent<platform::Light>();
             w.Frame();
             EXPECT_FALSE(idea->IdeaObject->ActiveSelf()) << "hidden when it starts";
             idea->HaveIdea();
             w.device.Advance(1.5, 100);
             // The second idea comes while the first cue is still showing. The checks at 3.45 and
             // 3.55 s bracket 1.5 + 2 = 3.5, so the cue lasts 2 s from the latest idea, not from
             // the first.
             idea->HaveIdea();
             w.device.Advance(1.95, 100);
             EXPECT_TRUE(idea->IdeaObject->ActiveSelf()) << "3.45 s";
             w.device.Advance(0.1, 100);
             EXPECT_FALSE(idea->IdeaObject->ActiveSelf()) << "3.55 s";
             idea->ScaleChanged(1.25f);
             EXPECT_FLOAT_EQ(idea->PointLight->range, 1.25f * 0.05f);
         }},
        {"with nothing hit the off-mesh marker follows the horizon below it and stays above",
         [](ReticleWorld& w) {
             auto* view = w.Reticle<RaycastReticle>("View");
             view->OffNavMeshReticleObject = platform::Entity::Create("OffMesh");
             // Starts off the view line and turned by 45 degrees, so the later checks of position
             // and rotation cannot pass by chance.
             view->OffNavMeshReticleObject->SetPositionAndRotation(
                 {5, 0.25f, 5}, platform::math::EulerToQuaternion({0, 45, 0}));
             view->SetIsOn(true);
             w.Look({0, kEyeHeight, 0}, 30, 0);
             w.Frame();
             EXPECT_EQ(view->OffNavMeshReticleObject->Position(), glm::vec3(5, 0.25f, 5))
                 << "the off-mesh marker is not asked for";
             view->SetShowOffNavMeshReticle(true);
             w.Frame();
             const glm::vec3 met = view->OffNavMeshReticleObject->Position();
             EXPECT_NEAR(met.y, 0.25f, 1e-4f);
             // The eye is 1.25 above the marker's plane, and looking down 30 degrees reaches it
             // 1.25 / tan 30, about 2.17 m, ahead.
             EXPECT_NEAR(met.z, 1.25f / std::tan(glm::radians(30.0f)), 1e-3f);
             EXPECT_NEAR(met.x, 0.0f, 1e-4f);
             EXPECT_NEAR(
                 platform::math::Angle(view->OffNavMeshReticleObject->Rotation(), glm::quat(1, 0, 0, 0)),
                 0.0f, 1e-3f);
             // Now the view direction rises while the plane lies below, so the distance along the
             // ray comes out negative and the marker is not moved.
             w.Look({0, kEyeHeight, 0}, -10, 0);
             w.Frame();
             EXPECT_EQ(view->OffNavMeshReticleObject->Position(), met) << "above the horizon";
             // This world has no colliders, so the ray never hit and the main marker was never
             // shown.
             EXPECT_FALSE(view->ReticleObject->ActiveSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no entity or mesh carries over. A failed ASSERT leaves
        // only that case's function, and the loop goes on to the next.
        ReticleWorld world;
        c.run(world);
    }
}

}  // namespace
}  // namespace tessel
