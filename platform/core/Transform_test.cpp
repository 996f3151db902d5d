/*
 * Checks the rotation, parenting and look-at rules of entities against vectors worked out by hand.
 * Each test declares its own Device before it creates entities, places them through the setters,
 * and compares the resulting directions and positions within a small tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace platform {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, EulerConventionsAreLeftHandedYUpZForwardAppliedZThenXThenY) {
    Device device;
    Entity* e = Entity::Create("E");
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // turning right about +y faces +x
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitching about +x faces down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // rolling about +z tips up to -x
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // x is applied before y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        e->SetLocalEulerAngles(c.euler);
        ExpectNear(e->Forward(), c.forward);
        ExpectNear(e->Up(), c.up);
    }
}

TEST(Transform, EulerAnglesRoundTripInZeroTo360) {
    Device device;
    Entity* e = Entity::Create("E");
    // Different angle triples can describe one rotation, (0, 180, 0) and (180, 0, 180) for
    // example, so the angles read back are applied to a second entity and the directions compared,
    // not the numbers.
    for (glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(350, 270, 5), glm::vec3(0, 180, 0)}) {
        e->SetLocalEulerAngles(euler);
        glm::vec3 back = e->LocalEulerAngles();
        Entity* check = Entity::Create("Check");
        check->SetLocalEulerAngles(back);
        EXPECT_LT(glm::length(check->Forward() - e->Forward()), 1e-4f);
        EXPECT_LT(glm::length(check->Up() - e->Up()), 1e-4f);
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    e->SetLocalEulerAngles({-90, 0, 0});
    EXPECT_NEAR(e->LocalEulerAngles().x, 270.0f, 1e-3f);
}

TEST(Transform, ParentingKeepsOrChangesWorldPlacement) {
    Device device;
    Entity* parent = Entity::Create("Parent");
    parent->SetPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Entity* child = Entity::Create("Child");
    child->SetPosition({1, 0, 2});

    child->SetParent(parent, true);
    ExpectNear(child->Position(), {1, 0, 2});
    // The child lies (0, 0, 2) from the parent in world space. The parent's 90 degree yaw makes
    // world +z its local -x, and its scale of 2 halves the distance: (-1, 0, 0).
    ExpectNear(child->LocalPosition(), {-1, 0, 0});
    ExpectNear(child->LossyScale(), {1, 1, 1});

    Entity* loose = Entity::Create("Loose");
    loose->SetLocalPosition({0, 0, 1});
    loose->SetParent(parent, false);
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's (1, 0,
    // 0).
    ExpectNear(loose->Position(), {3, 0, 0});
    ExpectNear(parent->InverseTransformPoint(loose->Position()), {0, 0, 1});
    // A direction is only rotated and keeps its length, while a vector also takes the parent's
    // scale.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST(Transform, LookAtAndRotateAround) {
    Device device;
    Entity* e = Entity::Create("E");
    e->SetPosition({0, 0, 0});
    e->LookAt({0, 0, -5});
    ExpectNear(e->Forward(), {0, 0, -1});
    ExpectNear(e->Up(), {0, 1, 0});

    e->SetPosition({1, 0, 0});
    // glm::quat takes w first, so this is the identity rotation.
    e->SetRotation(glm::quat(1, 0, 0, 0));
    e->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(e->Position(), {0, 0, -1});
    ExpectNear(e->Forward(), {1, 0, 0});
}

TEST(Transform, ReparentingUnderOwnDescendantIsRefused) {
    Device device;
    Entity* a = Entity::Create("A");
    Entity* b = Entity::Create("B", a);
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

}  // namespace
}  // namespace platform
