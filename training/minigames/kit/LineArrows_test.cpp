/*
 * Follows one arrow through the pool: lent to an owner, shown once both anchors are set, passed to
 * another owner, released, lent again and cleared. The checks build on each other, so their order
 * matters. The arrow comes from a small template with a root and two end points.
 */
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/kit/LineArrow.h"
#include "training/minigames/kit/LineArrowsPool.h"

namespace Mindloft::MiniGames {
namespace {

constexpr const char* kArrowTemplate = "Prefabs/Testing/LineArrow";

platform::Entity* BuildArrow() {
    platform::Entity* object = platform::Entity::Create("Arrow");
    auto* arrow = object->AddComponent<LineArrow>();
    // The end points hang below Root, so switching Root off hides them while the entity that
    // carries the LineArrow stays active.
    arrow->_root = platform::Entity::Create("Root", object);
    arrow->_startPoint = platform::Entity::Create("Start", arrow->_root.Get());
    arrow->_endPoint = platform::Entity::Create("End", arrow->_root.Get());
    return object;
}

TEST(LineArrowsTest, AnOwnerHoldsOneArrowThatShowsOnlyBetweenTwoAnchorsAndIsReusedOnceReleased) {
    platform::TemplateRegistry::Register(kArrowTemplate, BuildArrow);
    platform::Device device;
    device.Run([] {
        auto* pool = platform::Entity::Create("Pool")->AddComponent<LineArrowsPool>();
        pool->_arrowPrefab = kArrowTemplate;
        platform::Entity* owner = platform::Entity::Create("Owner");
        platform::Entity* other = platform::Entity::Create("Other");
        platform::Entity* start = platform::Entity::Create("A");
        platform::Entity* end = platform::Entity::Create("B");
        end->SetPosition({1.0f, 2.0f, 3.0f});

        LineArrow* arrow = pool->GetInstance(owner);
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(pool->HasOwner(owner));
        arrow->SetStartAnchor(start);
        EXPECT_FALSE(arrow->_root->ActiveSelf()) << "one anchor is not enough";
        // Gives the arrow its missing second anchor through the pool, and the end point must be at
        // (1, 2, 3) straight away, with no frame in between.
        pool->ChangeActiveEndTargets(end);
        EXPECT_TRUE(arrow->_root->ActiveSelf());
        EXPECT_EQ(arrow->_endPoint->Position(), glm::vec3(1.0f, 2.0f, 3.0f));

        pool->ChangeInstanceOwner(arrow, other);
        EXPECT_FALSE(pool->HasOwner(owner));
        // Released under the new owner, since the change of owner removed the old key.
        pool->ReleaseInstance(other);
        EXPECT_FALSE(arrow->_root->ActiveSelf());
        EXPECT_EQ(arrow->StartAnchor(), nullptr);
        EXPECT_EQ(pool->GetInstance(owner), arrow) << "the free arrow comes first";
        pool->ClearActiveInstances();
        EXPECT_TRUE(pool->ActiveInstances().empty());
        // One arrow was made and reused in the whole test, so one is free at the end.
        EXPECT_EQ(pool->FreeCount(), 1u);
    });
}

}  // namespace
}  // namespace Mindloft::MiniGames
