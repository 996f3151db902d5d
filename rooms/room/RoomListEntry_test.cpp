/*
 * Checks what a row shows, stores and logs, and that destroying it stops a picture still loading.
 * The second test mixes two clocks: the simulation moves only when stepped, while the loopback
 * server answers in real time.
 */
#include "rooms/room/RoomListEntry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// Wires only the label that Setup writes to; the row's other scene references stay empty.
RoomListEntry* MakeRow() {
    platform::Entity* row = platform::Entity::Create("RoomListEntry");
    auto* entry = row->AddComponent<RoomListEntry>();
    platform::Entity* owner = platform::Entity::Create("OwnerName", row);
    entry->m_RoomOwnerNameText = platform::Ref<platform::ui::Text>(owner->AddComponent<platform::ui::Text>());
    return entry;
}

TEST(RoomListEntry, SetupNamesTheRowAfterTheRoomShowsTheFriendAndAClickNamesTheOwner) {
    platform::Simulation simulation;
    simulation.AddDevice().Run([] {
        platform::testing::LogCapture log;
        RoomListEntry* entry = MakeRow();
        // Three different values, so that a mix-up of friend, owner and room would show.
        entry->Setup("Grandma Rose", "tessel.user1", "4000000000000001");
        EXPECT_EQ(entry->entity()->Name(), "4000000000000001");
        EXPECT_EQ(entry->m_RoomOwnerNameText->GetText(), "Grandma Rose");
        EXPECT_EQ(entry->_FriendName, "Grandma Rose");
        EXPECT_EQ(entry->_RoomOwnerName, "tessel.user1");
        EXPECT_EQ(entry->_RoomId, "4000000000000001");

        platform::events::PointerEventData click;
        entry->OnPointerClick(click);
        EXPECT_TRUE(log.Contains("[Multiplayer] Clicked entry with owner tessel.user1"));
    });
}

TEST(RoomListEntry, ARowDestroyedWhileItsPictureLoadsAbortsTheRequest) {
    platform::testing::LoopbackServer server;
    // With no answer ever sent, the request is sure to be pending when the row is destroyed.
    server.Route("GET", "/owner.png", platform::testing::CannedAnswer{.neverAnswer = true});
    platform::Simulation simulation;
    auto& device = simulation.AddDevice();
    // Kept outside the row so that the request can still be examined once the row is gone.
    platform::HttpOperationPtr request;
    device.Run([&] {
        RoomListEntry* entry = MakeRow();
        entry->LoadOwnerProfileImage(server.Url("/owner.png"));
        request = entry->_ImageRequest;
    });
    ASSERT_TRUE(request);
    // Waits in real time, at most 200 times 10 ms or 2 s, until the request has reached the
    // server.
    for (int i = 0; i < 200 && server.RequestCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.RequestCount(), 1u);
    simulation.Step(1.0 / 72.0);
    EXPECT_FALSE(request->IsDone());

    // The step that follows gives the destruction, and OnDestroy with it, the chance to run before
    // the check.
    device.Run([] { platform::Destroy(platform::FindFirst<RoomListEntry>()->entity()); });
    simulation.Step(1.0 / 72.0);
    EXPECT_TRUE(request->IsAborted());
}

}  // namespace
}  // namespace tessel
