#pragma once

#include <cstdint>
#include <functional>

#include "platform/headsetplatform/PlatformRecords.h"

namespace tessel {

// What every invitation handler does with a received room invitation: looks the sender up, asks the
// user on the notification panel ("Join" / "Deny") and marks the platform notification read. Only
// the join differs between the scenes. `errorLines` is how many times each error is logged.
struct ReceivedInvitation {
    using JoinAction = std::function<void(uint64_t roomId)>;

    static void Handle(
        const platform::headsetplatform::Message<platform::headsetplatform::RoomInviteNotification>& message,
        int errorLines, JoinAction join);
    // The home scene's join: the room controller moves the shared room.
    static void JoinInHomeScene(uint64_t roomId);
};

}  // namespace tessel
