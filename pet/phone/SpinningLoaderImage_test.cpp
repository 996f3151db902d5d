/*
 * Advances a device by one second and checks that a spinner at the default 45 degrees per second
 * has turned 45 degrees about z, while the 30 degrees it was given about y stay put.
 */
#include "pet/phone/SpinningLoaderImage.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

TEST(SpinningLoader, TurnsAboutTheViewAxisAtItsRateKeepingTheOtherAngles) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* object = platform::Entity::Create("Spinner");
    object->SetLocalEulerAngles({0, 30, 0});
    object->AddComponent<SpinningLoaderImage>();
    device.Advance(1.0);
    const glm::vec3 angles = object->LocalEulerAngles();
    EXPECT_NEAR(angles.z, 45.0f, 1.0f);
    EXPECT_NEAR(angles.y, 30.0f, 0.01f);
    EXPECT_NEAR(angles.x, 0.0f, 0.01f);
}

}  // namespace
}  // namespace tessel
