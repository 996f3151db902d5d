/*
 * Turns calls on a device into work on the shared PlatformService and brings the answers back
 * through that device's main queue. A request goes through Request, which counts it, asks
 * RefusalFor whether it may run, runs the work at once and hands the message to Post. Post wraps
 * callback and message into a delivery, which goes to the queue or, during a hold, into m_Held.
 * Room updates, invitations and accepted invitations use Post directly, so they skip the counting
 * and the refusal checks but are held like answers. Initialize and SignIn must both have happened
 * before a request can succeed.
 */
#include "platform/headsetplatform/PlatformClient.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/headsetplatform/PlatformService.h"
#include "platform/log/Log.h"

namespace platform::headsetplatform {

PlatformClient::PlatformClient(Device& device, PlatformService& service)
    : m_Device(device), m_Service(service) {
    // The members are already initialised when the body runs, so the service receives a usable
    // client. The destructor undoes this with Detach; copying is deleted in the header, so each
    // Attach stands for one object.
    m_Service.Attach(*this);
}

// Clearing the flag comes before Detach, so a delivery that still manages to lock m_Alive from
// then on sees false and drops its callback. Once the members are gone the lock itself fails,
// which covers deliveries that outlive the client in the queue.
PlatformClient::~PlatformClient() {
    *m_Alive = false;
    m_Service.Detach(*this);
}

bool PlatformClient::Initialize(const std::string& appId) {
    // An empty id changes nothing: a client that was initialised earlier keeps its old id and
    // stays initialised. A later call with a non-empty id replaces the old one.
    if (appId.empty()) {
        Log::Error("The headset platform needs an application id");
        return false;
    }
    m_AppId = appId;
    m_Initialized = true;
    Log::Info("Headset platform initialised");
    return true;
}

// Queues one answer or notification and never calls the callback itself, so callers can rely on
// not being re-entered from inside their own request. The template is private and used only in
// this file, which is why its body can live here rather than in the header.
template <typename T>
void PlatformClient::Post(Callback<T> callback, Message<T> message) {
    // An empty callback means that the caller does not want the answer. Nothing is queued or held,
    // so such a request does not add to HeldAnswerCount, though its work has already been done.
    if (!callback) {
        return;
    }
    // The delivery holds only a weak reference, so a waiting answer does not keep the flag alive
    // after the client has gone. The handler lambdas below capture this and depend on the check.
    std::weak_ptr<bool> alive = m_Alive;
    std::function<void()> delivery = [alive, callback = std::move(callback), message = std::move(message)] {
        auto live = alive.lock();
        if (live && *live) {
            callback(message);
        }
    };
    // The hold is looked at when the answer is made. Deliveries already in the main queue when a
    // hold begins still arrive.
    if (m_Holding) {
        m_Held.push_back(std::move(delivery));
        return;
    }
    m_Device.MainQueue().Post(std::move(delivery));
}

void PlatformClient::HoldAnswers(bool hold) {
    m_Holding = hold;
    if (!hold) {
        for (auto& delivery : m_Held) {
            m_Device.MainQueue().Post(std::move(delivery));
        }
        // The loop has moved the deliveries out and left unusable functions behind, so the list
        // must be emptied before another hold fills it.
        m_Held.clear();
    }
}

void PlatformClient::ReleaseHeldAnswer(size_t index) {
    if (index >= m_Held.size()) {
        return;
    }
    m_Device.MainQueue().Post(std::move(m_Held[index]));
    // Erasing shifts the later answers down by one, so indexes are positions in the current list
    // and not fixed numbers. With three held, releasing 0 turns the former 1 and 2 into 0 and 1.
    m_Held.erase(m_Held.begin() + static_cast<std::ptrdiff_t>(index));
}

// Checks in a fixed order and reports the first obstacle. A client that is neither initialised nor
// signed in gets code 2, and code 3 only once Initialize has succeeded. The service is asked for a
// scripted failure last, so a request stopped earlier never reaches TakeFailure. An empty result
// lets the request run.
std::optional<PlatformError> PlatformClient::RefusalFor(const std::string& operation) const {
    if (!m_Initialized) {
        return PlatformError{2, "The headset platform is not initialized"};
    }
    // User id 0 stands for nobody signed in, so it cannot be used for a real user.
    if (m_UserId == 0) {
        return PlatformError{3, "No user is logged in"};
    }
    return m_Service.TakeFailure(operation);
}

// The common path of the requests. Work is a callable returning Message<T>; it runs before Request
// returns, so the service's state changes now and only the answer waits. Two requests made in one
// frame therefore see each other's effects.
template <typename T, typename Work>
void PlatformClient::Request(const std::string& operation, Callback<T> callback, Work work) {
    // Counted before the refusal check, so refused requests show up in RequestCount too. A name
    // not seen before starts at 0 and becomes 1.
    ++m_RequestCounts[operation];
    if (auto refusal = RefusalFor(operation)) {
        Post(std::move(callback), Message<T>::Fail(*refusal));
        return;
    }
    Post(std::move(callback), work());
}

// --- users ---

void PlatformClient::GetLoggedInUser(Callback<PlatformUser> callback) {
    Request<PlatformUser>("GetLoggedInUser", std::move(callback),
                          [this] { return m_Service.GetUser(m_UserId); });
}

void PlatformClient::GetUserProof(Callback<UserProof> callback) {
    Request<UserProof>("GetUserProof", std::move(callback),
                       [this] { return m_Service.IssueUserProof(m_UserId); });
}

void PlatformClient::GetUser(uint64_t id, Callback<PlatformUser> callback) {
    Request<PlatformUser>("GetUser", std::move(callback), [this, id] { return m_Service.GetUser(id); });
}

void PlatformClient::GetLoggedInUserFriends(Callback<std::vector<PlatformUser>> callback) {
    Request<std::vector<PlatformUser>>("GetLoggedInUserFriends", std::move(callback), [this] {
        return Message<std::vector<PlatformUser>>::Ok(m_Service.FriendsOf(m_UserId));
    });
}

void PlatformClient::GetLoggedInUserFriendsAndRooms(Callback<std::vector<UserAndRoom>> callback) {
    Request<std::vector<UserAndRoom>>("GetLoggedInUserFriendsAndRooms", std::move(callback), [this] {
        return Message<std::vector<UserAndRoom>>::Ok(m_Service.FriendsAndRoomsOf(m_UserId));
    });
}

void PlatformClient::GetInvitableUsers(Callback<std::vector<PlatformUser>> callback) {
    Request<std::vector<PlatformUser>>("GetInvitableUsers", std::move(callback), [this] {
        return Message<std::vector<PlatformUser>>::Ok(m_Service.InvitableUsersOf(m_UserId));
    });
}

// --- rooms ---

void PlatformClient::CreateAndJoinPrivateRoom(RoomJoinPolicy policy, uint32_t maxUsers,
                                              bool subscribeToUpdates, Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("CreateAndJoinPrivateRoom", std::move(callback), [=, this] {
        return m_Service.CreatePrivateRoom(m_UserId, policy, maxUsers, subscribeToUpdates);
    });
}

void PlatformClient::JoinRoom(uint64_t roomId, bool subscribeToUpdates, Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("JoinRoom", std::move(callback),
                          [=, this] { return m_Service.JoinRoom(m_UserId, roomId, subscribeToUpdates); });
}

void PlatformClient::LeaveRoom(uint64_t roomId, Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("LeaveRoom", std::move(callback),
                          [=, this] { return m_Service.LeaveRoom(m_UserId, roomId); });
}

void PlatformClient::GetCurrentRoom(Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("GetCurrentRoom", std::move(callback),
                          [this] { return m_Service.CurrentRoomOf(m_UserId); });
}

void PlatformClient::GetRoom(uint64_t roomId, Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("GetRoom", std::move(callback), [=, this] {
        // The user is passed along with the room id because the record describes the room for a
        // viewer. A lookup without result becomes an error message, for example "No room with id
        // 12" with code 404.
        auto room = m_Service.FindRoom(roomId, m_UserId);
        return room ? Message<PlatformRoom>::Ok(*room)
                    : Message<PlatformRoom>::Fail({404, "No room with id " + std::to_string(roomId)});
    });
}

void PlatformClient::UpdateRoomDataStore(uint64_t roomId, const std::map<std::string, std::string>& changes,
                                         Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("UpdateRoomDataStore", std::move(callback),
                          [=, this] { return m_Service.UpdateDataStore(m_UserId, roomId, changes); });
}

// --- invitations and notifications ---

void PlatformClient::InviteUser(uint64_t roomId, const std::string& inviteToken,
                                Callback<PlatformRoom> callback) {
    Request<PlatformRoom>("InviteUser", std::move(callback), [=, this] {
        // The invitation is stamped with the time of the device that sends it, taken when the
        // request is made.
        return m_Service.Invite(m_UserId, roomId, inviteToken, m_Device.GetClock().unscaledTime);
    });
}

void PlatformClient::LaunchInvitableUserFlow(uint64_t roomId, Callback<Nothing> callback) {
    Request<Nothing>("LaunchInvitableUserFlow", std::move(callback), [=, this] {
        // Recorded inside the work, so a refused request leaves no entry in InviteFlowLaunches.
        m_InviteFlows.push_back(roomId);
        return Message<Nothing>::Ok({});
    });
}

void PlatformClient::MarkNotificationRead(uint64_t notificationId, Callback<Nothing> callback) {
    Request<Nothing>("MarkNotificationRead", std::move(callback), [=, this] {
        return m_Service.MarkRead(m_UserId, notificationId)
                   ? Message<Nothing>::Ok({})
                   : Message<Nothing>::Fail({404, "No notification " + std::to_string(notificationId)});
    });
}

void PlatformClient::SetRoomInviteReceivedHandler(Callback<RoomInviteNotification> handler) {
    // Replaces the previous handler; an empty one switches the notification off. Notifications
    // already queued go to the new handler as well.
    m_InviteReceived = std::move(handler);
}

void PlatformClient::SetRoomInviteAcceptedHandler(Callback<std::string> handler) {
    m_InviteAccepted = std::move(handler);
}

void PlatformClient::SetRoomUpdateHandler(Callback<PlatformRoom> handler) {
    m_RoomUpdate = std::move(handler);
}

// Notifications look their handler up when they are delivered, so the registration in force then
// receives them.
void PlatformClient::DeliverRoomUpdate(const PlatformRoom& room) {
    Post<PlatformRoom>(
        [this](const Message<PlatformRoom>& m) {
            // The wrapping lambda is never empty, so the empty check in Post cannot catch a
            // missing handler. Without this test, calling an empty std::function would throw
            // std::bad_function_call.
            if (m_RoomUpdate)
                m_RoomUpdate(m);
        },
        Message<PlatformRoom>::Ok(room));
}

void PlatformClient::DeliverInviteReceived(const RoomInviteNotification& notification) {
    Post<RoomInviteNotification>(
        [this](const Message<RoomInviteNotification>& m) {
            if (m_InviteReceived)
                m_InviteReceived(m);
        },
        Message<RoomInviteNotification>::Ok(notification));
}

// The invitation is looked up now and the handler on delivery. An unknown id still reaches the
// handler, as a 404 message, so handlers must test IsError before reading the room id.
void PlatformClient::AcceptInvitation(uint64_t notificationId) {
    auto notification = m_Service.FindNotification(m_UserId, notificationId);
    auto message = notification
                       ? Message<std::string>::Ok(std::to_string(notification->roomId))
                       : Message<std::string>::Fail({404, "No invitation " + std::to_string(notificationId)});
    Post<std::string>(
        [this](const Message<std::string>& m) {
            if (m_InviteAccepted)
                m_InviteAccepted(m);
        },
        std::move(message));
}

// --- leaderboards and achievements ---

void PlatformClient::GetLeaderboardEntries(const std::string& name, int32_t limit, LeaderboardFilter filter,
                                           LeaderboardStart start, Callback<LeaderboardPage> callback) {
    Request<LeaderboardPage>("GetLeaderboardEntries", std::move(callback), [=, this] {
        return m_Service.ReadLeaderboard(m_UserId, name, limit, filter, start);
    });
}

void PlatformClient::GetNextLeaderboardPage(const LeaderboardPage& page, Callback<LeaderboardPage> callback) {
    Request<LeaderboardPage>("GetNextLeaderboardPage", std::move(callback), [=, this] {
        // The page carries all that is needed to continue: leaderboard, filter, page size and next
        // start. On a last page the request ends here with code 400 and the service is not read.
        if (!page.hasNextPage) {
            return Message<LeaderboardPage>::Fail({400, "The leaderboard has no next page"});
        }
        return m_Service.ReadLeaderboardFrom(m_UserId, page.leaderboard, page.pageSize, page.filter,
                                             page.nextStart);
    });
}

void PlatformClient::WriteLeaderboardEntry(const std::string& name, int64_t score,
                                           const std::string& extraData, bool forceUpdate,
                                           Callback<bool> callback) {
    Request<bool>("WriteLeaderboardEntry", std::move(callback), [=, this] {
        // A score that was not stored is an ordinary answer with false, not an error.
        return Message<bool>::Ok(m_Service.WriteLeaderboard(m_UserId, name, score, extraData, forceUpdate));
    });
}

void PlatformClient::UnlockAchievement(const std::string& name, Callback<Nothing> callback) {
    Request<Nothing>("UnlockAchievement", std::move(callback), [=, this] {
        m_Service.Unlock(m_UserId, name);
        return Message<Nothing>::Ok({});
    });
}

void PlatformClient::GetAchievementProgressByName(const std::vector<std::string>& names,
                                                  Callback<std::vector<AchievementProgress>> callback) {
    Request<std::vector<AchievementProgress>>("GetAchievementProgressByName", std::move(callback), [=, this] {
        return Message<std::vector<AchievementProgress>>::Ok(m_Service.Progress(m_UserId, names));
    });
}

// --- other applications ---

void PlatformClient::LaunchOtherApp(uint64_t appId, const std::string& deeplinkMessage,
                                    Callback<std::string> callback) {
    Request<std::string>("LaunchOtherApp", std::move(callback), [=, this] {
        platform::Log::Info("Platform launch of app " + std::to_string(appId) + " with deep-link message " +
                            deeplinkMessage);
        // Runs only after the refusal check, so a launch that is refused is not recorded. Success
        // answers with an empty string.
        m_Service.RecordLaunch(AppLaunch{appId, deeplinkMessage, m_UserId});
        return Message<std::string>::Ok("");
    });
}

// Answers directly, without callback, counting or refusal, so it also works before Initialize and
// SignIn.
VoipStatus PlatformClient::SystemVoipStatus() const {
    return m_Service.Voip();
}

PlatformClient& PlatformClient::Of(Device& device) {
    static PerDeviceObject<PlatformClient> clients;
    return clients.In(device.Statics(), [&device] {
        return std::make_shared<PlatformClient>(device, PlatformService::Shared());
    });
}

// Needs a current device, since the pointer is dereferenced directly. Code running outside a
// device has to use Of.
PlatformClient& PlatformClient::Current() {
    return Of(*Device::Current());
}

}  // namespace platform::headsetplatform
