/*
 * Exercises the equality operators of weak handles against pointers, nullptr and other handles,
 * both while the object lives and after its removal. Handle-to-handle comparison uses the stored
 * address, whereas comparison with a pointer or nullptr first asks whether the object is still
 * alive. The last test relies on both kinds through standard algorithms and a hash set.
 */
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

// Also compiled on its own by the second compiler (see platform/CMakeLists.txt): every comparison
// here must resolve to one operator under either.
namespace platform {
namespace {

struct Part : Behaviour {};
struct SpecialPart : Part {};

class RefTest : public ::testing::Test {
protected:
    RefTest() : scope(&device) {}

    Device device;
    // Declaration order matters: the scope takes the device's address, and the entities are
    // created while the scope is in place. Destruction runs in reverse, so the scope ends before
    // its device.
    DeviceScope scope;
    Entity* first = Entity::Create("First");
    Entity* second = Entity::Create("Second");
};

TEST_F(RefTest, ComparesWithPointersBothWaysAndWithNullptr) {
    Ref<Entity> ref(first);
    Entity* const constPointer = first;
    // A pointer to const cannot bind to the friend taking T*, so this comparison goes through the
    // conversion to T* and the built-in operator.
    const Entity* pointerToConst = first;
    EXPECT_TRUE(ref == first);
    EXPECT_TRUE(first == ref);
    EXPECT_TRUE(ref == constPointer);
    EXPECT_TRUE(ref == pointerToConst);
    EXPECT_TRUE(ref != second);
    EXPECT_TRUE(second != ref);
    EXPECT_FALSE(ref == nullptr);
    EXPECT_FALSE(nullptr == ref);
    EXPECT_TRUE(Ref<Entity>() == nullptr);
    EXPECT_TRUE(Ref<Entity>() == Ref<Entity>(nullptr));
}

TEST_F(RefTest, HandlesOfOneObjectAreEqualAcrossTypesAndAfterItsRemoval) {
    auto* special = first->AddComponent<SpecialPart>();
    Ref<SpecialPart> exact(special);
    Ref<Part> base(special);
    EXPECT_TRUE(exact == base);
    EXPECT_TRUE(base == exact);
    EXPECT_TRUE(base == special);

    Ref<Entity> gone(second);
    Ref<Entity> alsoGone(second);
    device.DestroyImmediate(second);
    EXPECT_TRUE(gone == nullptr) << "a removed object reads as null";
    EXPECT_FALSE(gone == second) << "and is no longer the live object at that address";
    EXPECT_TRUE(gone == alsoGone) << "but its handles still name the same object";
    EXPECT_FALSE(gone == Ref<Entity>(first));
}

TEST_F(RefTest, StandardAlgorithmsFindAPointerAmongHandles) {
    std::vector<Ref<Entity>> refs{first, second};
    EXPECT_EQ(std::find(refs.begin(), refs.end(), second) - refs.begin(), 1);
    EXPECT_EQ(std::count(refs.begin(), refs.end(), first), 1);
    // Removing the first handle shifts the second to the front.
    std::erase(refs, first);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_TRUE(refs.front() == second);

    // The set hashes the raw address, which does not change when the object is removed, so an
    // entry stays findable in its bucket.
    std::unordered_set<Ref<Entity>> set{Ref<Entity>(first)};
    EXPECT_TRUE(set.contains(Ref<Entity>(first)));
    EXPECT_FALSE(set.contains(Ref<Entity>(second)));
}

}  // namespace
}  // namespace platform
