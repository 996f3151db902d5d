#include "tools/tessel/RoomCommands.h"

#include <string>

#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/relay/RelayClient.h"
#include "platform/text/EnumNames.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

using platform::relay::Value;
using Position::UserPosition;

// "key=value key=value", keys in order, texts quoted.
std::string PropertiesText(const Value& table) {
    std::string text;
    for (const auto& item : table.items()) {
        text += (text.empty() ? "" : " ") + item.key() + "=" + item.value().dump();
    }
    return text.empty() ? "(none)" : text;
}

void LogRoom(platform::Device& device) {
    const auto& relay = platform::relay::RelayClient::Of(device);
    const platform::relay::Room* room = relay.CurrentRoom();
    if (!room) {
        platform::Log::Info("room: not in a relay room");
        return;
    }
    platform::Log::Info("room " + room->name + " (" + std::to_string(room->PlayerCount()) +
                        " people): " + PropertiesText(room->customProperties));
    for (const auto& [actor, player] : room->players) {
        bool self = actor == relay.LocalActorNumber();
        platform::Log::Info("  player " + std::to_string(actor) + " " + player.nickName +
                            (self ? " (this device)" : "") + ": " + PropertiesText(player.customProperties));
    }
}

std::optional<std::string> CheckGoto(const ScriptLine& line) {
    if (!platform::EnumFromExactName<UserPosition>(line.args[0])) {
        return "no place named '" + line.args[0] + "'";
    }
    return std::nullopt;
}

}  // namespace

void RegisterRoomCommands(ScriptRunner& runner) {
    runner.Register("room", {0, 0, "room", [](platform::Device& device, const ScriptLine&) {
                                 device.Run([&device] { LogRoom(device); });
                                 return std::optional<std::string>();
                             }});
    runner.Register("goto", {1, 1, "goto POSITION",
                             [](platform::Device& device, const ScriptLine& line) {
                                 device.Run([&line] {
                                     auto position = platform::EnumFromExactName<UserPosition>(line.args[0]);
                                     Seam<PositionControllerView>::Get().SetUserPosition(*position);
                                 });
                                 return std::optional<std::string>();
                             },
                             CheckGoto});
}

}  // namespace tessel::runner
