#include "platform/headsetplatform/PlatformService.h"

#include <openssl/rand.h>
#include <algorithm>

#include "platform/crypto/Bytes.h"
#include "platform/headsetplatform/PlatformClient.h"

namespace platform::headsetplatform {

namespace {

PlatformError Error(int32_t code, std::string message) {
    return PlatformError{code, std::move(message)};
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        return {};
    }
    return crypto::ToHex(buffer);
}

}  // namespace

const char* ToString(LaunchType type) {
    switch (type) {
        case LaunchType::Unknown:
            return "Unknown";
        case LaunchType::Normal:
            return "Normal";
        case LaunchType::Invite:
            return "Invite";
        case LaunchType::Coordinated:
            return "Coordinated";
        case LaunchType::Deeplink:
            return "Deeplink";
    }
    return "Unknown";
}

const char* ToString(VoipStatus status) {
    switch (status) {
        case VoipStatus::Unknown:
            return "Unknown";
        case VoipStatus::Unavailable:
            return "Unavailable";
        case VoipStatus::Available:
            return "Available";
    }
    return "Unknown";
}

PlatformService& PlatformService::Shared() {
    static PlatformService service;
    return service;
}

// --- set-up ---

void PlatformService::Reset() {
    m_Users.clear();
    m_Friends.clear();
    m_Rooms.clear();
    m_RoomOfUser.clear();
    m_Notifications.clear();
    m_Proofs.clear();
    m_Leaderboards.clear();
    m_Achievements.clear();
    m_Failures.clear();
    m_Launches.clear();
    m_Voip = VoipStatus::Available;
    m_NextRoomId = 4000000000000001ull;
    m_NextNotificationId = 9000000000000001ull;
}

void PlatformService::AddUser(PlatformUser user) {
    if (user.inviteToken.empty()) {
        user.inviteToken = RandomHex(12);
    }
    if (user.displayName.empty()) {
        user.displayName = user.userName;
    }
    m_Users[user.id] = std::move(user);
}

void PlatformService::MakeFriends(uint64_t first, uint64_t second) {
    m_Friends.insert({std::min(first, second), std::max(first, second)});
}

void PlatformService::SetPresence(uint64_t userId, PresenceStatus status, const std::string& text) {
    auto found = m_Users.find(userId);
    if (found != m_Users.end()) {
        found->second.presenceStatus = status;
        found->second.presence = text;
    }
}

void PlatformService::FailNext(const std::string& operation, const std::string& message) {
    m_Failures[operation].push_back(message);
}

std::optional<PlatformError> PlatformService::TakeFailure(const std::string& operation) {
    auto found = m_Failures.find(operation);
    if (found == m_Failures.end() || found->second.empty()) {
        return std::nullopt;
    }
    std::string message = found->second.front();
    found->second.pop_front();
    return Error(1, message);
}

void PlatformService::Attach(PlatformClient& client) {
    m_Clients.push_back(&client);
}

void PlatformService::Detach(PlatformClient& client) {
    std::erase(m_Clients, &client);
}

std::vector<PlatformClient*> PlatformService::ClientsOf(uint64_t userId) const {
    std::vector<PlatformClient*> clients;
    for (PlatformClient* client : m_Clients) {
        if (userId != 0 && client->LoggedInUserId() == userId) {
            clients.push_back(client);
        }
    }
    return clients;
}

// --- users ---

std::optional<PlatformUser> PlatformService::FindUser(uint64_t id) const {
    auto found = m_Users.find(id);
    if (found == m_Users.end()) {
        return std::nullopt;
    }
    return found->second;
}

Message<PlatformUser> PlatformService::GetUser(uint64_t id) const {
    auto user = FindUser(id);
    if (!user) {
        return Message<PlatformUser>::Fail(Error(404, "No user with id " + std::to_string(id)));
    }
    return Message<PlatformUser>::Ok(*user);
}

Message<UserProof> PlatformService::IssueUserProof(uint64_t userId) {
    std::string proof = RandomHex(24);
    if (proof.empty()) {
        return Message<UserProof>::Fail(Error(500, "Could not make a user proof"));
    }
    m_Proofs[userId].insert(proof);
    return Message<UserProof>::Ok(UserProof{proof});
}

bool PlatformService::ConsumeUserProof(uint64_t userId, const std::string& proof) {
    auto found = m_Proofs.find(userId);
    return found != m_Proofs.end() && found->second.erase(proof) > 0;
}

