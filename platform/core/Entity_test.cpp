/*
 * Checks which changes move an entity's HierarchyVersion and how FindChild follows a path. The
 * version tests share one small tree: they read the version of Watched, change something, and read
 * it again. A change at, above or below Watched must give a new value, while one beside it, or one
 * that sets what is already there, must not. The table tests run their cases in a loop and name
 * the failing one.
 */
#include "platform/core/Entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"

namespace platform {
namespace {

struct Marker : Behaviour {};

// Root / Mid / Watched / Leaf, with a sibling of Watched under Mid and a second root elsewhere.
struct Tree {
    // Watched is created before Sibling, so it is the first of Mid's two children and moving it to
    // the end is a real change of order.
    Tree() {
        root = Entity::Create("Root");
        mid = Entity::Create("Mid", root);
        watched = Entity::Create("Watched", mid);
        leaf = Entity::Create("Leaf", watched);
        sibling = Entity::Create("Sibling", mid);
        elsewhere = Entity::Create("Elsewhere");
    }
    Entity* root;
    Entity* mid;
    Entity* watched;
    Entity* leaf;
    Entity* sibling;
    Entity* elsewhere;
};

// Members are initialised in the order they are declared: the device and its scope come first
// because Tree creates entities in its constructor, and the plain pointers come last because they
// are copied out of the finished tree.
class HierarchyVersionTest : public ::testing::Test {
protected:
    HierarchyVersionTest() : scope(&device) {}

