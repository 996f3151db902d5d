#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "platform/core/PerDevice.h"
#include "platform/headsetplatform/PlatformRecords.h"
#include "platform/relay/RelayTypes.h"

namespace tessel {

// A simpler pairing of the two rooms than the home scene's room controller: here the relay room
// comes first and the platform room follows it. The platform room's id travels as the relay room
// property "OculusRoomId" and the relay room's name as the platform room's data-store entry
// "PhotonRoomId". Only its statics serve the home scene (the current room, the room size); the rest
// runs where a scene carries the component.
class RoomStateController : public SceneSingleton<RoomStateController> {
public:
    static constexpr uint32_t MAX_USERS = 4;
    static constexpr const char* kRelayAppVersion = "0.1";
    static constexpr const char* OculusRoomIdKey = "OculusRoomId";
    static constexpr const char* PhotonRoomIdKey = "PhotonRoomId";
    // Local-files devices keep to relay rooms of their own.
    static constexpr const char* kLocalFilesRoomSuffix = "CES";
    // The names listed in the lobby, in order; only "OculusRoomId" is ever written.
    static constexpr const char* kLobbyListedKeys[] = {"LocationDescription", "OwnerId", "OwnerProfilePicUrl",
                                                       OculusRoomIdKey};

    using RoomCallback = std::function<void(const platform::headsetplatform::PlatformRoom&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    // The platform room's id (0 for none) and the relay room's name (none until chosen).
    static inline platform::PerDevice<uint64_t> CurrentOculusRoomId;
    static inline platform::PerDevice<std::optional<std::string>> CurrentPhotonRoomId;

    // Whether the relay room joined last is hidden from the lobby.
    bool _RoomIsPrivate = false;

    // Asks the platform for the user's current room; an error is logged and goes to `onError`.
    static void GetCurrentOculusRoom(RoomCallback onRoom, ErrorCallback onError = {});
    // Asks the platform for a room; the error's text or the room goes to the callback given.
    static void GetRoomData(uint64_t roomId, ErrorCallback onError, RoomCallback onRoom);
    // Leaves the current platform room; `onLeft` runs once it is left.
    static void LeaveOculusRoom(std::function<void()> onLeft = {});

    // The answer to a logged-in-user request: the user name becomes the relay room's name and a
    // platform room is created for it.
    void GetLoggedInUserCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformUser>& message);
    // Joins or creates the relay room `roomName` (connecting first when disconnected; the lobby then
    // joins it). Answers the room's name, or none while the connection is still being made.
    std::optional<std::string> CreateOrJoinPhotonRoom(const std::string& roomName, bool isPrivate);
    // A hidden relay room with a random number for a name.
    void CreatePrivateRoom();
    void LeavePhotonRoom();
    // Connects again after a lost connection; the lobby then joins the same relay room.
    void RejoinRoom();
    // Logs the state with the current platform room, then the system's voice-chat status.
    void CheckState();
    void LogMultiplayerState(uint64_t oculusRoomId) const;

    // A 64-bit hash of a text from two 32-bit halves: the first half of its characters (the shorter
    // one for odd lengths) gives the high 32 bits, the rest the low ones.
    static int64_t GetHashCodeInt64(const std::string& text);
    // Two non-negative 31-bit draws of the secure generator, the first in the high 32 bits.
    static uint64_t rnd64();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnJoinedRoom();
    void OnLeftRoom();

    void JoinOrCreateRelayRoom(const std::string& roomName, bool visible);
    void JoinOculusRoom(uint64_t roomId);
    void CreateOculusRoom(bool subscribeToUpdates);
    void OnJoinOculusRoom(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message);
    void OnCreateRoom(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message);
    void OnUpdateRoomData(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message);
    // A platform answer handler that does nothing once this component is gone.
    std::function<void(const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>&)>
    WhileAlive(void (RoomStateController::*handler)(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>&));
};

}  // namespace tessel
