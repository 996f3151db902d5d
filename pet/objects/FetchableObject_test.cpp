#include "pet/objects/FetchableObject.h"

#include <gtest/gtest.h>

#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Renderer.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;
using platform::relay::CallTarget;

// Two people on a walkable floor with solid ground under it; A's rabbit is born and settled.
class FetchRoom : public ::testing::Test {
protected:
    FetchRoom() {
        for (size_t person : {size_t(0), size_t(1)}) {
            room.Person(person).Run([] {
                platform::Random::InitState(5);
                platform::Entity* ground = platform::Entity::Create("Ground");
                // Thick enough that a falling toy cannot pass through it within one step.
                ground->SetPosition({0.0f, -0.5f, 0.0f});
                ground->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 1.0f, 8.0f));
                // The scanned surface over it, which a thrown object keeps finding under itself.
                platform::Entity* scanned = platform::Entity::Create("ScannedFloor");
                scanned->SetLayer(platform::LayerMask::NamedLayer(ThrowableObject::kMeshLayerName));
                scanned->SetPosition({0.0f, -0.05f, 0.0f});
                scanned->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 0.1f, 8.0f));
            });
        }
        rabbit = room.BornRabbit(0);
        room.Settle(0, *rabbit, {1.0f, 0.0f, 1.5f}, {0.0f, 0.0f, 1.0f});
    }

    template <typename T = FetchableObject>
    T* Throw(ObjectType kind) {
        T* made = nullptr;
        PlayerFacade* facade = room.Facade(0);
        room.Person(0).Run([&] {
            platform::Entity* object = facade->LocalPlayer()->MakeObject(kind, RabbitRoom::kEye, true);
            made = object->GetComponent<T>();
        });
        return made;
    }
    int ViewIdOf(const platform::Component* component) {
        return component->GetComponent<platform::relay::NetworkView>()->ViewId();
    }

    platform::testing::LogCapture log;
    RabbitRoom room{2, true};
    QuibblyRabbit* rabbit = nullptr;
};

TEST_F(FetchRoom, TheRabbitFetchesTheToyAndBringsItBack_PeersSeeItCarried) {
    FetchableObject* toy = Throw(ObjectType::FetchToy);
    const int toyId = ViewIdOf(toy);
    const int rabbitId = ViewIdOf(rabbit);
    bool carried = false;
    for (int step = 0; step < 60 && !carried; ++step) {
        room.Advance(0.1);
        carried = toy->pickedUp;
    }
    ASSERT_TRUE(carried) << "picked up";
    room.Person(0).Run([&] { EXPECT_GT(toy->TimeSinceThrown(), FetchableObject::minimumTimeBeforeFetch); });
    room.Frames(3);
    EXPECT_TRUE(rabbit->playerHasInitiatedFetchAtLeastOnce);
    EXPECT_TRUE(rabbit->PreaffixedFetchObject->ActiveSelf()) << "the toy in its mouth";
    QuibblyRabbit* copy = room.RabbitOn(1, rabbitId);
    room.Person(1).Run(
        [&] { EXPECT_TRUE(copy->PreaffixedFetchObject->ActiveSelf()) << "the peer sees it too"; });
    platform::Entity* peersToy = room.ObjectOn(1, toyId);
    ASSERT_NE(peersToy, nullptr);
    room.Person(1).Run([&] {
        EXPECT_FALSE(peersToy->GetComponentInChildren<platform::Renderer>(true)->Enabled()) << "hidden";
    });
    for (int step = 0; step < 150 && room.ObjectOn(0, toyId); ++step) {
        room.Advance(0.1);
    }
    EXPECT_EQ(room.ObjectOn(0, toyId), nullptr) << "delivered and removed";
    EXPECT_EQ(room.ObjectOn(1, toyId), nullptr);
    room.Frames(3);
    EXPECT_FALSE(rabbit->PreaffixedFetchObject->ActiveSelf()) << "dropped";
    room.Person(0).Run([&] { EXPECT_LE(rabbit->DistanceToPlayer(), 2.5f) << "back with the user"; });
}

