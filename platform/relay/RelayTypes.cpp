#include "platform/relay/RelayTypes.h"

namespace platform::relay {

const char* ToString(ClientState state) {
    switch (state) {
        case ClientState::Disconnected:
            return "Disconnected";
        case ClientState::Connecting:
            return "Connecting";
        case ClientState::ConnectedToMaster:
            return "ConnectedToMaster";
        case ClientState::JoiningLobby:
            return "JoiningLobby";
        case ClientState::InLobby:
            return "InLobby";
        case ClientState::JoiningRoom:
            return "JoiningRoom";
        case ClientState::InRoom:
            return "InRoom";
        case ClientState::LeavingRoom:
            return "LeavingRoom";
        case ClientState::Disconnecting:
            return "Disconnecting";
    }
    return "Unknown";
}

const char* ToString(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None:
            return "None";
        case DisconnectCause::ClientDisconnect:
            return "ClientDisconnect";
        case DisconnectCause::ServerUnreachable:
            return "ServerUnreachable";
        case DisconnectCause::InvalidSettings:
            return "InvalidSettings";
        case DisconnectCause::ServiceShutDown:
            return "ServiceShutDown";
        case DisconnectCause::ConnectionLost:
            return "ConnectionLost";
    }
    return "Unknown";
}

const Player* Room::GetPlayer(int actorNumber) const {
    auto found = players.find(actorNumber);
    return found == players.end() ? nullptr : &found->second;
}

void ApplyPropertyChange(Value& table, const Value& change) {
    if (!table.is_object()) {
        table = Value::object();
    }
    if (!change.is_object()) {
        return;
    }
    for (const auto& [key, value] : change.items()) {
        if (value.is_null()) {
            table.erase(key);
        } else {
            table[key] = value;
        }
    }
}

}  // namespace platform::relay
