#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "pet/testing/RabbitRoom.h"
#include "pet/tools/PlacementUtils.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

// One person whose camera stands at eye height at the origin, looking along +z.
class Placement : public ::testing::Test {
protected:
    Placement() : room(1) {}

    void Run(const std::function<void()>& step) { room.Person(0).Run(step); }
    // A slab whose top is at `top`, spanning [minZ, maxZ] ahead and 2 m either side.
    static platform::Entity* Slab(float top, float minZ, float maxZ, float halfWidth = 2.0f) {
        platform::Entity* slab = platform::Entity::Create("Slab");
        slab->AddComponent<platform::BoxCollider>(glm::vec3(2.0f * halfWidth, 0.2f, maxZ - minZ));
        slab->SetPosition({0.0f, top - 0.1f, 0.5f * (minZ + maxZ)});
        return slab;
    }
    static platform::Entity* Camera() { return platform::Camera::Main()->entity(); }

    RabbitRoom room;
};

TEST_F(Placement, AFloorEndingAMetreAheadIsFoundByTheSecondTry) {
    Run([] {
        Slab(0.0f, -1.0f, 1.0f);
        glm::vec3 spot{9.0f};
        ASSERT_TRUE(PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 2.0f));
        EXPECT_NEAR(glm::distance(spot, glm::vec3(0.0f, 0.0f, 0.75f)), 0.0f, 1e-4f);
    });
}

TEST_F(Placement, OnlyTheFirstTryReachesAFloorFarBelow) {
    Run([] {
        Slab(-3.5f, -1.0f, 4.0f);
        glm::vec3 spot{0.0f};
        EXPECT_TRUE(PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 6.0f));
        EXPECT_NEAR(spot.z, 1.5f, 1e-4f);
        EXPECT_NEAR(spot.y, -3.5f, 1e-4f);
        // With a short first ray every try falls short: the later ones look 3 m down.
        spot = glm::vec3(7.0f);
        EXPECT_FALSE(PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 2.0f));
        EXPECT_EQ(spot, glm::vec3(7.0f));
    });
}

TEST_F(Placement, AnObstacleAheadGivesASpotBeforeIt) {
    Run([] {
        Slab(0.0f, -1.0f, 4.0f);
        platform::Entity* wall = platform::Entity::Create("Wall");
        wall->AddComponent<platform::BoxCollider>(glm::vec3(4.0f, 3.0f, 0.2f));
        wall->SetPosition({0.0f, 1.5f, 1.1f});
        glm::vec3 spot{0.0f};
        ASSERT_TRUE(PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 2.0f));
        EXPECT_NEAR(spot.z, 0.8f, 1e-3f) << "0.2 m short of the wall's face at 1 m";
        EXPECT_NEAR(spot.y, 0.0f, 1e-4f);

        // An obstacle nearer than the clearance keeps the spot at the camera, never behind it.
        wall->SetPosition({0.0f, 1.5f, 0.15f});
        ASSERT_TRUE(PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 2.0f));
        EXPECT_NEAR(spot.z, 0.0f, 1e-3f);
    });
}

TEST_F(Placement, WithoutACameraThereIsNoSpot) {
    Run([] { platform::Destroy(Camera()); });
    room.Frames(1);
    Run([] {
        glm::vec3 spot{5.0f};
        EXPECT_FALSE(PlacementUtils::SpotInFrontOfCameraOnFloor(1.5f, spot, 1, 2.0f));
        EXPECT_EQ(spot, glm::vec3(0.0f));
    });
}

TEST_F(Placement, ASpotInFrontOfATargetIgnoresItsTilt) {
    Run([] {
        platform::Entity* camera = Camera();
        camera->LookAt(camera->Position() + glm::vec3(1.0f, -1.0f, 0.0f), {0, 1, 0});
        const glm::vec3 spot = PlacementUtils::SpotDirectlyInFrontOfTargetInXZ(*camera, 1.25f, -0.5f);
        EXPECT_NEAR(glm::distance(spot, camera->Position() + glm::vec3(1.25f, -0.5f, 0.0f)), 0.0f, 1e-4f);
    });
}

TEST_F(Placement, GroundBelowAPointTakesWiderSpheresUpTo145Centimetres) {
    struct Case {
        const char* what;
        float ledgeOffset;  // how far beside the point the ledge's near edge is
        bool found;
    };
    const Case cases[] = {
        {"right below", -0.1f, true},
        {"beside, within a wider sphere", 0.8f, true},
        {"just within the widest", 1.4f, true},
        {"beyond the widest", 1.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run([&] {
            // A narrow ledge 2 m below, running along z, its near edge `ledgeOffset` to the side.
            platform::Entity* ledge = platform::Entity::Create("Ledge");
            ledge->AddComponent<platform::BoxCollider>(glm::vec3(0.2f, 0.2f, 4.0f));
            ledge->SetPosition({c.ledgeOffset + 0.1f, -2.1f, 0.0f});
            glm::vec3 ground{9.0f};
            EXPECT_EQ(PlacementUtils::SpotBelowPointOnNavmesh({0.0f, 0.0f, 0.0f}, ground), c.found);
            if (c.found) {
                EXPECT_NEAR(ground.y, -2.0f, 0.05f);
            } else {
                EXPECT_EQ(ground, glm::vec3(9.0f));
            }
            platform::DestroyImmediate(ledge);
        });
    }
}

}  // namespace
}  // namespace tessel