    Device device;
    DeviceScope scope;
    Tree tree;
    Entity* root = tree.root;
    Entity* watched = tree.watched;
    Entity* leaf = tree.leaf;
    Entity* sibling = tree.sibling;
    Entity* elsewhere = tree.elsewhere;
};

TEST(HierarchyVersion, ChangesAtAboveOrBelowTheEntityMoveItsVersion) {
    struct Case {
        std::string what;
        std::function<void(Tree&)> change;
    };
    // A setter given the value already held leaves the version alone, so the values here differ
    // from those of a fresh tree. The cases below Watched act on Leaf or on its children, which
    // shows that a change travels up as well as down.
    const Case cases[] = {
        {"own local position",
         [](Tree& t) {
             t.watched->SetLocalPosition({1, 2, 3});
         }},
        {"own world position",
         [](Tree& t) {
             t.watched->SetPosition({4, 0, 0});
         }},
        {"own rotation",
         [](Tree& t) {
             t.watched->SetEulerAngles({0, 30, 0});
         }},
        {"own local rotation",
         [](Tree& t) { t.watched->SetLocalRotation(glm::quat(glm::vec3(0.1f, 0, 0))); }},
        {"own rotation in place",
         [](Tree& t) {
             t.watched->Rotate({0, 0, 10});
         }},
        {"own scale", [](Tree& t) { t.watched->SetLocalScale(glm::vec3(2)); }},
        {"ancestor's position",
         [](Tree& t) {
             t.root->SetLocalPosition({0, 1, 0});
         }},
        {"ancestor's euler angles",
         [](Tree& t) {
             t.mid->SetLocalEulerAngles({10, 0, 0});
         }},
        {"ancestor reparented", [](Tree& t) { t.mid->SetParent(t.elsewhere); }},
        {"ancestor deactivated", [](Tree& t) { t.root->SetActive(false); }},
        {"own parent", [](Tree& t) { t.watched->SetParent(t.sibling); }},
        {"own sibling order", [](Tree& t) { t.watched->SetAsLastSibling(); }},
        {"switched off", [](Tree& t) { t.watched->SetActive(false); }},
        {"descendant moved",
         [](Tree& t) {
             t.leaf->SetLocalPosition({0, 0, 5});
         }},
        {"descendant deactivated", [](Tree& t) { t.leaf->SetActive(false); }},
        {"descendant moved away", [](Tree& t) { t.leaf->SetParent(t.elsewhere); }},
        {"child added", [](Tree& t) { Entity::Create("New", t.watched); }},
        {"child moved in", [](Tree& t) { t.elsewhere->SetParent(t.leaf); }},
        {"child destroyed", [](Tree& t) { DestroyImmediate(t.leaf); }},
        {"component added", [](Tree& t) { t.leaf->AddComponent<Marker>(); }},
        {"placement marked", [](Tree& t) { t.leaf->MarkPlacementChanged(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device and tree for each case, so that no case starts from what an earlier one
        // left behind.
        Device device;
        DeviceScope scope(&device);
        Tree tree;
        // Read after the tree is built, since building it changes the hierarchy too.
        uint64_t before = tree.watched->HierarchyVersion();
        c.change(tree);
        EXPECT_NE(tree.watched->HierarchyVersion(), before);
    }
}

// Kept out of the table because the component must exist before the first reading. If adding and
// removing both came after it, the addition alone would move the version and the removal would go
// untested.
TEST_F(HierarchyVersionTest, ComponentRemovedBelowMovesTheVersion) {
    auto* marker = leaf->AddComponent<Marker>();
    uint64_t before = watched->HierarchyVersion();
    DestroyImmediate(marker);
    EXPECT_NE(watched->HierarchyVersion(), before);
}

// Sibling shares the parent Mid with Watched, so this also shows that a change does not spread
// sideways through a common ancestor. Giving Sibling a new child is a change below Mid, yet still
// beside Watched.
TEST_F(HierarchyVersionTest, ChangesBesideTheEntityLeaveItsVersionAlone) {
    uint64_t before = watched->HierarchyVersion();
    sibling->SetLocalPosition({3, 0, 0});
    sibling->SetActive(false);
    Entity::Create("SiblingChild", sibling)->SetLocalScale(glm::vec3(3));
    elsewhere->SetEulerAngles({0, 90, 0});
    Entity::Create("AnotherRoot");
    watched->Position();  // reading changes nothing
    EXPECT_EQ(watched->HierarchyVersion(), before);
}

// Objects that place themselves every frame (panels following the head) set the values they
// already have; caches built on the versions must not be thrown away for that.
TEST_F(HierarchyVersionTest, SettingTheTransformItAlreadyHas_LeavesVersionsAlone) {
    // The squared length is 0 + 0 + 1 + 0 = 1, so even a normalising step would return the same
    // components and the second set would still compare equal.
    const glm::quat turned(0.0f, 0.0f, 1.0f, 0.0f);  // half a turn about y, exactly of unit length
    // These first sets are real changes, so they must come before the readings they would
    // otherwise disturb.
    leaf->SetLocalPosition({1, 2, 3});
    leaf->SetLocalRotation(turned);
    leaf->SetLocalScale(glm::vec3(2));
    const uint64_t before = watched->HierarchyVersion();
    const uint64_t placement = leaf->PlacementVersion();
    // Asked of the type and not of one entity, so it would also show a change that the two
    // versions above miss.
    const uint64_t stamp = Entity::ChangeStamp();
    leaf->SetLocalPosition({1, 2, 3});
    leaf->SetLocalRotation(turned);
    leaf->SetLocalScale(glm::vec3(2));
    EXPECT_EQ(watched->HierarchyVersion(), before);
    EXPECT_EQ(leaf->PlacementVersion(), placement);
    EXPECT_EQ(Entity::ChangeStamp(), stamp);
    // Proves that the checks above did not pass because the version had stopped moving: z goes
    // from 3 to 3.001, and even so small a step must count.
    leaf->SetLocalPosition(leaf->LocalPosition() + glm::vec3(0, 0, 1e-3f));
    EXPECT_NE(watched->HierarchyVersion(), before);
}

// A version seen once never comes back, even when a reparented ancestor's new parents carry older
// stamps than its old ones.
TEST_F(HierarchyVersionTest, NeverReturnsToAnEarlierValue) {
    Entity* oldTop = Entity::Create("OldTop");
    Entity* newTop = Entity::Create("NewTop");
    root->SetParent(oldTop);
    for (int i = 0; i < 5; ++i) {
        // From i = 1 on, x differs from the value before, so OldTop changes at least four times
        // after NewTop was made and carries the newer stamp.
        oldTop->SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    uint64_t seen = watched->HierarchyVersion();
    root->SetParent(newTop);
    // Greater, not merely different: a version taken only from the newest stamp among the current
    // ancestors could fall back here.
    EXPECT_GT(watched->HierarchyVersion(), seen);
}

TEST(FindChild, FollowsNamesBetweenSlashesAndSkipsEmptyOnes) {
    Device device;
    DeviceScope scope(&device);
    Entity* top = Entity::Create("Top");
    Entity* a = Entity::Create("A", top);
    Entity* b = Entity::Create("B", a);
    // A name may contain a space. This is Top's second child, after A, which is why the table
    // expects GetChild(1) for it.
    Entity::Create("A B", top);
    struct Case {
        std::string path;
        Entity* found;
    };
    // A path with no names in it gives the starting entity itself. Names match exactly, with case
    // and trailing spaces counted, and a name is looked up among direct children only: B lies
    // under A, so plain "B" finds nothing from Top.
    const Case cases[] = {
        {"A", a},
        {"A/B", b},
        {"A//B", b},
        {"/A/B", b},
        {"A/B/", b},
        {"", top},
        {"/", top},
        {"A/X", nullptr},
        {"B", nullptr},
        {"A/B/C", nullptr},
        {"a", nullptr},
        {"A ", nullptr},
        {"A B", top->GetChild(1)},
    };
    for (const Case& c : cases) {
        // The quotes make an empty path or a trailing space visible in the failure message.
        EXPECT_EQ(top->FindChild(c.path), c.found) << "'" << c.path << "'";
    }
}

}  // namespace
}  // namespace platform
