#include "pet/objects/FetchableObject.h"

#include <gtest/gtest.h>

#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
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
                ground->SetPosition({0.0f, -0.05f, 0.0f});
                ground->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 0.1f, 8.0f));
            });
        }
        rabbit = room.BornRabbit(0);
        room.Settle(0, *rabbit, {1.0f, 0.0f, 1.5f}, {0.0f, 0.0f, 1.0f});
    }

    FetchableObject* Throw(ObjectType kind) {
        FetchableObject* made = nullptr;
        PlayerFacade* facade = room.Facade(0);
        room.Person(0).Run([&] {
            platform::Entity* object = facade->LocalPlayer()->MakeObject(kind, RabbitRoom::kEye, true);
            made = object->GetComponent<FetchableObject>();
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

}  // namespace
}  // namespace tessel
