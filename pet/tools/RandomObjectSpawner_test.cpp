/*
 * Runs a spawner with five copies on a simulated device and checks where the copies land, then how
 * they go. The fixture does the spawning, so each test begins with a filled parent. The parent
 * sits away from the spawner and has a scale of 2, which would show up if placement or scale were
 * taken relative to it.
 */
#include "pet/tools/RandomObjectSpawner.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

constexpr const char* kPebble = "PetTest/Pebble";
constexpr const char* kStone = "PetTest/Stone";

void RegisterStones() {
    // Each test builds a new fixture, but the templates are registered a single time per process.
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kPebble, [] { return platform::Entity::Create("Pebble"); });
        platform::TemplateRegistry::Register(kStone, [] { return platform::Entity::Create("Stone"); });
    });
}

class SpawnerTest : public ::testing::Test {
protected:
    SpawnerTest() {
        RegisterStones();
        // A fixed seed gives the same scatter on every run.
        platform::Random::InitState(5);
        parent = platform::Entity::Create("Stones");
        parent->SetPosition({0, 0, 3});
        parent->SetLocalScale(glm::vec3(2.0f));
        platform::Entity* object = platform::Entity::Create("Spawner");
        // Kept inactive while the fields are filled in, so that Start sees the templates and the
        // count once the object is switched on.
        object->SetActive(false);
        object->SetPosition({1, 0, 1});
        spawner = object->AddComponent<RandomObjectSpawner>();
        spawner->ObjectPrefabs = {kPebble, kStone};
        spawner->SpawnParent = parent;
        spawner->NumberToSpawn = 5;
        spawner->SpawnRadius = 2.0f;
        spawner->MaxAngle = 15.0f;
        spawner->ObjectScale = {0.5f, 0.5f, 0.5f};
        object->SetActive(true);
        device.StepFrames(1);
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* parent = nullptr;
    RandomObjectSpawner* spawner = nullptr;
};

TEST_F(SpawnerTest, CopiesLieInTheCircleTurnedALittleAtTheirOwnScale) {
    ASSERT_EQ(parent->ChildCount(), 5);
    for (platform::Entity* copy : parent->Children()) {
        const glm::vec3 at = copy->Position();
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        EXPECT_LE(glm::length(glm::vec2(at.x - 1, at.z - 1)), 2.0f + 1e-4f)
            << "inside the circle round the spawner";
        EXPECT_EQ(copy->LocalScale(), glm::vec3(0.5f)) << "after keeping its world pose under the parent";
        const glm::vec3 up = copy->Up();
        // Turning about y does not tilt the up vector, and tilts of 15 degrees about x and z add
        // up to 30 at most, in whatever order they are applied.
        EXPECT_GT(up.y, std::cos(glm::radians(30.0f))) << "no angle beyond 15 degrees on each axis";
    }
}

TEST_F(SpawnerTest, DestroyOverTimeRemovesOneEveryFifthOfTheTimeThenTheSpawnerOnce) {
    spawner->DestroyOverTime(10.0f);
    spawner->DestroyOverTime(1.0f);
    // Five copies over 10 s go 2 s apart, so the checks at 1.9 s and 2.1 s lie on either side of
    // the first removal.
    device.Advance(1.9);
    EXPECT_EQ(parent->ChildCount(), 5);
    device.Advance(0.2);
    EXPECT_EQ(parent->ChildCount(), 4);
    device.Advance(2.0);
    EXPECT_EQ(parent->ChildCount(), 3) << "the second call changed nothing";
    platform::Ref<RandomObjectSpawner> alive(spawner);
    // This reaches 10.2 s, just past the last removal at 10 s.
    device.Advance(6.1);
    EXPECT_EQ(parent->ChildCount(), 0);
    device.StepFrames(2);
    EXPECT_FALSE(alive) << "the spawner went last";
}

}  // namespace
}  // namespace tessel
