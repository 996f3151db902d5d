#include "pet/objects/FetchableObject.h"

#include <gtest/gtest.h>

#include <utility>

#include "pet/entry/EventTypes.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/objects/DressupStand.h"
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
#include "platform/text/EnumNames.h"
#include "toolkit/events/KFEventManager.h"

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
                // A floor as thin as a room's: 10 cm, its top at 0.
                platform::Entity* ground = platform::Entity::Create("Ground");
                ground->SetPosition({0.0f, -0.05f, 0.0f});
                ground->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 0.1f, 8.0f));
                // The walkable surface in it, which a thrown object keeps finding under itself.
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
    // Throws one and runs until A's rabbit has it in its mouth.
    FetchableObject* ThrowAndLetItBeTaken(ObjectType kind) {
        FetchableObject* thrown = Throw(kind);
        for (int step = 0; step < 60 && thrown && !thrown->pickedUp; ++step) {
            room.Advance(0.1);
        }
        EXPECT_TRUE(thrown && thrown->pickedUp) << "picked up";
        room.Frames(3);
        return thrown;
    }
    // Whether the person's copy of the rabbit shows the carrot and the toy in its mouth.
    std::pair<bool, bool> MouthOn(size_t person, int rabbitId) {
        QuibblyRabbit* copy = room.RabbitOn(person, rabbitId);
        std::pair<bool, bool> shown{false, false};
        if (copy) {
            room.Person(person).Run([&] {
                shown = {copy->PreaffixedCarrot->ActiveSelf(), copy->PreaffixedFetchObject->ActiveSelf()};
            });
        }
        return shown;
    }
    bool ShownOn(size_t person, int viewId) {
        platform::Entity* copy = room.ObjectOn(person, viewId);
        bool shown = false;
        if (copy) {
            room.Person(person).Run(
                [&] { shown = copy->GetComponentInChildren<platform::Renderer>(true)->Enabled(); });
        }
        return shown;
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

// A carrot is carried as the carrot, a toy as the toy, on the owner's device and the peer's, until
// the delivery.
struct CarriedCase {
    ObjectType kind;
    std::pair<bool, bool> mouth;  // the carrot shown, the toy shown
};

class FetchRoomCarrying : public FetchRoom, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(FetchRoomCarrying, TheRabbitShowsWhatItCarriesOnEveryDevice) {
    const CarriedCase& c = GetParam();
    const int rabbitId = ViewIdOf(rabbit);
    FetchableObject* thrown = ThrowAndLetItBeTaken(c.kind);
    ASSERT_NE(thrown, nullptr);
    const int thrownId = ViewIdOf(thrown);
    EXPECT_EQ(MouthOn(0, rabbitId), c.mouth);
    EXPECT_EQ(MouthOn(1, rabbitId), c.mouth);
    for (int step = 0; step < 150 && room.ObjectOn(0, thrownId); ++step) {
        room.Advance(0.1);
    }
    ASSERT_EQ(room.ObjectOn(0, thrownId), nullptr) << "delivered";
    room.Frames(3);
    EXPECT_EQ(MouthOn(0, rabbitId), std::make_pair(false, false));
    EXPECT_EQ(MouthOn(1, rabbitId), std::make_pair(false, false));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FetchRoomCarrying,
                         ::testing::Values(CarriedCase{ObjectType::Carrot, {true, false}},
                                           CarriedCase{ObjectType::FetchToy, {false, true}}),
                         [](const ::testing::TestParamInfo<CarriedCase>& info) {
                             return platform::EnumToString(info.param.kind);
                         });

// Someone who joins while the rabbit carries the toy sees the toy in its mouth, and not the toy
// itself where it was taken.
TEST_F(FetchRoom, ALateJoinerSeesTheToyInTheRabbitsMouthOnly) {
    const int rabbitId = ViewIdOf(rabbit);
    FetchableObject* toy = ThrowAndLetItBeTaken(ObjectType::FetchToy);
    ASSERT_NE(toy, nullptr);
    const int toyId = ViewIdOf(toy);
    const size_t late = room.Join();
    room.Frames(3);
    ASSERT_NE(room.RabbitOn(late, rabbitId), nullptr);
    EXPECT_EQ(MouthOn(late, rabbitId), std::make_pair(false, true)) << "from the buffered call";
    ASSERT_NE(room.ObjectOn(late, toyId), nullptr);
    EXPECT_FALSE(ShownOn(late, toyId)) << "the taken toy is hidden for the late joiner too";
    for (int step = 0; step < 150 && room.ObjectOn(0, toyId); ++step) {
        room.Advance(0.1);
    }
    room.Frames(3);
    EXPECT_EQ(room.ObjectOn(late, toyId), nullptr);
    EXPECT_EQ(MouthOn(late, rabbitId), std::make_pair(false, false));
}

// A dress-up that starts while the rabbit brings the toy back ends the return at once: the toy is
// delivered without the walk and removed 2 s later.
TEST_F(FetchRoom, ADressUpStartingDuringTheReturnDeliversTheToyAtOnce) {
    const int rabbitId = ViewIdOf(rabbit);
    FetchableObject* toy = ThrowAndLetItBeTaken(ObjectType::FetchToy);
    ASSERT_NE(toy, nullptr);
    const int toyId = ViewIdOf(toy);
    room.Advance(0.3);
    room.Person(0).Run([&] {
        ASSERT_NE(toy->State(), ThrowableObject::ObjectState::Destroying) << "still on its way";
        platform::Entity* standObject = platform::Entity::Create("Stand");
        standObject->AddComponent<platform::relay::NetworkView>();
        auto* stand = standObject->AddComponent<DressupStand>();
        stand->rabbitSpot = platform::Entity::Create("Spot", standObject);
        stand->rabbitSpot->SetPosition({-1.0f, 0.0f, 2.0f});
        KFEventData payload(EventTypes::EVT_DRESSUP_STARTED, stand);
        Kettleforge::Events::KFEventManager::TriggerEvent(payload);
    });
    room.Frames(2);
    room.Person(0).Run([&] {
        ASSERT_TRUE(rabbit->IsDressingUp);
        EXPECT_EQ(toy->State(), ThrowableObject::ObjectState::Destroying) << "delivered at once";
    });
    room.Advance(2.2);
    EXPECT_EQ(room.ObjectOn(0, toyId), nullptr);
    EXPECT_EQ(room.ObjectOn(1, toyId), nullptr);
    room.Frames(3);
    EXPECT_EQ(MouthOn(1, rabbitId), std::make_pair(false, false));
}

// A toy the rabbit never brings back is removed when its lifetime from the pick-up is over, and the
// rabbit drops its copy on every device.
TEST_F(FetchRoom, AToyCarriedPastItsLifetimeIsRemovedAndTheRabbitDropsItsCopyEverywhere) {
    const int rabbitId = ViewIdOf(rabbit);
    FetchableObject* toy = ThrowAndLetItBeTaken(ObjectType::FetchToy);
    ASSERT_NE(toy, nullptr);
    const int toyId = ViewIdOf(toy);
    // Held where it is: no walk back, so no delivery.
    room.Settle(0, *rabbit, {2.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.0f});
    room.Advance(toy->AutoDestroyDelaySeconds - 1.0f);
    ASSERT_NE(room.ObjectOn(0, toyId), nullptr) << "the lifetime counts from the pick-up";
    EXPECT_EQ(MouthOn(1, rabbitId), std::make_pair(false, true));
    room.Advance(1.5);
    EXPECT_EQ(room.ObjectOn(0, toyId), nullptr);
    EXPECT_EQ(room.ObjectOn(1, toyId), nullptr);
    room.Frames(3);
    EXPECT_EQ(MouthOn(0, rabbitId), std::make_pair(false, false));
    EXPECT_EQ(MouthOn(1, rabbitId), std::make_pair(false, false));
}

// B's rabbit standing on A's toy takes nothing, on either device.
TEST_F(FetchRoom, AnotherUsersRabbitTouchingTheToyTakesNothing) {
    // A's rabbit waits in the far corner, beyond the distance it senses a throw from.
    room.Settle(0, *rabbit, {-3.5f, 0.0f, -3.5f}, {0.0f, 0.0f, 1.0f});
    room.Person(0).Run([&] { rabbit->GoingByeBye = true; });
    QuibblyRabbit* other = room.BornRabbit(1, {1.0f, 0.0f, -1.0f});
    ASSERT_NE(other, nullptr);
    const int otherId = ViewIdOf(other);
    FetchableObject* toy = Throw(ObjectType::FetchToy);
    room.Advance(2.5);
    glm::vec3 landed{0.0f};
    room.Person(0).Run([&] { landed = toy->entity()->Position(); });
    room.Settle(1, *other, {landed.x, 0.0f, landed.z}, {0.0f, 0.0f, 1.0f});
    room.Advance(1.5);
    room.Person(0).Run([&] { EXPECT_FALSE(toy->pickedUp); });
    EXPECT_TRUE(ShownOn(0, ViewIdOf(toy)));
    EXPECT_TRUE(ShownOn(1, ViewIdOf(toy)));
    EXPECT_EQ(MouthOn(0, otherId), std::make_pair(false, false));
    EXPECT_EQ(MouthOn(1, otherId), std::make_pair(false, false));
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
