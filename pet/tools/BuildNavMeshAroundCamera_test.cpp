/*
 * Runs the tool and a real LocalNavMeshBuilder together on a simulated device. Once the tool has
 * set the tracked object, the test moves the eye and counts builds to check the distance and time
 * limits on rebuilding.
 */
#include "pet/tools/BuildNavMeshAroundCamera.h"

#include <gtest/gtest.h>

#include "navmesh/LocalNavMeshBuilder.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

using Brightwarp::Navigation::LocalNavMeshBuilder;

// A floor of 20 m, the eye above it, and the builder with the tool that points it at the eye.
class AroundCameraTest : public ::testing::Test {
protected:
    AroundCameraTest() {
        // Builds complete inline, so a few stepped frames are enough to see their result.
        platform::NavigationSystem::Of(device).SetBuildCompletion(platform::NavBuildCompletion::Inline);
        platform::Entity* floor = platform::Entity::Create("Floor");
        floor->SetLocalScale({20, 0.1f, 20});
        // The cube is 0.1 m thick, so a centre at -0.05 puts its top at y = 0, the height the
        // samples use.
        floor->SetPosition({0, -0.05f, 0});
        floor->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        floor->AddComponent<platform::MeshRenderer>();
        eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->SetPosition({0, 1.6f, 0});
        platform::Entity* object = platform::Entity::Create("LocalNavMesh");
        builder = object->AddComponent<LocalNavMeshBuilder>();
        tool = object->AddComponent<BuildNavMeshAroundCamera>();
    }
    bool OnMesh(glm::vec3 at) {
        platform::NavMeshHit hit;
        return platform::NavigationSystem::Of(device).SamplePosition(at, hit, 0.3f, platform::kNavAllAreas);
    }

    platform::Device device;
    // Declared after the device it points to, and set up before the constructor body creates any
    // entity.
    platform::DeviceScope scope{&device};
    platform::Entity* eye = nullptr;
    LocalNavMeshBuilder* builder = nullptr;
    BuildNavMeshAroundCamera* tool = nullptr;
};

TEST_F(AroundCameraTest, TheToolPointsTheBuilderAtTheEyeOnceAndTheMeshFollowsItsBigMoves) {
    device.StepFrames(3);
    EXPECT_EQ(builder->m_Tracked.Get(), eye);
    EXPECT_FALSE(tool->Enabled()) << "it rests once done";
    EXPECT_EQ(builder->BuildsDone(), 1);
    // The box reaches 4 m each way from the eye at x = 0, so 3 is inside it and 6 is not.
    EXPECT_TRUE(OnMesh({3, 0, 3}));
    EXPECT_FALSE(OnMesh({6, 0, 0})) << "outside the 8 m box";

    eye->SetPosition({0.8f, 1.6f, 0});
    device.Advance(1.5);
    EXPECT_EQ(builder->BuildsDone(), 1) << "less than a metre";
    // Now 3 m from where the first build was made, and x = 6 is only 3 m from the eye.
    eye->SetPosition({3.0f, 1.6f, 0});
    device.StepFrames(3);
    EXPECT_EQ(builder->BuildsDone(), 2);
    EXPECT_TRUE(OnMesh({6, 0, 0}));
    // Another 2 m is far enough, but the last build is only frames old; the 1.1 s advance below
    // lets the third one happen.
    eye->SetPosition({5.0f, 1.6f, 0});
    device.StepFrames(3);
    EXPECT_EQ(builder->BuildsDone(), 2) << "at most once a second";
    device.Advance(1.1);
    EXPECT_EQ(builder->BuildsDone(), 3);
}

}  // namespace
}  // namespace tessel
