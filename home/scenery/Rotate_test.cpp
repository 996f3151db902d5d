/*
 * Lets three spinning decorations run for one simulated second, then checks how far each has
 * turned and about which axis. Two of them hang on a tipped parent, because under an upright one
 * the parent's up axis and the world's would coincide and a mix-up would pass.
 */
#include "home/scenery/Rotate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "home/scenery/Clouds_Rotation.h"
#include "home/scenery/SimpleRotation.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// The angle between two directions, in degrees.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(DecorationTest, EachTurnsByItsSpeedAboutItsOwnAxisAfterOneSecond) {
    platform::Device device;
    platform::DeviceScope scope(&device);
    // A parent tipped on its side shows which up axis each one turns about.
    platform::Entity* tipped = platform::Entity::Create("Tipped");
    tipped->SetEulerAngles({0, 0, 90});

    platform::Entity* rotating = platform::Entity::Create("Rotate");
    rotating->AddComponent<Rotate>()->rotationsPerMinute = 30;
    platform::Entity* simple = platform::Entity::Create("Simple", tipped);
    simple->AddComponent<SimpleRotation>();
    platform::Entity* clouds = platform::Entity::Create("Clouds", tipped);
    clouds->AddComponent<Clouds_Rotation>()->Speed = 20;
    // Turning about forward leaves forward unchanged, so the first is measured by its up
    // direction; the other two turn about an up axis and are measured by forward.
    const glm::vec3 rotatingUp = rotating->Up();
    const glm::vec3 simpleForward = simple->Forward();
    const glm::vec3 cloudsForward = clouds->Forward();

    device.Advance(1.0);
    EXPECT_NEAR(DegreesBetween(rotating->Up(), rotatingUp), 30.0f, 0.5f) << "about its own forward axis";
    EXPECT_NEAR(glm::dot(rotating->Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
    EXPECT_NEAR(DegreesBetween(simple->Forward(), simpleForward), 10.0f, 0.5f)
        << "10 degrees a second by default";
    EXPECT_NEAR(glm::dot(simple->Forward(), tipped->Up()), 0.0f, 1e-4f) << "about its parent's up axis";
    EXPECT_NEAR(DegreesBetween(clouds->Forward(), cloudsForward), 20.0f, 0.5f);
    // A turn about the world's up axis keeps the height of a direction, so y must not change.
    EXPECT_NEAR(clouds->Forward().y, cloudsForward.y, 1e-4f) << "about the world's up axis";
}

}  // namespace
}  // namespace tessel
