/*
 * Turns relay states and disconnect causes into text, looks up players, merges property changes
 * and guards against deeply nested values. A player change runs through the plain table merge
 * first, and then the same keys are walked again to update their order numbers, which OrderOf
 * later reads. Depth is checked in two forms against the same limit: on a value already built, and
 * on raw text before it is parsed.
 */
#include "platform/relay/RelayTypes.h"

#include <algorithm>
#include <utility>

#include "platform/json/Json.h"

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
    // Reached only when the value matches no enumerator, for example after a cast from an integer.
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

// The pointer refers into the players map, so it stays valid only while that entry exists.
const Player* Room::GetPlayer(int actorNumber) const {
    auto found = players.find(actorNumber);
    return found == players.end() ? nullptr : &found->second;
}

// The merge is shallow: a nested map replaces the old one whole, and nulls inside it are stored,
// not treated as removals. A table that is not a map is reset to an empty one even when the change
// is then ignored.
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

uint64_t Player::OrderOf(std::initializer_list<const char*> keys) const {
    uint64_t latest = 0;
    for (const char* key : keys) {
        auto found = propertyOrder.find(key);
        if (found != propertyOrder.end()) {
            latest = std::max(latest, found->second);
        }
    }
    return latest;
}

void ApplyPlayerPropertyChange(Player& player, const Value& change, uint64_t order) {
    ApplyPropertyChange(player.customProperties, change);
    if (!change.is_object()) {
        return;
    }
    for (const auto& [key, value] : change.items()) {
        if (value.is_null()) {
            // A removed key loses its number too: with a at 3 and b at 5, the change {a: 1, b:
            // null} numbered 7 leaves only a at 7.
            player.propertyOrder.erase(key);
        } else {
            player.propertyOrder[key] = order;
        }
    }
}

// For [[1]] the outer array enters at depth 1 and the inner at 2; the scalar is never queued.
bool WithinDepthLimit(const Value& value) {
    // Each entry is a container still to look into, with the depth its members sit at.
    std::vector<std::pair<const Value*, int>> pending;
    if (value.is_structured()) {
        pending.emplace_back(&value, 1);
    }
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back destroys the entry.
        auto [container, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxValueDepth) {
            return false;
        }
        for (const Value& member : *container) {
            if (member.is_structured()) {
                pending.emplace_back(&member, depth + 1);
            }
        }
    }
    return true;
}

std::optional<Value> ParsePeerText(std::string_view text, std::string* error) {
    if (json::NestingDepth(text) > kMaxValueDepth) {
        if (error) {
            *error = "nests deeper than " + std::to_string(kMaxValueDepth) + " levels";
        }
        return std::nullopt;
    }
    std::string reason;
    auto parsed = json::Parse(text, &reason);
    if (!parsed && error) {
        *error = "not JSON: " + reason;
    }
    return parsed;
}

}  // namespace platform::relay
