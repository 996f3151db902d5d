/*
 * Checks the relay in two ways: with hand-made collisions and colliders passed straight to its
 * handlers, and with a box falling in the simulated physics world. The first fixes how many calls
 * come, in what order and with which point; the second shows that the engine reaches the handlers.
 * Each test opens its own device and scope before it creates an entity.
 */
#include "pet/objects/CollisionAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace tessel {
namespace {

// The relay as the physics world calls it.
class TouchedRelay : public CollisionAction {
public:
    using CollisionAction::OnCollisionEnter;
    using CollisionAction::OnTriggerEnter;
    using CollisionAction::OnTriggerStay;
};

struct RelayCall {
    platform::Entity* self;
    platform::Entity* other;
    glm::vec3 point;
};

TEST(CollisionAction, EachContactPointOfAnotherLayerIsOneCall_TriggersOneWithTheOthersPosition) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* letter = platform::Entity::Create("Letter");
    letter->SetLayer(platform::LayerMask::NamedLayer("Letters"));
    auto* relay = letter->AddComponent<TouchedRelay>();
    std::vector<RelayCall> calls;
    relay->OnCollisionAction = [&](platform::Entity* self, platform::Entity* other, const glm::vec3& point) {
        calls.push_back({self, other, point});
    };
    // The floor keeps the layer it was created with, which has to differ from Letters for the
    // calls below to come.
    platform::Entity* floor = platform::Entity::Create("Floor");
    floor->SetPosition({0, -1, 3});
    auto* floorCollider = floor->AddComponent<platform::BoxCollider>();
    platform::Entity* sibling = platform::Entity::Create("OtherLetter");
    sibling->SetLayer(letter->Layer());
    auto* siblingCollider = sibling->AddComponent<platform::BoxCollider>();

    platform::Collision onFloor;
    onFloor.collider = floorCollider;
    onFloor.contacts = {{glm::vec3(1, 0, 0)}, {glm::vec3(2, 0, 0)}};
    relay->OnCollisionEnter(onFloor);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].self, letter);
    EXPECT_EQ(calls[0].other, floor);
    EXPECT_EQ(calls[1].point, glm::vec3(2, 0, 0));

    calls.clear();
    // The copy keeps both contact points, so an empty result can only come from the layer check
    // and not from an empty list.
    platform::Collision onSibling = onFloor;
    onSibling.collider = siblingCollider;
    relay->OnCollisionEnter(onSibling);
    relay->OnTriggerEnter(siblingCollider);
    EXPECT_TRUE(calls.empty()) << "one layer reports nothing";

    relay->OnTriggerEnter(floorCollider);
    relay->OnTriggerStay(floorCollider);
    // One call from the enter and one from the stay: the relay keeps no record of what it has
    // already reported.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].point, glm::vec3(0, -1, 3));
}

// Through the physics world: a box dropped on the floor reports its touch of the floor.
TEST(CollisionAction, ABoxLandingOnTheFloorReportsTheFloor) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* floor = platform::Entity::Create("Floor");
    // Taken as full edge lengths, a height of 0.1 centred at -0.05 puts the floor's top at y = 0.
    // The box's underside then starts at 0.3 - 0.05 = 0.25, so it has a gap to fall through before
    // the first touch.
    floor->SetPosition({0, -0.05f, 0});
    floor->AddComponent<platform::BoxCollider>(glm::vec3(4, 0.1f, 4));
    platform::Entity* box = platform::Entity::Create("Box");
    box->SetLayer(platform::LayerMask::NamedLayer("Letters"));
    box->SetPosition({0, 0.3f, 0});
    box->AddComponent<platform::BoxCollider>(glm::vec3(0.1f));
    box->AddComponent<platform::Rigidbody>();
    std::vector<platform::Entity*> touched;
    box->AddComponent<CollisionAction>()->OnCollisionAction =
        [&](platform::Entity*, platform::Entity* other, const glm::vec3&) { touched.push_back(other); };
    device.Advance(1.0);
    ASSERT_FALSE(touched.empty());
    EXPECT_EQ(touched.front(), floor);
}

}  // namespace
}  // namespace tessel
