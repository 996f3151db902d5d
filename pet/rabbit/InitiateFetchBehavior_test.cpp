/*
 * Tests the rabbit's own fetch from start to self-removal in a simulated room. The fixture records
 * the three callbacks in `calls`, so the tests can check their order as well as what ends up in
 * the launch pad. A fake speech listener makes the user busy on demand, and `fetch` is a Ref that
 * turns empty once the behaviour has destroyed itself.
 */
#include "pet/rabbit/InitiateFetchBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "pet/entry/PetSeams.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;

// The fixture keeps a shared pointer to this after handing it to the seam, so a test can flip
// `speaking` while a fetch is running.
struct SpeakingUser : SpeechListenerView {
    bool speaking = false;
    bool PlayerIsSpeaking() const override { return speaking; }
};

// One person on a walkable floor with solid ground; the born rabbit is settled in front of them and
// the test starts the rabbit's own fetch, recording its callbacks.
class InitiatedFetch : public ::testing::Test {
protected:
    InitiatedFetch() {
        room.Person(0).Run([&] {
            platform::Entity* ground = platform::Entity::Create("Ground");
            // Centred at y -0.5 with height 1.0, the box has its top at y 0, level with the floor.
            ground->SetPosition({0.0f, -0.5f, 0.0f});
            ground->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 1.0f, 8.0f));
            Seam<SpeechListenerView>::Set(user);
        });
        rabbit = room.BornRabbit(0);
        room.Settle(0, *rabbit, {0.5f, 0.0f, 1.5f}, {0.0f, 0.0f, -1.0f});
    }
    ~InitiatedFetch() override {
        // A destructor's body runs before the members are destroyed, so the room is still there to
        // put the default listener back in.
        room.Person(0).Run([] { Seam<SpeechListenerView>::SetDefault(); });
    }

    void StartFetch() {
        room.Person(0).Run([&] {
            fetch = rabbit->entity()->AddComponent<InitiateFetchBehavior>();
            rabbit->myInitiateFetchBehavior = fetch;
            fetch->OnFetchToyPickedUp = [this] { calls.push_back("picked up"); };
            fetch->OnFetchToyDeliveredToPlayer = [this] { calls.push_back("delivered"); };
            fetch->OnCancelInitiateFetch = [this] { calls.push_back("cancelled"); };
        });
    }
    // Runs until the behaviour is gone, at most `seconds`.
    void UntilEnded(double seconds) {
        // Time moves in steps of 0.1 s, the same as the behaviour's own polling, and stops soon
        // after the Ref empties.
        for (double t = 0; t < seconds && fetch; t += 0.1) {
            room.Advance(0.1);
        }
    }

    platform::testing::LogCapture log;
    RabbitRoom room{1, true};
    std::shared_ptr<SpeakingUser> user = std::make_shared<SpeakingUser>();
    QuibblyRabbit* rabbit = nullptr;
    platform::Ref<InitiateFetchBehavior> fetch;
    std::vector<std::string> calls;
};

TEST_F(InitiatedFetch, TheRabbitFetchesAToyFromBeyondTheUserAndPutsItIntoTheEmptyPad) {
    StartFetch();
    UntilEnded(30.0);
    EXPECT_FALSE(fetch) << "it removes itself";
    // The exact list also proves that neither callback came twice and that no cancel was reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"picked up", "delivered"}));
    EXPECT_EQ(room.Facade(0)->objectInLaunchpad, ObjectType::FetchToy);
}

TEST_F(InitiatedFetch, SpeakingOnTheWayCancelsItAtTheNextStep_AndSoDoesAStopOrder) {
    StartFetch();
    // After 0.3 s the first step has found a spot and started the walk, but the toy is not yet
    // picked up.
    room.Advance(0.3);
    ASSERT_TRUE(fetch);
    EXPECT_EQ(fetch->State, InitiateFetchBehavior::InitiateFetchState::GETTING_FETCH_TOY);
    user->speaking = true;
    // Longer than the 0.1 s between steps, so at least one check of the user falls within it.
    room.Advance(0.15);
    EXPECT_FALSE(fetch);
    EXPECT_EQ(calls, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(room.Facade(0)->objectInLaunchpad, ObjectType::Unknown);

    // Speaking must be over before the second fetch starts, or its first check would cancel it
    // before the stop order is given.
    user->speaking = false;
    calls.clear();
    StartFetch();
    room.Advance(0.3);
    room.Person(0).Run([&] { rabbit->StopDoingEverything(false, glm::vec3(0.0f), false); });
    room.Advance(0.15);
    EXPECT_FALSE(fetch);
    EXPECT_EQ(calls, std::vector<std::string>{"cancelled"});
}

// Started by the rabbit itself, the fetch shows the toy in its mouth on the way back and drops it at
// the end; a second start while one runs changes nothing.
TEST_F(InitiatedFetch, TheRabbitStartsItsOwnFetchOnceAndCarriesTheToyBack) {
    bool carriedOnTheWay = false;
    room.Person(0).Run([&] {
        rabbit->InitiateFetch();
        fetch = dynamic_cast<InitiateFetchBehavior*>(rabbit->myInitiateFetchBehavior.Get());
        // The second call must leave the running fetch alone, so the object still has exactly one
        // such component.
        rabbit->InitiateFetch();
        EXPECT_EQ(rabbit->entity()->GetComponents<InitiateFetchBehavior>().size(), 1u);
    });
    ASSERT_TRUE(fetch);
    for (double t = 0; t < 30 && fetch; t += 0.1) {
        room.Advance(0.1);
        // Sampled along the way, because the toy is in the mouth for just part of the fetch and
        // gone again by the end.
        carriedOnTheWay = carriedOnTheWay || rabbit->inMouthObject->ActiveSelf();
    }
    EXPECT_TRUE(carriedOnTheWay);
    // Gives the rabbit two more frames after the behaviour is gone to drop the toy.
    room.Frames(2);
    EXPECT_FALSE(rabbit->inMouthObject->ActiveSelf()) << "dropped at the end";
    EXPECT_FALSE(rabbit->myInitiateFetchBehavior);
    EXPECT_EQ(room.Facade(0)->objectInLaunchpad, ObjectType::FetchToy);
}

}  // namespace
}  // namespace tessel
