#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/relay/RelayTypes.h"

namespace platform::relay {

class RelayService;

enum class ChatDebugLevel { Error, Warning, Info };
enum class ChatState { Uninitialized, Connecting, Connected, Disconnecting, Disconnected };

// What a chat client reports; the application implements the ones it needs. Called from Service().
class ChatListener {
public:
    virtual ~ChatListener() = default;
    virtual void DebugReturn(ChatDebugLevel /*level*/, const std::string& /*message*/) {}
    virtual void OnDisconnected() {}
    virtual void OnConnected() {}
    virtual void OnChatStateChange(ChatState /*state*/) {}
    virtual void OnGetMessages(const std::string& /*channelName*/,
                               const std::vector<std::string>& /*senders*/,
                               const std::vector<Value>& /*messages*/) {}
    virtual void OnPrivateMessage(const std::string& /*sender*/, const Value& /*message*/,
                                  const std::string& /*channelName*/) {}
    virtual void OnSubscribed(const std::vector<std::string>& /*channels*/,
                              const std::vector<bool>& /*results*/) {}
    virtual void OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}
    virtual void OnStatusUpdate(const std::string& /*user*/, int /*status*/, bool /*gotMessage*/,
                                const Value& /*message*/) {}
};

// A device's client of the relay's chat service: private messages between user ids. Nothing reaches
// the listener until the owner calls Service() (once per frame), and then in arrival order.
class ChatClient : public std::enable_shared_from_this<ChatClient> {
public:
    // Creates a client of the current device for `listener`, which must outlive it (or disconnect it).
    static std::shared_ptr<ChatClient> Create(ChatListener& listener);
    static std::shared_ptr<ChatClient> Create(ChatListener& listener, RelayService& service,
                                              MainThreadQueuePtr queue);
    ~ChatClient();
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    void SetChatRegion(const std::string& region) { m_Region = region; }
    const std::string& ChatRegion() const { return m_Region; }
    // Connects with the chat application id, the application version and the user id as the
    // authentication value; the outcome is reported from Service().
    bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId);
    void Disconnect();
    void Service();
    ChatState State() const { return m_State; }
    const std::string& UserId() const { return m_UserId; }
    bool CanChat() const { return m_State == ChatState::Connected; }

    // Sends a message (text or any other value) to one user id.
    bool SendPrivateMessage(const std::string& target, const Value& message);

    // Used by the service.
    const MainThreadQueuePtr& Queue() const { return m_Queue; }
    void Receive(const std::string& from, const Value& message);

private:
    ChatClient(ChatListener& listener, RelayService& service, MainThreadQueuePtr queue);

    struct Pending {
        enum class Kind { Connected, ConnectFailed, Message, Undeliverable, Disconnected } kind;
        std::string who;
        Value message;
    };
    void SetState(ChatState state);

    ChatListener* m_Listener;
    RelayService& m_Service;
    MainThreadQueuePtr m_Queue;
    std::string m_Region = "EU";
    std::string m_AppId;
    std::string m_AppVersion;
    std::string m_UserId;
    ChatState m_State = ChatState::Uninitialized;
    std::vector<Pending> m_Pending;
};

}  // namespace platform::relay
