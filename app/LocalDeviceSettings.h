#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tessel {

// The device-settings record of local-files mode: the marker file's text. The JSON keys are exactly
// the member names. The six feature flags are tri-state: a missing or null key has no value.
struct LocalDeviceSettings {
    std::optional<std::string> AvatarId;  // a decimal unsigned 64-bit number as text
    std::optional<std::string> Username;
    std::optional<bool> Multiplayer;
    std::optional<bool> Murmelhop;
    std::optional<bool> Zindle;
    std::optional<bool> Wander;
    std::optional<bool> TesselGames;
    std::optional<bool> MemoryWall;

    // Members of the wrong type have no value; `unread`, when given, gets one "Key: reason" each.
    static LocalDeviceSettings FromJson(const platform::json::Json& json,
                                        std::vector<std::string>* unread = nullptr);
    platform::json::OrderedJson ToJson() const;
};

}  // namespace tessel
