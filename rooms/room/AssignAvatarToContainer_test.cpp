/*
 * Checks the late-avatar case with two people in one room: one instantiates a container over the
 * relay, and the other's copy must wait for the owner's avatar, adopt it and drop its component.
 */
#include "rooms/room/AssignAvatarToContainer.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/testing/RoomsFixture.h"

namespace tessel {
namespace {

using testing::RoomsFixture;

constexpr const char* kContainer = "AvatarContainerTest";

TEST(AssignAvatarToContainerTest, AContainerThatArrivesFirstTakesItsOwnersAvatarOnceItExists) {
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kContainer, [] {
            platform::Entity* container = platform::Entity::Create(kContainer);
            container->AddComponent<platform::relay::NetworkView>();
            container->AddComponent<AssignAvatarToContainer>();
            return container;
        });
    });
    testing::RoomsFixtureOptions options;
    options.roomController = true;
    options.loadHome = false;
    options.localFiles = true;
    RoomsFixture people(2, options);
    // The observer joins first and the owner second, so the container can be created right after
    // the owner's arrival, ahead of their avatar.
    people.LoadHomeScene(1);
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(1) == "DEVROOM"; }, 3.0));
    people.LoadHomeScene(0);
    ASSERT_TRUE(people.StepUntil([&] { return people.RelayRoomName(0) == "DEVROOM"; }, 3.0));
    int viewId = 0;
    int actorA = 0;
    platform::Entity* mine = nullptr;
    people.Run(0, [&] {
        auto& relay = platform::relay::RelayClient::Current();
        actorA = relay.LocalActorNumber();
        mine = relay.Instantiate(kContainer, {0, 0, 0}, {1, 0, 0, 0});
        // The view id is the same on both sides, which lets the observer find their own copy of
        // the container.
        viewId = mine->GetComponent<platform::relay::NetworkView>()->ViewId();
    });
    platform::testing::LogCapture log;
    platform::Entity* container = nullptr;
    ASSERT_TRUE(people.StepUntil([&] {
        people.Run(1, [&] {
            auto* view = platform::relay::RelayClient::Current().FindView(viewId);
            container = view ? view->entity() : nullptr;
        });
        return container != nullptr;
    }));
    // Uses count, because operator[] would insert an empty entry for the actor and disturb the
    // state being checked.
    EXPECT_EQ(people.RoomController(1)->m_PlayerAvatars.count(actorA), 0u) << "before the avatar";
    people.Advance(0.3);
    platform::Entity* avatar = people.RoomController(1)->m_PlayerAvatars[actorA].Get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->Parent(), container);
    EXPECT_EQ(container->GetComponent<AssignAvatarToContainer>(), nullptr) << "removed itself";
    // One message for two containers: neither the owner's copy nor a second Update may add
    // another.
    EXPECT_EQ(log.Count("Assigned to container"), 1);
    platform::Entity* own = people.RoomController(0)->_LocalAvatar.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->Parent(), mine) << "the owner's own avatar stays on its rig";
    // The owner's copy returns at the IsMine check every frame, so it never reaches the removal.
    EXPECT_NE(mine->GetComponent<AssignAvatarToContainer>(), nullptr);
}

}  // namespace
}  // namespace tessel
