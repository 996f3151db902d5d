#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headsetplatform/PlatformRecords.h"

namespace platform {
class Device;
}

namespace platform::headsetplatform {

class PlatformService;

// One device's client of the headset platform: PlatformClient::Of(device), or
// PlatformClient::Current() for the current device. Every answer is a message (an error or the record)
// delivered on this device's frame; the platform's own state changes when the request is made. Notifications
// keep one handler each: the last registration wins.
class PlatformClient {
public:
    template <typename T>
    using Callback = std::function<void(const Message<T>&)>;

    PlatformClient(Device& device, PlatformService& service);
    // The device's client of the shared in-process headset platform (made on first use).
    static PlatformClient& Of(Device& device);
    static PlatformClient& Current();
    ~PlatformClient();
    PlatformClient(const PlatformClient&) = delete;
    PlatformClient& operator=(const PlatformClient&) = delete;

    // Set-up by tests and the runner: who is logged in on this headset and how the app was started.
    void SignIn(uint64_t userId) { m_UserId = userId; }
    void SetLaunchDetails(LaunchDetails details) { m_Launch = std::move(details); }

    bool Initialize(const std::string& appId);
    bool IsInitialized() const { return m_Initialized; }
    const std::string& AppId() const { return m_AppId; }
    const LaunchDetails& GetLaunchDetails() const { return m_Launch; }
    uint64_t LoggedInUserId() const { return m_UserId; }

    // Tests: while held, answers wait here instead of arriving on the next frame, so that they can be
    // let through in any order. Releasing one delivers it on the next frame; ending the hold releases
    // the rest in the order they were made.
    void HoldAnswers(bool hold);
    size_t HeldAnswerCount() const { return m_Held.size(); }
    void ReleaseHeldAnswer(size_t index);

    // Users.
    void GetLoggedInUser(Callback<PlatformUser> callback);
    void GetUserProof(Callback<UserProof> callback);
    void GetUser(uint64_t id, Callback<PlatformUser> callback);
    void GetLoggedInUserFriends(Callback<std::vector<PlatformUser>> callback);
    void GetLoggedInUserFriendsAndRooms(Callback<std::vector<UserAndRoom>> callback);
    void GetInvitableUsers(Callback<std::vector<PlatformUser>> callback);

    // Rooms.
    void CreateAndJoinPrivateRoom(RoomJoinPolicy policy, uint32_t maxUsers, bool subscribeToUpdates,
                                  Callback<PlatformRoom> callback);
    void JoinRoom(uint64_t roomId, bool subscribeToUpdates, Callback<PlatformRoom> callback);
    void LeaveRoom(uint64_t roomId, Callback<PlatformRoom> callback);
    void GetCurrentRoom(Callback<PlatformRoom> callback);
    void GetRoom(uint64_t roomId, Callback<PlatformRoom> callback);
    void UpdateRoomDataStore(uint64_t roomId, const std::map<std::string, std::string>& changes,
                             Callback<PlatformRoom> callback);

    // Invitations.
    void InviteUser(uint64_t roomId, const std::string& inviteToken, Callback<PlatformRoom> callback);
    // Opens the platform's own invite screen for a room (recorded; answers success).
    void LaunchInvitableUserFlow(uint64_t roomId, Callback<Nothing> callback);
    const std::vector<uint64_t>& InviteFlowLaunches() const { return m_InviteFlows; }
    void MarkNotificationRead(uint64_t notificationId, Callback<Nothing> callback);
    void SetRoomInviteReceivedHandler(Callback<RoomInviteNotification> handler);
    // The accepted message is the room id in decimal.
    void SetRoomInviteAcceptedHandler(Callback<std::string> handler);
    void SetRoomUpdateHandler(Callback<PlatformRoom> handler);
    // The user accepts an invitation in the platform's interface (tests and the runner).
    void AcceptInvitation(uint64_t notificationId);

    // Leaderboards and achievements.
    void GetLeaderboardEntries(const std::string& name, int32_t limit, LeaderboardFilter filter,
                               LeaderboardStart start, Callback<LeaderboardPage> callback);
    void GetNextLeaderboardPage(const LeaderboardPage& page, Callback<LeaderboardPage> callback);
    // Answers whether the stored entry changed: without forceUpdate the better entry is kept.
    void WriteLeaderboardEntry(const std::string& name, int64_t score, const std::string& extraData,
                               bool forceUpdate, Callback<bool> callback);
    void UnlockAchievement(const std::string& name, Callback<Nothing> callback);
    void GetAchievementProgressByName(const std::vector<std::string>& names,
                                      Callback<std::vector<AchievementProgress>> callback);

    // Other applications and system state.
    void LaunchOtherApp(uint64_t appId, const std::string& deeplinkMessage, Callback<std::string> callback);
    VoipStatus SystemVoipStatus() const;
    // Runs the platform's pending callbacks. Answers already arrive on this device's frame, so this
    // delivers nothing early; it is counted for tests.
    void RunCallbacks() { ++m_RunCallbacksCalls; }
    // How often an operation ("GetInvitableUsers", ...) was asked of the platform on this device.
    int RequestCount(const std::string& operation) const {
        auto found = m_RequestCounts.find(operation);
        return found == m_RequestCounts.end() ? 0 : found->second;
    }
    int RunCallbacksCalls() const { return m_RunCallbacksCalls; }

    // Used by the service.
    void DeliverRoomUpdate(const PlatformRoom& room);
    void DeliverInviteReceived(const RoomInviteNotification& notification);

private:
    template <typename T>
    void Post(Callback<T> callback, Message<T> message);
    template <typename T, typename Work>
    void Request(const std::string& operation, Callback<T> callback, Work work);
    std::optional<PlatformError> RefusalFor(const std::string& operation) const;

    Device& m_Device;
    PlatformService& m_Service;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_Initialized = false;
    std::string m_AppId;
    uint64_t m_UserId = 0;
    LaunchDetails m_Launch;
    std::vector<uint64_t> m_InviteFlows;
    int m_RunCallbacksCalls = 0;
    std::map<std::string, int> m_RequestCounts;
    Callback<RoomInviteNotification> m_InviteReceived;
    Callback<std::string> m_InviteAccepted;
    Callback<PlatformRoom> m_RoomUpdate;
    bool m_Holding = false;
    std::vector<std::function<void()>> m_Held;
};

}  // namespace platform::headsetplatform
