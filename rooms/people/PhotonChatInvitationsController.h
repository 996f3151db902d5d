#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/relay/ChatClient.h"

namespace tessel {

class MultiplayerPhotonOculusController;

// Join requests over the relay's private chat: a user asks another to join ("JoinRequest"), who
// allows ("Allow|" and the platform room id) or denies ("JoinRequestDeny"). An allow is obeyed only
// from a user this client asked, once: chat identities are claimed, not proven.
class PhotonChatInvitationsController : public platform::Behaviour, public platform::relay::ChatListener {
public:
    static constexpr const char* kChatRegion = "US";
    static constexpr const char* kChatAppVersion = "0.1";
    static constexpr const char* kJoinRequest = "JoinRequest";
    static constexpr const char* kJoinRequestDeny = "JoinRequestDeny";
    static constexpr const char* kAllowPrefix = "Allow|";
    static constexpr const char* kInvitePrefix = "Invite|";

    // Scene-set: the room controller that joins an allowed room (the scene's one when unset).
    platform::Ref<MultiplayerPhotonOculusController> m_MultiplayerController;
    std::shared_ptr<platform::relay::ChatClient> _ChatClient;

    // Connects to the chat service as `userId`.
    void Init(const std::string& userId);
    void SendInvite(const std::string& userId, uint64_t roomId);
    // Asks `userId` to let this user into their room; their "Allow|" is then obeyed once.
    void SendJoinRequest(const std::string& userId);

    void DebugReturn(platform::relay::ChatDebugLevel level, const std::string& message) override;
    void OnPrivateMessage(const std::string& sender, const platform::relay::Value& message,
                          const std::string& channelName) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SendTo(const std::string& userId, const std::string& text);
    void ShowJoinRequest(const std::string& sender);
    void ShowJoinRequestDenied(const std::string& sender);
    void JoinAllowedRoom(const std::string& sender, const std::string& text);

    // Users asked to let this user join, whose answer has not come yet.
    std::set<std::string> _AwaitingAnswerFrom;
};

}  // namespace tessel
