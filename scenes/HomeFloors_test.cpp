#include <gtest/gtest.h>

#include <vector>

#include "navmesh/NavMeshSourceProvider.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scenes/SceneManager.h"
#include "platform/testing/TempDir.h"
#include "scenes/AppScenes.h"
#include "scenes/HomeScene.h"

namespace tessel {
namespace {

// Every floor the rabbit walks on in the home room is found the way the pet finds walkable ground:
// a thrown object's ray down on the walkable layer meets its top, and so does the sphere the rabbit
// looks for its drop spot with on the default layer.
TEST(HomeFloors, EveryWalkableFloorIsOnThePetsWalkableLayerAndOnTheDefaultOne) {
    platform::testing::TempDir shared("home-floors");
    platform::Device::Options options;
    options.sharedStorageDir = shared.Path();
    platform::Device device(options);
    platform::DeviceScope scope{&device};
    RegisterAppScenes();
    platform::SceneManager::Current().LoadScene(scenes::kHomeSceneName);
    device.Advance(0.5);

    const std::vector<Brightwarp::Navigation::NavMeshSourceProvider*> floors =
        platform::FindAll<Brightwarp::Navigation::NavMeshSourceProvider>();
    ASSERT_FALSE(floors.empty());
    const int32_t walkable = platform::LayerMask::GetMask({"AR Mesh"});
    ASSERT_NE(walkable, 0);
    for (Brightwarp::Navigation::NavMeshSourceProvider* floor : floors) {
        SCOPED_TRACE(floor->entity()->Name());
        const glm::vec3 centre = floor->entity()->Position();
        const float top = centre.y + floor->entity()->LocalScale().y / 2;
        for (const glm::vec3& offset : {glm::vec3(0.0f), glm::vec3(2.5f, 0.0f, -2.5f)}) {
            const glm::vec3 above = centre + offset + glm::vec3(0.0f, 1.5f, 0.0f);
            platform::RaycastHit hit;
            ASSERT_TRUE(platform::Physics::Raycast(above, {0, -1, 0}, &hit, 10.0f, walkable));
            EXPECT_NEAR(hit.point.y, top, 0.01f);
            // The sphere may meet the room's own floor, which lies a few centimetres over it: the
            // rabbit's drop spot is sampled on the mesh within a metre of the hit.
            ASSERT_TRUE(platform::Physics::SphereCast(above, 0.5f, {0, -1, 0}, &hit, 3.0f, 1 << 0));
            EXPECT_NEAR(hit.point.y, top, 0.1f);
        }
    }
}

}  // namespace
}  // namespace tessel