bool PlatformService::AreFriends(uint64_t a, uint64_t b) const {
    return m_Friends.count({std::min(a, b), std::max(a, b)}) > 0;
}

std::vector<PlatformUser> PlatformService::FriendsOf(uint64_t userId) const {
    std::vector<PlatformUser> friends;
    for (const auto& [id, user] : m_Users) {
        if (id != userId && AreFriends(id, userId)) {
            friends.push_back(user);
        }
    }
    return friends;
}

std::vector<UserAndRoom> PlatformService::FriendsAndRoomsOf(uint64_t userId) const {
    std::vector<UserAndRoom> entries;
    for (const PlatformUser& user : FriendsOf(userId)) {
        UserAndRoom entry{user, std::nullopt};
        auto room = m_RoomOfUser.find(user.id);
        if (room != m_RoomOfUser.end()) {
            entry.room = View(m_Rooms.at(room->second), userId);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<PlatformUser> PlatformService::InvitableUsersOf(uint64_t userId) const {
    auto own = m_RoomOfUser.find(userId);
    std::vector<PlatformUser> invitable;
    for (const PlatformUser& user : FriendsOf(userId)) {
        auto theirs = m_RoomOfUser.find(user.id);
        bool sameRoom =
            own != m_RoomOfUser.end() && theirs != m_RoomOfUser.end() && own->second == theirs->second;
        if (!sameRoom) {
            invitable.push_back(user);
        }
    }
    return invitable;
}

// --- rooms ---

PlatformRoom PlatformService::View(const RoomState& state, uint64_t viewer) const {
    PlatformRoom room = state.room;
    room.users.clear();
    for (uint64_t id : state.members) {
        if (auto user = FindUser(id)) {
            room.users.push_back(*user);
        }
    }
    room.owner = state.owner ? FindUser(state.owner) : std::nullopt;
    room.viewerCanJoin = viewer != 0 && CanJoin(state, viewer);
    return room;
}

std::optional<PlatformRoom> PlatformService::FindRoom(uint64_t id, uint64_t viewer) const {
    auto found = m_Rooms.find(id);
    if (found == m_Rooms.end()) {
        return std::nullopt;
    }
    return View(found->second, viewer);
}

bool PlatformService::CanJoin(const RoomState& state, uint64_t userId) const {
    if (std::find(state.members.begin(), state.members.end(), userId) != state.members.end()) {
        return true;
    }
    if (state.room.isMembershipLocked) {
        return false;
    }
    if (state.room.maxUsers > 0 && state.members.size() >= state.room.maxUsers) {
        return false;
    }
    if (state.invited.count(userId)) {
        return true;
    }
    switch (state.room.joinPolicy) {
        case RoomJoinPolicy::None:
        case RoomJoinPolicy::InvitedUsers:
            return false;
        case RoomJoinPolicy::Everyone:
            return true;
        case RoomJoinPolicy::FriendsOfOwner:
            return AreFriends(state.owner, userId);
        case RoomJoinPolicy::FriendsOfMembers:
            return std::any_of(state.members.begin(), state.members.end(),
                               [&](uint64_t member) { return AreFriends(member, userId); });
    }
    return false;
}

void PlatformService::NotifyRoomUpdate(const RoomState& state, uint64_t except) {
    for (uint64_t subscriber : state.subscribers) {
        if (subscriber == except) {
            continue;
        }
        for (PlatformClient* client : ClientsOf(subscriber)) {
            client->DeliverRoomUpdate(View(state, subscriber));
        }
    }
}

void PlatformService::RemoveFromRooms(uint64_t userId) {
    auto current = m_RoomOfUser.find(userId);
    if (current == m_RoomOfUser.end()) {
        return;
    }
    uint64_t roomId = current->second;
    m_RoomOfUser.erase(current);
    RoomState& state = m_Rooms.at(roomId);
    std::erase(state.members, userId);
    state.subscribers.erase(userId);
    if (state.members.empty()) {
        m_Rooms.erase(roomId);
        return;
    }
    if (state.owner == userId) {
        state.owner = state.members.front();
    }
    NotifyRoomUpdate(state, userId);
}

Message<PlatformRoom> PlatformService::CreatePrivateRoom(uint64_t userId, RoomJoinPolicy policy,
                                                         uint32_t maxUsers, bool subscribe) {
    RemoveFromRooms(userId);
    RoomState state;
    state.room.id = m_NextRoomId++;
    state.room.joinPolicy = policy;
    state.room.maxUsers = maxUsers;
    state.owner = userId;
    state.members.push_back(userId);
    if (subscribe) {
        state.subscribers.insert(userId);
    }
    uint64_t id = state.room.id;
    m_Rooms[id] = std::move(state);
    m_RoomOfUser[userId] = id;
    return Message<PlatformRoom>::Ok(View(m_Rooms.at(id), userId));
}

Message<PlatformRoom> PlatformService::JoinRoom(uint64_t userId, uint64_t roomId, bool subscribe) {
    auto found = m_Rooms.find(roomId);
    if (found == m_Rooms.end()) {
        return Message<PlatformRoom>::Fail(Error(404, "No room with id " + std::to_string(roomId)));
    }
    if (!CanJoin(found->second, userId)) {
        return Message<PlatformRoom>::Fail(
            Error(403, "The room " + std::to_string(roomId) + " cannot be joined"));
    }
    auto current = m_RoomOfUser.find(userId);
    if (current == m_RoomOfUser.end() || current->second != roomId) {
        RemoveFromRooms(userId);
        RoomState& state = m_Rooms.at(roomId);
        state.members.push_back(userId);
        state.invited.erase(userId);
        m_RoomOfUser[userId] = roomId;
        NotifyRoomUpdate(state, userId);
    }
    RoomState& state = m_Rooms.at(roomId);
    if (subscribe) {
        state.subscribers.insert(userId);
    }
    return Message<PlatformRoom>::Ok(View(state, userId));
}

Message<PlatformRoom> PlatformService::LeaveRoom(uint64_t userId, uint64_t roomId) {
    auto current = m_RoomOfUser.find(userId);
    if (current == m_RoomOfUser.end() || current->second != roomId) {
        return Message<PlatformRoom>::Fail(Error(400, "Not in room " + std::to_string(roomId)));
    }
    PlatformRoom left = View(m_Rooms.at(roomId), userId);
    RemoveFromRooms(userId);
    return Message<PlatformRoom>::Ok(left);
}

Message<PlatformRoom> PlatformService::CurrentRoomOf(uint64_t userId) const {
    auto current = m_RoomOfUser.find(userId);
    if (current == m_RoomOfUser.end()) {
        return Message<PlatformRoom>::Fail(Error(404, "The user is not in a room"));
    }
    return Message<PlatformRoom>::Ok(View(m_Rooms.at(current->second), userId));
}

Message<PlatformRoom> PlatformService::UpdateDataStore(uint64_t userId, uint64_t roomId,
                                                       const std::map<std::string, std::string>& changes) {
    auto current = m_RoomOfUser.find(userId);
    if (current == m_RoomOfUser.end() || current->second != roomId) {
        return Message<PlatformRoom>::Fail(Error(403, "Only members change the room's data store"));
    }
    RoomState& state = m_Rooms.at(roomId);
    for (const auto& [key, value] : changes) {
        state.room.dataStore[key] = value;
    }
    NotifyRoomUpdate(state, userId);
    return Message<PlatformRoom>::Ok(View(state, userId));
}

Message<PlatformRoom> PlatformService::Invite(uint64_t userId, uint64_t roomId,
                                              const std::string& inviteToken, double now) {
    auto current = m_RoomOfUser.find(userId);
    if (current == m_RoomOfUser.end() || current->second != roomId) {
        return Message<PlatformRoom>::Fail(Error(403, "Only members invite into a room"));
    }
    auto invitee = std::find_if(m_Users.begin(), m_Users.end(),
                                [&](const auto& entry) { return entry.second.inviteToken == inviteToken; });
    if (inviteToken.empty() || invitee == m_Users.end()) {
        return Message<PlatformRoom>::Fail(Error(400, "Unknown invite token"));
    }
    RoomState& state = m_Rooms.at(roomId);
    state.invited.insert(invitee->first);
    RoomInviteNotification notification{m_NextNotificationId++, roomId, userId, now};
    m_Notifications[invitee->first].push_back(notification);
    for (PlatformClient* client : ClientsOf(invitee->first)) {
        client->DeliverInviteReceived(notification);
    }
    return Message<PlatformRoom>::Ok(View(state, userId));
}

std::optional<RoomInviteNotification> PlatformService::FindNotification(uint64_t userId,
                                                                        uint64_t notificationId) const {
    auto found = m_Notifications.find(userId);
    if (found == m_Notifications.end()) {
        return std::nullopt;
    }
    for (const auto& n : found->second) {
        if (n.id == notificationId) {
            return n;
        }
    }
    return std::nullopt;
}

bool PlatformService::MarkRead(uint64_t userId, uint64_t notificationId) {
    auto found = m_Notifications.find(userId);
    if (found == m_Notifications.end()) {
        return false;
    }
    return std::erase_if(found->second, [&](const auto& n) { return n.id == notificationId; }) > 0;
}

// --- leaderboards and achievements ---

bool PlatformService::WriteLeaderboard(uint64_t userId, const std::string& name, int64_t score,
                                       const std::string& extra, bool forceUpdate) {
    auto& board = m_Leaderboards[name];
    auto found = board.find(userId);
    if (found != board.end() && !forceUpdate && found->second.score >= score) {
        return false;  // the better entry stays
    }
    board[userId] = Score{score, extra, m_ScoreOrder++};
    return true;
}

std::vector<std::pair<uint64_t, PlatformService::Score>> PlatformService::Ranked(
    const std::string& name, uint64_t viewer, LeaderboardFilter filter) const {
    std::vector<std::pair<uint64_t, Score>> ranked;
    auto board = m_Leaderboards.find(name);
    if (board == m_Leaderboards.end()) {
        return ranked;
    }
    for (const auto& [user, score] : board->second) {
        if (filter == LeaderboardFilter::Friends && user != viewer && !AreFriends(user, viewer)) {
            continue;
        }
        ranked.emplace_back(user, score);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.score != b.second.score ? a.second.score > b.second.score
                                                : a.second.order < b.second.order;
    });
    return ranked;
}

Message<LeaderboardPage> PlatformService::ReadLeaderboardFrom(uint64_t viewer, const std::string& name,
                                                              int32_t limit, LeaderboardFilter filter,
                                                              int32_t from) const {
    if (limit <= 0) {
        return Message<LeaderboardPage>::Fail(Error(400, "A leaderboard page needs at least one entry"));
    }
    auto ranked = Ranked(name, viewer, filter);
    LeaderboardPage page;
    page.leaderboard = name;
    page.filter = filter;
    page.pageSize = limit;
    page.totalCount = ranked.size();
    int32_t start = std::max(0, from);
    int32_t end = std::min<int32_t>(static_cast<int32_t>(ranked.size()), start + limit);
    for (int32_t i = start; i < end; ++i) {
        LeaderboardEntry entry;
        entry.rank = i + 1;
        entry.score = ranked[i].second.score;
        entry.extraData = ranked[i].second.extra;
        if (auto user = FindUser(ranked[i].first)) {
            entry.user = *user;
        } else {
            entry.user.id = ranked[i].first;
        }
        page.entries.push_back(std::move(entry));
    }
    page.nextStart = end;
    page.hasNextPage = end < static_cast<int32_t>(ranked.size());
    return Message<LeaderboardPage>::Ok(std::move(page));
}

Message<LeaderboardPage> PlatformService::ReadLeaderboard(uint64_t viewer, const std::string& name,
                                                          int32_t limit, LeaderboardFilter filter,
                                                          LeaderboardStart start) const {
    if (start == LeaderboardStart::Top) {
        return ReadLeaderboardFrom(viewer, name, limit, filter, 0);
    }
    auto ranked = Ranked(name, viewer, filter);
    auto mine = std::find_if(ranked.begin(), ranked.end(), [&](const auto& e) { return e.first == viewer; });
    if (mine == ranked.end()) {
        LeaderboardPage empty;
        empty.leaderboard = name;
        empty.filter = filter;
        empty.pageSize = limit;
        empty.totalCount = ranked.size();
        return Message<LeaderboardPage>::Ok(std::move(empty));
    }
    int32_t index = static_cast<int32_t>(mine - ranked.begin());
    return ReadLeaderboardFrom(viewer, name, limit, filter, index - (limit - 1) / 2);
}

void PlatformService::Unlock(uint64_t userId, const std::string& name) {
    AchievementProgress& progress = m_Achievements[userId][name];
    progress.name = name;
    progress.isUnlocked = true;
}

std::vector<AchievementProgress> PlatformService::Progress(uint64_t userId,
                                                           const std::vector<std::string>& names) const {
    std::vector<AchievementProgress> progress;
    auto user = m_Achievements.find(userId);
    for (const auto& name : names) {
        AchievementProgress entry{name, false, 0};
        if (user != m_Achievements.end()) {
            auto found = user->second.find(name);
            if (found != user->second.end()) {
                entry = found->second;
            }
        }
        progress.push_back(entry);
    }
    return progress;
}

}  // namespace platform::headsetplatform
