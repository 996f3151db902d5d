#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/headsetplatform/PlatformRecords.h"

namespace tessel {

// The room controller's companion on the headset platform: creates or joins the user's private
// platform room and tells the controller the room's id (decimal text) once it is in one.
class MirtRoomManager {
public:
    using RoomJoinedCallback = std::function<void(const std::string&)>;

    static constexpr uint32_t kMaxUsers = 4;

    // Takes over the platform's invite-accepted and room-update notifications.
    explicit MirtRoomManager(RoomJoinedCallback roomJoined);
    ~MirtRoomManager();
    MirtRoomManager(const MirtRoomManager&) = delete;
    MirtRoomManager& operator=(const MirtRoomManager&) = delete;

    uint64_t m_RoomId = 0;
    uint64_t _InvitedRoomId = 0;
    bool _AmIServer = false;
    bool _StartupDone = false;
    RoomJoinedCallback m_RoomJoinedCallback;

    void JoinExistingRoom(uint64_t roomId);
    void CreateRoom();
    // Marks start-up done and joins an invitation accepted meanwhile; true when there was one.
    bool CheckForInvite();
    void LeaveCurrentRoom();

    void AcceptingInviteCallback(const platform::headsetplatform::Message<std::string>& message);
    void RoomUpdateCallback(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message);

private:
    void EnterRoom(const platform::headsetplatform::PlatformRoom& room);
    void SetAmIServer(const platform::headsetplatform::PlatformRoom& room);
    // Platform answers can arrive after the manager is gone (the home scene reloaded meanwhile).
    template <typename T>
    std::function<void(const platform::headsetplatform::Message<T>&)> WhileAlive(
        void (MirtRoomManager::*handler)(const platform::headsetplatform::Message<T>&));
    void CreateRoomAnswer(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message);
    void JoinRoomAnswer(
        const platform::headsetplatform::Message<platform::headsetplatform::PlatformRoom>& message);

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace tessel
