#pragma once

#include <functional>
#include <string>

#include "app/SceneSingleton.h"
#include "platform/headsetplatform/PlatformRecords.h"

namespace tessel {

// The shared room's state on the headset platform. For now: the room size and the current room.
class RoomStateController : public SceneSingleton<RoomStateController> {
public:
    static constexpr int MAX_USERS = 4;

    using RoomCallback = std::function<void(const platform::headsetplatform::PlatformRoom&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    // Asks the platform for the user's current room; an error is logged and goes to `onError`.
    static void GetCurrentOculusRoom(RoomCallback onRoom, ErrorCallback onError = {});
};

}  // namespace tessel
