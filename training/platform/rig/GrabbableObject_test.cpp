/*
 * Drops two boxes into a reset zone and checks that the one with a GrabbableObject goes back to
 * its home pose while the other falls on. The fixture supplies the simulated device and builds the
 * zone and the boxes.
 */
#include "training/platform/rig/GrabbableObject.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "home/objects/ObjectsReseter.h"
#include "platform/core/Simulation.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace tessel {
namespace {

struct ResetZoneTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the device comes from the
    // simulation, and the scope needs the device.
    platform::Simulation sim;
    platform::Device& device = sim.AddDevice();
    platform::DeviceScope scope{&device};

    // A reset zone under the floor of the room: a wide flat trigger at y = -1.
    platform::Entity* Zone() {
        platform::Entity* zone = platform::Entity::Create("ResetZone");
        zone->SetPosition({0.0f, -1.0f, 0.0f});
        zone->AddComponent<platform::BoxCollider>(glm::vec3(20.0f, 0.5f, 20.0f))->SetIsTrigger(true);
        zone->AddComponent<ObjectsReseter>();
        return zone;
    }
    platform::Entity* FallingBox(const char* name, glm::vec3 from) {
        platform::Entity* box = platform::Entity::Create(name);
        box->SetPosition(from);
        box->AddComponent<platform::BoxCollider>(glm::vec3(0.2f));
        box->AddComponent<platform::Rigidbody>();
        return box;
    }
};

TEST_F(ResetZoneTest, AGrabbableBoxThatFallsInReturnsToItsHomePoseAndOtherObjectsDoNot) {
    Zone();
    platform::Entity* home = platform::Entity::Create("Shelf");
    home->SetPosition({2.0f, 1.2f, 3.0f});
    home->SetRotation(platform::math::EulerToQuaternion({0.0f, 90.0f, 0.0f}));
    platform::Entity* cup = FallingBox("Cup", {0.0f, 0.0f, 0.0f});
    cup->AddComponent<GrabbableObject>()->originalPosition = home;
    platform::Entity* stone = FallingBox("Stone", {1.0f, 0.0f, 0.0f});

    // Falling from 0 into the zone at -1 takes about half a second; stop at the first return.
    bool returned = false;
    for (int frame = 0; frame < 60 && !returned; ++frame) {
        sim.StepFrames(1);
        // The cup starts about 3.8 units from the shelf, so only a reset can bring it this close.
        // Checking after each frame matters because nothing holds the cup there and it would start
        // falling again.
        returned = glm::distance(cup->Position(), home->Position()) < 0.05f;
    }
    ASSERT_TRUE(returned) << "the cup is at " << cup->Position().y;
    // A quaternion and its negative are the same rotation, hence the absolute value. Equal
    // rotations give 1, with 1.0001 leaving room for rounding; a cup left unturned would give
    // about 0.71 against the 90 degree shelf.
    EXPECT_LT(glm::abs(glm::dot(cup->Rotation(), home->Rotation())), 1.0001f);
    EXPECT_GT(glm::abs(glm::dot(cup->Rotation(), home->Rotation())), 0.9999f) << "and turned as at home";
    EXPECT_LT(stone->Position().y, -0.5f) << "without the component an object falls on";
}

}  // namespace
}  // namespace tessel
