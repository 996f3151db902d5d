/*
 * Plays a shared meal in a simulated room of two people, each with their own device and copy of
 * the food. The food is made through person 0's relay client, both copies are told they were
 * eaten, and the room's clock is then moved past the shrink and past the change. The checks
 * compare the two devices at each stage.
 */
#include "pet/objects/MagicMushroomHandler.h"

#include <gtest/gtest.h>

#include <mutex>

#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/scenes/SceneRegistry.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

constexpr const char* kFood = "PetTest/MagicFood";

void RegisterFood() {
    // Registration happens once per process, however many tests ask for the template.
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kFood, [] {
            platform::Entity* food = platform::Entity::Create("MagicFood");
            food->AddComponent<platform::relay::NetworkView>();
            food->AddComponent<MagicMushroomHandler>();
            return food;
        });
    });
}

// Both copies of A's food are eaten; only A's device, which controls it, changes A's rabbit.
TEST(MagicMushroomRoom, EatenFoodShrinksThenOnlyItsOwnersRabbitsTakeATemporaryLook) {
    RegisterFood();
    RabbitRoom room(2);
    QuibblyRabbit* mine = room.MakeRabbit(0);
    QuibblyRabbit* theirs = room.MakeRabbit(1);
    room.Advance(3.0);
    int foodId = 0;
    room.Person(0).Run([&] {
        platform::Entity* food =
            platform::relay::RelayClient::Current().Instantiate(kFood, {0, 0, 1}, glm::quat(1, 0, 0, 0));
        foodId = food->GetComponent<platform::relay::NetworkView>()->ViewId();
    });
    // A few frames pass so that the second device has its copy before both are looked up by view
    // id.
    room.Frames(3);
    for (size_t person = 0; person < 2; ++person) {
        platform::Entity* food = room.ObjectOn(person, foodId);
        room.Person(person).Run(
            [&] { food->GetComponent<MagicMushroomHandler>()->ChangeRabbitAfterDestroy(2.0f); });
    }
    room.Advance(0.5);  // shrinking to 0.2 over max(0.5, 2 - 1) = 1 s
    const float halfway = room.ObjectOn(1, foodId)->LocalScale().x;
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 0.9f);
    // Now 1.1 s have passed: the 1 s shrink is over, but the 2 s wait is not, so the seed is still
    // -1.
    room.Advance(0.6);
    EXPECT_FLOAT_EQ(room.ObjectOn(0, foodId)->LocalScale().x, 0.2f);
    EXPECT_EQ(mine->tempAppearanceSeed, -1);
    // At 2.1 s the wait is over on both devices.
    room.Advance(1.0);
    EXPECT_NE(mine->tempAppearanceSeed, -1);
    // Person 1's copy of the rabbit must carry the same seed, or the two people would see
    // different looks.
    EXPECT_EQ(room.RabbitOn(1, mine->View()->ViewId())->tempAppearanceSeed, mine->tempAppearanceSeed);
    EXPECT_EQ(theirs->tempAppearanceSeed, -1);
    EXPECT_EQ(room.ObjectOn(0, foodId), nullptr);
    EXPECT_EQ(room.ObjectOn(1, foodId), nullptr);
}

}  // namespace
}  // namespace tessel
