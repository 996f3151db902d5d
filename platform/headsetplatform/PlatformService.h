#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/headsetplatform/PlatformRecords.h"

namespace platform::headsetplatform {

class PlatformClient;

// The in-process headset platform shared by the devices of a process: users and friendships, rooms,
// invitations, leaderboards, achievements and recorded application launches. Clients (one per
// device) ask it on behalf of their logged-in user and deliver its answers on their device's frame.
class PlatformService {
public:
    PlatformService() = default;
    PlatformService(const PlatformService&) = delete;
    PlatformService& operator=(const PlatformService&) = delete;

    static PlatformService& Shared();

    // Forgets users, rooms, scores and everything else (the attached clients stay).
    void Reset();

    // Set-up by tests and the runner.
    void AddUser(PlatformUser user);
    void MakeFriends(uint64_t first, uint64_t second);
    void SetPresence(uint64_t userId, PresenceStatus status, const std::string& text);
    void SetVoipStatus(VoipStatus status) { m_Voip = status; }
    // The next request of this operation (its name, e.g. "GetUserProof", "JoinRoom") fails.
    void FailNext(const std::string& operation, const std::string& message);

    // Inspection.
    std::optional<PlatformUser> FindUser(uint64_t id) const;
    std::optional<PlatformRoom> FindRoom(uint64_t id, uint64_t viewer = 0) const;
    const std::vector<AppLaunch>& AppLaunches() const { return m_Launches; }
    VoipStatus Voip() const { return m_Voip; }
    // A server's check of a user proof: true once for a proof the platform issued to that user.
    bool ConsumeUserProof(uint64_t userId, const std::string& proof);

    // Requests on behalf of a user (used by PlatformClient).
    std::optional<PlatformError> TakeFailure(const std::string& operation);
    Message<UserProof> IssueUserProof(uint64_t userId);
    Message<PlatformUser> GetUser(uint64_t id) const;
    std::vector<PlatformUser> FriendsOf(uint64_t userId) const;
    std::vector<UserAndRoom> FriendsAndRoomsOf(uint64_t userId) const;
    std::vector<PlatformUser> InvitableUsersOf(uint64_t userId) const;
    Message<PlatformRoom> CreatePrivateRoom(uint64_t userId, RoomJoinPolicy policy, uint32_t maxUsers,
                                            bool subscribe);
    Message<PlatformRoom> JoinRoom(uint64_t userId, uint64_t roomId, bool subscribe);
    Message<PlatformRoom> LeaveRoom(uint64_t userId, uint64_t roomId);
    Message<PlatformRoom> CurrentRoomOf(uint64_t userId) const;
    Message<PlatformRoom> UpdateDataStore(uint64_t userId, uint64_t roomId,
                                          const std::map<std::string, std::string>& changes);
    Message<PlatformRoom> Invite(uint64_t userId, uint64_t roomId, const std::string& inviteToken,
                                 double now);
    std::optional<RoomInviteNotification> FindNotification(uint64_t userId, uint64_t notificationId) const;
    bool MarkRead(uint64_t userId, uint64_t notificationId);
    Message<LeaderboardPage> ReadLeaderboard(uint64_t viewer, const std::string& name, int32_t limit,
                                             LeaderboardFilter filter, LeaderboardStart start) const;
    Message<LeaderboardPage> ReadLeaderboardFrom(uint64_t viewer, const std::string& name, int32_t limit,
                                                 LeaderboardFilter filter, int32_t from) const;
    bool WriteLeaderboard(uint64_t userId, const std::string& name, int64_t score, const std::string& extra,
                          bool forceUpdate);
    void Unlock(uint64_t userId, const std::string& name);
    std::vector<AchievementProgress> Progress(uint64_t userId, const std::vector<std::string>& names) const;
    void RecordLaunch(AppLaunch launch) { m_Launches.push_back(std::move(launch)); }

    void Attach(PlatformClient& client);
    void Detach(PlatformClient& client);

private:
    struct RoomState {
        PlatformRoom room;  // users and owner by id below
        std::vector<uint64_t> members;
        uint64_t owner = 0;
        std::set<uint64_t> subscribers;
        std::set<uint64_t> invited;
    };
    struct Score {
        int64_t score;
        std::string extra;
        uint64_t order;
    };

    PlatformRoom View(const RoomState& state, uint64_t viewer) const;
    bool CanJoin(const RoomState& state, uint64_t userId) const;
    bool AreFriends(uint64_t a, uint64_t b) const;
    void RemoveFromRooms(uint64_t userId);
    void NotifyRoomUpdate(const RoomState& state, uint64_t except);
    std::vector<PlatformClient*> ClientsOf(uint64_t userId) const;
    std::vector<std::pair<uint64_t, Score>> Ranked(const std::string& name, uint64_t viewer,
                                                   LeaderboardFilter filter) const;

    std::map<uint64_t, PlatformUser> m_Users;
    std::set<std::pair<uint64_t, uint64_t>> m_Friends;
    std::map<uint64_t, RoomState> m_Rooms;
    std::map<uint64_t, uint64_t> m_RoomOfUser;
    std::map<uint64_t, std::vector<RoomInviteNotification>> m_Notifications;
    std::map<uint64_t, std::set<std::string>> m_Proofs;
    std::map<std::string, std::map<uint64_t, Score>> m_Leaderboards;
    std::map<uint64_t, std::map<std::string, AchievementProgress>> m_Achievements;
    std::map<std::string, std::deque<std::string>> m_Failures;
    std::vector<AppLaunch> m_Launches;
    std::vector<PlatformClient*> m_Clients;
    VoipStatus m_Voip = VoipStatus::Available;
    uint64_t m_NextRoomId = 4000000000000001ull;
    uint64_t m_NextNotificationId = 9000000000000001ull;
    uint64_t m_ScoreOrder = 0;
};

}  // namespace platform::headsetplatform