TEST_F(FetchRoom, APeersPickedUpCallChangesNothing_AndASecondDeliveryRemovesTheToyOnce) {
    FetchableObject* toy = Throw(ObjectType::FetchToy);
    const int toyId = ViewIdOf(toy);
    room.Advance(0.5);
    platform::Entity* peersToy = room.ObjectOn(1, toyId);
    room.Person(1).Run([&] {
        peersToy->GetComponent<platform::relay::NetworkView>()->Call("EnterPickedUpState", CallTarget::All);
    });
    room.Frames(3);
    room.Person(0).Run(
        [&] { EXPECT_TRUE(toy->entity()->GetComponentInChildren<platform::Renderer>(true)->Enabled()); });
    EXPECT_TRUE(log.ContainsPrefix("Dropped \"EnterPickedUpState\" for "));
    room.Person(0).Run([&] {
        toy->OnDelivered();
        toy->OnDelivered();
    });
    room.Advance(1.5);
    EXPECT_NE(room.ObjectOn(0, toyId), nullptr) << "2 s after the delivery";
    room.Advance(1.0);
    EXPECT_EQ(room.ObjectOn(0, toyId), nullptr);
}

// Out of reach or too near, a throw is not pursued but still counts as the user playing; with no
// floor under the drop spot the rabbit tries three times, a tenth of a second apart, then delivers.
TEST_F(FetchRoom, PursuitOnlyWithinRange_AndWithoutADropSpotTheDeliveryComesAfterThreeTries) {
    FetchableObject* toy = Throw(ObjectType::FetchToy);
    room.Advance(0.2);
    // Well to the side, clear of the spot in front of the user.
    room.Settle(0, *rabbit, {2.5f, 0.0f, 1.5f}, {0.0f, 0.0f, 1.0f});
    log.Clear();
    room.Person(0).Run([&] {
        rabbit->timeOfLastPlayerInteraction = 0.0;
        rabbit->PursueThrowable(toy, rabbit->entity()->Position() + glm::vec3(0.0f, 0.0f, 9.0f));
        EXPECT_GT(rabbit->timeOfLastPlayerInteraction, 0.0);
        rabbit->PursueThrowable(toy, rabbit->entity()->Position() + glm::vec3(0.1f, 0.0f, 0.0f));
        EXPECT_FALSE(log.Contains(QuibblyRabbit::kStopDoingEverythingText)) << "neither is pursued";
    });

    int delivered = 0;
    room.Person(0).Run([&] {
        platform::DestroyImmediate(platform::FindEntity("Ground"));
        rabbit->TryReturningFetchable(QuibblyRabbit::kDropSpotTries, nullptr, [&] { ++delivered; });
    });
    room.Advance(0.25);
    EXPECT_EQ(delivered, 0) << "still trying";
    room.Advance(0.15);
    EXPECT_EQ(delivered, 1) << "delivered at once after the third failure";
}

// The user's rabbit runs to the magic food and eats it: a moment later the food is gone and the
// rabbit wears a temporary look on both devices.
TEST_F(FetchRoom, ThrownMagicFoodIsEatenAndTheRabbitTakesATemporaryLookEverywhere) {
    ThrowableObject* food = Throw<ThrowableObject>(ObjectType::MagicFood);
    ASSERT_NE(food, nullptr);
    const int foodId = ViewIdOf(food);
    const int rabbitId = ViewIdOf(rabbit);
    for (int step = 0; step < 100 && room.ObjectOn(0, foodId); ++step) {
        room.Advance(0.1);
    }
    EXPECT_EQ(room.ObjectOn(0, foodId), nullptr) << "eaten";
    EXPECT_EQ(room.ObjectOn(1, foodId), nullptr);
    room.Frames(3);
    EXPECT_NE(rabbit->tempAppearanceSeed, -1);
    QuibblyRabbit* copy = room.RabbitOn(1, rabbitId);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tempAppearanceSeed, rabbit->tempAppearanceSeed) << "the peer sees the look too";
}

}  // namespace
}  // namespace tessel
