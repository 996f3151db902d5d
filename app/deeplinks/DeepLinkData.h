#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace tessel {

// The payload a launch of another application carries, sent as one JSON object. Absent members are
// left out of the JSON; members this app does not know are ignored when one is read.
struct DeepLinkData {
    std::optional<std::string> SenderAppId;
    std::optional<std::string> MultiplayerRoomId;
    std::optional<std::string> ExtraData;
    // Never set by this app; kept when a received payload holds it.
    std::optional<std::string> DeviceId;

    // A payload of a launch made by this app: sent by its own platform application id.
    static DeepLinkData FromThisApp(std::optional<std::string> extraData, std::optional<std::string> roomId);

    platform::json::OrderedJson ToJson() const;
    std::string ToJsonText() const;

    // None for text that is not JSON, JSON that is not an object, or a member that is not text or
    // null; `error` then says why.
    static std::optional<DeepLinkData> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace tessel
