/*
 * Grows a random tree of 80 entities and walks it from the root, handing each child the pose
 * computed for its parent. At each entity the pose is compared with the entity's own getters, so
 * an error made high in the tree would carry on into what lies below it.
 */
#include "platform/core/EntityPose.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace platform {
namespace {

// A walk down a tree that places each entity from its parent's pose finds, to the last bit, what
// the entity's own LocalToWorldMatrix, Rotation and Position say, at any depth and scale.
TEST(EntityPose, WorkedOutFromTheParentIsExactlyWhatTheEntitySays) {
    Device device;
    DeviceScope scope(&device);
    std::mt19937 random(82);
    std::uniform_real_distribution<float> offset(-3.0f, 3.0f);
    std::uniform_real_distribution<float> angle(-3.1f, 3.1f);
    // Strictly positive, so no axis collapses to zero or flips, and drawn per axis, so scales are
    // usually uneven.
    std::uniform_real_distribution<float> scale(0.2f, 2.5f);
    auto place = [&](Entity* e) {
        e->SetLocalPosition({offset(random), offset(random), offset(random)});
        e->SetLocalRotation(glm::quat(glm::vec3(angle(random), angle(random), angle(random))));
        e->SetLocalScale({scale(random), scale(random), scale(random)});
    };
    std::vector<Entity*> entities{Entity::Create("Root")};
    place(entities[0]);
    for (int i = 1; i < 80; ++i) {
        // Drawing from the entities made so far keeps this one tree: for i = 1 the only choice is
        // the root.
        Entity* parent = entities[std::uniform_int_distribution<size_t>(0, entities.size() - 1)(random)];
        Entity* e = Entity::Create("E" + std::to_string(i), parent);
        place(e);
        entities.push_back(e);
    }
    int checked = 0;
    std::function<void(const Entity&, const EntityPose&)> check = [&](const Entity& e,
                                                                      const EntityPose& pose) {
        SCOPED_TRACE(e.Name());
        // Compared without a tolerance: regrouping the float products in Under could fail here.
        EXPECT_EQ(pose.localToWorld, e.LocalToWorldMatrix());
        EXPECT_EQ(pose.rotation, e.Rotation());
        EXPECT_EQ(pose.position, e.Position());
        ++checked;
        for (const Entity* child : e.Children()) {
            check(*child, EntityPose::Under(*child, pose));
        }
    };
    check(*entities[0], EntityPose::Of(*entities[0]));
    // One root and 79 descendants; a walk that missed a branch would otherwise pass unnoticed.
    EXPECT_EQ(checked, 80);
}

}  // namespace
}  // namespace platform
