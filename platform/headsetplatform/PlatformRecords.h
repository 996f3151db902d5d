#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::headsetplatform {

// An error answer of the headset platform.
struct PlatformError {
    int32_t code = 0;
    std::string message;
};

// Every answer of the headset platform is a message: an error, or the requested record.
template <typename T>
class Message {
public:
    static Message Ok(T data) {
        Message m;
        m.m_Data = std::move(data);
        return m;
    }
    static Message Fail(PlatformError error) {
        Message m;
        m.m_Error = std::move(error);
        return m;
    }

    bool IsError() const { return m_Error.has_value(); }
    const PlatformError& GetError() const { return *m_Error; }
    const T& Data() const { return *m_Data; }

private:
    std::optional<T> m_Data;
    std::optional<PlatformError> m_Error;
};

// The answer of a request that returns no record.
struct Nothing {};

enum class PresenceStatus : int32_t { Unknown = 0, Online = 1, Offline = 2 };
enum class RoomJoinPolicy : int32_t {
    None = 0,
    Everyone = 1,
    FriendsOfMembers = 2,
    FriendsOfOwner = 3,
    InvitedUsers = 4
};
enum class LaunchType : int32_t { Unknown = 0, Normal = 1, Invite = 2, Coordinated = 3, Deeplink = 4 };
const char* ToString(LaunchType type);
enum class VoipStatus : int32_t { Unknown = 0, Unavailable = 1, Available = 2 };
const char* ToString(VoipStatus status);
enum class LeaderboardFilter : int32_t { None = 0, Friends = 1 };
enum class LeaderboardStart : int32_t { Top = 0, CenteredOnViewer = 1 };

// How the application was started on this device.
struct LaunchDetails {
    LaunchType launchType = LaunchType::Normal;
    uint64_t roomId = 0;
    std::string deeplinkMessage;
};

struct PlatformUser {
    uint64_t id = 0;
    std::string userName;  // unique login name
    std::string displayName;
    std::string imageUrl;
    std::string presence;
    PresenceStatus presenceStatus = PresenceStatus::Unknown;
    std::string inviteToken;  // what an invitation into a room needs
};

struct PlatformRoom {
    uint64_t id = 0;
    RoomJoinPolicy joinPolicy = RoomJoinPolicy::Everyone;
    bool isMembershipLocked = false;
    bool viewerCanJoin = false;  // for the user who asked
    uint32_t maxUsers = 0;
    std::optional<PlatformUser> owner;
    std::vector<PlatformUser> users;
    std::map<std::string, std::string> dataStore;
};

// A friend with the room that friend is in, if any.
struct UserAndRoom {
    std::optional<PlatformUser> user;
    std::optional<PlatformRoom> room;
};

// A one-time proof of the logged-in user's identity, for a server to verify.
struct UserProof {
    std::string value;
};

struct RoomInviteNotification {
    uint64_t id = 0;
    uint64_t roomId = 0;
    uint64_t senderId = 0;
    double sentTime = 0;  // the receiving device's time when it was sent
};

struct LeaderboardEntry {
    int32_t rank = 0;
    int64_t score = 0;
    PlatformUser user;
    std::string extraData;
};

struct LeaderboardPage {
    std::string leaderboard;
    std::vector<LeaderboardEntry> entries;
    bool hasNextPage = false;
    uint64_t totalCount = 0;
    LeaderboardFilter filter = LeaderboardFilter::None;
    int32_t nextStart = 0;
    int32_t pageSize = 0;
};

struct AchievementProgress {
    std::string name;
    bool isUnlocked = false;
    uint64_t count = 0;
};

// A launch of another application, as the platform recorded it.
struct AppLaunch {
    uint64_t appId = 0;
    std::string deeplinkMessage;
    uint64_t byUser = 0;
};

}  // namespace platform::headsetplatform
