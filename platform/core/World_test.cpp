/*
 * Checks that look-ups by type follow creation order, skip inactive entities unless asked, and
 * stay correct as components are destroyed and added.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Shape : Behaviour {};
struct Circle : Shape {};
struct Square : Shape {};
// Not a component type, so finding it takes a cross-cast from the component to its other base.
struct Tagged {
    virtual ~Tagged() = default;
};
struct TaggedSquare : Square, Tagged {};

// Look-ups by a base type walk the lists of every type that is one, and answer in creation order.
TEST(World, LookUpsByABaseTypeFollowCreationOrderAcrossTypes) {
    Device device;
    auto* square = Entity::Create("S")->AddComponent<Square>();
    auto* circle = Entity::Create("C")->AddComponent<Circle>();
    Entity* hidden = Entity::Create("Hidden");
    auto* hiddenShape = hidden->AddComponent<Shape>();
    hidden->SetActive(false);
    auto* tagged = Entity::Create("T")->AddComponent<TaggedSquare>();

    EXPECT_EQ(FindFirst<Shape>(), square);
    EXPECT_EQ(FindFirst<Circle>(), circle);
    EXPECT_EQ(FindFirst<Tagged>(), dynamic_cast<Tagged*>(tagged)) << "a look-up by an interface";
    EXPECT_EQ(FindAll<Shape>(), (std::vector<Shape*>{square, circle, tagged}));
    // With inactive entities included, the hidden shape takes its place by creation, between
    // circle and tagged, although each of the four has a different dynamic type.
    EXPECT_EQ(FindAll<Shape>(true), (std::vector<Shape*>{square, circle, hiddenShape, tagged}));

    DestroyImmediate(square->entity());
    EXPECT_EQ(FindFirst<Shape>(), circle);
    Destroy(circle->entity());
    EXPECT_EQ(FindFirst<Circle>(), circle) << "a deferred destroy is found until the end of the frame";
    device.Step(1.0 / 72);
    EXPECT_EQ(FindFirst<Circle>(), nullptr);
    EXPECT_EQ(FindFirst<Shape>(), tagged);

    // The Circle query was already decided by an earlier look-up, so the new circle is found
    // through the bucket its predecessor left empty.
    EXPECT_EQ(FindFirst<Circle>(), nullptr);
    auto* later = Entity::Create("Later")->AddComponent<Circle>();
    EXPECT_EQ(FindFirst<Circle>(), later) << "a type whose every member went is found again";
}

}  // namespace
}  // namespace platform
