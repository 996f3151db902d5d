/*
 * Tests hiding on a simulated floor, where a wall on the "Poly" layer makes the difference between
 * nowhere to hide and a hidden far side. Most cases attach a HideBehavior directly, advance the
 * room's time and read the `found` and `canceled` counters its events feed. The last two go
 * through the rabbit's own Hide instead.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "pet/rabbit/HideBehavior.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

const glm::vec3 kInFront{0.0f, 0.0f, 1.0f};

// The owner's rabbit on the room's floor in front of its user; a box on the "Poly" layer (a trigger,
// so the rabbit walks through it) can stand between the camera and the far part of the floor.
class Hiding : public ::testing::Test {
protected:
    Hiding() : room(1, true) {
        rabbit = room.BornRabbit(0);
        Owner([&] { control = rabbit->MyAIControl(); });
        room.Settle(0, *rabbit, kInFront, {0.0f, 0.0f, -1.0f});
    }

    void Owner(const std::function<void()>& step) { room.Person(0).Run(step); }
    // A wall 1.2 m high across the room at z = 2: the floor beyond about z = 2.6 is hidden.
    void AddWall() {
        // Centred at y 0.6 with height 1.2, the wall spans y 0 to 1.2; centred at z 2.1 with depth
        // 0.2, it spans z 2.0 to 2.2.
        Owner([&] {
            platform::Entity* wall = platform::Entity::Create("Wall");
            wall->SetLayer(platform::LayerMask::NamedLayer("Poly"));
            wall->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 1.2f, 0.2f))->SetIsTrigger(true);
            wall->SetPosition({0.0f, 0.6f, 2.1f});
        });
    }
    // The hide destroys itself when it ends, so the returned pointer must not be used after that;
    // a test that checks for the end holds a Ref.
    HideBehavior* Attach() {
        HideBehavior* hide = nullptr;
        Owner([&] {
            hide = rabbit->entity()->AddComponent<HideBehavior>();
            rabbit->myHideBehavior = hide;  // so the rabbit's idle rules leave it alone
            hide->OnFoundAfterHiding.Add([this](FerroweAnimations::AnimalAIControl*) { ++found; });
            hide->OnHidingCanceled.Add([this](FerroweAnimations::AnimalAIControl*) { ++canceled; });
        });
        return hide;
    }
    bool CouldHide() {
        bool could = false;
        Owner([&] { could = HideBehavior::CouldHide(*control); });
        return could;
    }

    // Declared before `room`, so it is built first and destroyed last, and spans the room's whole
    // life.
    platform::testing::LogCapture log;
    RabbitRoom room;
    QuibblyRabbit* rabbit = nullptr;
    FerroweAnimations::AnimalAIControl* control = nullptr;
    int found = 0;
    int canceled = 0;
};

TEST_F(Hiding, SightLinesFromBothEndsOfTheRabbitMustBeBlocked) {
    EXPECT_FALSE(CouldHide()) << "an open floor hides nothing";
    AddWall();
    EXPECT_TRUE(CouldHide());
    Owner([&] {
        const int32_t layers = HideBehavior::HideLayerMask();
        platform::Entity* max = rabbit->entity()->FindChild("Max");
        platform::Entity* min = rabbit->entity()->FindChild("Min");
        EXPECT_TRUE(HideBehavior::IsHiddenFromCamera({0.0f, 0.0f, 3.5f}, max, min, layers));
        EXPECT_FALSE(HideBehavior::IsHiddenFromCamera({0.0f, 0.0f, 1.5f}, max, min, layers));
        // A mask of 1 holds layer 0 alone, so the wall on "Poly" no longer blocks the same spot
        // that was hidden above.
        EXPECT_FALSE(HideBehavior::IsHiddenFromCamera({0.0f, 0.0f, 3.5f}, max, min, 1))
            << "only the hide layers count";
        // Just beyond the wall the low point is hidden but the head still shows.
        platform::Entity* tall = platform::Entity::Create("TallMax", rabbit->entity());
        // At 1.5 m this point is above the wall's 1.2 m top, so its line to an eye that is also
        // higher than the wall passes over it. The low point is still blocked, which shows that
        // one blocked line is not enough.
        tall->SetLocalPosition({0.0f, 1.5f, 0.0f});
        EXPECT_FALSE(HideBehavior::IsHiddenFromCamera({0.0f, 0.0f, 3.5f}, tall, min, layers));
    });
}

TEST_F(Hiding, HidesBehindTheBoxAndComesOutWhenThePlayerLooksFromTheOtherSide) {
    AddWall();
    HideBehavior* hide = Attach();
    platform::Ref<HideBehavior> alive(hide);
    // The 15 s must cover the walk and the 5 s of settling, because the hide does not look at the
    // camera again until both are over.
    room.Advance(15.0);
    Owner([&] {
        ASSERT_TRUE(alive);
        EXPECT_EQ(hide->State, HideBehavior::HidingState::HIDDEN);
        EXPECT_TRUE(hide->IsHiddenFromCamera(rabbit->entity()->Position()));
    });
    EXPECT_EQ(found, 0);
    // The camera moves past the wall's back face at z 2.2, to the rabbit's side. Sight is checked
    // every 0.25 s, so 0.6 s leaves time for the check and the removal.
    Owner([&] { platform::Camera::Main()->entity()->SetPosition({0.0f, 1.6f, 3.9f}); });
    room.Advance(0.6);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(canceled, 0);
    Owner([&] { EXPECT_FALSE(alive); });
}

TEST_F(Hiding, AnUnseenRabbitComesOutAfterTwoMinutes) {
    AddWall();
    Attach();
    // After 100 s the 120 s limit cannot have passed. The 145 s in total cover 5 s of settling and
    // 120 s of hiding, with 20 s left for the walk.
    room.Advance(100.0);
    EXPECT_EQ(found, 0);
    room.Advance(45.0);
    EXPECT_EQ(found, 1);
}

// On the open floor the vertices run out and the hide ends through the found event. The second
// hide is stopped during its search or settling, so `canceled` rises while `found` stays at 1 from
// the first.
TEST_F(Hiding, NoHiddenVertexComesOutAtOnceAndStoppingCancels) {
    Attach();
    room.Advance(1.0);
    EXPECT_EQ(found, 1) << "nowhere to hide";

    AddWall();
    HideBehavior* hide = Attach();
    room.Advance(1.0);
    Owner([&] { hide->Stop(); });
    room.Advance(0.6);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(found, 1);
}

// The rabbit's Hide reports true here although no behaviour is attached, because it leaves
// instead.
TEST_F(Hiding, TheRabbitsHideSaysGoodbyeWhenThereIsNowhereToHide) {
    bool taken = false;
    Owner([&] { taken = rabbit->Hide(); });
    EXPECT_TRUE(taken);
    Owner([&] {
        EXPECT_TRUE(rabbit->GoingByeBye);
        EXPECT_FALSE(rabbit->myHideBehavior);
    });
}

TEST_F(Hiding, TheRabbitsHideAttachesTheBehaviourAfterALookAndForgetsItAtTheEnd) {
    AddWall();
    Owner([&] {
        EXPECT_TRUE(rabbit->Hide());
        EXPECT_FALSE(rabbit->GoingByeBye);
    });
    room.Advance(1.1);
    Owner([&] {
        ASSERT_TRUE(rabbit->myHideBehavior);
        EXPECT_FALSE(rabbit->Hide()) << "one hide at a time";
        rabbit->myHideBehavior->Stop();
    });
    room.Advance(1.0);
    Owner([&] { EXPECT_FALSE(rabbit->myHideBehavior); });
}

}  // namespace
}  // namespace tessel
