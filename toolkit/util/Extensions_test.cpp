/*
 * Checks list hashing and text, entity placement and clearing, and dropdown parsing. The entity
 * and dropdown tests run on a live device, because they create entities and, for deferred
 * clearing, have to step a frame. Expected hashes are spelled out as arithmetic so that the
 * formula itself is pinned down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/util/DropdownExtensions.h"
#include "toolkit/util/IListExtensions.h"
#include "toolkit/util/TransformExtensions.h"

namespace Kettleforge::Extensions {
namespace {

TEST(IListExtensionsTest, TextAndHashesOfLists) {
    EXPECT_EQ(IListExtensions::ListToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(IListExtensions::ListToString(std::vector<std::string>{}), "");
    EXPECT_EQ(IListExtensions::ListToString(std::vector<std::string>{"a", "b"}), "a,b");
    EXPECT_EQ(IListExtensions::GetBasicHashCodeOfElements(std::vector<int>{1, 2, 3}), 6);
    // The sum wraps to the lowest 32-bit value, written as -2147483647 - 1 because 2147483648 does
    // not fit an int literal.
    EXPECT_EQ(IListExtensions::GetBasicHashCodeOfElements(std::vector<int>{2147483647, 1}), -2147483647 - 1);

    // The template cannot deduce its sequence type from a braced list, so the lambda fixes it to a
    // vector of int.
    auto hash = [](std::vector<int> v) { return IListExtensions::GetOrderIndependentHashCode(v); };
    EXPECT_EQ(hash({1, 2, 3}), hash({3, 1, 2}));
    EXPECT_EQ(hash({5}), 5 * 37);
    // The first two occurrences both use shift 0, so each adds 1 * 37.
    EXPECT_EQ(hash({1, 1}), 74);
    // The third occurrence is shifted by one: (1 << 1 | 1 >> 31) * 37.
    EXPECT_EQ(hash({1, 1, 1}), 74 + 2 * 37);
    // A negative code shifted right by 31 fills with its sign.
    EXPECT_EQ(hash({-2, -2, -2}), static_cast<int32_t>(2u * static_cast<uint32_t>(-2 * 37) +
                                                       static_cast<uint32_t>((-4 | -1) * 37)));
}

class TransformExtensionsTest : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so no entities carry over between tests.
    platform::Device device;
};

TEST_F(TransformExtensionsTest, CopyMovesIntoTheOthersParentJustBeforeIt) {
    platform::Entity* parent = platform::Entity::Create("parent");
    // The offset makes local and world positions differ: other is at (1, 2, 3) under its parent
    // but at (11, 2, 3) in the world.
    parent->SetPosition({10, 0, 0});
    platform::Entity* first = platform::Entity::Create("first", parent);
    platform::Entity* other = platform::Entity::Create("other", parent);
    other->SetLocalPosition({1, 2, 3});
    other->SetLocalEulerAngles({0, 90, 0});
    other->SetLocalScale({2, 2, 2});
    // The mover starts under another parent, so the copy has to reparent it as well as place it.
    platform::Entity* mover = platform::Entity::Create("mover", platform::Entity::Create("elsewhere"));

    TransformExtensions::Copy(mover, other);
    ASSERT_EQ(mover->Parent(), parent);
    EXPECT_EQ(parent->Children(), (std::vector<platform::Entity*>{first, mover, other}));
    EXPECT_NEAR(glm::distance(mover->Position(), other->Position()), 0.0f, 1e-5f);
    // A quaternion and its negation describe the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(glm::abs(glm::dot(mover->Rotation(), other->Rotation())), 1.0f, 1e-5f);
    EXPECT_EQ(mover->LocalScale(), glm::vec3(2, 2, 2));
}

TEST_F(TransformExtensionsTest, ClearWaitsForTheEndOfTheFrameAndClearImmediateGoesLastFirst) {
    platform::Entity* root = platform::Entity::Create("root");
    for (const char* name : {"a", "b", "c"}) {
        platform::Entity::Create(name, root);
    }
    EXPECT_EQ(TransformExtensions::Clear(root), root);
    // The children are still attached right after Clear; they go when the frame is stepped.
    EXPECT_EQ(root->ChildCount(), 3);
    device.StepFrames(1);
    EXPECT_EQ(root->ChildCount(), 0);

    // Writes its entity's name to a shared list on destruction, which makes the order of removal
    // visible.
    struct Journal : platform::Component {
        std::vector<std::string>* order = nullptr;
        void OnDestroy() override { order->push_back(Name()); }
    };
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c"}) {
        // The list pointer is set right after the component is added, because OnDestroy
        // dereferences it without a check. The list outlives the components, which ClearImmediate
        // destroys within this test.
        platform::Entity::Create(name, root)->AddComponent<Journal>()->order = &order;
    }
    EXPECT_EQ(TransformExtensions::ClearImmediate(root), root);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    // Clearing a root that has no children left changes nothing and still returns the root.
    EXPECT_EQ(TransformExtensions::ClearImmediate(root), root);
    EXPECT_EQ(TransformExtensions::ClearImmediate(nullptr), nullptr);
    EXPECT_EQ(TransformExtensions::Clear(nullptr), nullptr);
}

TEST(DropdownExtensionsTest, SelectedOptionsReadAsNumbersOrZero) {
    platform::Device device;
    platform::Entity* e = platform::Entity::Create("dropdown");
    e->AddComponent<platform::ui::RectTransform>();
    auto* dropdown = e->AddComponent<platform::ui::Dropdown>();
    EXPECT_EQ(DropdownExtensions::IntValue(dropdown), 0);  // no options yet
    dropdown->AddOptions({"50", "2.75", "many"});
    // No SetValue call is needed here: the selection is at index 0, so "50" is read and divided by
    // 100.
    EXPECT_FLOAT_EQ(DropdownExtensions::AsFloatPercent(dropdown), 0.5f);
    EXPECT_EQ(DropdownExtensions::IntValue(dropdown), 50);
    dropdown->SetValue(1);
    EXPECT_FLOAT_EQ(DropdownExtensions::FloatValue(dropdown), 2.75f);
    // "2.75" is not an integer text, so the parse fails and gives 0 instead of truncating to 2.
    EXPECT_EQ(DropdownExtensions::IntValue(dropdown), 0);
    dropdown->SetValue(2);
    EXPECT_EQ(DropdownExtensions::FloatValue(dropdown), 0.0f);
    EXPECT_EQ(DropdownExtensions::FloatValue(nullptr), 0.0f);
}

}  // namespace
}  // namespace Kettleforge::Extensions
