/*
 * Keeps one user's chat session and holds incoming results back in a queue until the owner pumps
 * it. Connect, Disconnect, Receive and failed sends append to m_Pending; Service() drains it and
 * turns the entries into listener calls. Connect therefore leaves the client in Connecting, and
 * sending works only after a Service() call has moved it to Connected.
 */
#include "platform/relay/ChatClient.h"

#include "platform/core/Device.h"
#include "platform/relay/RelayService.h"

namespace platform::relay {

std::shared_ptr<ChatClient> ChatClient::Create(ChatListener& listener) {
    return Create(listener, RelayService::Shared(), Device::Current()->MainQueuePtr());
}

std::shared_ptr<ChatClient> ChatClient::Create(ChatListener& listener, RelayService& service,
                                               MainThreadQueuePtr queue) {
    // The constructor is private, which std::make_shared cannot reach. Connect calls
    // shared_from_this(), so a client has to be owned by a shared_ptr.
    return std::shared_ptr<ChatClient>(new ChatClient(listener, service, std::move(queue)));
}

ChatClient::ChatClient(ChatListener& listener, RelayService& service, MainThreadQueuePtr queue)
    : m_Listener(&listener), m_Service(service), m_Queue(std::move(queue)) {}

ChatClient::~ChatClient() {
    // An empty id means that Connect never got as far as registering.
    if (!m_UserId.empty()) {
        m_Service.UnregisterChat(m_UserId, this);
    }
}

void ChatClient::SetState(ChatState state) {
    if (m_State != state) {
        m_State = state;
        m_Listener->OnChatStateChange(state);
    }
}

bool ChatClient::Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) {
    if (m_State == ChatState::Connecting || m_State == ChatState::Connected) {
        return false;
    }
    m_AppId = appId;
    m_AppVersion = appVersion;
    SetState(ChatState::Connecting);
    if (appId.empty() || userId.empty()) {
        // The state stays Connecting until Service() handles this entry, so another Connect before
        // that returns false.
        m_Pending.push_back({Pending::Kind::ConnectFailed, userId, {}});
        return false;
    }
    m_UserId = userId;
    m_Service.RegisterChat(userId, shared_from_this());
    m_Pending.push_back({Pending::Kind::Connected, userId, {}});
    return true;
}

void ChatClient::Disconnect() {
    if (m_State != ChatState::Connected && m_State != ChatState::Connecting) {
        return;
    }
    m_Service.UnregisterChat(m_UserId, this);
    m_State = ChatState::Disconnected;
    m_Pending.push_back({Pending::Kind::Disconnected, m_UserId, {}});
}

bool ChatClient::SendPrivateMessage(const std::string& target, const Value& message) {
    if (m_State != ChatState::Connected) {
        m_Listener->DebugReturn(ChatDebugLevel::Warning, "Chat client is not connected; message not sent");
        return false;
    }
    // A failed route is reported twice: by the false result now, and by a warning from the next
    // Service().
    if (!m_Service.RouteChatMessage(m_UserId, target, message)) {
        m_Pending.push_back({Pending::Kind::Undeliverable, target, message});
        return false;
    }
    return true;
}

void ChatClient::Receive(const std::string& from, const Value& message) {
    // Messages that arrive before Service() has confirmed the connection, or after Disconnect, are
    // dropped.
    if (m_State == ChatState::Connected) {
        m_Pending.push_back({Pending::Kind::Message, from, message});
    }
}

void ChatClient::Service() {
    // Callbacks may send or disconnect and so append to m_Pending. Working on a moved-out list
    // keeps this loop valid; new entries wait for the next call.
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& item : pending) {
        switch (item.kind) {
            case Pending::Kind::Connected:
                // A Disconnect made before this entry was handled has already changed the state,
                // so the stale success is skipped.
                if (m_State == ChatState::Connecting) {
                    SetState(ChatState::Connected);
                    m_Listener->OnConnected();
                }
                break;
            case Pending::Kind::ConnectFailed:
                SetState(ChatState::Disconnected);
                m_Listener->DebugReturn(ChatDebugLevel::Error,
                                        "Chat connection needs an application id and a user id");
                m_Listener->OnDisconnected();
                break;
            case Pending::Kind::Message:
                // The third argument joins sender and receiver: a message from 202 to 101 gives
                // "202:101".
                m_Listener->OnPrivateMessage(item.who, item.message, item.who + ":" + m_UserId);
                break;
            case Pending::Kind::Undeliverable:
                m_Listener->DebugReturn(ChatDebugLevel::Warning,
                                        "No chat user " + item.who + " is connected");
                break;
            case Pending::Kind::Disconnected:
                // Disconnect has already set m_State, so SetState would see no change and stay
                // silent.
                m_Listener->OnChatStateChange(ChatState::Disconnected);
                m_Listener->OnDisconnected();
                break;
        }
    }
}

}  // namespace platform::relay
